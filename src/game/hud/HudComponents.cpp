/*
 * Connects the in-level interface to the engine in a single call. It first enters the component
 * types in the shared registry under their text names, then installs the hooks through which other
 * code reaches the display. AimSettings receives a query answered from the live NameTips, while
 * MobileInputAdditions and SimpleHUD install their own.
 */
#include "game/hud/HudComponents.h"

#include "game/combat/AimSettings.h"
#include "game/combat/BtnPressEvent.h"
#include "game/combat/InputController.h"
#include "game/combat/LookController.h"
#include "game/combat/MobileInputAdditions.h"
#include "game/combat/SensivitySlider.h"
#include "game/combat/TouchButton.h"
#include "game/combat/TouchLayoutApplier.h"
#include "game/combat/TouchLayoutEditor.h"
#include "game/hud/AimControl.h"
#include "game/hud/AssetCoin.h"
#include "game/hud/CoinFly.h"
#include "game/hud/CrossHair.h"
#include "game/hud/DoScaleAnimation.h"
#include "game/hud/EnemyNameTips.h"
#include "game/hud/GrenadeButton.h"
#include "game/hud/KeyBindingButton.h"
#include "game/hud/LevelHold.h"
#include "game/hud/NameTips.h"
#include "game/hud/PanelSwitch.h"
#include "game/hud/SimpleHUD.h"
#include "game/hud/Tips.h"
#include "game/hud/TryWeaponPlane.h"
#include "game/hud/UIFinish.h"
#include "game/hud/UIGameController.h"
#include "game/hud/UIMoneyCollect.h"
#include "game/hud/UIPause.h"
#include "game/hud/UITipsController.h"
#include "game/hud/WeaponChooseInGame.h"
#include "game/hud/WeaponChooseItemInGame.h"
#include "game/hud/WeaponChooseKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

void RegisterHudComponents() {
    auto& registry = sf::ComponentRegistry::Instance();
    // The string, not the C++ type name, is the key that templates and scene files rely on, so
    // renaming a class must leave its string unchanged.
    registry.Register<Tips>("Tips");
    registry.Register<UITipsController>("UITipsController");
    registry.Register<SimpleHUD>("SimpleHUD");
    registry.Register<NameTips>("NameTips");
    // Registered apart from its base NameTips, because the two differ in label text and in where
    // they take the camera from.
    registry.Register<EnemyNameTips>("EnemyNameTips");
    registry.Register<UIGameController>("UIGameController");
    registry.Register<CrossHair>("CrossHair");
    registry.Register<GrenadeButton>("GrenadeButton");
    registry.Register<UIFinish>("UIFinish");
    registry.Register<TryWeaponPlane>("TryWeaponPlane");
    registry.Register<UIMoneyCollect>("UIMoneyCollect");
    registry.Register<CoinFly>("CoinFly");
    registry.Register<UIPause>("UIPause");
    registry.Register<DoScaleAnimation>("DoScaleAnimation");
    registry.Register<AssetCoin>("AssetCoin");
    registry.Register<WeaponChooseInGame>("WeaponChooseInGame");
    registry.Register<WeaponChooseItemInGame>("WeaponChooseItemInGame");
    registry.Register<WeaponChooseKeys>("WeaponChooseKeys");
    // The touch-control glue the display's controls are made of.
    registry.Register<TouchButton>("TouchButton");
    registry.Register<InputController>("InputController");
    registry.Register<LookController>("LookController");
    registry.Register<SensivitySlider>("SensivitySlider");
    registry.Register<BtnPressEvent>("BtnPressEvent");
    registry.Register<TouchLayoutApplier>("TouchLayoutApplier");
    registry.Register<TouchLayoutEditor>("TouchLayoutEditor");
    // The controls panel of the in-level settings.
    registry.Register<PanelSwitch>("PanelSwitch");
    registry.Register<AimControl>("AimControl");
    registry.Register<LevelHold>("LevelHold");
    registry.Register<KeyBindingButton>("KeyBindingButton");
    // The label is looked up on each call, so no pointer is kept from one level to the next, and a
    // scene without a label answers false.
    AimSettings::enemyUnderCrossHair = [] {
        const NameTips* tips = sf::Engine::Get().FindObjectOfType<NameTips>();
        // trackedEnemy is empty when the cast misses or cover is in the way. NameTips stops
        // tracking while the player is dead, so it does not refresh this answer then.
        return tips && tips->trackedEnemy;
    };
    MobileInputAdditions::Install();
    // Repeating this is harmless: SimpleHUD assigns its head-shot hook anew and adds its hurt
    // handler only once.
    SimpleHUD::InstallHooks();
}
