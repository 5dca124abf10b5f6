#pragma once

// Makes every component type of the level (session and combat) known to templates, and hooks
// the game's additions into the first-person framework.
void RegisterLevelComponents();
