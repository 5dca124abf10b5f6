#pragma once
// A line per headless frame for finding where two runs of one seed part: the frame, the game
// clock, the scene, how many objects live, how many numbers the seeded source has drawn, a hash
// of every object's place and turn, and the player's place. Written only when SF_FRAME_DIGEST
// names a file; diff the files of two runs and the first differing line is the frame to look at
// (the hash takes in menus and rows built by a backend answer too; the draws and the player's
// place are the level's own).
#include <cstdio>

namespace sfapp {

class FrameDigest {
public:
    // The run's digest, open when the variable names a writable file.
    static FrameDigest& Get();
    // After each frame.
    void AfterFrame();

private:
    FrameDigest();
    ~FrameDigest();
    std::FILE* file_ = nullptr;
};

}  // namespace sfapp
