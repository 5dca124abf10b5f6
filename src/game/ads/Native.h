#pragma once
// The native-ad loading window: shown while the next scene loads in the background. Once the
// load is ready (progress 0.9) it swaps its loading hint for a "tap to continue" hint, and a tap
// on the window activates the scene. Its call-to-action buttons open the game's store page.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class AsyncOperation;
class Button;
class Text;
}  // namespace sf

class Native : public sf::Component {
public:
    static constexpr const char* kLoadingChild = "Background/Loading";
    static constexpr const char* kTapChild = "Background/Tap";
    static constexpr float kReadyProgress = 0.9f;

    sf::Ref<sf::Text> title;
    sf::Ref<sf::Text> socialContext;
    sf::Ref<sf::Text> callToAction;
    std::shared_ptr<sf::Texture> coverSprite;
    std::shared_ptr<sf::Texture> iconSprite;
    std::vector<sf::Ref<sf::Button>> callToActionButton;
    std::string defaultGPUrl;
    std::string defaultiOSUrl;
    std::shared_ptr<sf::AsyncOperation> async;

    void LoadScene(const std::string& sceneName);
    void OnTapToContinue();

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::string titlePath, socialContextPath, callToActionPath;
    std::vector<std::string> callToActionButtonPaths;
};
