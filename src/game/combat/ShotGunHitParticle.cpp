/*
 * Builds a fresh set of randomly placed and scaled marks under its object whenever it is enabled,
 * after destroying the set from the showing before. The list receives just the copies made here,
 * so the clean-up leaves the original first child in place.
 */
#include "game/combat/ShotGunHitParticle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"

using namespace sf;

void ShotGunHitParticle::Load(const Fields& f) {
    f.Get("offsetMaxPositionX", offsetMaxPositionX);
    f.Get("offsetMaxPositionY", offsetMaxPositionY);
    f.Get("bulletNum", bulletNum);
    f.Get("markTemplate", markTemplate);
}

void ShotGunHitParticle::OnEnable() {
    if (transform()->ChildCount() == 0) return;
    // Taken before any copy is added as a child, and kept for later showings.
    if (!_targetCreateObj) _targetCreateObj = transform()->GetChild(0)->gameObject();
    auto mark = markTemplate.empty() ? nullptr : Resources::Load<Prefab>(markTemplate);
    if (!mark) {
        log::Warning(kNoMarkTemplateLog + markTemplate);
        return;
    }
    // A reused effect clears the marks of its last showing so they do not pile up.
    for (const Ref<GameObject>& old : _bulletHitParticleList)
        if (old) Destroy(old.Get());
    _bulletHitParticleList.clear();
    // A bulletNum of zero or less makes no marks.
    for (std::int32_t i = 0; i < bulletNum; ++i) {
        GameObject* copy = Instantiate(*mark, transform());
        copy->SetActive(true);
        Transform& t = copy->transform();
        t.SetLocalScale(vec::One * Random::Range(kMinScale, kMaxScale));
        t.SetLocalRotation(Identity());
        // With both offsets at 0.4, marks land in a 0.8 by 0.8 square centred on this object, flat
        // in its local plane.
        t.SetLocalPosition(Vector3(Random::Range(-offsetMaxPositionX, offsetMaxPositionX),
                                   Random::Range(-offsetMaxPositionY, offsetMaxPositionY), 0.0f));
        _bulletHitParticleList.emplace_back(copy);
    }
}
