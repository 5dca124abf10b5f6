#pragma once
// One place on the offer wall: the picture and name of one of the promotion client's loaded
// icons, the `index`-th without the running game. It refreshes as icons finish loading and shows
// nothing while there is no icon at its place.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Image;
class Text;
}  // namespace sf

class UIPromotionOfferWallItem : public sf::Component {
public:
    static constexpr const char* kIcon = "Image_Icon";
    static constexpr const char* kName = "Text_Name";

    int index = 0;

    void Refresh();

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    sf::Ref<sf::Image> icon_;
    sf::Ref<sf::Text> name_;
};
