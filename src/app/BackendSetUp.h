#pragma once
// The game's backend connection for the run: the --backend address, the server the game runs
// inside itself on a loopback port (no --backend given), or none (--backend off).
#include "app/CommandLine.h"

namespace sfapp {

void StartBackend(const CommandLine& cl);
// The way out: delivers the answers still in flight (up to 5 s), then stops the embedded server.
void StopBackend();

}  // namespace sfapp
