#pragma once
// One map's button on the map and level panel. Its object's name is the map's name
// ("ChooseMapBtn1" … "ChooseMapBtn7"). A click selects the map; the selected button tells the
// lobby which map it is and whether it is locked, every time its lock is looked at again.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class GameObject;
}  // namespace sf

class MapChooseBtn : public sf::Component {
public:
    static constexpr const char* kMapNameImage = "MapName";
    static constexpr const char* kSelectedImage = "Image_Selected";
    static constexpr const char* kLockedImage = "Image_Locked";

    int mapIndex = 1;
    bool isLocked = false;
    bool isSelected = false;
    std::string mapName;

    void OnSelectedMapChanged(const std::string& selectedName);
    void EvaluateLock();

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void OnUnlockMapByCost() { EvaluateLock(); }

    sf::Ref<sf::GameObject> lockedImage_;
    sf::Ref<sf::GameObject> mapNameImage_;
    sf::Ref<sf::GameObject> selectedImage_;
    sf::Ref<sf::Button> button_;
};
