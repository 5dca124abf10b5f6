#pragma once
// The avatar chooser inside the profile window: every avatar picture with a mark on the chosen
// one. Back keeps a new choice (on the backend, in the archive and in the cloud record) and
// returns to the profile page; choosing the avatar already in use changes nothing.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class Transform;
}  // namespace sf

class HeadIconItem;

class ChangeHeadPlane : public sf::Component {
public:
    static constexpr const char* kBackButton = "Button_Back";
    static constexpr const char* kContainer = "GridLayoutGroup_HeadImageContainer";

    static sf::Ref<ChangeHeadPlane> instacne;

    int _currentHeadIndex = 1;
    int _targetHeadIndex = 1;
    std::vector<sf::Ref<HeadIconItem>> items;

    void UpdateHeadImageContainer();
    void OnChooseHeadSprite(int targetIndex);
    void OnBack();

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    std::string itemTemplatePath_ = "UIInterface/HeadIconItem";
    sf::Ref<sf::Button> back_;
    sf::Ref<sf::Transform> container_;
};
