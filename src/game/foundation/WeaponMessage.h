#pragma once
// One weapon's description texts, one per interface language, keyed by its display name.
#include <string>

struct WeaponMessage {
    std::string weaponName;
    std::string chinese_Des;      // Simplified Chinese
    std::string chinese_Des_Tra;  // Traditional Chinese
    std::string english_Des;
    std::string japanese_Des;
    std::string portuguese_Des;
};
