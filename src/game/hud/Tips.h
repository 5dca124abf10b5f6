#pragma once
// The short-lived text toast. When it appears it moves the shared last toast time to now and
// sits down under the toast anchor; it removes itself once more than one whole second of UTC
// time has passed since the last toast appeared. So a toast lives one to two seconds, and a
// newer toast keeps the older ones on screen as long as itself.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Text;
}

class Tips : public sf::Component {
public:
    static constexpr const char* kContentName = "Text_Content";
    static constexpr const char* kShownLog = "Tips shown at ";
    static constexpr std::int64_t kLifetimeSeconds = 1;

    // When the newest toast appeared, in whole seconds of UTC time; shared by all toasts.
    static std::int64_t lastTipsTime;
    // The clock toasts read: whole seconds of UTC time (tests put their own clock here).
    static std::function<std::int64_t()> utcNow;

    void ShowTips(const std::string& content);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    sf::Ref<sf::Text> textContent;
};
