/*
 * Ties each script class to the text name it is registered under. The names are plain strings,
 * independent of the classes, so renaming a class does not change them, and files that use a name
 * rely on its exact spelling.
 */
#include "game/foundation/FoundationComponents.h"

#include "game/foundation/AudioManager.h"
#include "game/foundation/ButtonClick.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/UIFlash.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterFoundationComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    registry.Register<AudioManager>("AudioManager");
    registry.Register<GameUtility>("GameUtility");
    registry.Register<EventTriggerListener>("EventTriggerListener");
    registry.Register<ButtonClick>("ButtonClick");
    registry.Register<UIFlash>("UIFlash");
}
