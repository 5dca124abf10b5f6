#pragma once
// The translated texts of the interface: term ("Lobby/Play") -> language name ("Japanese") -> text.
// Read from a JSON object of objects; anything that is not a text is left out and logged.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sf::l10n {

class TermTable {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;  // language -> text
    using Terms = std::map<std::string, Texts, std::less<>>;         // term -> texts

    static TermTable FromJson(const nlohmann::json& table);
    // The table behind a resource path (a .json file in content/); empty and logged when missing.
    static TermTable FromResource(const std::string& path);

    // The term's text in that language, or null.
    const std::string* Find(std::string_view term, std::string_view language) const;
    bool Has(std::string_view term) const { return terms_.find(term) != terms_.end(); }
    const Terms& All() const { return terms_; }
    bool Empty() const { return terms_.empty(); }

private:
    Terms terms_;
};

}  // namespace sf::l10n
