#pragma once
// The scene the loading window opens next; set by the scene flow before it shows the window.
#include <string>

struct GameValue {
    static inline std::string s_CurrentSceneName;
};
