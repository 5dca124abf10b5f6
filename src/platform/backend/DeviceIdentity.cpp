/*
 * Derives a 32-digit hex identifier from the first machine id file that yields text, hashed behind
 * a fixed prefix. An override, when set, wins over it, and the engine's identifier serves when no
 * file gives an id.
 */
#include "platform/backend/DeviceIdentity.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>

#include "platform/engine/Os.h"

namespace sf::backend {
namespace {
constexpr const char* kMachineIdFiles[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
// Part of the hashed text, so changing it changes the identifier derived from a given machine id.
constexpr const char* kSalt = "sevenfront device:";
constexpr size_t kIdHexDigits = 32;

std::string g_override;

std::string MachineId() {
    for (const char* path : kMachineIdFiles) {
        std::ifstream in(path);
        std::string id;
        if (in >> id && !id.empty()) return id;
    }
    return {};
}
}  // namespace

std::string DeviceIdFromMachineId(const std::string& machineId) {
    const std::string text = kSalt + machineId;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string id;
    // Each byte adds two digits, so 16 of SHA-256's 32 bytes are used: byte 0xA7 gives "a7".
    for (unsigned int i = 0; i < length && id.size() < kIdHexDigits; ++i) {
        id += hex[digest[i] >> 4];
        id += hex[digest[i] & 15];
    }
    return id;
}

std::string DeviceId() {
    if (!g_override.empty()) return g_override;
    const std::string machine = MachineId();
    return machine.empty() ? os::DeviceUniqueIdentifier() : DeviceIdFromMachineId(machine);
}

void SetDeviceIdOverride(const std::string& id) { g_override = id; }

}  // namespace sf::backend
