// Sound clips read from WAV files.
#include <cstdint>
#include <vector>

#include "platform/engine/Asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clip = sf::AudioClip::DecodeWav(std::vector<std::uint8_t>(data, data + size));
    // A rejected file gives a null clip. Samples may also be empty, and back() on an empty vector
    // is undefined.
    if (clip && !clip->Samples().empty()) (void)(clip->Samples().back() + clip->Length());
    return 0;
}
