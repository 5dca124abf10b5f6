#include "game/ads/PromotionGameManager.h"

#include <filesystem>

#include "game/ads/CacheFileName.h"
#include "game/ads/CacheFiles.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameConfig.h"
#include "game/online/TitleDataReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"
#include "platform/engine/Resources.h"

namespace {
namespace fs = std::filesystem;

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

// The file name without its extension, as the packaged pictures are named.
std::string WithoutExtension(const std::string& textureName) {
    return textureName.size() > 4 ? textureName.substr(0, textureName.size() - 4) : std::string();
}
}  // namespace

PromotionGameManager* PromotionGameManager::instance = nullptr;

PromotionGameManager& PromotionGameManager::Create() {
    if (!instance) instance = new PromotionGameManager();
    return *instance;
}

void PromotionGameManager::Destroy() {
    if (!instance) return;
    *instance->alive_ = false;
    delete instance;
    instance = nullptr;
}

PromotionGameManager::PromotionGameManager()
    : common_{false, kCommonListFile, kCommonPackagedList, kCommonPackagedIcons, kCommonIconFolder,
              EventStringEnum::OnCommonRecommentedIconChanged, {}, {}, {}, {}},
      highly_{true, kHighlyListFile, kHighlyPackagedList, kHighlyPackagedIcons, kHighlyIconFolder,
              EventStringEnum::OnHighlyRecommentedDataDownload, {}, {}, {}, {}} {}

std::string PromotionGameManager::ListFolderPath() const {
    return sf::os::DataFolder() + kCacheFolder + kListFolder;
}

std::string PromotionGameManager::IconPath(const Kind& kind, const std::string& textureName) const {
    return sf::os::DataFolder() + kCacheFolder + kind.iconFolder + textureName;
}

// A received list replaces the stored one only where a stored one exists, so the first run
// keeps showing the packaged list and the received one takes over from the next run. A list
// that does not read is dropped before it can replace anything. The text is stored as it came:
// game names in Chinese or Japanese must survive the next run.
void PromotionGameManager::ApplyJsonData(bool isHighlyPromotion, const std::string& contentMessage) {
    std::string why;
    if (!TitleDataReader::ReadPromotionMessages(contentMessage, isHighlyPromotion, &why)) {
        sf::log::Warning(kRefusedListLog + why);
        return;
    }
    Kind& kind = isHighlyPromotion ? highly_ : common_;
    std::error_code ec;
    fs::create_directories(ListFolderPath(), ec);
    const std::string file = ListFolderPath() + "/" + kind.listFile;
    if (fs::exists(file, ec)) cache_files::WriteText(file, contentMessage);
    LoadAndCheckLocalJsonTxt(isHighlyPromotion);
}

// The stored text when it reads; otherwise the packaged default, which then becomes the stored one.
std::string PromotionGameManager::ReadListText(Kind& kind, bool storePackaged) const {
    const std::string file = ListFolderPath() + "/" + kind.listFile;
    if (auto stored = cache_files::ReadBytes(file)) {
        std::string text(stored->begin(), stored->end());
        std::string why;
        if (TitleDataReader::ReadPromotionMessages(text, kind.highly, &why)) return text;
        sf::log::Warning(kRefusedListLog + file + ": " + why);
    }
    auto packaged = sf::Resources::Load<sf::TextAsset>(kind.packagedList);
    if (!packaged) return {};
    if (storePackaged) cache_files::WriteText(file, packaged->Text());
    return packaged->Text();
}

// The packaged icons are only shown when a promotion window opens, and most runs open none: an
// icon is known here by its file's header and decoded at its first draw. Icons found by an
// earlier build of the lists are kept, so one icon is one picture for the whole run.
void PromotionGameManager::LoadLocalTextures(Kind& kind) const {
    std::map<std::string, std::shared_ptr<sf::Texture>> found;
    for (const std::string& path : sf::Resources::List(kind.packagedIcons)) {
        const std::string name = fs::path(path).filename().string();
        if (auto known = kind.localTextures.find(name); known != kind.localTextures.end())
            found[name] = known->second;
        else if (auto icon = sf::Resources::LoadPictureOnUse(path))
            found[name] = std::move(icon);
    }
    kind.localTextures = std::move(found);
}

