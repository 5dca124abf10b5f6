#pragma once
// Makes the weapon shop's scene scripts known to templates and scene files.

void RegisterShopComponents();
