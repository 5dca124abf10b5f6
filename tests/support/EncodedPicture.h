#pragma once
// Picture files made in memory, for tests and benchmarks that download or decode them.
#include <cstdint>
#include <vector>

namespace sftest {

enum class PictureFormat { Png, Jpeg };

// A `width` x `height` picture of a pattern that `seed` varies, encoded as the format says.
std::vector<std::uint8_t> EncodedPicture(int width, int height, PictureFormat format, int seed = 0);

}  // namespace sftest
