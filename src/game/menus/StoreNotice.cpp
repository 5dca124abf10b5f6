/*
 * Turns the way the settings store opened into at most one floating tip per run. ShowOnce asks the
 * store, TermFor picks the text key, and the static flag keeps later menu openings quiet.
 */
#include "game/menus/StoreNotice.h"

#include "game/foundation/GameUtility.h"
#include "platform/engine/store/Prefs.h"
#include "platform/l10n/Localization.h"

bool StoreNotice::shown_ = false;

std::optional<std::string> StoreNotice::TermFor(sf::StoreOpening opening) {
    switch (opening) {
        case sf::StoreOpening::Normal: return std::nullopt;
        case sf::StoreOpening::Recovered: return kRecoveredTerm;
        case sf::StoreOpening::PartlyRecovered: return kPartlyRecoveredTerm;
        case sf::StoreOpening::StartedAfresh: return kStartedAfreshTerm;
        case sf::StoreOpening::ReadOnly: return kReadOnlyTerm;
        case sf::StoreOpening::NotKept: return kNotKeptTerm;
    }
    return std::nullopt;
}

void StoreNotice::ShowOnce() {
    if (shown_) return;
    // Set before the term is looked up, so a normal opening uses up the run's one chance too.
    shown_ = true;
    if (const auto term = TermFor(sf::Prefs::Store().Opening())) GameUtility::CreateDoMoveTips(sf::l10n::Get(*term));
}

void StoreNotice::Reset() { shown_ = false; }
