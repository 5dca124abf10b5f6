// The promotion server: the game's promotion client asks for the list of promoted games and
// icons. A caller that already holds the current version gets an empty item list ("no change")
// and keeps its cached copy; any other caller gets the whole list.
#include "ApiCall.h"
#include "BasicCredentials.h"
#include "ServerLog.h"

namespace sfserver {

ApiResponse Api::PromotionConfig(Call& call) {
    if (!basic::Matches(call.request.authorization, settings_.promotionCredentials)) {
        slog::Warn("promotion_unauthorized", {{"addr", call.request.remoteAddr}});
        throw ApiError(401, "unauthorized", "promotion credentials are needed");
    }
    const std::int64_t callerVersion = call.Integer("version").value_or(0);
    const auto stored = store_.TitleData({kPromotionConfigKey});
    nlohmann::json config = nlohmann::json::object();
    if (auto it = stored.find(kPromotionConfigKey); it != stored.end())
        config = nlohmann::json::parse(it->second, nullptr, false);
    if (!IsPromotionConfig(config)) return Json({{"version", 0}, {"itemlist", nlohmann::json::array()}});
    if (config["version"].get<std::int64_t>() == callerVersion) config["itemlist"] = nlohmann::json::array();
    return Json(config);
}

bool IsPromotionConfig(const nlohmann::json& config) {
    if (!config.is_object() || !config.contains("version") || !config["version"].is_number_integer()) return false;
    if (!config.contains("itemlist") || !config["itemlist"].is_array()) return false;
    for (const auto& item : config["itemlist"]) {
        if (!item.is_object()) return false;
        for (const auto& [field, value] : item.items())
            if (!value.is_string()) return false;
    }
    return true;
}

}  // namespace sfserver
