/*
 * Looks the code up in the known list, then sets the picture and shows the flag's object, or hides
 * it.
 */
#include "game/online/CountryFlag.h"

#include <algorithm>

#include "game/foundation/ResourceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

void ShowCountryFlag(sf::Image* flag, const std::string& countryCode) {
    if (!flag) return;
    ResourceManager& resources = ResourceManager::GetInstance();
    const auto& known = resources.GetCountryCodeList();
    const bool listed = std::find(known.begin(), known.end(), countryCode) != known.end();
    // An unlisted code leaves the earlier sprite in place, unseen.
    if (listed) flag->SetSprite(resources.GetPlayerCountryImg(countryCode));
    flag->gameObject()->SetActive(listed);
}
