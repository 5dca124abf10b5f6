// The weapon description table (names and descriptions in each language) from its JSON text.
#include <cstdint>
#include <string>

#include "game/foundation/ResourceManager.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (sf::log::SetQuiet(true), true);
    (void)quiet;
    ResourceManager::AddWeaponMessages(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
