// Title data, publisher data, title events and downloadable content.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ApiCall.h"
#include "Limits.h"
#include "Validation.h"

namespace sfserver {
namespace fs = std::filesystem;

ApiResponse Api::TitleData(Call& call) {
    const auto& list = call.Array("keys");
    if (list.size() > limits::kTitleKeysPerRequest) BadRequest("at most 32 keys a request");
    // Every key is checked before the store is asked, so one bad key refuses the whole request. An
    // empty list is accepted.
    std::vector<std::string> keys;
    for (const auto& k : list) {
        if (!k.is_string() || !validation::IsDataKey(k.get<std::string>())) BadRequest("keys must be names");
        keys.push_back(k.get<std::string>());
    }
    // Created as an object explicitly, so that an empty result is sent as {} and not as null.
    nlohmann::json data = nlohmann::json::object();
    for (auto& [key, value] : store_.TitleData(keys)) data[key] = value;
    return Json({{"data", data}});
}

ApiResponse Api::GetPublisherData(Call& call) {
    // Any signed-in player may read any other's data, which is why each value is reported as
    // public.
    const auto id = validation::ParsePlayerName(call.String("playerId"));
    if (!id) BadRequest("playerId is not a player id");
    nlohmann::json data = nlohmann::json::object();
    for (auto& [key, value] : store_.PublisherData(*id)) data[key] = {{"value", value}, {"permission", "public"}};
    return Json({{"data", data}});
}

// A player writes only its own data: the target is the ticket's player, never a field of the body.
ApiResponse Api::SetPublisherData(Call& call) {
    const std::string key = call.String("key");
    const std::string value = call.String("value");
    const std::string permission = call.String("permission", false);
    if (!validation::IsDataKey(key)) BadRequest("key must be a name of at most 64 characters");
    // The limit counts bytes, not characters, so text outside ASCII reaches it sooner.
    if (value.size() > limits::kPublisherValueBytes) throw ApiError(413, "too_large", "the value is too large");
    if (!permission.empty() && permission != "public") BadRequest("permission must be public");
    // The key limit is passed down to the store, which reports a refusal by returning false.
    if (!store_.SetPublisherData(call.player, key, value, limits::kPublisherKeysPerPlayer))
        throw ApiError(409, "too_many_keys", "a player keeps at most 32 keys");
    return Json(nlohmann::json::object());
}

ApiResponse Api::WriteEvent(Call& call) {
    const std::string name = call.String("eventName");
    if (!validation::IsName(name)) BadRequest("eventName must be a name of at most 64 characters");
    // The id is sent as text, so clients that keep numbers as doubles do not lose digits.
    return Json({{"eventId", std::to_string(store_.AddEvent(call.player, name, UnixNow()))}});
}

// The key names a file inside the content folder; what cannot be one is refused before the disk is
// asked, and a link that leads outside the folder is refused after resolving it.
std::string Api::ContentPath(const std::string& key) const {
    if (!validation::IsContentKey(key)) BadRequest("not a content key");
    std::error_code ec;
    // Root and file are both resolved, links and ".." included, so that the comparison below works
    // on paths of the same form.
    const fs::path root = fs::weakly_canonical(settings_.contentFolder, ec);
    const fs::path file = fs::weakly_canonical(root / key, ec);
    // Compares whole path components. With the root /srv/content, the file /srv/content2/a differs
    // at the second name and is refused, where a plain text prefix would have matched.
    const auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // A folder, a missing file and a path outside the root all get the same 404.
    if (ec || rootEnd != root.end() || !fs::is_regular_file(file, ec))
        throw ApiError(404, "not_found", "no such content");
    return file.string();
}

ApiResponse Api::ContentUrl(Call& call) {
    const std::string key = call.String("key");
    const std::string method = call.String("method", false);
    if (!method.empty() && method != "GET") BadRequest("content is only read");
    // Called only for its refusals: no address is handed out for a key that names no file.
    ContentPath(key);
    std::lock_guard lock(publicUrlMutex_);
    return Json({{"url", settings_.publicUrl + "/v1/content/" + key}});
}

ApiResponse Api::ContentFile(Call& call) {
    // This route needs no ticket and its key comes straight from the path, so it is checked again
    // here whether or not ContentUrl issued the address.
    std::ifstream in(ContentPath(call.pathArgument), std::ios::binary);
    std::ostringstream bytes;
    // The whole file is held in memory while the response is built.
    bytes << in.rdbuf();
    // Catches a file that could not be opened. An empty file leaves the input stream good and is
    // answered with 200 and an empty body.
    if (!in) throw ApiError(404, "not_found", "no such content");
    return ApiResponse{200, bytes.str(), "application/octet-stream"};
}

}  // namespace sfserver
