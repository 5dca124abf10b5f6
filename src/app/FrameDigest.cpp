/*
 * Appends one line of text per call to a file that the single instance opens on the first Get and
 * closes at process exit. Objects are hashed in the engine's own order, so the same places in
 * another order give another hash.
 */
#include "app/FrameDigest.h"

#include <cstdint>
#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace sfapp {
namespace {
constexpr const char* kVariable = "SF_FRAME_DIGEST";
constexpr const char* kPlayerTag = "Player";

// FNV-1a over the bytes of the values: any change of place or turn shows.
struct Hash {
    std::uint64_t value = 1469598103934665603ULL;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Raw bytes are hashed, so 0.0 and -0.0 differ although they compare equal.
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ULL;
    }
};
}  // namespace

FrameDigest& FrameDigest::Get() {
    static FrameDigest digest;
    return digest;
}

FrameDigest::FrameDigest() {
    // An empty variable counts as unset. If the file cannot be opened, file_ stays null and
    // AfterFrame does nothing.
    if (const char* path = std::getenv(kVariable); path && *path) file_ = std::fopen(path, "w");
}

FrameDigest::~FrameDigest() {
    if (file_) std::fclose(file_);
}

void FrameDigest::AfterFrame() {
    if (!file_) return;
    sf::Engine& engine = sf::Engine::Get();
    Hash places;
    for (const auto& object : engine.Objects()) {
        const sf::Vector3 at = object->transform().Position();
        const sf::Quaternion turn = object->transform().Rotation();
        places.Add(&at, sizeof at);
        places.Add(&turn, sizeof turn);
    }
    // Without a tagged player the line shows zeros and keeps its shape.
    sf::Vector3 player(0);
    if (const sf::GameObject* p = engine.FindWithTag(kPlayerTag)) player = p->transform().Position();
    std::fprintf(file_, "%llu t=%.3f scene=%s objects=%zu draws=%llu places=%016llx player=%.4f,%.4f,%.4f\n",
                 static_cast<unsigned long long>(engine.FrameCount()), engine.GetClock().time,
                 engine.ActiveSceneName().c_str(), engine.ObjectCount(),
                 static_cast<unsigned long long>(sf::Random::Draws()), static_cast<unsigned long long>(places.value),
                 player.x, player.y, player.z);
    // Flushed each time so that a run that crashes still leaves its last finished frame.
    std::fflush(file_);
}

}  // namespace sfapp
