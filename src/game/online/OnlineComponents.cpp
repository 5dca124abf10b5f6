/*
 * Binds seven component types to string names in the shared registry. Each string equals its class
 * name today, but content refers to the string, so renaming a class must leave its string as it is
 * or existing content no longer matches.
 */
#include "game/online/OnlineComponents.h"

#include "game/online/BackendManager.h"
#include "game/online/ChangeHeadPlane.h"
#include "game/online/HeadIconItem.h"
#include "game/online/LeaderBoard.h"
#include "game/online/LeaderBoardItem.h"
#include "game/online/SelfProfile.h"
#include "game/online/SocialManager.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterOnlineComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    registry.Register<BackendManager>("BackendManager");
    registry.Register<SocialManager>("SocialManager");
    registry.Register<LeaderBoard>("LeaderBoard");
    registry.Register<LeaderBoardItem>("LeaderBoardItem");
    registry.Register<SelfProfile>("SelfProfile");
    registry.Register<ChangeHeadPlane>("ChangeHeadPlane");
    registry.Register<HeadIconItem>("HeadIconItem");
}
