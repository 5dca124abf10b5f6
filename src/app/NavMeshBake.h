#pragma once
// `sevenfront --bake-navmeshes DIR`: loads every scene of the content and keeps its navigation
// mesh in DIR, so that a level starts without baking (the build runs it after the arenas are laid
// out). Answers the process's exit code.
#include <string>

namespace sfapp {

int BakeNavMeshes(const std::string& contentDir);

}  // namespace sfapp
