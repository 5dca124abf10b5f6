/*
 * Keeps one volume and a list of raw component pointers, which must be unregistered before the
 * component dies.
 */
#include "platform/fps/FpsVolume.h"

#include <algorithm>

#include "platform/fps/FpsSoundComponent.h"

namespace sf::fps {
namespace {
float gVolume = 1.0f;
std::vector<FpsSoundComponent*>& Live() {
    static std::vector<FpsSoundComponent*> live;
    return live;
}
}  // namespace

void FpsVolume::Set(float volume) {
    gVolume = volume;
    // Walks a copy, since a SetVolume that registers or unregisters a component would invalidate
    // the list's iterators.
    for (FpsSoundComponent* c : std::vector<FpsSoundComponent*>(Live())) c->SetVolume(volume);
}

float FpsVolume::Current() { return gVolume; }

void FpsVolume::Register(FpsSoundComponent* component) {
    // Registering twice adds no second entry but still applies the volume.
    if (std::find(Live().begin(), Live().end(), component) == Live().end()) Live().push_back(component);
    component->SetVolume(gVolume);
}

void FpsVolume::Unregister(FpsSoundComponent* component) { std::erase(Live(), component); }

std::size_t FpsVolume::LiveCount() { return Live().size(); }

void FpsVolume::Reset() {
    gVolume = 1.0f;
    Live().clear();
}

}  // namespace sf::fps
