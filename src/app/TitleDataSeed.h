#pragma once
// The title data the game ships with (content "TitleData/TitleData": key -> value, a JSON value
// stored as its text), written into the embedded server's store for every key it does not hold
// yet. So a first start has the promotion lists, and what an operator set later with the
// server's admin command is kept.
#include <string>

namespace sfapp {

// Returns how many keys were written.
int SeedTitleData(const std::string& storeLocation);

}  // namespace sfapp
