#pragma once
// The button script of the numbered flow events: a click sends EventId over the numbered
// dispatcher. Leaving a level (GAMENEXT, MAINMENU) first asks the ad service for a native ad.
// The click sound clickClip plays after the dispatch, when set.
#include <memory>

#include "game/foundation/Events.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
}

class ButtonClick : public sf::Component {
public:
    static constexpr const char* kClickedLog = "button Clicked";
    static constexpr const char* kListenerKey = "ButtonClick.OnClick";

    Events EventId = Events::NONE;
    std::shared_ptr<sf::AudioClip> clickClip;
    // The button it listens to; the one on its own object when not set.
    sf::Ref<sf::Button> btn;

    void OnClick();
    // What a click sends for an event, without the click sound (the script driver sends it so).
    static void Send(Events eventId);

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
