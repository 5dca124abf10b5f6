#pragma once
// What the bot knows about the enemies, limited to what a player on the screen could know:
// - an enemy is seen only when its chest or head is inside the camera's view and a line from
//   the camera reaches it unblocked; its position is then remembered for a few seconds;
// - a seen enemy is acted on only after a human reaction time;
// - gunfire is heard as a rough direction, never as a position;
// - a hit on the player is felt, with the rough direction it came from.
// Enemies never seen are never located.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "autoplay/BotTuning.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/fps/HookList.h"

namespace sf {
class GameObject;
class Transform;
}  // namespace sf

namespace sf::autoplay {

struct KnownEnemy {
    Ref<GameObject> root;
    Vector3 chest{0, 0, 0};       // last seen points
    Vector3 head{0, 0, 0};
    Vector3 velocity{0, 0, 0};    // as seen between frames
    float lastSeen = -1e9f;
    float readyAt = 0.0f;         // reaction: acted on from this time
    float stillSince = 0.0f;      // when it last stopped moving, as seen
    bool visible = false;
    bool headVisible = false;
    bool chestVisible = false;
};

class EnemySight {
public:
    explicit EnemySight(const BotTuning& tuning) : tuning_(tuning) {}
    ~EnemySight();
    EnemySight(const EnemySight&) = delete;
    EnemySight& operator=(const EnemySight&) = delete;

    // Looks through the camera (vertical field of view in degrees) and listens; once a frame.
    void Update(const Transform& camera, float verticalFov, GameObject* player);

    // Seen now and reacted to, nearest first.
    std::vector<const KnownEnemy*> Targets() const;
    // Everything still remembered (seen now or lately) and reacted to, latest first.
    std::vector<const KnownEnemy*> Remembered() const;
    // Seconds since any enemy was last seen.
    float SinceLastSighting() const;

    // A heard shot or a felt hit: the rough direction (unit, horizontal) and when.
    std::optional<Vector3> HeardDirection(float withinSeconds) const;
    float SinceHurt() const;
    std::optional<Vector3> HurtDirection(float withinSeconds) const;

    // Whether a point is in view and not hidden behind anything (pick-ups, cover checks).
    bool CanSee(const Transform& camera, float verticalFov, const Vector3& point, const GameObject* owner) const;

private:
    void Look(const Transform& camera, float verticalFov, float now);
    void Listen(const Vector3& ear, float now);
    void Forget(float now);
    void HookHurt(GameObject* player);
    Vector3 Blur(const Vector3& direction) const;

    const BotTuning& tuning_;
    // By the objects' creation order, never their addresses: the walk over these decides which
    // enemy is taken first and which draws its reaction time first, and where an object lands
    // in memory follows every allocation of the run, the backend's answers arriving at no fixed
    // frame among them.
    std::map<std::uint64_t, KnownEnemy> known_;
    std::map<std::uint64_t, int> shotsHeard_;
    float lastSighting_ = -1e9f;
    Vector3 heardDirection_{0, 0, 1};
    float heardAt_ = -1e9f;
    Vector3 hurtDirection_{0, 0, 1};
    float hurtAt_ = -1e9f;
    GameObject* hookedPlayer_ = nullptr;
    fps::HookToken hurtToken_ = 0;
    Vector3 ear_{0, 0, 0};
};

}  // namespace sf::autoplay
