/*
 * Runs one soldier from idling to fighting to death. Each frame Update looks for the player, tests
 * sight, runs either the idle behaviour or the current tactic, and then passes the result to the
 * gun and the animator. BecomeAware is the step from idle to fighting, reached by sight, by a shot
 * reported through the shared list of soldiers, or by MakeAwareOfPlayer. In a fight, tactic_ says
 * what the soldier is doing, and ChoosePosition picks where it goes next. Timers hold absolute
 * Time::time() values, and StopAI ends the updates.
 */
#include "platform/soldier/SoldierAI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/nav/NavMesh.h"
#include "platform/engine/nav/NavMeshAgent.h"
#include "platform/engine/physics/Collider.h"
#include "platform/fps/GlobalEvents.h"
#include "platform/ragdoll/BodyPart.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/ragdoll/RigAnimator.h"
#include "platform/soldier/CoverPoint.h"
#include "platform/soldier/Sight.h"
#include "platform/soldier/SoldierGun.h"
#include "platform/soldier/SoldierNames.h"
#include "platform/soldier/SoldierVoice.h"

namespace sf::soldier {

namespace {

constexpr const char* kGameOverListenerKey = "SoldierAI.StopAI";
// Smallest distance that counts as arrival, for agents with a shorter stopping distance.
constexpr float kArriveDistance = 0.35f;
// Used when no head collider gives the eye: an eyeHeight of 1.5 becomes 0.9 while crouched.
constexpr float kCrouchedEyeFactor = 0.6f;
constexpr int kOpenSpotSamples = 12;

// The soldiers that can hear a shot.
std::vector<Ref<SoldierAI>>& LiveSoldiers() {
    static std::vector<Ref<SoldierAI>> soldiers;
    return soldiers;
}

// Spreads a delay by about a third either way, so 3 seconds becomes 2.01 to 3.99 and soldiers with
// equal settings drift out of step.
float Varied(float seconds) { return seconds * Random::Range(0.67f, 1.33f); }

}  // namespace

// ---------------------------------------------------------------- set-up

void SoldierAI::Load(const Fields& f) {
    f.Get("sightRange", sightRange);
    f.Get("sightAngle", sightAngle);
    f.Get("hearingRadius", hearingRadius);
    f.Get("reactionTimeMin", reactionTimeMin);
    f.Get("reactionTimeMax", reactionTimeMax);
    f.Get("eyeHeight", eyeHeight);
    f.Get("sightMask", sightMask);
    f.Get("idleBehaviour", idleBehaviour);
    f.Get("patrolPoints", patrolPoints);
    f.Get("wanderRadius", wanderRadius);
    f.Get("idlePause", idlePause);
    f.Get("searchAfter", searchAfter);
    f.Get("searchSpread", searchSpread);
    f.Get("searchInterval", searchInterval);
    f.Get("walkSpeed", walkSpeed);
    f.Get("runSpeed", runSpeed);
    f.Get("dodgeSpeed", dodgeSpeed);
    f.Get("turnSpeed", turnSpeed);
    f.Get("minEngageDistance", minEngageDistance);
    f.Get("maxEngageDistance", maxEngageDistance);
    f.Get("coverSearchRadius", coverSearchRadius);
    f.Get("strafeDistance", strafeDistance);
    f.Get("hideTime", hideTime);
    f.Get("peekTime", peekTime);
    f.Get("flankAfter", flankAfter);
    f.Get("campRadius", campRadius);
    f.Get("flankAngle", flankAngle);
    f.Get("advanceAfter", advanceAfter);
    f.Get("dodgeChance", dodgeChance);
    f.Get("dodgeDistance", dodgeDistance);
    f.Get("dodgeCooldown", dodgeCooldown);
    f.Get("canFireFromCover", canFireFromCover);
    f.Get("removeBodyDelay", removeBodyDelay);
}

void SoldierAI::OnEnable() {
    // OnDisable must pass the same owner and key to remove this listener, whose callback captures
    // this.
    fps::GlobalEvents::Instance().Register(kGameOverEvent, {this, kGameOverListenerKey}, [this] { StopAI(); });
    LiveSoldiers().emplace_back(this);
}

void SoldierAI::OnDisable() {
    fps::GlobalEvents::Instance().Unregister(kGameOverEvent, {this, kGameOverListenerKey});
    // Also sweeps out references whose soldier is already gone.
    std::erase_if(LiveSoldiers(), [this](const Ref<SoldierAI>& s) { return !s || s.Get() == this; });
}

void SoldierAI::Start() {
    FindParts();
    home_ = transform()->Position();
    homeYaw_ = YawOf(transform()->Forward());
    // A random first wait keeps soldiers that start together from all setting off at once.
    idleWaitUntil_ = Time::time() + Random::Range(0.0f, idlePause);
    // Search measures searchAfter from this moment.
    idleSince_ = Time::time();
}

// The gun and the voice may sit on child objects, the rest on the soldier itself. A part that is
// absent leaves its reference empty, so users of these references test them first.
void SoldierAI::FindParts() {
    agent_ = GetComponent<NavMeshAgent>();
    gun_ = gameObject()->GetComponentInChildren<SoldierGun>();
    voice_ = gameObject()->GetComponentInChildren<SoldierVoice>();
    animator_ = GetComponent<ragdoll::RigAnimator>();
    ragdoll_ = GetComponent<ragdoll::RagdollController>();
}

bool SoldierAI::OnMessage(std::string_view name, const std::any& argument) {
    if (name != kSetIdleBehaviourMessage) return false;
    // any_cast needs the exact type, so even a short or a long ends in the warning. The message
    // still counts as handled, since its name was recognised.
    if (const int* behaviour = std::any_cast<int>(&argument)) SetIdleBehaviour(*behaviour);
    else log::Warning(std::string(kSetIdleBehaviourMessage) + " needs a whole number");
    return true;
}

void SoldierAI::SetIdleBehaviour(int behaviour) {
    if (behaviour < Stand || behaviour > Wander) {
        log::Warning("Unknown idle behaviour " + std::to_string(behaviour));
        return;
    }
    idleBehaviour = behaviour;
    idleWalking_ = false;
    // Ends any pause, so a new patrol or wander picks its first point on the next idle frame.
    idleWaitUntil_ = Time::time();
    // Standing and looking around must cancel a walk in progress, while the walking behaviours
    // replace the path themselves. A soldier already fighting keeps its path.
    if (!aware_ && (behaviour == Stand || behaviour == LookAround)) Halt();
}

// ---------------------------------------------------------------- the frame

void SoldierAI::Update() {
    if (stopped_) return;
    const float dt = Time::deltaTime();
    // The order matters: Sense needs the player, the branches below read what Sense found, and the
    // gun and body come last so they follow this frame's tactic.
    FindPlayer();
    Sense();
    if (!aware_) {
        if (seesPlayer_) BecomeAware(player_->transform().Position());
        else RunIdle(dt);
    } else {
        Engage(dt);
    }
    DriveGunAndBody();
}

void SoldierAI::FindPlayer() {
    // The tag search runs at most once a second while there is no player, so a player who appears
    // later may go unnoticed for up to that long.
    if (player_ || Time::time() < nextPlayerSearch_) return;
    player_ = Engine::Get().FindWithTag(kPlayerTag);
    nextPlayerSearch_ = Time::time() + 1.0f;
}

// ---------------------------------------------------------------- awareness

void SoldierAI::Sense() {
    GameObject* player = player_.Get();
    // The last sighting is updated only while the player is visible, so it keeps the place and
    // time at which sight was lost.
    seesPlayer_ = player && CanSee(*player);
    if (seesPlayer_) {
        lastSeenTime_ = Time::time();
        lastKnownPosition_ = player->transform().Position();
    }
}

bool SoldierAI::CanSee(GameObject& player) const {
    const Vector3 eye = Eye();
    const Vector3 chest = AimPointOf(player);
    // The range and angle tests come before the ray, which then runs only for a player that passes
    // them. sightAngle is the full cone: 120 allows 60 to each side, measured on the ground plane.
    if (Distance(eye, chest) > sightRange) return false;
    // Once it knows about the player it keeps turning toward it; before, only the view cone counts.
    if (!aware_ && Angle(Flat(transform()->Forward()), Flat(chest - eye)) > sightAngle * 0.5f) return false;
    return ClearLine(eye, chest, gameObject(), &player, sightMask);
}

Vector3 SoldierAI::Eye() const {
    // A head collider gives the real eye position, which follows the animation. Without one the
    // height is estimated from the tactic.
    if (ragdoll::RagdollController* rig = ragdoll_.Get())
        if (ragdoll::BodyPartMarker* head = rig->Bone(ragdoll::Head))
            if (Collider* c = head->collider()) return c->bounds().center;
    const bool crouched = tactic_ == Tactic::InCover && !peeking_;
    return transform()->Position() + Vector3(0, eyeHeight * (crouched ? kCrouchedEyeFactor : 1.0f), 0);
}

void SoldierAI::BecomeAware(const Vector3& lastKnown) {
    if (stopped_) return;
    if (aware_) {
        // For a soldier already in the fight, a report only moves the last known position, and
        // only while it cannot see the player itself. Its tactic and reaction time are not
        // restarted.
        if (!seesPlayer_) lastKnownPosition_ = lastKnown;
        return;
    }
    const float now = Time::time();
    aware_ = true;
    lastKnownPosition_ = lastKnown;
    // Set even when the player was only heard, so the advanceAfter countdown starts now and not
    // from an old sighting.
    lastSeenTime_ = now;
    // Until this time the soldier turns toward the player but neither moves nor fires.
    reactionEnds_ = now + Random::Range(reactionTimeMin, reactionTimeMax);
    SetTactic(Tactic::Reacting);
    campAnchor_ = lastKnown;
    campSince_ = now;
    Halt();
    if (NavMeshAgent* agent = agent_.Get()) agent->updateRotation = false;  // it faces the player itself
}

void SoldierAI::MakeAwareOfPlayer() {
    // Clears the once-a-second limit so the search below runs now. If there is still no player,
    // the soldier's own position serves as the last known one.
    nextPlayerSearch_ = 0.0f;
    FindPlayer();
    GameObject* player = player_.Get();
    BecomeAware(player ? player->transform().Position() : transform()->Position());
}

void SoldierAI::ReportShot(const Vector3& position, float loudness) {
    const auto soldiers = LiveSoldiers();  // a copy: hearing may change the list
    for (const Ref<SoldierAI>& ref : soldiers) {
        SoldierAI* soldier = ref.Get();
        if (!soldier || soldier->stopped_) continue;
        // Loudness scales each soldier's own radius: a hearingRadius of 20 and a loudness of 0.5
        // reach 10.
        if (Distance(position, soldier->transform()->Position()) <= soldier->hearingRadius * loudness)
            soldier->BecomeAware(position);
    }
}

// ---------------------------------------------------------------- idle

void SoldierAI::RunIdle(float) {
    const float now = Time::time();
    // A search under way replaces the set idle behaviour.
    if (Search()) return;
    switch (idleBehaviour) {
        case LookAround:
            // Swings 60 degrees to each side of the starting direction, with a full sweep about
            // every 10.5 seconds (2 * pi / 0.6).
            transform()->SetRotation(LookRotation(YawDirection(homeYaw_ + 60.0f * std::sin(now * 0.6f))));
            return;
        case Patrol:
        case Wander:
            if (idleWalking_) {
                if (Arrived()) {
                    idleWalking_ = false;
                    idleWaitUntil_ = now + Varied(idlePause);
                }
            } else if (now >= idleWaitUntil_) {
                if (idleBehaviour == Patrol) NextPatrolPoint();
                else NextWanderPoint();
                // No walk began, so wait before trying again instead of retrying each frame.
                if (!idleWalking_) idleWaitUntil_ = now + idlePause;
            }
            return;
        default:
            return;
    }
}

bool SoldierAI::Search() {
    const float now = Time::time();
    // A negative searchAfter turns searching off.
    if (searchAfter < 0 || now - idleSince_ < searchAfter) return false;
    GameObject* player = player_.Get();
    if (!player) return false;
    if (now >= nextSearch_) {
        // Somewhere near where the player was reported, not the exact spot: it still has to look.
        nextSearch_ = now + Varied(searchInterval);
        // The random offset lies on the ground plane: the second component of the circle point
        // becomes z.
        const Vector2 c = Random::InsideUnitCircle() * searchSpread;
        NavMeshHit hit;
        if (NavMesh::SamplePosition(player->transform().Position() + Vector3(c.x, 0, c.y), 3.0f, hit))
            idleWalking_ = MoveTo(hit.position, walkSpeed);
    }
    // Also true between two search walks, which keeps the idle behaviour from taking over in the
    // meantime.
    return true;
}

void SoldierAI::NextPatrolPoint() {
    if (patrolPoints.empty()) return;
    // The remainder keeps the index in range if the list has become shorter since the last call.
    const Vector3 point = patrolPoints[patrolIndex_ % patrolPoints.size()];
    // Moves on before the walk is known to succeed, so an unreachable point is passed over next
    // time. Three points give 0, 1, 2, 0.
    patrolIndex_ = (patrolIndex_ + 1) % patrolPoints.size();
    idleWalking_ = MoveTo(point, walkSpeed);
}

void SoldierAI::NextWanderPoint() {
    // Up to five random tries, since a point may miss the mesh. Points are taken around home_ and
    // not the current position, so the soldier does not drift away over time.
    for (int attempt = 0; attempt < 5 && !idleWalking_; ++attempt) {
        const Vector2 c = Random::InsideUnitCircle() * wanderRadius;
        NavMeshHit hit;
        if (NavMesh::SamplePosition(home_ + Vector3(c.x, 0, c.y), 2.0f, hit)) idleWalking_ = MoveTo(hit.position, walkSpeed);
    }
}

// ---------------------------------------------------------------- engaging

void SoldierAI::Engage(float dt) {
    GameObject* player = player_.Get();
    if (!player) {
        Halt();
        return;
    }
    const float now = Time::time();
    const Vector3 playerAt = player->transform().Position();
    // A dodging soldier keeps its heading until the dodge is over.
    if (tactic_ != Tactic::Dodging) FacePlayer(dt);
    if (tactic_ == Tactic::Reacting) {
        // The first position is chosen once the reaction time has run out, and no other tactic
        // runs before that.
        if (now >= reactionEnds_) ChoosePosition(false);
        return;
    }
    WatchForCamping(playerAt);
    // Time out of sight counts from the last sighting, or from the moment the soldier left a
    // position where it could not see by design (crouched in cover).
    const bool lostSight = !seesPlayer_ && now - std::max(lastSeenTime_, tacticSince_) > advanceAfter;
    // Example: with advanceAfter 5, a last sighting at 10 and a tactic begun at 14, the advance
    // starts after 19. Cover is left out because hiding breaks sight on purpose, and Advancing
    // because it would restart its own path each frame.
    if (lostSight && tactic_ != Tactic::InCover && tactic_ != Tactic::Advancing) Advance();

    switch (tactic_) {
        case Tactic::Moving:
            if (Arrived()) {
                // cover_ tells the two kinds of move apart: ChooseCover sets it before moving off,
                // while ChooseOpenSpot clears it.
                if (cover_) {
                    SetTactic(Tactic::InCover);
                    peeking_ = false;
                    coverPhaseEnds_ = now + Varied(hideTime);
                } else {
                    SetTactic(Tactic::Strafing);
                    strafeWaitUntil_ = now + Random::Range(0.3f, 1.0f);
                }
            }
            break;
        case Tactic::InCover:
            RunCover(dt);
            break;
        case Tactic::Strafing:
            RunStrafe();
            break;
        case Tactic::Dodging:
            // The time limit ends a dodge whose path is blocked.
            if (Arrived() || now >= dodgeEnds_) {
                SetTactic(Tactic::Strafing);
                strafeWaitUntil_ = now + 0.5f;
            }
            break;
        case Tactic::Advancing:
            // Sight is back, so stop closing in and look for a proper firing position.
            if (seesPlayer_) ChoosePosition(false);
            else if (Arrived()) MoveTo(playerAt, runSpeed);  // still nothing at the last sighting: close in
            break;
        default:
            break;
    }
}

void SoldierAI::WatchForCamping(const Vector3& playerAt) {
    const float now = Time::time();
    // The anchor moves only when the player leaves its circle, so small steps inside it still
    // count as camping.
    if (Distance(Flat(playerAt), Flat(campAnchor_)) > campRadius) {
        campAnchor_ = playerAt;
        campSince_ = now;
    } else if (now - campSince_ > flankAfter && (tactic_ == Tactic::InCover || tactic_ == Tactic::Strafing)) {
        // Restarted before the attempt, so a failed flank also waits another flankAfter seconds.
        campSince_ = now;
        ChoosePosition(true);
    }
}

// Alternates between hiding and peeking, with coverPhaseEnds_ marking the end of the current
// phase. It leaves the cover when the player can see round it or when a peek finds nobody.
void SoldierAI::RunCover(float) {
    const float now = Time::time();
    if (seesPlayer_) peekSawPlayer_ = true;
    // Seen while crouched: the player has come round the cover.
    const bool crouchedDown = !animator_ || animator_->CrouchWeight() > 0.95f;
    // The body must be almost fully down first. While it sinks after a peek, the eyes may still be
    // above the cover, and that sighting must not count.
    if (!peeking_ && crouchedDown && seesPlayer_) {
        ChoosePosition(false);
        return;
    }
    if (now < coverPhaseEnds_) return;
    if (peeking_) {
        peeking_ = false;
        coverPhaseEnds_ = now + Varied(hideTime);
        // A whole peek without sight of the player: this cover faces the wrong way now.
        if (!peekSawPlayer_) ChoosePosition(false);
    } else if (canFireFromCover) {
        peeking_ = true;
        // Cleared at the start of each peek, so the flag answers for this peek alone.
        peekSawPlayer_ = false;
        coverPhaseEnds_ = now + Varied(peekTime);
    } else {
        coverPhaseEnds_ = now + 0.5f;  // pinned down: look again shortly
    }
}

// Engage calls this only while a player exists, which is why the pointer is used below without a
// test.
void SoldierAI::RunStrafe() {
    const float now = Time::time();
    // Both must hold: the last sidestep is finished and its pause is over. The pause already runs
    // while the soldier walks.
    if (!Arrived() || now < strafeWaitUntil_) return;
    GameObject* player = player_.Get();
    const Vector3 me = transform()->Position();
    const float distance = Distance(Flat(me), Flat(player->transform().Position()));
    // The near limit is half the minimum, so with a minimum of 6 the soldier gives way only below
    // 3. That slack stops it from repositioning at each small step the player takes.
    if (distance > maxEngageDistance || distance < minEngageDistance * 0.5f) {
        ChoosePosition(false);
        return;
    }
    const Vector3 toPlayer = SafeNormalize(Flat(player->transform().Position() - me), transform()->Forward());
    // The cross product with up gives a horizontal direction at right angles to the line to the
    // player, and a random sign picks the side.
    const Vector3 side = glm::cross(vec::Up, toPlayer) * (Random::Range(0, 2) == 0 ? 1.0f : -1.0f);
    NavMeshHit hit;
    if (NavMesh::SamplePosition(me + side * strafeDistance * Random::Range(0.6f, 1.0f), 1.0f, hit))
        MoveTo(hit.position, walkSpeed);
    strafeWaitUntil_ = now + Random::Range(1.0f, 2.5f);
}

// Tries cover first, then open ground. It returns true only when the soldier is on its way to a
// new spot. A failed flank changes nothing, so the soldier carries on where it is; otherwise it
// strafes on the spot if it sees the player and advances if not.
bool SoldierAI::ChoosePosition(bool flank) {
    GameObject* player = player_.Get();
    if (!player) return false;
    const Vector3 chest = AimPointOf(*player);
    if (ChooseCover(chest, flank) || ChooseOpenSpot(chest, flank)) return true;
    if (!flank) {
        if (seesPlayer_) {
            Halt();
            SetTactic(Tactic::Strafing);
        } else {
            Advance();
        }
    }
    return false;
}

bool SoldierAI::ChooseCover(const Vector3& chest, bool flank) {
    GameObject* player = player_.Get();
    const Vector3 me = transform()->Position();
    // The middle of the engagement band: limits of 6 and 20 give 13.
    const float preferred = (minEngageDistance + maxEngageDistance) * 0.5f;
    CoverPoint* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (CoverPoint* point : CoverPoint::Enabled()) {
        // The soldier's present cover may win again, except on a flank, which has to lead
        // somewhere else.
        if (!point->IsActiveAndEnabled() || !point->IsFreeFor(this) || (flank && point == cover_.Get())) continue;
        const Vector3 at = point->transform()->Position();
        const float distance = Distance(me, at);
        const float range = Distance(Flat(at), Flat(chest));
        if (distance > coverSearchRadius || range < minEngageDistance || range > maxEngageDistance) continue;
        if (flank && !OnFlankSide(at, player->transform().Position())) continue;
        // It must hide a crouched soldier and let a standing one fire.
        if (ClearLine(at + Vector3(0, point->crouchHeight, 0), chest, gameObject(), player, sightMask)) continue;
        if (!ClearLine(at + Vector3(0, point->standHeight, 0), chest, gameObject(), player, sightMask)) continue;
        // Lower is better. With a preferred range of 13, a point 8 away at range 17 scores 8 + 2 =
        // 10 and beats one 11 away at range 13, which scores 11.
        const float score = distance + 0.5f * std::abs(range - preferred);
        if (score < bestScore) {
            bestScore = score;
            best = point;
        }
    }
    NavMeshHit hit;
    if (!best || !NavMesh::SamplePosition(best->transform()->Position(), 1.0f, hit) || !MoveTo(hit.position, runSpeed))
        return false;
    // The old cover is given up only after the move was accepted, so a failure above leaves the
    // claim alone. It must come before cover_ is overwritten, because ReleaseCover works on
    // cover_.
    ReleaseCover();
    cover_ = best;
    best->Claim(this);
    SetTactic(Tactic::Moving);
    return true;
}

bool SoldierAI::ChooseOpenSpot(const Vector3& chest, bool flank) {
    GameObject* player = player_.Get();
    const Vector3 me = transform()->Position();
    const Vector3 playerAt = player->transform().Position();
    // Direction from the player to the soldier. Candidates are turned away from it, so a turn of 0
    // stays on the soldier's present side.
    const float awayYaw = YawOf(SafeNormalize(Flat(me - playerAt), transform()->Forward() * -1.0f));
    // A soldier outside the engagement band is brought back into it: at 30 with a maximum of 20,
    // the candidates lie 16 to 20 from the player.
    const float range = Clamp(Distance(Flat(me), Flat(playerAt)), minEngageDistance, maxEngageDistance);
    bool found = false;
    Vector3 best{};
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < kOpenSpotSamples; ++i) {
        const float turn = flank ? Random::Range(flankAngle, 150.0f) * (Random::Range(0, 2) == 0 ? 1.0f : -1.0f)
                                 : Random::Range(-70.0f, 70.0f);
        const Vector3 candidate = playerAt + YawDirection(awayYaw + turn) * Random::Range(range * 0.8f, range);
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(candidate, 2.0f, hit)) continue;
        // Snapping to the mesh can shift a candidate by up to 2 and bring it back below the flank
        // angle, so it is checked again.
        if (flank && !OnFlankSide(hit.position, playerAt)) continue;
        if (!ClearLine(hit.position + Vector3(0, eyeHeight, 0), chest, gameObject(), player, sightMask)) continue;
        const float distance = Distance(me, hit.position);
        // Among the spots that can see the player's chest, the one nearest to the soldier wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = hit.position;
            found = true;
        }
    }
    if (!found || !MoveTo(best, runSpeed)) return false;
    ReleaseCover();
    SetTactic(Tactic::Moving);
    return true;
}

