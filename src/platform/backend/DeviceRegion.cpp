/*
 * Takes the two letters after the underscore of a locale text and upper-cases them, reading that
 * text from the environment.
 */
#include "platform/backend/DeviceRegion.h"

#include <cctype>
#include <cstdlib>

namespace sf::backend {

std::string RegionOfLocale(const std::string& locale) {
    const std::size_t underscore = locale.find('_');
    // "pt_B" stops here: underscore 2 plus 3 is 5, past its size of 4.
    if (underscore == std::string::npos || underscore + 3 > locale.size()) return {};
    const std::string region = locale.substr(underscore + 1, 2);
    const std::size_t after = underscore + 3;
    // A longer region is refused rather than cut: "es_419" has '9' at index 5.
    if (after < locale.size() && locale[after] != '.' && locale[after] != '@') return {};
    for (char c : region)
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(region[0]))),
            static_cast<char>(std::toupper(static_cast<unsigned char>(region[1])))};
}

// The same order of variables the C library consults for messages.
std::string DeviceRegion() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable with text decides, even without a region: LC_ALL=C gives empty
        // whatever LANG says.
        if (value && *value) return RegionOfLocale(value);
    }
    return {};
}

}  // namespace sf::backend
