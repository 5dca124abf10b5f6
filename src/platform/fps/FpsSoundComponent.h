#pragma once
// A framework component that makes sounds through the sound source on its object (added when
// missing). While enabled it follows the framework's sound-effects volume (FpsVolume).
// Subclasses that override OnEnable / OnDisable call these first.
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"

namespace sf {
class AudioSource;
}

namespace sf::fps {

class FpsSoundComponent : public Component {
public:
    ~FpsSoundComponent() override;
    // Sets its own sound source (and any it caches) to this volume.
    virtual void SetVolume(float volume);
    AudioSource* Source();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A clip from the resources, or null (logged) when the path names none; empty gives null.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace sf::fps
