/*
 * Shows the rating prompt and sorts the answer: 4 stars or more set the archive flag and open the
 * store page, while 3 or fewer mark the run through LoadingOnces.
 */
#include "game/session/RateUsDeal.h"

#include <string>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/GameConfig.h"
#include "game/menus/LoadingOnces.h"
#include "platform/engine/Os.h"
#include "platform/rateus/RateUsPrompt.h"

namespace session {

void OpenRateUsPrompt() {
    sf::rateus::RateUsOptions options;
    options.onRate = [](int stars) {
        if (stars >= kStoreRatingStars) {
            // Set before the page opens, so it does not depend on the player coming back.
            ArchiveData::GetInstance().SetIsRateUsFiveStars(true);
            sf::os::OpenURL(std::string(GameConfig::RateGameAndroidUrl));
        } else if (LoadingOnces* once = LoadingOnces::Instance.Get()) {
            once->isRatedUsBad = true;
        }
    };
    sf::rateus::RateUsPrompt::Show(std::move(options));
}

}  // namespace session
