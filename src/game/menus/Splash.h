#pragma once
// The splash scene's script: makes the run-wide object and, once the language is chosen,
// waits half a second, notes the interface's size and moves on to the menu scene.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Splash : public sf::Component {
public:
    static constexpr float kShowSeconds = 0.5f;
    static sf::Ref<Splash> Instance;

    void LoadScene();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    sf::Routine ShowThenLoad();
    bool loading_ = false;
};
