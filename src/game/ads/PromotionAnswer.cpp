/*
 * Checks the size and shape of a JSON answer while turning it into AdJsonData, and separately
 * decodes Base64 text into bytes. Both refuse by returning an empty optional, and Read also gives
 * a reason when the caller passes a place for it. One bad item refuses the whole answer.
 */
#include "game/ads/PromotionAnswer.h"

#include <openssl/evp.h>

#include <cctype>
#include <nlohmann/json.hpp>

namespace promotion_answer {
namespace {
using json = nlohmann::json;

// A missing key reads as empty text and is no error. The flag is only ever lowered, so one flag
// serves all the fields of an item; if several fail, the reason names the last.
std::string Text(const json& item, const char* key, std::string* why, bool& ok) {
    const auto it = item.find(key);
    if (it == item.end()) return {};
    if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxTextChars) {
        if (why) *why = std::string(key) + " is not a short text";
        ok = false;
        return {};
    }
    return it->get<std::string>();
}

}  // namespace

std::optional<AdJsonData> Read(const std::string& text, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (text.size() > kMaxAnswerBytes) return refuse("the answer is too large");
    // With exceptions turned off, malformed text yields a discarded value, which the object test
    // below refuses.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return refuse("the answer is not a JSON object");
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) return refuse("version is not a whole number");
    const auto list = root.find("itemlist");
    if (list == root.end() || !list->is_array() || list->size() > kMaxItems) return refuse("itemlist is not a short list");
    AdJsonData out;
    out.version = version->get<std::int64_t>();
    for (const json& item : *list) {
        if (!item.is_object()) return refuse("an item is not an object");
        bool ok = true;
        // Values are matched by position, so their order must follow the fields of AdsMessageItem.
        AdsMessageItem m{Text(item, "platform", why, ok), Text(item, "name", why, ok),
                         Text(item, "promotiontext", why, ok), Text(item, "url", why, ok),
                         Text(item, "iconurl", why, ok), Text(item, "icontext", why, ok),
                         Text(item, "lang", why, ok), Text(item, "promotionimageurl", why, ok), nullptr, nullptr};
        if (!ok) return std::nullopt;
        out.itemlist.push_back(std::move(m));
    }
    return out;
}

// The library decoder skips white space at either end; the text must otherwise be Base64 in
// whole groups of four, and the padding it reports as bytes is taken off again.
std::optional<std::vector<std::uint8_t>> DecodeBase64(const std::string& input) {
    std::string_view text = input;
    if (text.rfind(kDataUrlPrefix, 0) == 0) text.remove_prefix(std::char_traits<char>::length(kDataUrlPrefix));
    if (text.empty() || text.size() % 4 != 0 || text.size() > kMaxAnswerBytes * 4) return std::nullopt;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/' && c != '=') return std::nullopt;
    // The decoder counts padding as zero bytes: "QQ==" decodes to 3 bytes, and taking off 2 leaves
    // the single byte "A".
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.find('=') < text.size() - padding) return std::nullopt;  // padding only at the end
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0 || static_cast<std::size_t>(n) < padding) return std::nullopt;
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace promotion_answer
