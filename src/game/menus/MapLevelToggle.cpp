/*
 * Draws one level of the grid and turns its selection into the game's current level. Awake
 * collects the child images and text by name and listens to the toggle; SetMapNowLevel then paints
 * them from the map's progress. A press and a call to SetIsOn both write the level into the shared
 * GameConst.
 */
#include "game/menus/MapLevelToggle.h"

#include <string>

#include "game/foundation/GameConst.h"
#include "game/foundation/GameUtility.h"
#include "game/menus/MenuButtons.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace {
constexpr const char* kValueKey = "MapLevelToggle.OnValueChanged";
const sf::Color kWhite{1, 1, 1, 1};
}  // namespace

void MapLevelToggle::Awake() {
    toggle_ = GetComponent<sf::Toggle>();
    background_ = GameUtility::FindDeepChild<sf::Image>(transform(), kBackgroundName);
    levelText_ = GameUtility::FindDeepChild<sf::Text>(transform(), kLevelTextName);
    // Stars are numbered from 1 without gaps: the search ends at the first missing number, so with
    // Image_Star1 and Image_Star3 only the first is kept.
    for (int j = 1;; ++j) {
        auto* star = GameUtility::FindDeepChild<sf::Image>(transform(), kStarPrefix + std::to_string(j));
        if (!star) break;
        stars_.emplace_back(star);
    }
    lockStarColor = kLockedGrey;
    lockBGColor = kLockedGrey;
    menus::OnToggle(toggle_.Get(), this, kValueKey, [this](bool on) { OnValueChanged(on); });
}

void MapLevelToggle::OnDestroy() {
    if (sf::Toggle* toggle = toggle_.Get()) toggle->onValueChanged.RemoveListener(this, kValueKey);
}

void MapLevelToggle::OnValueChanged(bool on) {
    if (on) GameConst::GetInstance().currentMapLevel = mapLevelIndex_;
}

void MapLevelToggle::SetIsOn(bool on) {
    // Written here as well as in the listener, so the level is chosen even when the toggle is
    // missing; turning off leaves the current level alone.
    if (on) GameConst::GetInstance().currentMapLevel = mapLevelIndex_;
    if (sf::Toggle* toggle = toggle_.Get()) toggle->SetIsOn(on);
}

// For level 5 with progress 7 and 2 stars, the first two stars are white and the rest take the
// locked colour; with progress 4 all of them do, whatever the star count.
void MapLevelToggle::SetMapNowLevel(int nowMapIndex, int mapLevel, int levelStars) {
    const bool reached = mapLevelIndex_ <= nowMapIndex;
    if (sf::Image* bg = background_.Get()) bg->color = reached ? kWhite : lockBGColor;
    for (size_t j = 0; j < stars_.size(); ++j)
        if (sf::Image* star = stars_[j].Get())
            star->color = reached && static_cast<int>(j) + 1 <= levelStars ? kWhite : lockStarColor;
    if (sf::Toggle* toggle = toggle_.Get()) toggle->interactable = reached;
    if (sf::Text* text = levelText_.Get()) text->text = std::to_string(mapLevel) + "-" + std::to_string(mapLevelIndex_);
}
