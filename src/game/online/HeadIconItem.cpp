/*
 * Fills one avatar cell and reports a press on it to ChangeHeadPlane, passing the cell's index.
 * The press itself does not move the mark: that follows SetChooseImgState, which compares the
 * cell's own index with the selected one.
 */
#include "game/online/HeadIconItem.h"

#include "game/foundation/GameUtility.h"
#include "game/menus/MenuButtons.h"
#include "game/online/ChangeHeadPlane.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

void HeadIconItem::Awake() {
    head_ = GameUtility::FindDeepChild<sf::Image>(transform(), kHeadImage);
    choose_ = GameUtility::FindDeepChild<sf::Image>(transform(), kChooseImage);
    button_ = menus::FindButton(transform(), kChooseButton);
    menus::OnClick(button_.Get(), this, "HeadIconItem.Choose", [this] {
        if (ChangeHeadPlane* chooser = ChangeHeadPlane::instacne.Get()) chooser->OnChooseHeadSprite(_imageIndex);
    });
}

void HeadIconItem::Init(int index, std::shared_ptr<sf::Texture> headSprite, int selectedIndex) {
    // Stored first, because SetChooseImgState below compares against it.
    _imageIndex = index;
    if (sf::Image* head = head_.Get()) head->SetSprite(std::move(headSprite));
    SetChooseImgState(selectedIndex);
}

void HeadIconItem::SetChooseImgState(int selectedIndex) {
    if (sf::Image* mark = choose_.Get()) mark->gameObject()->SetActive(_imageIndex == selectedIndex);
}

// Reads the state of the mark itself, so a cell without a mark image is never chosen.
bool HeadIconItem::IsChosen() const {
    const sf::Image* mark = choose_.Get();
    return mark && mark->gameObject()->ActiveSelf();
}
