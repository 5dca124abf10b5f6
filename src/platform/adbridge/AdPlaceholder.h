#pragma once
// A test ad on the desktop overlay, standing where the phone library would show a real one:
// a banner strip along the bottom, a native card, a full-screen interstitial with a close
// button, or a rewarded video whose countdown runs kRewardSeconds of unscaled game time (real
// time in a window; the fixed step in headless runs, so tests and the bot never wait on the
// wall clock). Closing the video before the end is a skip. What happens is reported to the
// bridge, which tells the ad's callback on its own thread.
#include <functional>
#include <string>

#include "platform/adbridge/AdFormat.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Text;
}

namespace sf::adbridge {

class AdPlaceholder : public Component {
public:
    enum class Outcome { Click, Complete, Skip, Dismissed };
    using Reporter = std::function<void(Outcome)>;

    static constexpr float kRewardSeconds = 5.0f;
    static constexpr const char* kObjectPrefix = "DesktopAd_";
    static constexpr const char* kCountdownName = "Text_Countdown";
    static constexpr const char* kCaptionName = "Text_Ad";

    // Builds the placeholder on the overlay; its object is named kObjectPrefix + placement.
    static AdPlaceholder* Create(AdFormat format, const std::string& placement, Reporter report);

    AdFormat format() const { return format_; }
    bool completed() const { return completed_; }
    // Seconds the rewarded countdown still has to run.
    float remaining() const { return remaining_; }
    // What the close button does: a skip for an unfinished video, then dismissed, then gone.
    void Close();

protected:
    void Update() override;

private:
    void Build(const std::string& placement);
    void ShowCountdown();

    AdFormat format_ = AdFormat::Banner;
    Reporter report_;
    float remaining_ = kRewardSeconds;
    bool completed_ = false;
    bool closed_ = false;
    Ref<Text> countdown_;
};

}  // namespace sf::adbridge
