#pragma once
// Texts the game builds in code come in the five interface languages, in the order of the
// language values (English 1 ... Portuguese 5). Any other value reads the English text.
#include <array>
#include <string>

using Wordings = std::array<const char*, 5>;

inline std::string PickWording(int language, const Wordings& wordings) {
    if (language < 1 || language > static_cast<int>(wordings.size())) return wordings[0];
    return wordings[static_cast<size_t>(language - 1)];
}
