#pragma once
// Registers every interface component type by name for templates and scene files.
namespace sf {

void RegisterUiComponents();

}  // namespace sf
