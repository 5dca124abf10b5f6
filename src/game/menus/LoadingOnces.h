#pragma once
// The run-wide object that survives every scene change: the interface language and the
// counters and hand-over values the level and the menus share. The first one becomes Instance.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

enum class GameLanguage { English = 1, ChineseSimplified = 2, ChineseTraditional = 3, Japanese = 4, Portuguese = 5 };

class LoadingOnces : public sf::Component {
public:
    static constexpr const char* kObjectName = "LoadingOnces";

    static sf::Ref<LoadingOnces> Instance;

    GameLanguage currentGameLanguage = GameLanguage::English;
    int currentLevel = 0;   // the level being played, written at level start
    int playTimes = 0;      // finished levels in this run
    int alreadyPlayTimes = 0;  // results screens shown in this run (the promotion pop-up reads it)
    bool isRatedUsBad = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};
