/*
 * Maps device finger numbers to slot indexes: with fingers 900 and 901 down as 0 and 1, lifting
 * 900 lets the next finger take 0 while 901 keeps 1.
 */
#include "platform/engine/window/FingerIds.h"

namespace sf {

int FingerIds::Press(std::int64_t deviceFinger) {
    if (const int existing = Find(deviceFinger); existing >= 0) return existing;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].used) {
            slots_[i] = {deviceFinger, true};
            return static_cast<int>(i);
        }
    slots_.push_back({deviceFinger, true});
    return static_cast<int>(slots_.size() - 1);
}

int FingerIds::Find(std::int64_t deviceFinger) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].used && slots_[i].deviceFinger == deviceFinger) return static_cast<int>(i);
    return -1;
}

int FingerIds::Release(std::int64_t deviceFinger) {
    const int id = Find(deviceFinger);
    // The slot is only marked free, since erasing it would shift the ids of the fingers after it.
    if (id >= 0) slots_[static_cast<std::size_t>(id)].used = false;
    return id;
}

int FingerIds::DownCount() const {
    int n = 0;
    for (const Slot& s : slots_) n += s.used ? 1 : 0;
    return n;
}

}  // namespace sf
