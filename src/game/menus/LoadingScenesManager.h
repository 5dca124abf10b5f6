#pragma once
// Moves the player between scenes: back to the menu scene, or the current scene again.
#include <string>

class LoadingScenesManager {
public:
    static constexpr const char* kStartScene = "Start";

    static LoadingScenesManager& GetInstance();

    // Loads the menu scene in place of the current one (takes effect at the end of the frame).
    void LoadStartScene();
    // Loads the active scene again at once: a level restarts from its beginning.
    void ReloadNowScene();

private:
    LoadingScenesManager() = default;
};
