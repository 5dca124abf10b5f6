// The localization table: term -> language -> text, from a JSON file.
#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/engine/Log.h"
#include "platform/l10n/TermTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (sf::log::SetQuiet(true), true);
    (void)quiet;
    // With exceptions off, malformed text gives a discarded value instead of a throw, and that
    // value goes on to FromJson too, so FromJson has to cope with it as well as with any valid
    // JSON shape.
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    const auto table = sf::l10n::TermTable::FromJson(json);
    for (const auto& [term, texts] : table.All())
        for (const auto& [language, text] : texts) (void)table.Find(term, language);
    return 0;
}
