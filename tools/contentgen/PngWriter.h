// Writes a canvas as an 8-bit RGBA PNG.
#pragma once

#include <filesystem>

#include "Canvas.h"

namespace contentgen {

void WritePng(const std::filesystem::path& file, const Canvas& canvas);

}  // namespace contentgen
