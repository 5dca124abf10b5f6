// Writes mono 16-bit PCM WAV files.
#pragma once

#include <filesystem>
#include <vector>

namespace contentgen {

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace contentgen
