#pragma once
// Translates the text label on its own object: the label shows the term's text in the current
// language from the moment this is enabled, and again whenever the language changes.
//   {"type": "Localize", "term": "Lobby/Play"}
#include <string>

#include "platform/engine/Component.h"

namespace sf::l10n {

class Localize : public Component {
public:
    std::string term;

    // Changes the term and re-labels at once.
    void SetTerm(std::string value);
    // Writes the term's text into the label (nothing without a term or a label).
    void Apply();

protected:
    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool reportedNoLabel_ = false;
};

}  // namespace sf::l10n
