#pragma once

namespace sfapp {

// Makes every component type of the engine, the packages and the game known to templates.
void RegisterAllComponents();

}  // namespace sfapp
