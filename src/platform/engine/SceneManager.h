#pragma once
// Scenes by name ("Start", "rk1" … "rk7", the splash). Loading is single-scene: every object
// not marked to survive scene loads is destroyed, then the new scene is built. A scene is built
// by its registered builder, or from the template "Scenes/<name>" ({"objects": [...]}).
#include <functional>
#include <memory>
#include <string>

namespace sf {

class AsyncOperation {
public:
    // Rises to 0.9 while loading and holds there until activation is allowed; 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }

private:
    friend class SceneSystem;
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    bool switchRequested_ = false;
};

class SceneManager {
public:
    static void Register(const std::string& name, std::function<void()> builder = {});
    static bool IsRegistered(const std::string& name);
    // Takes effect at the end of the current frame.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::string GetActiveSceneName();
};

}  // namespace sf