bool SoldierAI::OnFlankSide(const Vector3& spot, const Vector3& playerAt) const {
    // The angle is taken at the player, on the ground plane. With flankAngle 60 and the soldier
    // due south, a spot to the south-east (45) fails and one to the east (90) passes.
    return Angle(Flat(transform()->Position() - playerAt), Flat(spot - playerAt)) >= flankAngle;
}

void SoldierAI::Advance() {
    ReleaseCover();
    SetTactic(Tactic::Advancing);
    // Heads for the last known position and not the player's present one, which the soldier may
    // not know.
    MoveTo(lastKnownPosition_, runSpeed);
}

void SoldierAI::ReleaseCover() {
    // The point is told first, while cover_ still names it. Without a cover, this only clears the
    // peeking flag.
    if (CoverPoint* point = cover_.Get()) point->Release(this);
    cover_.Reset();
    peeking_ = false;
}

// ---------------------------------------------------------------- dodging

bool SoldierAI::ShouldDodge() {
    if (stopped_ || !agent_ || tactic_ == Tactic::InCover) return false;
    // The cooldown is tested before the random draw, so calls made during it use no chance.
    if (Time::time() - lastDodgeTime_ < dodgeCooldown) return false;
    return dodgeChance > 0.0f && Random::Value() <= dodgeChance;
}

