/*
 * Compares the active scene and the count of generated enemies with those kept from the previous
 * call, so it must run once per frame.
 */
#include "app/FrameCauseWatch.h"

#include "game/session/GameController.h"
#include "platform/engine/SceneManager.h"

namespace sfapp {

FrameCause FrameCauseWatch::AfterFrame() {
    const std::string scene = sf::SceneManager::GetActiveSceneName();
    GameController* controller = GameController::instance.Get();
    const int generated = controller ? controller->enemyGenerated : 0;
    const bool loaded = scene != scene_;
    // A new level's controller counts from zero.
    const bool spawned = controller && generated > (controller == controller_ ? generated_ : 0);
    scene_ = scene;
    controller_ = controller;
    generated_ = generated;
    // A load outranks a spawn in the same frame.
    if (loaded) return FrameCause::Load;
    return spawned ? FrameCause::Spawn : FrameCause::None;
}

}  // namespace sfapp
