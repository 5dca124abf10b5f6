#pragma once
// A picture on the interface, given as a texture or a resource path ("UI/Icons/Coin").
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/ui/Graphic.h"

namespace sf {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Filled images show this fraction (0..1), growing from the left / bottom / top (radial).
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    // Sliced images: the unstretched border in texture pixels (left, bottom, right, top).
    Vector4 border{0, 0, 0, 0};

    const std::shared_ptr<Texture>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Texture> sprite);
    // Loads the sprite from the resources; a missing picture is logged and leaves no sprite.
    void SetSpritePath(const std::string& path);
    const std::string& spritePath() const { return spritePath_; }
    void SetFillAmount(float amount);
    // The rect actually covered: with preserveAspect the picture is fitted inside the rect,
    // centred; a filled image covers only its fillAmount part (horizontal and vertical fills).
    UiRect DrawRect() const;

protected:
    void Load(const Fields& f) override;

private:
    std::shared_ptr<Texture> sprite_;
    std::string spritePath_;
};

}  // namespace sf
