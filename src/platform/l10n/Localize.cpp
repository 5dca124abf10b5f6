/*
 * Fills the Text on its own object from the localization. Enabling registers the component for
 * language changes and applies the term at once; disabling takes it off that list.
 */
#include "platform/l10n/Localize.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "platform/l10n/Localization.h"

namespace sf::l10n {

void Localize::SetTerm(std::string value) {
    term = std::move(value);
    // While disabled only the term is stored; OnEnable applies it later.
    if (IsActiveAndEnabled()) Apply();
}

void Localize::Apply() {
    if (term.empty()) return;
    if (Text* label = GetComponent<Text>()) {
        label->SetText(Localization::Instance().Get(term));
    } else if (!reportedNoLabel_) {
        // Apply runs again at each language change, so the warning is limited to one per
        // component.
        reportedNoLabel_ = true;
        log::Warning("Localize on " + gameObject()->Name() + " has no text label for " + term);
    }
}

void Localize::Load(const Fields& f) { f.Get("term", term); }

void Localize::OnEnable() {
    Localization::Instance().Watch(this);
    Apply();
}

void Localize::OnDisable() { Localization::Instance().Unwatch(this); }

}  // namespace sf::l10n
