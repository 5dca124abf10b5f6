// The ownership string as the settings store hands it back: stored under "weapon", read by the
// game's weapon manager (with the game's own weapon list) at the start of the menu scene. Any
// crash or sanitizer report is a finding, and so are: a starter weapon not owned, an ownership
// that does not survive being written and read again, and a cloud record built from it that the
// merge at the next login would refuse (the player's cloud copy would then never come back).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/RegisterAll.h"
#include "game/online/CloudRecord.h"
#include "game/online/GamePlayData.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/store/Prefs.h"

namespace {
const nlohmann::json& ManagerNode() {
    // As the menu scene ("Scenes/Start") configures it.
    static const nlohmann::json node = nlohmann::json::parse(R"({"name": "WeaponManager", "components": [
        {"type": "WeaponManager", "weaponList": "Game/Level/WeaponList", "isClearWeapon": false}]})");
    return node;
}

void OpenOnce() {
    static const bool opened = [] {
        char pattern[] = "/tmp/sf-fuzz-ownership-XXXXXX";
        sf::log::SetQuiet(true);
        sf::Prefs::Open(std::string(mkdtemp(pattern)) + "/settings.sqlite3");
        sfapp::RegisterAllComponents();
        return true;
    }();
    (void)opened;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OpenOnce();
    sf::Prefs::SetString(WeaponManager::kWeaponKey, std::string(reinterpret_cast<const char*>(data), size));
    sf::InstantiateNode(ManagerNode());
    sf::Engine::Get().Step(0.02f);
    WeaponManager* manager = WeaponManager::Instance.Get();
    if (!manager || manager->weapons.size() < static_cast<std::size_t>(WeaponManager::kStarterCount)) std::abort();

    const std::string owned = manager->WeaponString();
    if (owned.size() != manager->weapons.size()) std::abort();
    for (int i = 0; i < WeaponManager::kStarterCount; ++i)
        if (!manager->weapons[static_cast<std::size_t>(i)].owned) std::abort();
    manager->ApplyOwnership(owned);
    if (manager->WeaponString() != owned) std::abort();

    const std::string record = GamePlayData::BuildRecord(1);
    std::string why;
    const auto read = CloudRecord::Parse(record, &why);
    if (!read || read->weapon != owned) {
        std::fprintf(stderr, "the cloud record built from the ownership does not read back: %s\n%s\n", why.c_str(),
                     record.c_str());
        std::abort();
    }

    sf::Engine::Reset();
    return 0;
}
