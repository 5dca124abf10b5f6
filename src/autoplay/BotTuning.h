#pragma once
// How well the bot plays: a decent thumb-driven player, not an aimbot. Every figure is what a
// human would show on a phone: reaction time, how fast a thumb turns the view, how far off the
// first aim lands and how quickly it settles.
namespace sf::autoplay {

struct BotTuning {
    // Seeing and remembering.
    float reactionMin = 0.25f;      // seconds from first sight to acting on it
    float reactionMax = 0.40f;
    float sightRange = 70.0f;       // metres
    float memorySeconds = 4.0f;     // how long a last-seen position is remembered
    float hearingRange = 60.0f;     // shots farther away are not heard
    float hearingError = 25.0f;     // degrees: a shot's direction is only roughly known
    float screenAspect = 1334.0f / 750.0f;

    // Turning: a spring on the view with a speed limit; under-damped so a flick overshoots.
    float maxTurnRate = 220.0f;     // degrees per second
    float turnStiffness = 160.0f;   // 1/s^2
    float turnDamping = 0.6f;       // fraction of critical damping
    float scanTurnRate = 120.0f;    // turning while walking or searching

    // Aim error: a few degrees on a new target, shrinking while the target keeps still.
    float aimErrorStart = 3.5f;     // degrees
    float aimErrorFloor = 0.6f;
    float aimSettleSeconds = 0.9f;  // time constant of the shrinking
    float headChance = 0.3f;        // engagements aimed at the head
    float trackingLag = 0.06f;      // seconds a thumb lags behind a crossing target
    float nearAimDegrees = 2.5f;    // a cross-hair this close to the aim point counts as on it

    // Firing.
    float burstMin = 0.25f;         // seconds the fire button is held
    float burstMax = 0.6f;
    float burstPauseMin = 0.15f;
    float burstPauseMax = 0.35f;
    float semiTapInterval = 0.22f;  // seconds between taps of a semi-automatic weapon
    float lowClipFraction = 0.35f;  // reload when safe below this
    float safeSeconds = 2.0f;       // nobody seen for this long counts as safe

    // Weapons.
    float knifeRange = 2.5f;        // metres
    float blastMargin = 2.0f;       // metres kept beyond a launcher's blast radius
    float launcherTakeOutMargin = 3.0f;  // a launcher is taken out only this much beyond that
    float switchTapInterval = 0.3f;

    // Grenades: thrown now and then, never where the blast (about 6 m) reaches the thrower.
    float grenadeCooldown = 15.0f;
    float grenadeChance = 0.35f;      // per second with a good opportunity
    float grenadeMinRange = 12.0f;
    float grenadeMaxRange = 22.0f;
    float grenadeThrowSpeed = 15.0f;  // m/s, as the player has learnt it flies
    float grenadeStayAway = 9.0f;     // metres kept from the landing point until it has gone off
    float groupRadius = 4.0f;

    // Moving.
    float coverSearchRadius = 22.0f;
    float coverRethinkMin = 4.0f;   // seconds between cover moves
    float coverRethinkMax = 8.0f;
    float strafeAfterHit = 1.5f;    // seconds of strafing after being hit
    float strafeSwitchMin = 0.5f;
    float strafeSwitchMax = 1.1f;
    float preferredRangeMax = 20.0f;  // closes in when farther
    float pickUpRange = 25.0f;
    float arriveDistance = 0.8f;
};

}  // namespace sf::autoplay