// Sidesteps across the line to the player, or across the soldier's own heading when there is no
// player. It does not test the cooldown or the chance; callers ask ShouldDodge for that.
void SoldierAI::Dodge() {
    if (stopped_) return;
    const Vector3 me = transform()->Position();
    GameObject* player = player_.Get();
    const Vector3 toPlayer =
        SafeNormalize(player ? Flat(player->transform().Position() - me) : Flat(transform()->Forward()), vec::Forward);
    const float first = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    // Tries a random side, then the other. A side is passed over if it has no mesh nearby or if an
    // edge cuts the straight way there. If both fail, the tactic and the cooldown stay as they
    // were.
    for (float side : {first, -first}) {
        NavMeshHit hit, blocked;
        const Vector3 target = me + glm::cross(vec::Up, toPlayer) * side * dodgeDistance;
        if (!NavMesh::SamplePosition(target, 1.0f, hit) || NavMesh::Raycast(me, hit.position, blocked)) continue;
        if (!MoveTo(hit.position, dodgeSpeed)) continue;
        ReleaseCover();
        SetTactic(Tactic::Dodging);
        // Expected travel time plus a margin: 3 at speed 6 allows 0.5 + 0.4 = 0.9 seconds. The
        // lower bound on speed prevents a division by zero.
        dodgeEnds_ = Time::time() + dodgeDistance / std::max(dodgeSpeed, 0.1f) + 0.4f;
        lastDodgeTime_ = Time::time();
        return;
    }
}

