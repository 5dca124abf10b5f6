/*
 * Keeps a picture and its path in step and works out the rect the picture covers. Giving a texture
 * takes the path from it, and giving a path loads the texture. DrawRect fits the rect to the
 * picture's shape first and cuts it by the fill afterwards.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/UiFields.h"

namespace sf {

void Image::SetSprite(std::shared_ptr<Texture> sprite) {
    sprite_ = std::move(sprite);
    spritePath_ = sprite_ ? sprite_->Path() : std::string();
}

void Image::SetSpritePath(const std::string& path) {
    // Stored before loading, so spritePath() still names the requested picture when the load
    // fails.
    spritePath_ = path;
    sprite_ = path.empty() ? nullptr : Resources::Load<Texture>(path);
    if (!path.empty() && !sprite_) log::Warning("Image: no picture at \"" + path + "\"");
}

void Image::SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

UiRect Image::DrawRect() const {
    UiRect r = WorldRect();
    if (preserveAspect && sprite_ && sprite_->Width() > 0 && sprite_->Height() > 0 && r.Height() > 0) {
        const float pictureAspect = static_cast<float>(sprite_->Width()) / static_cast<float>(sprite_->Height());
        Vector2 size = r.Size();
        // The side that is too long shrinks: a square picture in a 200 x 100 rect has 2 > 1, so
        // the width becomes 100 and 50 stays free on each side.
        if (size.x / size.y > pictureAspect) size.x = size.y * pictureAspect;
        else size.y = size.x / pictureAspect;
        r = UiRect::FromPositionSize(r.Center() - size * 0.5f, size);
    }
    if (type == ImageType::Filled) {
        // Cuts the fitted rect, so the fraction is of the picture and not of the whole rect.
        // Radial360 leaves the rect whole.
        if (fillMethod == FillMethod::Horizontal) r.max.x = r.min.x + r.Width() * fillAmount;
        if (fillMethod == FillMethod::Vertical) r.max.y = r.min.y + r.Height() * fillAmount;
    }
    return r;
}

void Image::Load(const Fields& f) {
    Graphic::Load(f);
    // "type" names the component itself in a template, so the picture's kind has its own key.
    GetEnum(f, "imageType",
            {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Tiled", ImageType::Tiled},
             {"Filled", ImageType::Filled}},
            type);
    GetEnum(f, "fillMethod",
            {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
             {"Radial360", FillMethod::Radial360}},
            fillMethod);
    if (f.Has("fillAmount")) SetFillAmount(f.Float("fillAmount", fillAmount));
    f.Get("preserveAspect", preserveAspect);
    f.Get("border", border);
    // An empty value clears the sprite, while an absent key leaves it alone.
    if (f.Has("sprite")) SetSpritePath(f.String("sprite"));
}

}  // namespace sf
