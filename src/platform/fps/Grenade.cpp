/*
 * Burns a fuse for lifeTime seconds, then spawns the blast and gives the grenade to onRemove, or
 * destroys it when that isn't set. Start lights the first fuse and OnEnable the later ones;
 * fuseRunning_ keeps a second from starting beside one still burning.
 */
#include "platform/fps/Grenade.h"

#include <any>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/fps/Explosion.h"
#include "platform/fps/SourceMessage.h"

namespace sf::fps {

void Grenade::Load(const Fields& f) {
    f.Get("lifeTime", lifeTime);
    f.Get("launchForce", launchForce);
    f.Get("spin", spin);
    f.Get("explosionTemplate", explosionTemplate);
}

// A pooled grenade starts once but is enabled for every throw; the fuse is lit on each.
void Grenade::OnEnable() {
    // Lets a reused grenade go off again.
    exploded_ = false;
    if (HasStarted()) Arm();
}

// Disabling stops the fuse routine.
void Grenade::OnDisable() { fuseRunning_ = false; }

void Grenade::Start() { Arm(); }

void Grenade::Arm() {
    if (fuseRunning_) return;
    fuseRunning_ = true;
    StartCoroutine(Fuse());
}

Routine Grenade::Fuse() {
    co_await Seconds(lifeTime);
    fuseRunning_ = false;
    Die();
}

// Takes only messages that decode to a source and returns false for others.
bool Grenade::OnMessage(std::string_view name, const std::any& argument) {
    const auto source = DecodeSourceMessage(name, argument);
    if (source) SetSource(*source);
    return source.has_value();
}

void Grenade::SetSource(Transform* thrower) { thrower_ = thrower; }

void Grenade::Die() {
    if (exploded_) return;
    // Set before the blast is spawned, so a further Die does nothing until the next OnEnable.
    exploded_ = true;
    fuseRunning_ = false;
    // A missing template costs only the blast; the grenade is removed either way.
    if (!explosionTemplate.empty()) {
        if (auto prefab = Resources::Load<Prefab>(explosionTemplate)) {
            GameObject* blast = Instantiate(*prefab, transform()->Position(), transform()->Rotation());
            if (auto* explosion = blast->GetComponent<Explosion>())
                explosion->SetSource(thrower_ ? thrower_.Get() : transform());
        } else {
            log::Warning("Grenade: no explosion template " + explosionTemplate);
        }
    }
    if (onRemove)
        onRemove(*this);
    else
        Destroy(gameObject());
}

}  // namespace sf::fps
