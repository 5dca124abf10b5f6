/*
 * Puts the text for the run's interface language into the label on the same object. This happens
 * once, at Start, so a language change after that does not reach the label.
 */
#include "game/menus/DifferentLanguage.h"

#include "game/menus/LoadingOnces.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

void DifferentLanguage::Load(const sf::Fields& f) {
    f.Get("chinese", chinese);
    f.Get("chinese_tra", chinese_tra);
    f.Get("japanese", japanese);
    f.Get("english", english);
}

const std::string& DifferentLanguage::TextFor(GameLanguage language) const {
    switch (language) {
        case GameLanguage::ChineseSimplified: return chinese;
        case GameLanguage::ChineseTraditional: return chinese_tra;
        case GameLanguage::Japanese: return japanese;
        default: return english;
    }
}

void DifferentLanguage::Start() {
    const LoadingOnces* once = LoadingOnces::Instance.Get();
    // LoadingOnces holds the chosen language; a scene running without it shows English.
    const GameLanguage language = once ? once->currentGameLanguage : GameLanguage::English;
    if (auto* label = GetComponent<sf::Text>()) label->text = TextFor(language);
}
