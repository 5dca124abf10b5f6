#pragma once
// One row of the more-games window: the game's icon and name, and an install button that opens
// its store page.
#include "game/ads/PromotionGameInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Image;
class Text;
}  // namespace sf

class MoreGameItem : public sf::Component {
public:
    static constexpr const char* kIcon = "Image_Icon";
    static constexpr const char* kName = "Text_GameName";
    static constexpr const char* kInstall = "Button_Install";

    void SetInfo(const CommonPromotionGameInfo& info);
    const CommonPromotionGameInfo& Info() const { return info_; }
    void OnInstall();

protected:
    void Awake() override;

private:
    CommonPromotionGameInfo info_;
    sf::Ref<sf::Image> icon_;
    sf::Ref<sf::Text> name_;
};
