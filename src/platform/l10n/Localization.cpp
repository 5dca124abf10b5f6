/*
 * Turns terms into display text and keeps the registered labels in step with the chosen language.
 * Get asks the table, which is loaded at the first lookup, and falls back step by step when a text
 * is missing. Labels join and leave through Watch and Unwatch; a language change walks that list
 * and calls Apply, which comes back into Get.
 */
#include "platform/l10n/Localization.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/l10n/Localize.h"
#include "platform/l10n/TextFormat.h"

namespace sf::l10n {

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

void Localization::SetCurrentLanguage(const std::string& language) {
    // Setting the same language again does no work: no log line and no re-labelling.
    if (language == language_) return;
    language_ = language;
    log::Info("Localization language: " + language_);
    if (std::find(kLanguages.begin(), kLanguages.end(), language_) == kLanguages.end())
        log::Warning("Localization: the game has no " + language_ + " texts; labels show English");
    // Copied first: a label that re-labels may enable or disable others.
    const std::vector<Ref<Localize>> labels = labels_;
    for (const Ref<Localize>& label : labels)
        if (Localize* l = label.Get(); l && l->IsActiveAndEnabled()) l->Apply();
}

std::string Localization::Get(std::string_view term) {
    const TermTable& table = Table();
    if (const std::string* text = table.Find(term, language_)) return *text;
    if (const std::string* english = table.Find(term, kEnglish)) {
        LogOnce(term, "Localization: no " + language_ + " text for " + std::string(term) + ", showing English");
        return *english;
    }
    LogOnce(term, "Localization: no text for " + std::string(term));
    return std::string(term);
}

std::string Localization::Get(std::string_view term, std::initializer_list<std::string_view> values) {
    return Format(Get(term), values);
}

const TermTable& Localization::Table() {
    if (!loaded_) {
        table_ = TermTable::FromResource(kTermsResource);
        // Set even when the load gave an empty table, so a missing resource is tried once and not
        // at every lookup.
        loaded_ = true;
    }
    return table_;
}

void Localization::UseTable(TermTable table) {
    table_ = std::move(table);
    loaded_ = true;
    // Gaps reported for the old table say nothing about the new one, so they may be logged again.
    logged_.clear();
}

void Localization::Reset() {
    language_ = kEnglish;
    table_ = {};
    loaded_ = false;
    logged_.clear();
    labels_.clear();
}

void Localization::Watch(Localize* label) {
    // Labels destroyed without an Unwatch are swept out here, and adding the same label twice
    // keeps one entry.
    std::erase_if(labels_, [](const Ref<Localize>& l) { return !l; });
    if (std::find(labels_.begin(), labels_.end(), label) == labels_.end()) labels_.emplace_back(label);
}

void Localization::Unwatch(Localize* label) {
    std::erase_if(labels_, [label](const Ref<Localize>& l) { return !l || l.Get() == label; });
}

void Localization::LogOnce(std::string_view term, const std::string& message) {
    // emplace reports true only for a new pair, so the same term is logged again under another
    // language.
    if (logged_.emplace(std::string(term), language_).second) log::Warning(message);
}

}  // namespace sf::l10n
