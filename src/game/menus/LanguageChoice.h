#pragma once
// The interface language picked from the device language at every launch: the language that
// code-built texts follow, and the localization language name the scene texts follow. Devices
// in a language the game does not speak get English.
#include <string>
#include <string_view>

#include "game/menus/LoadingOnces.h"

struct LanguageChoice {
    GameLanguage gameLanguage = GameLanguage::English;
    std::string localizationLanguage;
};

LanguageChoice ChooseLanguage(std::string_view deviceLanguage);
