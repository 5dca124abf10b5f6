#pragma once
// How long the front door makes a player wait: from the process start to the first drawn frame
// of the lobby, and from the play button to the first frame of the level. Looked at after every
// frame; each figure is written to the log once, and kept for --report.
#include <optional>

namespace sfapp {

class FlowTimings {
public:
    static FlowTimings& Get();

    void AfterFrame();

    std::optional<double> lobbySeconds;  // start to the lobby's first frame
    std::optional<double> levelSeconds;  // the play button to the level's first frame

private:
    double playPressedAt_ = -1;
    bool levelBuilt_ = false;
};

}  // namespace sfapp
