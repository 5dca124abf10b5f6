#pragma once
namespace sf {
// Registers NavMeshAgent with the component registry.
void RegisterNavComponents();
}  // namespace sf
