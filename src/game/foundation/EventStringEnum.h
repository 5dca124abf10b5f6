#pragma once
// The names of the game's own bus events. Every sender and listener uses these constants,
// so a name is spelled exactly once (some carry historical misspellings that other
// scripts and saved wiring depend on: keep them as they are).

struct EventStringEnum {
    static constexpr const char* OnSensitivityValueChanged = "ON_SENSITIVITY_VALUE_CHANGED_EVENT";
    static constexpr const char* OnChooseMap = "ON_CHOOSE_MAP_EVENT";
    static constexpr const char* OnVolumeChanged = "ON_VOLUME_CHANGED";
    static constexpr const char* OnMoneyNumChanged = "ON_MONEYNUM_CHANGED";
    static constexpr const char* OnPickUpWeaponItem = "ON_PICK_UP_WEAPON_ITEM";
    static constexpr const char* OnPromotionAdsOn = "ON_Promotion_Ads_On";
    static constexpr const char* OnBackendLeaderBoardChanged = "On_OnBackendLeaderBoardChanged";
    static constexpr const char* OnLeaderboardPlayerInfoChanged = "On_OnLeaderboardPlayerInfoChanged";
    static constexpr const char* OnBackendLoginSuccess = "On_OnBackendLoginSuccess";
    static constexpr const char* OnBackendHeadDownloadSuccess = "On_OnBackendHeadDownloadSuccess";
    static constexpr const char* OnSelfInfoChanged = "On_OnSelfInfoChanged";
    static constexpr const char* OnUnlockMapByMoney = "On_OnUnlockMapByCost";
    static constexpr const char* OnSelectedMapChanged = "On_OnSelectedMapChanged";
    static constexpr const char* OnHighlyRecommentedDataDownload = "On_HighlyRecommentedData_DownLoad";
    static constexpr const char* OnCommonRecommentedIconChanged = "On_Common_Recommented_Icon_Chanegd";
    static constexpr const char* OnHighlyRecommentedIconChanged = "On_Highly_Recommented_Icon_Chanegd";
    static constexpr const char* OnFacebookNativeAdsLoaded = "On_FacebookNative_Ads_Loaded";
};
