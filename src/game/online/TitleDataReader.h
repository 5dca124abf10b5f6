#pragma once
// Reads the promotion lists that the backend's title data carries ("CommonPromotionMessages",
// "HighlyPromotionMessages"). Integers may come as JSON numbers or as numeric texts and an
// "AdContent" entry as an object or as a text holding one, as older operator tools wrote them.
// A value that is malformed, huge, of the wrong type or out of range is refused as a whole.
#include <optional>
#include <string>
#include <vector>

struct PromotionEntry {
    std::string gameName;
    std::string gameTextureName;
    std::string gamePackageId;
    int displayWeight = 0;  // the highly-recommended list only
};

struct PromotionMessages {
    int showInterval = 1;
    bool isStartRecommented = false;
    std::vector<PromotionEntry> adContent;
};

class TitleDataReader {
public:
    // `highly`: the highly-recommended shape (interval, start flag, weights).
    static std::optional<PromotionMessages> ReadPromotionMessages(const std::string& text, bool highly,
                                                                  std::string* why);
};
