#pragma once
// Gives each finger on the screen a small id (0, 1, 2, ...) that stays the same while the finger
// is down, whatever large number the device uses for it. A lifted finger frees its id for the
// next touch, so ids stay small like the game's pointer ids.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sf {

class FingerIds {
public:
    // The id of a finger going down (the lowest free one); the same id when it is already down.
    int Press(std::int64_t deviceFinger);
    // The id of a finger that is down, or -1.
    int Find(std::int64_t deviceFinger) const;
    // Frees the finger's id; answers it, or -1 when that finger was not down.
    int Release(std::int64_t deviceFinger);
    void Clear() { slots_.clear(); }
    int DownCount() const;

private:
    struct Slot {
        std::int64_t deviceFinger = 0;
        bool used = false;
    };
    std::vector<Slot> slots_;  // index = small id
};

}  // namespace sf
