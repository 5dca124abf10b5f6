#pragma once
// The publisher library's system toast.
#include <string>

class MirelUtils {
public:
    // On the desktop the library's toast is the game's own floating tip.
    static void Toast(const std::string& info);
};
