#pragma once
// Registers every drawing component type by name for templates and scene files.
namespace sf {

void RegisterRenderComponents();

}  // namespace sf
