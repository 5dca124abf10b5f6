#pragma once
// The publisher library's privacy page and exit, for the settings panel.
class CommHelper {
public:
    static void ShowPrivacyDetail();
    static void ExitGame();
};
