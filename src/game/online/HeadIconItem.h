#pragma once
// One avatar in the avatar chooser: its picture, a mark when it is the chosen one, and a button
// that chooses it.
#include <memory>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class Image;
}  // namespace sf

class HeadIconItem : public sf::Component {
public:
    static constexpr const char* kHeadImage = "Image_Head";
    static constexpr const char* kChooseImage = "Image_Choose";
    static constexpr const char* kChooseButton = "Button_Choose";

    int _imageIndex = 0;  // 1-based avatar index

    void Init(int index, std::shared_ptr<sf::Texture> headSprite, int selectedIndex);
    void SetChooseImgState(int selectedIndex);
    bool IsChosen() const;

protected:
    void Awake() override;

private:
    sf::Ref<sf::Image> head_, choose_;
    sf::Ref<sf::Button> button_;
};
