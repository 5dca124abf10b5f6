#include "app/FlowTimings.h"

#include <chrono>
#include <cstdio>

#include "game/foundation/UIType.h"
#include "game/menus/MapChoosePlane.h"
#include "game/menus/UIMainController.h"
#include "game/session/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace sfapp {
namespace {
// Static start-up runs before main(): as near to the process start as the game can see.
const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

double SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s);
    return text;
}
}  // namespace

FlowTimings& FlowTimings::Get() {
    static FlowTimings timings;
    return timings;
}

void FlowTimings::AfterFrame() {
    const double now = SecondsSinceStart();
    const MapChoosePlane* lobby = MapChoosePlane::Instance.Get();
    if (!lobbySeconds && lobby && lobby->gameObject()->ActiveInHierarchy()) {
        lobbySeconds = now;
        sf::log::Info("Lobby shown " + Seconds(now) + " s after start");
    }
    const UIMainController* stack = UIMainController::GetInstance();
    if (playPressedAt_ < 0 && stack && stack->GetCurrentUIType() == UIType::Loading) playPressedAt_ = now;
    // The level's scene is built at the end of a frame: its first drawn frame is the one after.
    if (playPressedAt_ >= 0 && GameController::instance && !levelBuilt_) {
        levelBuilt_ = true;
        return;
    }
    if (levelBuilt_) {
        levelBuilt_ = false;
        levelSeconds = now - playPressedAt_;
        sf::log::Info("Level shown " + Seconds(*levelSeconds) + " s after play");
        playPressedAt_ = -1;
    }
}

}  // namespace sfapp
