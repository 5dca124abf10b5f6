/*
 * Plays the game as a component on the player, sending its looks, moves, taps and holds through
 * thumbs_, which is either a touch finger or a controller pad. Update sets the order: the senses
 * first, then a grenade throw or else weapon choice, fighting or searching and reloading, and
 * movement last. The target, the grenade phase and the current errand are kept between frames, so
 * a decision is carried on until something ends it. PlanMove chooses where to go and Walk turns
 * the path into stick input.
 */
#include "autoplay/Bot.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "autoplay/PadThumbs.h"
#include "autoplay/SameBody.h"
#include "autoplay/ViewGeometry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Physics.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/GlobalEvents.h"
#include "platform/fps/Layers.h"
#include "platform/fps/MobileInput.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/Shooter.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponHandler.h"

namespace sf::autoplay {
namespace {

namespace btn = fps::buttons;

// The level's read-outs on the heads-up display.
constexpr const char* kTimeLeftQuery = "GetTimeLeft";
constexpr const char* kEnemyInfoQuery = "GetEnemyInfo";
constexpr const char* kAttachedLog = "Autoplay bot attached to ";
constexpr const char* kControllerLog = "Autoplay bot plays with a game controller: ";
constexpr const char* kNoControllerLog = "Autoplay bot found no game controller and plays the touch controls: ";

constexpr float kHudReadInterval = 1.0f;
constexpr float kHurrySeconds = 25.0f;          // time left from which the bot stops waiting
constexpr float kOffTargetGrace = 0.15f;        // a burst survives the cross-hair slipping off this long
constexpr float kSwitchBetterBy = 1.3f;         // switch in a fight only to a clearly stronger weapon
constexpr float kReloadTapInterval = 0.5f;
// Seconds for which a hit or a noise still gives the bot a direction to face; noises also steer
// Explore.
constexpr float kHearingMemory = 6.0f;
constexpr float kHeardGuessDistance = 15.0f;    // a heard shot: walk this far its way
// Metres from the world origin, which Explore takes as the arena's middle.
constexpr float kMiddleReached = 6.0f;
constexpr float kExploreRadius = 40.0f;
constexpr float kLowHealth = 40.0f;
// Seconds from choosing a spot to the throw; after that the attempt is dropped.
constexpr float kGrenadeTimeout = 3.0f;
// Degrees, tested on yaw and pitch separately.
constexpr float kGrenadeAimTolerance = 4.0f;
constexpr float kGravity = 9.81f;
constexpr float kHalfBodyWidth = 0.45f;         // metres either side of the aim point that still hit
constexpr float kNearAimFloor = 0.8f;           // degrees
constexpr float kPickUpNear = 12.0f;            // pick-ups this close are worth a dash between fights
constexpr int kLowRounds = 24;                  // fewer rounds than this: ammunition comes first
constexpr float kGrenadeFuse = 3.5f;            // seconds to keep clear after a throw
constexpr float kHidingMin = 1.0f;              // an enemy out of sight this long has taken cover
constexpr float kPitchLimit = 75.0f;
constexpr float kBesideEnemy = 0.5f;            // a shell this share of its blast radius off still counts

}  // namespace

// The bot starts on touch, and PlayWithController may swap the thumbs later. Arsenal keeps a
// reference to tuning, so values that Load writes afterwards reach it as well.
Bot::Bot()
    : thumbs_(std::make_unique<TouchFinger>()),
      sight_(tuning), aim_(tuning), arsenal_(tuning), covers_(tuning), pickUps_(tuning) {}

Bot::~Bot() = default;

void Bot::Load(const Fields& f) {
    f.Get("maxTurnRate", tuning.maxTurnRate);
    f.Get("aimErrorStart", tuning.aimErrorStart);
    f.Get("reactionMin", tuning.reactionMin);
    f.Get("reactionMax", tuning.reactionMax);
}

void Bot::OnEnable() { thumbs_->Engage(); }

bool Bot::PlayWithController() {
    auto* input = GetComponent<fps::MobileInput>();
    if (!input) return false;
    auto pad = std::make_unique<PadThumbs>(input->padLookSpeed);
    // An enabled bot's OnEnable engages whatever thumbs it has at that time, so a pad that arrives
    // later has to be engaged here.
    if (IsActiveAndEnabled()) pad->Engage();
    // The old thumbs are let go only after this test. On failure the pad is dropped and the bot
    // plays on with what it had.
    if (!pad->Attached()) return false;
    thumbs_->Release();
    thumbs_ = std::move(pad);
    return true;
}

void Bot::OnDisable() { thumbs_->Release(); }

// Looks up whatever is still missing on each call, so parts added after the bot are found. The
// weapon handler is not required, which is why the rest of the code tests weapons_ for null.
bool Bot::FindParts() {
    if (!hub_) hub_ = &fps::PlayerEventHandler::Of(*gameObject());
    if (!body_) body_ = GetComponent<fps::FirstPersonController>();
    if (!weapons_) weapons_ = GetComponent<fps::WeaponHandler>();
    return hub_ && body_ && body_->CameraTransform();
}

Vector3 Bot::Feet() const { return transform()->Position(); }

// Where the view points, counting the turn already sent but not yet shown.
Vector2 Bot::View() const {
    // Leaving out the turn in flight would make the bot send the same correction again until it
    // showed on the camera, and so overshoot.
    const Vector3 f = body_->CameraTransform()->Forward();
    return Vector2(YawOf(f), PitchOf(f)) + thumbs_->LookInFlight();
}

void Bot::Update() {
    // Comes before the early returns, so the thumbs keep advancing while game time stands still or
    // the player is dead.
    thumbs_->Advance();
    const float dt = Time::deltaTime();
    if (dt <= 0.0f || !FindParts()) return;
    if (hub_->Dead.Get()) {
        thumbs_->SetMove({0, 0});
        ReleaseTrigger();
        return;
    }
    ReadHud();
    const Transform& camera = *body_->CameraTransform();
    const float fov = body_->CurrentFieldOfView();
    sight_.Update(camera, fov, gameObject());
    pickUps_.Update(camera, fov, sight_);

    // The present target is kept for as long as it is among the targets, even if another now comes
    // first; otherwise the aim would hop between enemies.
    const auto targets = sight_.Targets();
    const KnownEnemy* target = nullptr;
    for (const KnownEnemy* k : targets)
        if (k->root == target_) target = k;
    if (!target && !targets.empty()) target = targets.front();
    if (target && target->root != target_) {
        // The aim error starts afresh and the head-or-chest choice is rolled once per target;
        // rolling it each frame would make the aim point flicker.
        target_ = target->root;
        aim_.NewTarget();
        aimHead_ = Random::Value() < tuning.headChance;
    }
    // Forgetting the target makes the same enemy count as new when it comes back, with a fresh aim
    // error.
    if (!target) target_.Reset();

    const Vector2 view = View();
    const bool safe = sight_.SinceLastSighting() > tuning.safeSeconds;
    // True means the throw has the view and the hands this frame. Choosing weapons as well would
    // switch away from the grenade being taken out.
    if (!MaybeGrenade(view, dt)) {
        ManageWeapons(target);
        if (target)
            Fight(*target, view, dt);
        else
            Search(view, dt);
        ManageReload(safe);
    }
    // Movement goes on during a throw too.
    PlanMove(target);
    Walk(dt, target);
}

void Bot::ReadHud() {
    if (Time::time() < nextHudRead_) return;
    nextHudRead_ = Time::time() + kHudReadInterval;
    auto& events = fps::GlobalEvents::Instance();
    const auto timeLeft = events.Ask<int>(kTimeLeftQuery);
    const auto enemies = events.Ask<std::string>(kEnemyInfoQuery);
    // Both start at 1, so with no answer or unreadable text the time left alone decides. "12/30"
    // gives 12 remaining.
    int remaining = 1, total = 1;
    if (enemies) std::sscanf(enemies->c_str(), "%d/%d", &remaining, &total);
    hurry_ = timeLeft && *timeLeft < kHurrySeconds && remaining > 0;
}

// --- fighting ---

void Bot::Fight(const KnownEnemy& target, Vector2 view, float dt) {
    // A hidden chest also sends the aim to the head, whatever was rolled for this target.
    const bool head = (aimHead_ && target.headVisible) || !target.chestVisible;
    const Vector3 point = head ? target.head : target.chest;
    const Vector3 to = point - body_->CameraTransform()->Position();
    // The floor of 1 m keeps the angular speed below from growing without bound at touching
    // distance.
    const float range = std::max(glm::length(to), 1.0f);
    // Removes the part of the velocity along the line of sight, since only sideways motion moves
    // the aim point. At 3 m/s across and 10 m away this is 0.3 radians, about 17 degrees, a
    // second.
    const Vector3 across = target.velocity - glm::normalize(to) * glm::dot(target.velocity, glm::normalize(to));
    aim_.Settle(dt, glm::degrees(glm::length(across) / range));
    const Vector2 wanted = Vector2(YawOf(to), PitchOf(to)) + aim_.Error();
    LookToward(view, wanted, tuning.maxTurnRate, dt);
    const auto wielded = weapons_ ? arsenal_.Wielded(*weapons_) : std::nullopt;
    const bool clear = !wielded || wielded->kind != WeaponKind::Launcher || ShellLandsClear(*wielded, point);
    Trigger(CrossHairOn(target, point), clear);
}

// A launcher's shell bursts where the cross-hair's ray first lands: it is fired only when that
// is on or beside the enemy and far enough that the blast cannot reach the bot. Into the sky
// the round would be lost.
bool Bot::ShellLandsClear(const OwnedWeapon& launcher, const Vector3& point) const {
    const Transform& camera = *body_->CameraTransform();
    RaycastHit hit;
    if (!Physics::Raycast(camera.Position(), camera.Forward(), hit, tuning.sightRange, fps::kPlayerShotMask,
                          QueryTriggerInteraction::Ignore))
        return false;
    // With a safe range of 6 m and a blast radius of 4 m, the shell must land at least 6 m away
    // and within 2 m of the aim point.
    return hit.distance >= launcher.safeRange && Distance(hit.point, point) <= launcher.blastRadius * kBesideEnemy;
}

void Bot::LookToward(Vector2 view, Vector2 wanted, float rate, float dt) {
    // MaybeGrenade clamps its pitch to the same limit before comparing, so a steep throw can still
    // count as aimed.
    wanted.y = Clamp(wanted.y, -kPitchLimit, kPitchLimit);
    const Vector2 turn = aim_.Turn(view, wanted, std::min(rate, tuning.maxTurnRate), dt);
    const Vector2 sensitivity = body_->Sensitivity();
    thumbs_->Look(turn.x, turn.y, sensitivity.x * body_->degreesPerLookUnit, sensitivity.y * body_->degreesPerLookUnit);
}

// As a player checks the cross-hair: the camera's own ray lands on the enemy, or passes close
// to the aim point with no wall in between.
bool Bot::CrossHairOn(const KnownEnemy& target, const Vector3& point) const {
    const Transform& camera = *body_->CameraTransform();
    const Vector3 eye = camera.Position(), forward = camera.Forward();
    const float distance = Distance(eye, point);
    RaycastHit hit;
    if (Physics::Raycast(eye, forward, hit, tuning.sightRange, fps::kPlayerShotMask, QueryTriggerInteraction::Ignore)) {
        if (SameBody(hit.transform(), target.root.Get())) return true;
        // A hit up to half a metre short of the aim point is not taken for a wall. With the point
        // at 20 m, a hit at 19 m blocks the shot and one at 19.6 m goes on to the angle test.
        if (hit.distance < distance - 0.5f) return false;  // a wall in front of the target
    }
    // "Near" is about a body's width at that range, so far shots are taken only when they can land.
    const float bodyWidth = glm::degrees(std::atan2(kHalfBodyWidth, distance));
    // Half a body is about 2.6 degrees at 10 m; at 40 m it is 0.64, which the floor raises to 0.8.
    return Angle(forward, point - eye) <= Clamp(bodyWidth, kNearAimFloor, tuning.nearAimDegrees);
}

void Bot::Trigger(bool onTarget, bool mayFire) {
    const float now = Time::time();
    fps::Weapon* weapon = weapons_ ? weapons_->Current() : nullptr;
    const bool ready = weapon && weapon->IsReady() && !hub_->Reload.Active() && mayFire;
    // A weapon without a shooter needs no loaded round to attack.
    const bool melee = weapon && !weapon->shooter();
    const bool hasRound = melee || hub_->CurrentWeaponLoaded.Get() > 0;
    // Holds the last moment the cross-hair was on the target, so the difference below is the time
    // spent off it.
    if (onTarget) offTargetSince_ = now;
    const bool aimed = now - offTargetSince_ <= kOffTargetGrace;
    if (!ready || !hasRound || !aimed) {
        ReleaseTrigger();
        return;
    }
    const bool automatic = weapon->shooter() && weapon->shooter()->firingType == fps::FiringType::Automatic;
    // Whatever is not automatic is tapped, knives included, at an interval varied from 0.8 to 1.3
    // times the tuned one.
    if (!automatic) {
        if (now >= nextBurst_) {
            thumbs_->Tap(btn::kAttack);
            nextBurst_ = now + tuning.semiTapInterval * Random::Range(0.8f, 1.3f);
        }
        return;
    }
    // The end of a burst is the one place that sets the pause before the next.
    if (firing_ && now >= burstEnd_) {
        ReleaseTrigger();
        nextBurst_ = now + Random::Range(tuning.burstPauseMin, tuning.burstPauseMax);
        return;
    }
    if (!firing_ && now >= nextBurst_) {
        firing_ = true;
        burstEnd_ = now + Random::Range(tuning.burstMin, tuning.burstMax);
        // Sent once at the start of the burst; the button stays down until ReleaseTrigger.
        thumbs_->Hold(btn::kAttack, true);
    }
}

// Leaves nextBurst_ alone, so a burst cut short by losing the target can start again at once, with
// a newly drawn length.
void Bot::ReleaseTrigger() {
    firing_ = false;
    thumbs_->Hold(btn::kAttack, false);
}

// --- searching ---

void Bot::Search(Vector2 view, float dt) {
    ReleaseTrigger();
    const Vector3 eye = body_->CameraTransform()->Position();
    const auto remembered = sight_.Remembered();
    // Without any clue the bot keeps its heading and levels the view. The clues below go from best
    // to weakest: a remembered enemy, a hit, a noise, then the way it is walking.
    Vector2 wanted{view.x, 0.0f};
    if (!remembered.empty()) {
        const Vector3 to = remembered.front()->chest - eye;  // pre-aim where it was last seen
        wanted = {YawOf(to), PitchOf(to)};
    } else if (auto hurt = sight_.HurtDirection(kHearingMemory)) {
        wanted = {YawOf(*hurt), 0.0f};
    } else if (auto heard = sight_.HeardDirection(kHearingMemory)) {
        wanted = {YawOf(*heard), 0.0f};
    } else if (walker_.Walking()) {
        const Vector3 to = walker_.Goal() - Feet();
        wanted = {YawOf(to), 0.0f};
    }
    LookToward(view, wanted, tuning.scanTurnRate, dt);
}

// --- weapons ---

void Bot::ManageWeapons(const KnownEnemy* target) {
    if (!weapons_ || weapons_->IsSwitching()) return;
    // With no target, the weapon is chosen for half the preferred range, so the bot has a fitting
    // one ready for the next fight.
    const float distance = target ? Distance(target->chest, Feet()) : tuning.preferredRangeMax * 0.5f;
    const auto best = arsenal_.BestFor(*weapons_, distance);
    if (!best || best->index == weapons_->CurrentIndex() - 1) return;
    if (target) {
        // In a fight, keep a working weapon unless the other is clearly stronger; a launcher
        // stops working once the enemy is inside its blast.
        const auto wielded = arsenal_.Wielded(*weapons_);
        // A wielded weapon of strength 20 is given up only for one of about 26 or more. If it
        // cannot be used at this distance, any usable one will do.
        if (wielded && Arsenal::UsableAt(*wielded, distance) && best->strength < wielded->strength * kSwitchBetterBy)
            return;
    }
    SwitchTo(best->index);
}

void Bot::SwitchTo(int index) {
    if (Time::time() < nextSwitchTap_ || weapons_->IsSwitching()) return;
    // One tap moves one weapon on, so a distant one takes several calls, and the direction is
    // worked out anew for each tap.
    const int step = Arsenal::StepToward(*weapons_, index);
    if (step == 0) return;
    // The fire button is let go first, so a burst does not carry over into the next weapon.
    ReleaseTrigger();
    thumbs_->Tap(step > 0 ? btn::kSetNextWeapon : btn::kSetPrevWeapon);
    nextSwitchTap_ = Time::time() + tuning.switchTapInterval;
}

void Bot::ManageReload(bool safe) {
    fps::Weapon* weapon = weapons_ ? weapons_->Current() : nullptr;
    if (!weapon || !weapon->reloader() || hub_->Reload.Active() || Time::time() < nextReloadTap_) return;
    const int loaded = hub_->CurrentWeaponLoaded.Get();
    if (hub_->CurrentWeaponSpare.Get() <= 0) return;
    const int clip = weapon->reloader()->clipSize;
    // With a clip of 30 and a fraction of 0.5, 14 rounds are low and 15 are not.
    const bool low = loaded < static_cast<int>(static_cast<float>(clip) * tuning.lowClipFraction);
    // An empty weapon is reloaded even in a fight; a merely low one waits until no enemy has been
    // sighted for a while.
    if (loaded == 0 || (safe && low)) {
        ReleaseTrigger();
        thumbs_->Tap(btn::kReload);
        nextReloadTap_ = Time::time() + kReloadTapInterval;
    }
}

// Now and then a grenade: at a group, or behind the cover an enemy just ducked behind.
bool Bot::MaybeGrenade(Vector2 view, float dt) {
    const float now = Time::time();
    if (!weapons_) return false;
    const auto grenade = arsenal_.Grenade(*weapons_);
    // A throw runs through Switching, Throwing and Back, and returns true until Back is handled.
    // Then it returns false, and ManageWeapons brings out a fighting weapon, as BestFor does not
    // pick grenades.
    if (grenading_ == Grenading::None) {
        if (!grenade || now < nextGrenade_) return false;
        nextGrenade_ = now + 1.0f;  // look for an opportunity once a second
        const auto remembered = sight_.Remembered();
        std::optional<Vector3> spot;
        for (const KnownEnemy* a : remembered) {
            const float d = Distance(a->chest, Feet());
            if (d < tuning.grenadeMinRange || d > tuning.grenadeMaxRange) continue;
            int near = 0;
            // The inner loop meets the enemy itself too, so a count of 2 means one companion
            // nearby.
            for (const KnownEnemy* b : remembered)
                if (Distance(a->chest, b->chest) <= tuning.groupRadius) ++near;
            // Hiding has a lower limit, so that a brief loss of sight does not count, and an upper
            // one, as the enemy has probably moved on by then.
            const bool hiding = !a->visible && now - a->lastSeen > kHidingMin && now - a->lastSeen < tuning.safeSeconds;
            if ((near >= 2 || hiding) && Random::Value() < tuning.grenadeChance) {
                spot = a->chest;
                break;
            }
        }
        if (!spot) return false;
        grenadeAt_ = *spot;
        grenading_ = Grenading::Switching;
        grenadeDeadline_ = now + kGrenadeTimeout;
        ReleaseTrigger();
    }
    // Also ends the attempt when no grenade is left. The Switching case below reads grenade
    // without testing it and relies on this line.
    if (now > grenadeDeadline_ || (!grenade && grenading_ != Grenading::Back)) grenading_ = Grenading::Back;

    const Vector3 to = grenadeAt_ - body_->CameraTransform()->Position();
    // The low throw that lands at that distance: d = v^2 sin(2a) / g.
    const float v = tuning.grenadeThrowSpeed;
    // At a throw speed of 15 m/s and 10 m of ground distance this is about 0.44, giving a throw
    // 12.9 degrees above level. Beyond the longest throw the cap of 1 gives 45 degrees. Height
    // differences are not counted.
    const float reach = std::min(glm::length(Flat(to)) * kGravity / (v * v), 1.0f);
    const Vector2 wanted{YawOf(to), -0.5f * glm::degrees(std::asin(reach))};
    LookToward(view, wanted, tuning.maxTurnRate, dt);
    switch (grenading_) {
        case Grenading::Switching:
            if (weapons_->CurrentIndex() - 1 == grenade->index && !weapons_->IsSwitching())
                grenading_ = Grenading::Throwing;
            else
                SwitchTo(grenade->index);
            return true;
        case Grenading::Throwing:
            // The yaw difference goes through DeltaAngle because headings wrap round; the pitch
            // can be subtracted directly.
            if (std::abs(DeltaAngle(view.x, wanted.x)) < kGrenadeAimTolerance &&
                std::abs(view.y - Clamp(wanted.y, -kPitchLimit, kPitchLimit)) < kGrenadeAimTolerance) {
                thumbs_->Tap(btn::kAttack);
                grenading_ = Grenading::Back;
                // PlanMove reads these two to keep the bot away from the landing spot.
                keepClearOf_ = grenadeAt_;
                keepClearUntil_ = now + kGrenadeFuse;
                nextGrenade_ = now + tuning.grenadeCooldown * Random::Range(0.8f, 1.4f);
            }
            return true;
        case Grenading::Back:
        case Grenading::None:
            grenading_ = Grenading::None;
            // After a timeout the one-second wait set at the start has run out, so the full
            // cooldown begins here. A completed throw has already set its own.
            if (nextGrenade_ < now) nextGrenade_ = now + tuning.grenadeCooldown;
            return false;
    }
    return false;
}

// --- moving ---

void Bot::PlanMove(const KnownEnemy* target) {
    const float now = Time::time();
    const Vector3 feet = Feet();
    // This comes before all other movement, fights included, until the time is up.
    if (now < keepClearUntil_) {
        // Our own grenade is about to go off there: no walking into it.
        if (walker_.Walking() && Distance(walker_.Goal(), keepClearOf_) < tuning.grenadeStayAway) walker_.Stop();
        // Heads straight away from the spot; if the bot stands exactly on it, the direction falls
        // back to a fixed forward.
        if (Distance(feet, keepClearOf_) < tuning.grenadeStayAway) walker_.GoTo(feet, feet + SafeNormalize(Flat(feet - keepClearOf_), vec::Forward) * tuning.grenadeStayAway);
        return;
    }
    const auto remembered = sight_.Remembered();
    const KnownEnemy* enemy = target ? target : (remembered.empty() ? nullptr : remembered.front());
    if (enemy) {
        const float distance = Distance(enemy->chest, feet);
        fps::Weapon* weapon = weapons_ ? weapons_->Current() : nullptr;
        const bool knife = weapon && !weapon->shooter();
        // The bot closes in with a weapon that has no shooter, when the enemy is too far, or when
        // time is short and no one is in view.
        if (knife || distance > tuning.preferredRangeMax || (!target && hurry_)) {
            // A new path is asked for only when the old one no longer serves. With the goal 1.3 m
            // below the chest, the 3 m limit lets the enemy move about 2.7 m sideways first.
            if (errand_ != Errand::Approach || walker_.Stuck() || Distance(walker_.Goal(), enemy->chest) > 3.0f) {
                walker_.GoTo(feet, enemy->chest - Vector3(0, 1.3f, 0));
                errand_ = Errand::Approach;
            }
            return;
        }
        // With a launcher in hand the bot fights from where it stands, not inside its own blast.
        const auto wielded = weapons_ ? arsenal_.Wielded(*weapons_) : std::nullopt;
        if (errand_ == Errand::Approach && target && wielded && wielded->kind == WeaponKind::Launcher) {
            walker_.Stop();
            errand_ = Errand::None;
        }
        // Cover is sought under fire; otherwise the bot holds its ground and shoots.
        const bool underFire = sight_.SinceHurt() < tuning.strafeAfterHit;
        const bool wounded = hub_->Health.Get() < kLowHealth && underFire;
        // Low health under fire does not wait for the rethink time.
        if ((underFire && now >= nextCoverThink_) || wounded) {
            nextCoverThink_ = now + Random::Range(tuning.coverRethinkMin, tuning.coverRethinkMax);
            if (auto cover = covers_.Choose(feet, enemy->chest, lastCover_)) {
                walker_.GoTo(feet, *cover);
                lastCover_ = *cover;
                errand_ = Errand::Cover;
            }
        }
        // Exploring and fetching pick-ups stop as soon as an enemy is known; a walk to cover goes
        // on.
        if (errand_ == Errand::Explore || errand_ == Errand::PickUp) {
            walker_.Stop();
            errand_ = Errand::None;
        }
        return;
    }
    // No enemy is known from here on. An approach or a walk to cover is still finished before the
    // errand is cleared.
    if (errand_ == Errand::Approach || errand_ == Errand::Cover) errand_ = walker_.Walking() ? errand_ : Errand::None;
    // A finished walk and a stuck one end alike: the goal is reported to pickUps_, read before
    // Stop(), and a new pick-up may be chosen in this same call.
    if (errand_ == Errand::PickUp && (!walker_.Walking() || walker_.Stuck())) {
        pickUps_.GiveUp(walker_.Goal());
        walker_.Stop();
        errand_ = Errand::None;
    }
    const bool safe = sight_.SinceLastSighting() > tuning.safeSeconds;
    if (errand_ != Errand::PickUp) {
        auto pickUp = pickUps_.Nearest(feet);
        // A pick-up 20 m away is left until things are quiet or rounds run low; one within 12 m is
        // fetched regardless.
        const bool worthIt = pickUp && (safe || Distance(*pickUp, feet) < kPickUpNear || LowOnRounds());
        if (worthIt) {
            walker_.GoTo(feet, *pickUp);
            errand_ = Errand::PickUp;
            return;
        }
    }
    if (!walker_.Walking() || walker_.Stuck()) {
        // The jump may free the bot from a low obstacle while Explore sets a new goal.
        if (walker_.Stuck()) thumbs_->Tap(btn::kJump);
        Explore();
    }
}

// Toward the last noise, else the arena's middle, else some cover point about the arena.
bool Bot::LowOnRounds() const {
    // Knives and grenades are left out of the sum. 20 rounds for a gun and 3 for a launcher make
    // 23, which is low; 24 is not.
    if (!weapons_) return false;
    int rounds = 0;
    for (const OwnedWeapon& w : arsenal_.Owned(*weapons_))
        if (w.kind == WeaponKind::Gun || w.kind == WeaponKind::Launcher) rounds += w.rounds;
    return rounds < kLowRounds;
}

void Bot::Explore() {
    const Vector3 feet = Feet();
    errand_ = Errand::Explore;
    if (auto heard = sight_.HeardDirection(kHearingMemory)) {
        // The result of GoTo decides: if it refuses the goal, the next choice is tried.
        if (walker_.GoTo(feet, feet + *heard * kHeardGuessDistance)) return;
    }
    // Even far from the middle, half of the tries go to a cover point instead, which varies the
    // route.
    if (glm::length(Flat(feet)) > kMiddleReached && Random::Value() < 0.5f && walker_.GoTo(feet, vec::Zero)) return;
    if (auto cover = covers_.Near(vec::Zero, kExploreRadius)) walker_.GoTo(feet, *cover);
}

void Bot::Walk(float dt, const KnownEnemy* target) {
    const float now = Time::time();
    Vector3 world{0, 0, 0};
    if (auto step = walker_.Step(Feet(), tuning.arriveDistance, dt)) world = *step;
    if (sight_.SinceHurt() < tuning.strafeAfterHit && target) {
        if (now >= nextStrafeSwitch_) {
            strafeSign_ = -strafeSign_;
            nextStrafeSwitch_ = now + Random::Range(tuning.strafeSwitchMin, tuning.strafeSwitchMax);
        }
        // The sidestep is added to the path direction, so the bot keeps making way while it
        // dodges.
        world += transform()->Right() * strafeSign_;
    }
    const Vector3 forward = SafeNormalize(Flat(transform()->Forward()), vec::Forward);
    const Vector3 right = SafeNormalize(Flat(transform()->Right()), vec::Right);
    // Turns the world direction into stick axes: straight ahead of the player gives (0, 1),
    // straight to its right (1, 0).
    Vector2 move{glm::dot(world, right), glm::dot(world, forward)};
    // A path step and a sidestep at right angles add up to about 1.41, more than a full stick, so
    // the length is cut to 1.
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
    thumbs_->SetMove(move);
    const bool run = !target && glm::length(move) > 0.5f &&
                     (hurry_ || sight_.SinceLastSighting() > tuning.safeSeconds * 2.0f);
    // Sent every time, so the run button is also let go once a target appears or the bot slows
    // down.
    thumbs_->Hold(fps::buttons::kRun, run);
}

void AttachBot(GameObject* player, BotHands hands) {
    // A second call for the same player does nothing, so its inputs are not driven twice.
    if (!player || player->GetComponent<Bot>()) return;
    Bot* bot = player->AddComponent<Bot>();
    if (hands == BotHands::Controller) {
        // If the controller cannot be used, the bot stays attached and plays by touch.
        if (bot->PlayWithController())
            log::Info(std::string(kControllerLog) + player->Name());
        else
            log::Error(std::string(kNoControllerLog) + player->Name());
    }
    log::Info(std::string(kAttachedLog) + player->Name());
}

void DetachBot(GameObject* player) {
    // A null player or one without a bot is passed over.
    if (Bot* bot = player ? player->GetComponent<Bot>() : nullptr) Destroy(bot);
}

}  // namespace sf::autoplay
