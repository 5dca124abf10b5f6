#pragma once
// The coin counter of the lobby and the shop: shows the archive's balance and counts up (or
// down) to each new balance in 50 steps; its add button opens the shop through the lobby.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sf {
class Button;
class Text;
}  // namespace sf

class AssetCoin : public sf::Component {
public:
    static constexpr const char* kNumName = "Text_Num";
    static constexpr const char* kAddName = "Button_Add";
    static constexpr const char* kListenerKey = "AssetCoin.OnMoneyChanged";

    int Shown() const { return shown_; }

    // The bus announced a new balance; `before` is the balance before the change.
    void OnMoneyChanged(int before);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    sf::Routine CountTo(int from, int to);
    void OnClickAdd();

    sf::Ref<sf::Text> num_;
    sf::Ref<sf::Button> add_;
    sf::RoutineHandle counting_ = 0;
    int shown_ = 0;
};
