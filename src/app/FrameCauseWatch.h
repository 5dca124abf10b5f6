#pragma once
// Tells what a frame did that may cost, for the frame report: a scene switch (the active scene's
// name changed) or enemies spawned (the level controller's count of generated enemies grew).
#include <string>

#include "app/FrameReport.h"

namespace sfapp {

class FrameCauseWatch {
public:
    // Called once after each frame.
    FrameCause AfterFrame();

private:
    std::string scene_;
    const void* controller_ = nullptr;
    int generated_ = 0;
};

}  // namespace sfapp