void PromotionGameManager::BuildList(bool isHighlyPromotion, bool storePackaged) {
    LoadLocalTextures(common_);
    LoadLocalTextures(highly_);
    Kind& kind = isHighlyPromotion ? highly_ : common_;
    kind.waiting.clear();
    std::error_code ec;
    fs::create_directories(ListFolderPath(), ec);

    const std::string text = ReadListText(kind, storePackaged);
    if (text.empty()) return;
    std::string why;
    const auto messages = TitleDataReader::ReadPromotionMessages(text, kind.highly, &why);
    if (!messages) {
        sf::log::Warning(kRefusedListLog + why);
        return;
    }
    kind.usable.clear();
    if (kind.highly) showInterval_ = messages->showInterval;
    std::int32_t position = 0;
    for (const PromotionEntry& entry : messages->adContent) {
        PromotionGameInfo info{nullptr, entry.gameName, entry.gamePackageId, "", entry.gameTextureName,
                               kind.highly ? entry.displayWeight : position};
        ++position;
        PlaceEntry(kind, std::move(info));
    }
    DownloadNext(kind);
}

// An icon name becomes a file name in the cache folder: one that could lead elsewhere is refused.
void PromotionGameManager::PlaceEntry(Kind& kind, PromotionGameInfo info) {
    if (!cache_file_name::IsSafe(info.textureName)) {
        sf::log::Warning(kRefusedNameLog + info.textureName.substr(0, cache_file_name::kMaxChars));
        return;
    }
    if (auto packaged = kind.localTextures.find(WithoutExtension(info.textureName)); packaged != kind.localTextures.end()) {
        info.gameIconTexture = packaged->second;
        info.iconTexturefrom = kFromPackaged;
    } else if (auto cached = cache_files::ReadBytes(IconPath(kind, info.textureName))) {
        info.gameIconTexture = cache_files::DecodePng(*cached);
        if (info.gameIconTexture) info.gameIconTexture->SetSourceFile(IconPath(kind, info.textureName));
        info.iconTexturefrom = kFromCache;
    }
    if (!info.gameIconTexture) {
        sf::log::Info(kImageNotLoadLog);
        kind.waiting.push_back(std::move(info));
        return;
    }
    AddUsable(kind, std::move(info));
    Bus().TriggerEvent(kind.event);
}

void PromotionGameManager::AddUsable(Kind& kind, PromotionGameInfo info) {
    for (const PromotionGameInfo& known : kind.usable)
        if (known.gamePackageId == info.gamePackageId) return;
    kind.usable.push_back(std::move(info));
}

void PromotionGameManager::DownloadNext(Kind& kind) {
    if (kind.waiting.empty() || !iconSource_) return;
    kind.current = std::move(kind.waiting.front());
    kind.waiting.erase(kind.waiting.begin());
    std::weak_ptr<bool> alive = alive_;
    iconSource_(kind.current->textureName, [this, &kind, alive](IconBytes bytes) {
        if (alive.lock() && *alive.lock()) FinishDownload(kind, bytes);
    });
}

// Success or failure, the list's event fires and the next waiting icon is fetched.
void PromotionGameManager::FinishDownload(Kind& kind, const IconBytes& bytes) {
    if (kind.current) {
        PromotionGameInfo info = std::move(*kind.current);
        kind.current.reset();
        info.gameIconTexture = bytes ? cache_files::DecodePng(*bytes) : nullptr;
        if (!info.gameIconTexture) {
            sf::log::Warning(kRefusedIconLog + info.textureName);
        } else {
            // Kept in the cache folder, the icon's pixels can be read again from there once drawn.
            if (cache_files::WriteBytes(IconPath(kind, info.textureName), *bytes))
                info.gameIconTexture->SetSourceFile(IconPath(kind, info.textureName));
            info.iconTexturefrom = kFromDownload;
            AddUsable(kind, std::move(info));
        }
    }
    Bus().TriggerEvent(kind.event);
    DownloadNext(kind);
}

std::vector<CommonPromotionGameInfo> PromotionGameManager::GetMoreGameIconListWithOutSelf() const {
    std::vector<CommonPromotionGameInfo> out;
    for (const CommonPromotionGameInfo& info : common_.usable)
        if (info.gamePackageId != GameConfig::applicationIdentifier) out.push_back(info);
    return out;
}

std::optional<CommonPromotionGameInfo> PromotionGameManager::GetIconAdsMessageItem() {
    const auto list = GetMoreGameIconListWithOutSelf();
    if (adsIconIndex < 0 || static_cast<std::size_t>(adsIconIndex) >= list.size()) adsIconIndex = 0;
    if (list.empty()) {
        Bus().TriggerEvent(EventStringEnum::OnPromotionAdsOn, false);
        return std::nullopt;
    }
    CommonPromotionGameInfo item = list[static_cast<std::size_t>(adsIconIndex)];
    ++adsIconIndex;
    Bus().TriggerEvent(EventStringEnum::OnPromotionAdsOn, true);
    return item;
}
