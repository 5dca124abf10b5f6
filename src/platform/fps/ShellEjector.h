#pragma once
// Throws out a casing for every shot of the Shooter on the same object, through the casing
// factory the game sets (its pooled casings). Without a factory nothing is thrown.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace sf::fps {

class ShellEjector : public Component {
public:
    std::string casingTemplate;
    std::string ejectPointName = "ShellEjectPoint";

    static inline std::function<void(const Vector3& pos, const Quaternion& rot, const std::string& casingTemplate)>
        casingFactory;

    void Eject();
    int EjectedCount() const { return ejected_; }

protected:
    void Load(const Fields& f) override;

private:
    int ejected_ = 0;
};

}  // namespace sf::fps
