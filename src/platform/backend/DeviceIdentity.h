#pragma once
// The identifier this device logs in with. It comes from the machine (its machine id, hashed
// with the game's name so it matches no other program's use of it), so a reinstall into a new
// data folder on the same machine is still the same player. Without a machine id it falls back
// to the engine's identifier kept in the data folder. --device-id overrides both.
#include <string>

namespace sf::backend {

std::string DeviceId();
void SetDeviceIdOverride(const std::string& id);  // empty: back to the machine's
// The identifier derived from a machine id text (exposed for tests).
std::string DeviceIdFromMachineId(const std::string& machineId);

}  // namespace sf::backend
