// The backend's part in the cross-promotion: an icon missing from the package and the cache is
// asked for by its name in the content store, and downloaded from the address the store gives.
#include "game/ads/CacheFiles.h"
#include "game/online/BackendManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/web/WebRequests.h"

namespace {
constexpr const char* kIconAddressErrorLog = "Get promotion icon address failed:";
}  // namespace

std::function<void(const std::string&, std::function<void(std::optional<std::vector<std::uint8_t>>)>)>
BackendManager::ContentIconSource() {
    sf::Ref<BackendManager> self(this);
    return [self](const std::string& textureName, std::function<void(std::optional<std::vector<std::uint8_t>>)> done) {
        BackendManager* manager = self.Get();
        sf::backend::BackendClient* client = manager ? manager->Client() : nullptr;
        if (!client) {
            done(std::nullopt);
            return;
        }
        client->GetContentDownloadUrl(textureName, [done](const sf::backend::Outcome<std::string>& address) {
            if (!address.ok()) {
                BackendFailedCallBack(kIconAddressErrorLog, address.error);
                done(std::nullopt);
                return;
            }
            sf::web::WebRequest request;
            request.url = *address.value;
            request.maxBytes = cache_files::kMaxPictureBytes;
            sf::web::WebRequests::Send(std::move(request), [done](const sf::web::WebResponse& answer) {
                done(answer.Ok() ? std::optional<std::vector<std::uint8_t>>(answer.body) : std::nullopt);
            });
        });
    };
}
