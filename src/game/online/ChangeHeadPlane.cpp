/*
 * Fills a grid with avatar items and holds the player's choice as pending until the page is left.
 * UpdateHeadImageContainer sets the current and target indexes to the same value and refreshes the
 * items; OnChooseHeadSprite moves only the target, and OnBack compares the two to decide whether
 * to save. Awake has to find the container first, as no items are created without it.
 */
#include "game/online/ChangeHeadPlane.h"

#include "game/foundation/GameUtility.h"
#include "game/foundation/ResourceManager.h"
#include "game/menus/MenuButtons.h"
#include "game/online/BackendManager.h"
#include "game/online/GamePlayData.h"
#include "game/online/HeadIconItem.h"
#include "game/online/SelfProfile.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"

sf::Ref<ChangeHeadPlane> ChangeHeadPlane::instacne;

void ChangeHeadPlane::Load(const sf::Fields& f) { f.Get("itemTemplate", itemTemplatePath_); }

void ChangeHeadPlane::Awake() {
    instacne = this;
    back_ = menus::FindButton(transform(), kBackButton);
    container_ = GameUtility::FindDeepChild(transform(), kContainer);
    menus::OnClick(back_.Get(), this, "ChangeHeadPlane.Back", [this] { OnBack(); });
}

void ChangeHeadPlane::OnDestroy() {
    // Clears the reference only if it still points here, so an instance that has since taken its
    // place stays registered.
    if (instacne.Get() == this) instacne.Reset();
}

void ChangeHeadPlane::UpdateHeadImageContainer() {
    BackendManager* manager = BackendManager::instance.Get();
    _currentHeadIndex = _targetHeadIndex = manager ? manager->GetHeadIconIndex(false) : 1;
    const auto pictures = ResourceManager::GetInstance().GetHeadSprites();
    const auto prefab = sf::Resources::Load<sf::Prefab>(itemTemplatePath_);
    // Items are kept between calls and only the shortfall is created: with 8 pictures and 5 items,
    // three are added.
    while (prefab && container_ && items.size() < pictures.size()) {
        sf::GameObject* item = sf::Instantiate(*prefab, container_.Get());
        item->transform().SetLocalPosition({0, 0, 0});
        item->transform().SetLocalScale({1, 1, 1});
        item->transform().SetLocalEulerAngles({0, 0, 0});
        items.emplace_back(item->GetComponent<HeadIconItem>());
    }
    // Avatar indexes are 1-based: pictures[0] goes to the item with index 1.
    for (std::size_t i = 0; i < items.size() && i < pictures.size(); ++i)
        if (HeadIconItem* item = items[i].Get()) item->Init(static_cast<int>(i) + 1, pictures[i], _currentHeadIndex);
}

void ChangeHeadPlane::OnChooseHeadSprite(int targetIndex) {
    _targetHeadIndex = targetIndex;
    for (const auto& ref : items)
        if (HeadIconItem* item = ref.Get()) item->SetChooseImgState(_targetHeadIndex);
}

void ChangeHeadPlane::OnBack() {
    if (_targetHeadIndex != _currentHeadIndex) {
        if (BackendManager* manager = BackendManager::instance.Get()) manager->ChangeHeadIconIndex(_targetHeadIndex);
        // The upload is built from the archive, so the new index has to be set before this call.
        GamePlayData::SaveCloudData();
        _currentHeadIndex = _targetHeadIndex;
    }
    if (SelfProfile* profile = SelfProfile::instance.Get()) profile->ShowSelfInfoPlane();
}
