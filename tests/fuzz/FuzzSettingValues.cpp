// Settings whose text values the game parses: the first byte picks the reader (the touch
// layout, the per-scope zoom sensitivities), the rest is the stored text.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "game/combat/AimSettings.h"
#include "game/combat/TouchLayout.h"
#include "platform/engine/Log.h"
#include "platform/engine/store/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool opened = [] {
        char pattern[] = "/tmp/sf-fuzz-values-XXXXXX";
        sf::log::SetQuiet(true);
        sf::Prefs::Open(std::string(mkdtemp(pattern)) + "/settings.sqlite3");
        return true;
    }();
    (void)opened;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        (void)TouchLayout::FromJson(text);
    } else {
        sf::Prefs::SetString(AimSettings::kScopes, text);
        (void)AimSettings::Load().ZoomFor("Sniper");
    }
    return 0;
}
