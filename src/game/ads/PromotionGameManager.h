#pragma once
// The promoted games of our studio for the pop-up, the more-games window and the cycling icon.
// Two lists, common and highly recommended, each kept as text in the cache folder: a list that
// arrives from the title data replaces the stored text and is used from the next run on (a
// device without a stored list shows the packaged list first). An entry is usable once its icon
// is there: packaged with the game, cached by an earlier run, or downloaded from the backend's
// content store, one icon at a time per list. A packaged icon's pixels are read at its first
// draw, when a window that shows it opens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/PromotionGameInfo.h"

class PromotionGameManager {
public:
    static constexpr const char* kHighlyListFile = "HighlyPromotionLocalJson.txt";
    static constexpr const char* kCommonListFile = "CommmonPromotionLocalJson.txt";
    static constexpr const char* kHighlyPackagedList = "HighlyPromotionLocalJson";
    static constexpr const char* kCommonPackagedList = "CommmonPromotionLocalJson";
    static constexpr const char* kHighlyPackagedIcons = "HighlyPromotionIcon/";
    static constexpr const char* kCommonPackagedIcons = "CommonPromotionIcon/";
    static constexpr const char* kCacheFolder = "/Cache";
    static constexpr const char* kListFolder = "/JsonData";
    static constexpr const char* kHighlyIconFolder = "/Texture/Highly/";
    static constexpr const char* kCommonIconFolder = "/Texture/Common/";
    static constexpr const char* kImageNotLoadLog = "Image Not Load";
    static constexpr const char* kRefusedListLog = "PromotionGameManager: list refused: ";
    static constexpr const char* kRefusedNameLog = "PromotionGameManager: icon name refused: ";
    static constexpr const char* kRefusedIconLog = "PromotionGameManager: icon download refused: ";
    static constexpr const char* kFromPackaged = "Packaged";
    static constexpr const char* kFromCache = "Cache";
    static constexpr const char* kFromDownload = "Download";

    using IconBytes = std::optional<std::vector<std::uint8_t>>;
    // Fetches the icon stored in the backend's content under `textureName`; `done` runs on the
    // main thread with the bytes, or empty when the address or the download failed.
    using IconSource = std::function<void(const std::string& textureName, std::function<void(IconBytes)> done)>;

    // The one manager of the run; it outlives scene changes.
    static PromotionGameManager* instance;
    static PromotionGameManager& Create();
    static void Destroy();

    void SetIconSource(IconSource source) { iconSource_ = std::move(source); }

    void ApplyJsonData(bool isHighlyPromotion, const std::string& contentMessage);
    void LocalLoadJsonData() { LoadAndCheckLocalJsonTxt(false); }
    void LoadAndCheckLocalJsonTxt(bool isHighlyPromotion) { BuildList(isHighlyPromotion, true); }
    // The same at start-up, before any title data, without storing the packaged text: storing it
    // would let the first run's received list take over at once, where it must wait a run.
    void LoadAtStartUp(bool isHighlyPromotion) { BuildList(isHighlyPromotion, false); }
    void DonwLoadCommonPromotionInfos() { DownloadNext(common_); }
    void DonwLoadHighlyPromotionInfos() { DownloadNext(highly_); }
    void AddCommonPromotionItem(CommonPromotionGameInfo newInfo) { AddUsable(common_, std::move(newInfo)); }
    void AddHighlyPromotionItem(HighlyPromotionGameInfo newInfo) { AddUsable(highly_, std::move(newInfo)); }

    const std::vector<CommonPromotionGameInfo>& CommonPromotionGameInfoList() const { return common_.usable; }
    const std::vector<HighlyPromotionGameInfo>& HighlyPromotionGameInfoList() const { return highly_.usable; }
    // The highly-recommended list's "ShowInterval", as the list in use says it (1 before any).
    int ShowInterval() const { return showInterval_; }

    std::vector<CommonPromotionGameInfo> GetMoreGameIconListWithOutSelf() const;
    std::optional<CommonPromotionGameInfo> GetIconAdsMessageItem();

    std::int32_t adsIconIndex = 0;

private:
    struct Kind {
        bool highly;
        const char* listFile;
        const char* packagedList;
        const char* packagedIcons;
        const char* iconFolder;
        const char* event;
        std::map<std::string, std::shared_ptr<sf::Texture>> localTextures;  // by file name without extension
        std::vector<PromotionGameInfo> usable;
        std::vector<PromotionGameInfo> waiting;
        std::optional<PromotionGameInfo> current;
    };

    PromotionGameManager();
    std::string ListFolderPath() const;
    std::string IconPath(const Kind& kind, const std::string& textureName) const;
    void BuildList(bool isHighlyPromotion, bool storePackaged);
    std::string ReadListText(Kind& kind, bool storePackaged) const;
    void LoadLocalTextures(Kind& kind) const;
    void PlaceEntry(Kind& kind, PromotionGameInfo info);
    void AddUsable(Kind& kind, PromotionGameInfo info);
    void DownloadNext(Kind& kind);
    void FinishDownload(Kind& kind, const IconBytes& bytes);

    Kind common_, highly_;
    int showInterval_ = 1;
    IconSource iconSource_;
    // Cleared when the manager goes, so a download answering later finds nobody to give it to.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
