#pragma once
// The level's rate-us prompt: a high rating opens the store page and is remembered in the
// archive (no prompt again); a low one is not asked again in this run.
namespace session {

// Ratings from this many stars open the store page.
inline constexpr int kStoreRatingStars = 4;

void OpenRateUsPrompt();

}  // namespace session
