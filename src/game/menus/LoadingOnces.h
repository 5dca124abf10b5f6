#pragma once
// The run-wide object that survives every scene change: the interface language, the hand-over
// flags between a finished level and the menu, and the counters the level and the menus share.
// The first one becomes Instance. At start it loads the weapon descriptions, sets the frame
// rate, chooses the interface language and lets the splash move on to the menu.
#include "game/foundation/GameLanguage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LoadingOnces : public sf::Component {
public:
    static constexpr const char* kObjectName = "LoadingOnces";
    static constexpr const char* kTemplate = "LoadingOnce/LoadingOnce";
    static constexpr const char* kEnterLog = "Game Enter 一切开始";
    static constexpr const char* kPauseLog = "Game Pause 一切停止";

    static sf::Ref<LoadingOnces> Instance;

    // The instance, made from its template (or bare when the template is missing) if none exists.
    static LoadingOnces& Ensure();

    GameLanguage currentGameLanguage = GameLanguage::English;
    bool isToNextLevel = false;
    bool isRetryCurrentLevel = false;
    bool isShowAdsFromSettlement = false;
    int currentLevel = 0;    // the level being played, written at level start
    int playTimes = 0;       // finished levels in this run
    int alreadyPlayTimes = 0;  // results screens shown in this run
    float screenWidth = 0;   // the interface's size in layout units, stored by the splash
    float screenHeight = 0;
    bool isFirstAppShowHighRecommented = false;
    bool isRatedUsBad = false;
    bool isLogEnabled = true;
    float fpsMeasuringDelta = 0.5f;

    // Picks the interface language from the device language's name and sets the scene texts'
    // language to match.
    void ChooseLanguage(const std::string& deviceLanguage);

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};
