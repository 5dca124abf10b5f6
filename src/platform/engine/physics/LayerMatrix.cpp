// The layer collision matrix and layer names.
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorldImpl.h"

namespace sf {
namespace {

// Row n has one bit for each layer that layer n collides with, all set at first. Changes keep the
// table symmetric, so either row of a pair gives the same answer, and raise version so that a
// reader can notice them by comparing numbers.
struct Matrix {
    std::array<std::uint32_t, kLayerCount> masks;
    std::uint64_t version = 0;
    Matrix() { masks.fill(~0u); }
};

Matrix& TheMatrix() {
    static Matrix m;
    return m;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

std::uint64_t LayerMatrixVersion() { return TheMatrix().version; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& m = TheMatrix();
    // Ignoring layers 8 and 9 clears bit 9 in row 8 and bit 8 in row 9. With a equal to b both
    // lines touch the same bit, which stops a layer colliding with itself.
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        m.masks[a] &= ~bitB;
        m.masks[b] &= ~bitA;
    } else {
        m.masks[a] |= bitB;
        m.masks[b] |= bitA;
    }
    ++m.version;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (TheMatrix().masks[a] & (1u << b)) == 0;
}

// A layer out of range collides with everything, in line with GetIgnoreLayerCollision answering
// false for it.
int Physics::CollisionMaskOf(int layer) {
    return ValidLayer(layer) ? static_cast<int>(TheMatrix().masks[layer]) : kAllLayers;
}

void Physics::ResetLayerCollisions() {
    TheMatrix().masks.fill(~0u);
    ++TheMatrix().version;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (ValidLayer(layer)) Names()[layer] = std::move(name);
}

std::string LayerMask::LayerToName(int layer) { return ValidLayer(layer) ? Names()[layer] : std::string(); }

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots, such as layer 3 at the start, hold empty strings, so an empty name would
    // otherwise match the first of them.
    if (name.empty()) return -1;
    // When two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

}  // namespace sf
