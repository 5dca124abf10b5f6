#pragma once
// Checks a file the run will write at its end (the screenshot) before the run starts, so a
// typing mistake costs a message, not a whole run.
#include <string>

namespace sfapp {

// Empty when a file can be written at `path`; otherwise why not. Leaves nothing behind.
std::string WhyCannotWrite(const std::string& path);

}  // namespace sfapp
