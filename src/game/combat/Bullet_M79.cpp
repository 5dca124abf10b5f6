/*
 * Moves the launcher's shell and sets off its explosion once. DoMove turns the shell to its target
 * and starts a timer for the length of the flight, while LateUpdate carries it forward each frame.
 * The timer and the two contact callbacks all end in SpawnBoomObj, where exploded_ lets just the
 * first of them through.
 */
#include "game/combat/Bullet_M79.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collision.h"

using namespace sf;

void Bullet_M79::Load(const Fields& f) {
    f.Get("boomObj", boomObj);
    f.Get("speed", speed);
}

void Bullet_M79::DoMove(Vector3 startPosition, Vector3 endPosition) {
    pointA = startPosition;
    pointB = endPosition;
    isBoom = true;
    // 50 units at speed 10 give a 5 second fuse; a speed of zero or less gives 0 instead of a
    // division by zero.
    const float flight = speed > 0.0f ? Distance(startPosition, endPosition) / speed : 0.0f;
    scheduled_ = StartCoroutine(ExplodeAfter(flight));
    // A target equal to the shell's own position gives no direction to look along, so the rotation
    // stays.
    if (endPosition != transform()->Position()) transform()->LookAt(endPosition);
}

Routine Bullet_M79::ExplodeAfter(float seconds) {
    co_await Seconds(seconds);
    // Cleared first, so SpawnBoomObj does not stop the very coroutine that is calling it.
    scheduled_ = 0;
    SpawnBoomObj();
}

// After movement has been applied for the frame, the shell moves on along its own forward.
void Bullet_M79::LateUpdate() {
    const float dt = Time::deltaTime();
    transform()->Translate(transform()->Forward() * speed * dt);
    time += dt;
}

void Bullet_M79::OnTriggerEnter(Collider& other) { Touched(other.gameObject()); }

void Bullet_M79::OnCollisionEnter(const Collision& collision) { Touched(collision.gameObject); }

void Bullet_M79::Touched(GameObject* what) {
    if (exploded_) return;
    if (what) {
        // The root's tag counts as well as the touched object's own, so an untagged child collider
        // of an ignored body is passed too.
        const std::string& tag = what->transform().Root()->gameObject()->Tag();
        if (std::find(ignoreTags.begin(), ignoreTags.end(), tag) != ignoreTags.end() ||
            std::find(ignoreTags.begin(), ignoreTags.end(), what->Tag()) != ignoreTags.end())
            return;
    }
    log::Info(kTouchLog + (what ? what->Name() : std::string()));
    SpawnBoomObj();
}

void Bullet_M79::SpawnBoomObj() {
    if (exploded_) return;
    exploded_ = true;
    isBoom = true;
    if (scheduled_ != 0) {
        StopCoroutine(scheduled_);
        scheduled_ = 0;
    }
    if (auto prefab = boomObj.empty() ? nullptr : Resources::Load<Prefab>(boomObj))
        Instantiate(*prefab, transform()->Position(), transform()->Rotation());
    else
        log::Warning(kNoExplosionLog + boomObj);
    Destroy(gameObject());
}
