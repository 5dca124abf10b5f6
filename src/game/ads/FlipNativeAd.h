#pragma once
// Flips the native ad slot now and then while it is shown, to catch the eye: every loopDelay
// seconds of real time the object's scale eases to (-1, 1, 1) and back, flipDuration each way,
// through pauses too. "BeginFlip" starts it (when there is something to flip), "EndFlip" stops it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class FlipNativeAd : public sf::Component {
public:
    static constexpr const char* kFlipObjectField = "flipObject";

    sf::Ref<sf::GameObject> flipObject;
    float flipDuration = 0.3f;
    float loopDelay = 5.0f;
    bool startFlip = false;
    float lastFlipTime = 0.0f;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Update() override;
    bool OnMessage(std::string_view name, const std::any& argument) override;

private:
    void Flip();
    std::string flipObjectPath;
};
