#pragma once
// One row of the leaderboard window: medal for the first three, rank, name, value, avatar and
// flag. While shown it redraws when its player's avatar index or picture arrives.
#include <string>

#include "game/online/BackendPlayerInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Image;
class Text;
}  // namespace sf

class LeaderBoardItem : public sf::Component {
public:
    static constexpr const char* kRankText = "Text_Rank";
    static constexpr const char* kNameText = "Text_Name";
    static constexpr const char* kValueText = "Text_KillNum";
    static constexpr const char* kMedalImage = "Image_Rank";
    static constexpr const char* kHeadImage = "Image_Head";
    static constexpr const char* kCountryImage = "Image_Country";
    static constexpr int kMedalRanks = 3;

    int _itemRank = 1;
    BackendPlayerInfoPtr _backendPlayerInfo;

    void Init(BackendPlayerInfoPtr pfpi, int _rank);
    void Clear();
    void UpdateBackendInfo();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerInfoChanged(BackendPlayerInfoPtr info);
    void OnHeadDownloadSuccess(std::string backendId, int index);

    sf::Ref<sf::Text> rank_, name_, value_;
    sf::Ref<sf::Image> medal_, head_, country_;
};
