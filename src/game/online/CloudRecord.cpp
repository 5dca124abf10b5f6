/*
 * Turns a record into JSON text and back, with the field names of GamePlayData on both sides.
 * Parse and ParseVersion both start with ParseObject, which limits the size and accepts only a
 * JSON object; the Read helpers then check one field each for type and range. Parse fills a local
 * record and returns it only when its checks have passed. ToJson checks nothing itself, so a value
 * outside the ranges used in Parse gives a text that Parse refuses.
 */
#include "game/online/CloudRecord.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/GameConfig.h"
#include "game/online/GamePlayData.h"

namespace {
using json = nlohmann::json;

// Far beyond any real record (about 300 bytes); anything larger is not ours.
constexpr std::size_t kMaxRecordBytes = 4 * 1024;
constexpr std::size_t kMaxWeaponChars = 256;
constexpr int kMaxCount = std::numeric_limits<int>::max();
constexpr int kMaxHeadIndex = 10000;

// Both ends are included: {0, 1} accepts 0 and 1.
struct Range {
    int low, high;
};

// Returns false so that a reader can note the reason and fail in one statement; a null `why` drops
// the reason.
bool Bad(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

// A whole decimal number, all of `text`, within the range.
std::optional<int> WholeNumber(const std::string& text, Range range) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end must be reached too:
    // "12x" yields 12 but is refused. It skips no spaces and takes no plus sign, so " 4" and "+4"
    // are refused as well.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    if (value < range.low || value > range.high) return std::nullopt;
    return static_cast<int>(value);
}

// A number field: a JSON integer (a number written with a fraction is refused) in range.
bool ReadNumber(const json& record, const char* key, Range range, int& out, std::string* why) {
    const auto it = record.find(key);
    if (it == record.end()) return Bad(why, std::string(key) + " is missing");
    if (!it->is_number_integer()) return Bad(why, std::string(key) + " is not a whole number");
    // Read wide and compared before narrowing, so 3000000000 is refused instead of being cut down
    // to some other int.
    const auto value = it->get<long long>();
    if (value < range.low || value > range.high) return Bad(why, std::string(key) + " is out of range");
    out = static_cast<int>(value);
    return true;
}

// "4,x,2": entries that are not numbers are passed over; a number out of range spoils the record.
bool ReadMapList(const json& record, const char* key, Range range, std::vector<int>& out, std::string* why) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_string()) return Bad(why, std::string(key) + " is not a text");
    const std::string text = it->get<std::string>();
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string entry = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Parsed against the full int range first, to tell text from a number that is not allowed:
        // with the range {0, 1}, "x" is skipped while "7" fails the record.
        if (const auto any = WholeNumber(entry, {std::numeric_limits<int>::min(), kMaxCount})) {
            if (*any < range.low || *any > range.high) return Bad(why, std::string(key) + " holds a value out of range");
            // Tested before adding, so a list may hold exactly totalMapNum numbers; skipped
            // entries do not count towards the limit.
            if (static_cast<int>(out.size()) == GameConfig::totalMapNum) return Bad(why, std::string(key) + " lists too many maps");
            out.push_back(*any);
        }
        // Leaves only after the last entry is handled. An empty text is one empty entry, which is
        // skipped, so the list stays empty.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

// {4, 2} becomes "4,2", and an empty list becomes an empty text, which ReadMapList reads back as
// an empty list.
std::string Joined(const std::vector<int>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
    return out;
}

std::optional<json> ParseObject(const std::string& text) {
    if (text.size() > kMaxRecordBytes) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // tests.
    json record = json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return std::nullopt;
    return record;
}
}  // namespace

std::string CloudRecord::ToJson() const {
    // ordered_json keeps the fields in the order they are set here, where plain json would sort
    // them by key.
    nlohmann::ordered_json out;
    out[GamePlayData::savedDataVersion] = savedDataVersion;
    out[GamePlayData::weapon] = weapon;
    out[GamePlayData::money] = money;
    out[GamePlayData::mapLevel] = Joined(mapLevel);
    out[GamePlayData::mapIsLocked] = Joined(mapIsLocked);
    out[GamePlayData::headshotNum] = headshotNum;
    out[GamePlayData::killNum] = killNum;
    out[GamePlayData::headIndex] = headIndex;
    out[GamePlayData::isNeedDownLoadLeaderboard] = isNeedDownLoadLeaderboard;
    out[GamePlayData::grenadeNum] = grenadeNum;
    return out.dump();
}

std::optional<int> CloudRecord::ParseVersion(const std::string& text) {
    const auto record = ParseObject(text);
    if (!record) return std::nullopt;
    int version = 0;
    if (!ReadNumber(*record, GamePlayData::savedDataVersion, {0, kMaxCount}, version, nullptr)) return std::nullopt;
    return version;
}

std::optional<CloudRecord> CloudRecord::Parse(const std::string& text, std::string* why) {
    const auto record = ParseObject(text);
    if (!record) {
        Bad(why, "not a JSON object of a sensible size");
        return std::nullopt;
    }
    CloudRecord r;
    const auto weaponIt = record->find(GamePlayData::weapon);
    if (weaponIt == record->end() || !weaponIt->is_string()) {
        Bad(why, std::string(GamePlayData::weapon) + " is not a text");
        return std::nullopt;
    }
    r.weapon = weaponIt->get<std::string>();
    // An empty string passes, as it holds no character other than 0 and 1; "0101" passes and "012"
    // does not.
    if (r.weapon.size() > kMaxWeaponChars || r.weapon.find_first_not_of("01") != std::string::npos) {
        Bad(why, std::string(GamePlayData::weapon) + " is not an ownership string");
        return std::nullopt;
    }
    // The chain stops at the first field that fails, so `why` names that field and the later ones
    // are not read.
    const bool ok = ReadNumber(*record, GamePlayData::savedDataVersion, {0, kMaxCount}, r.savedDataVersion, why) &&
                    ReadNumber(*record, GamePlayData::money, {0, kMaxCount}, r.money, why) &&
                    ReadMapList(*record, GamePlayData::mapLevel, {0, GameConfig::eachMapLevelCount}, r.mapLevel, why) &&
                    ReadMapList(*record, GamePlayData::mapIsLocked, {0, 1}, r.mapIsLocked, why) &&
                    ReadNumber(*record, GamePlayData::headshotNum, {0, kMaxCount}, r.headshotNum, why) &&
                    ReadNumber(*record, GamePlayData::killNum, {0, kMaxCount}, r.killNum, why) &&
                    ReadNumber(*record, GamePlayData::headIndex, {ArchiveData::kNoHeadIndex, kMaxHeadIndex}, r.headIndex, why) &&
                    ReadNumber(*record, GamePlayData::isNeedDownLoadLeaderboard, {0, 1}, r.isNeedDownLoadLeaderboard, why) &&
                    ReadNumber(*record, GamePlayData::grenadeNum, {0, kMaxCount}, r.grenadeNum, why);
    if (!ok) return std::nullopt;
    return r;
}
