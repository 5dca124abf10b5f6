/*
 * Turns title-data text into PromotionMessages through small checking helpers. Each helper throws
 * Refused with a reason at the first value it can't accept, which abandons the whole list.
 * ReadPromotionMessages catches that and returns nullopt, so callers see either a complete result
 * or none.
 */
#include "game/online/TitleDataReader.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::json;

constexpr std::size_t kMaxValueBytes = 64 * 1024;
constexpr std::size_t kMaxEntries = 100;
// Compared with std::string::size, so it limits bytes: a name in a non-Latin script reaches it
// with fewer than 256 letters.
constexpr std::size_t kMaxTextChars = 256;
constexpr long long kMaxWeight = 1000000;
constexpr long long kMaxInterval = 1000;

struct Refused {
    std::string why;
};

// The value as text, then as a whole decimal number in [low, high].
int Integer(const json& value, const char* key, long long low, long long high) {
    // Both spellings end up as the same digits: 5 and "5" give 5. A fraction such as 5.0 dumps as
    // "5.0", leaves ".0" unread and is refused, as are true, null and "12abc". A number too big
    // for long long is reported through ec.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    long long out = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (text.empty() || ec != std::errc() || ptr != end) throw Refused{std::string(key) + " is not a whole number"};
    if (out < low || out > high) throw Refused{std::string(key) + " is out of range"};
    // The cast loses nothing, since the ranges passed in this file all fit an int.
    return static_cast<int>(out);
}

// The result refers into object, so object must outlive it.
const json& Field(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw Refused{std::string(key) + " is missing"};
    return *it;
}

std::string Text(const json& object, const char* key) {
    const json& value = Field(object, key);
    if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxTextChars)
        throw Refused{std::string(key) + " is not a short text"};
    return value.get<std::string>();
}

// An entry is an object or a text that holds one.
json EntryObject(const json& element) {
    // With exceptions turned off, a text that doesn't parse yields a discarded value, which isn't
    // an object and so is refused below.
    const json entry = element.is_string() ? json::parse(element.get<std::string>(), nullptr, false) : element;
    if (!entry.is_object()) throw Refused{"an AdContent entry is not an object"};
    return entry;
}

PromotionMessages Read(const std::string& text, bool highly) {
    // Checked before parsing, so an oversized text costs no parse.
    if (text.size() > kMaxValueBytes) throw Refused{"the value is too large"};
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) throw Refused{"the value is not a JSON object"};
    PromotionMessages out;
    if (highly) {
        out.showInterval = Integer(Field(root, "ShowInterval"), "ShowInterval", 0, kMaxInterval);
        // Any positive number means true: 1 gives true, while 0 and -1 give false.
        out.isStartRecommented = Integer(Field(root, "IsStartRecommented"), "IsStartRecommented", -kMaxInterval, kMaxInterval) > 0;
    }
    const json& list = Field(root, "AdContent");
    if (!list.is_array() || list.size() > kMaxEntries) throw Refused{"AdContent is not a short list"};
    for (const json& element : list) {
        const json entry = EntryObject(element);
        PromotionEntry e{Text(entry, "GameName"), Text(entry, "GameTextureName"), Text(entry, "GamePackageId"), 0};
        // For the common list the weight isn't looked up at all, so a missing or odd one there
        // does no harm and 0 stays.
        if (highly) e.displayWeight = Integer(Field(entry, "DisplayWeight"), "DisplayWeight", 0, kMaxWeight);
        out.adContent.push_back(std::move(e));
    }
    return out;
}
}  // namespace

std::optional<PromotionMessages> TitleDataReader::ReadPromotionMessages(const std::string& text, bool highly,
                                                                        std::string* why) {
    try {
        return Read(text, highly);
    } catch (const Refused& refused) {
        // The reason is written only on refusal; why may be null.
        if (why) *why = refused.why;
        return std::nullopt;
    }
}
