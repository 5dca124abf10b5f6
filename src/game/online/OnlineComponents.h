#pragma once
// Registers the online subsystem's components by the names content uses.
void RegisterOnlineComponents();
