/*
 * Builds the term table from JSON and answers lookups in it. FromResource loads the asset and
 * passes its JSON to FromJson, which skips and logs malformed entries one at a time, so a bad one
 * does not cost the others.
 */
#include "platform/l10n/TermTable.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sf::l10n {

TermTable TermTable::FromJson(const nlohmann::json& table) {
    TermTable out;
    if (!table.is_object()) {
        log::Error("Localization: the term table is not a JSON object");
        return out;
    }
    for (const auto& [term, texts] : table.items()) {
        if (!texts.is_object()) {
            log::Error("Localization: term " + term + " has no texts by language");
            continue;
        }
        // The row exists before its texts are checked, so a term whose texts are all rejected
        // still answers true in Has, while Find gives null.
        Texts& row = out.terms_[term];
        for (const auto& [language, text] : texts.items()) {
            if (text.is_string()) row[language] = text.get<std::string>();
            else log::Error("Localization: the " + language + " text of " + term + " is not a text");
        }
    }
    return out;
}

TermTable TermTable::FromResource(const std::string& path) {
    auto table = Resources::Load<Prefab>(path);
    if (!table) {
        log::Error("Localization: term table missing: " + path);
        return {};
    }
    return FromJson(table->Json());
}

const std::string* TermTable::Find(std::string_view term, std::string_view language) const {
    const auto row = terms_.find(term);
    if (row == terms_.end()) return nullptr;
    const auto text = row->second.find(language);
    // The pointer leads into this table and is valid only until the table is replaced or
    // destroyed.
    return text == row->second.end() ? nullptr : &text->second;
}

}  // namespace sf::l10n
