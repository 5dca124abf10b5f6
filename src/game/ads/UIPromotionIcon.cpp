/*
 * While enabled, keeps a callback registered that turns each offered texture into a sprite on this
 * object's image and answers whether it was shown.
 */
#include "game/ads/UIPromotionIcon.h"

#include "game/ads/PromotionManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

void UIPromotionIcon::OnEnable() {
    // The callback holds a Ref instead of this, so a call after the object is gone just answers
    // false.
    sf::Ref<sf::GameObject> self(gameObject());
    PromotionManager::Register(gameObject(), [self](std::shared_ptr<sf::Texture> texture) {
        sf::GameObject* object = self.Get();
        if (!object || !object->ActiveInHierarchy()) return false;
        auto* image = object->GetComponent<sf::Image>();
        if (!image) return false;
        image->SetSprite(PromotionManager::ChangeTextureToSprite(std::move(texture)));
        image->color.a = 1.0f;  // the view stays clear until its first picture
        return true;
    });
}

void UIPromotionIcon::OnDisable() { PromotionManager::UnRegister(gameObject()); }