// ---------------------------------------------------------------- stopping and death

void SoldierAI::StopAI() {
    if (stopped_) return;
    // Set first, and nothing in this class clears it. Update returns early from now on, so the
    // gun, the agent and the animator must be put to rest here.
    stopped_ = true;
    Halt();
    if (NavMeshAgent* agent = agent_.Get(); agent && agent->Enabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
    if (SoldierGun* gun = gun_.Get()) {
        gun->SetTriggerHeld(false);
        gun->SetTarget(nullptr);
    }
    // Frees the cover point for other soldiers.
    ReleaseCover();
    if (ragdoll::RigAnimator* animator = animator_.Get()) {
        animator->SetSpeed(0.0f);
        animator->SetCrouching(false);
    }
    SetTactic(Tactic::Idle);
}

void SoldierAI::Die() {
    // dead_ is separate from stopped_ because a soldier already halted by the end of the game can
    // still die.
    if (dead_) return;
    dead_ = true;
    StopAI();
    DropGunWithBody();
    if (SoldierVoice* voice = voice_.Get()) voice->PlayDeath();
    StartCoroutine(RemoveBodyLater());
}

// The gun goes down in the right hand as the body falls, instead of hanging in the air where the
// soldier held it. It stays there until the body is removed.
void SoldierAI::DropGunWithBody() {
    SoldierGun* gun = gun_.Get();
    ragdoll::RagdollController* rig = ragdoll_.Get();
    ragdoll::BodyPartMarker* hand = rig ? rig->Bone(ragdoll::RightElbow) : nullptr;
    // Keeps the gun's place in the world while changing its parent, so it does not jump.
    if (gun && hand) gun->transform()->SetParent(hand->transform(), true);
}

Routine SoldierAI::RemoveBodyLater() {
    co_await Seconds(removeBodyDelay);
    GameObject* body = transform()->Root()->gameObject();
    // A hook that returns true has taken over the body, which is then not destroyed here. It is
    // looked up after the delay, so one set in the meantime still applies.
    if (bodyRemovalHook && bodyRemovalHook(body)) co_return;
    Destroy(body);
}

// ---------------------------------------------------------------- moving and the body

void SoldierAI::SetTactic(Tactic tactic) {
    // The clock restarts only on a real change. Engage counts lost sight from it, so setting the
    // same tactic again must not push the advance back.
    if (tactic != tactic_) tacticSince_ = Time::time();
    tactic_ = tactic;
}

// False means that no walk began: the agent is absent, disabled or off the mesh, or it refused the
// destination. Callers use this to keep their old cover or try another spot.
bool SoldierAI::MoveTo(const Vector3& point, float speed) {
    NavMeshAgent* agent = agent_.Get();
    if (!agent || !agent->Enabled() || !agent->isOnNavMesh()) return false;
    agent->speed = speed;
    agent->SetIsStopped(false);
    return agent->SetDestination(point);
}

bool SoldierAI::Arrived() const {
    NavMeshAgent* agent = agent_.Get();
    // Without a path there is nothing to wait for, so this counts as arrival and lets the tactic
    // move on instead of hanging.
    if (!agent || !agent->isOnNavMesh() || !agent->hasPath()) return true;
    return agent->remainingDistance() <= std::max(agent->stoppingDistance, kArriveDistance);
}

void SoldierAI::Halt() {
    if (NavMeshAgent* agent = agent_.Get(); agent && agent->Enabled() && agent->isOnNavMesh()) agent->ResetPath();
}

void SoldierAI::FacePlayer(float dt) {
    const Vector3 to = Flat(player_->transform().Position() - transform()->Position());
    // Standing almost on the same spot leaves no direction to turn to.
    if (glm::dot(to, to) < 1e-4f) return;
    transform()->SetRotation(RotateTowards(transform()->Rotation(), LookRotation(to), turnSpeed * dt));
}

void SoldierAI::DriveGunAndBody() {
    const float now = Time::time();
    const bool hidden = tactic_ == Tactic::InCover && !peeking_;
    if (SoldierGun* gun = gun_.Get()) {
        gun->SetTarget(aware_ ? player_.Get() : nullptr);
        const bool busy = tactic_ == Tactic::Reacting || tactic_ == Tactic::Dodging || hidden;
        // Firing needs present sight, a finished reaction and a tactic that allows it. Crouching
        // in cover holds fire, and peeking releases it.
        gun->SetTriggerHeld(aware_ && seesPlayer_ && now >= reactionEnds_ && !busy);
    }
    if (ragdoll::RigAnimator* animator = animator_.Get()) {
        NavMeshAgent* agent = agent_.Get();
        // Uses the agent's actual velocity and not the speed asked for, so the legs slow down when
        // the agent does.
        animator->SetSpeed(agent && agent->isOnNavMesh() ? glm::length(Flat(agent->velocity())) : 0.0f);
        animator->SetAiming(aware_);
        animator->SetCrouching(hidden);
    }
}

}  // namespace sf::soldier
