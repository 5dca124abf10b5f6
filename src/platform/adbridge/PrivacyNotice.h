#pragma once
// The desktop stand-in for the publisher's privacy page: a window with the notice and a close
// button on the bridge's overlay. Main thread only.
namespace sf {
class GameObject;
}

namespace sf::adbridge {

inline constexpr const char* kPrivacyNoticeName = "DesktopPrivacyNotice";
inline constexpr const char* kPrivacyNoticeText =
    "Privacy\n\nThis desktop build shows test ads only. It collects no personal data "
    "and sends nothing to advertising networks.";

// Opens the notice, or brings back the one already open.
GameObject* ShowPrivacyNotice();

}  // namespace sf::adbridge
