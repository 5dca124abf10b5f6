/*
 * Shows the privacy window on the shared overlay, finding an open one by name before building
 * another, so repeated requests do not stack windows.
 */
#include "platform/adbridge/PrivacyNotice.h"

#include "platform/adbridge/DesktopAdUi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"

namespace sf::adbridge {
namespace {

constexpr int kNoticeFontSize = 28;
const Vector2 kNoticeSize{820, 480};
const Color kNoticeColor{0.1f, 0.1f, 0.12f, 0.97f};

}  // namespace

GameObject* ShowPrivacyNotice() {
    GameObject* overlay = ui::Overlay();
    if (Transform* open = overlay->transform().Find(kPrivacyNoticeName)) {
        open->gameObject()->SetActive(true);
        return open->gameObject();
    }
    GameObject* notice = ui::Panel(kPrivacyNoticeName, overlay, {.sizeDelta = kNoticeSize, .color = kNoticeColor});
    ui::Label("Text_Privacy", notice, kPrivacyNoticeText, kNoticeFontSize);
    // The button's handler keeps a Ref, not the raw pointer, so it does nothing if the notice has
    // already been destroyed.
    Ref<GameObject> self = notice;
    ui::CloseButton(notice, [self] {
        if (GameObject* n = self.Get()) Destroy(n);
    });
    return notice;
}

}  // namespace sf::adbridge
