/*
 * Copies the top-level entries of a JSON object in the game's content into the store, leaving any
 * key that already has a value as it is.
 */
#include "app/TitleDataSeed.h"

#include <nlohmann/json.hpp>

#include "Store.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sfapp {
namespace {
constexpr const char* kTitleDataResource = "TitleData/TitleData";
}

int SeedTitleData(const std::string& storeLocation) {
    const auto asset = sf::Resources::Load<sf::TextAsset>(kTitleDataResource);
    if (!asset) {
        sf::log::Warning(std::string("No title data in the content: ") + kTitleDataResource);
        return 0;
    }
    // With exceptions off, malformed text parses to a discarded value, which the object test below
    // turns away too.
    const nlohmann::json shipped = nlohmann::json::parse(asset->Text(), nullptr, false);
    if (!shipped.is_object()) {
        sf::log::Error(std::string("The shipped title data is not a JSON object: ") + kTitleDataResource);
        return 0;
    }
    const auto store = sfserver::OpenStore(storeLocation);
    int written = 0;
    for (const auto& [key, value] : shipped.items()) {
        if (!store->TitleData({key}).empty()) continue;
        // A string goes in without its JSON quotes, which dump() would keep.
        store->SetTitleData(key, value.is_string() ? value.get<std::string>() : value.dump());
        ++written;
    }
    return written;
}

}  // namespace sfapp
