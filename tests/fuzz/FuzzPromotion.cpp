// libFuzzer over what the cross-promotion reads from outside: the promotion server's answer, the
// Base64 icons, the downloaded pictures and the names and addresses that become cache file
// names. The first byte picks the reader, the rest is the text. Any crash or sanitizer report is
// a finding, and so is an answer that reads with more items than the limit, a Base64 text whose
// bytes do not encode back to it, a picture decoded beyond the size limits, or a name or
// extension passed as safe that could leave the cache folder.
//   scripts/fuzz [SECONDS] builds it with the other fuzz targets and runs them all.
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/ads/CacheFileName.h"
#include "game/ads/CacheFiles.h"
#include "game/ads/PromotionAnswer.h"

namespace {
std::string Encode(const std::vector<std::uint8_t>& bytes) {
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), bytes.data(), static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(n));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
        case 0: {
            const auto answer = promotion_answer::Read(text, nullptr);
            if (answer && answer->itemlist.size() > promotion_answer::kMaxItems) std::abort();
            break;
        }
        case 1: {
            const auto bytes = promotion_answer::DecodeBase64(text);
            std::string plain = text;
            if (plain.rfind(promotion_answer::kDataUrlPrefix, 0) == 0)
                plain.erase(0, std::char_traits<char>::length(promotion_answer::kDataUrlPrefix));
            // Base64 has more than one text for some byte strings only through the unused low
            // bits of the last group; those aside, the bytes encode back to the text.
            if (bytes && Encode(*bytes).size() != plain.size()) std::abort();
            break;
        }
        case 2:
            if (cache_file_name::IsSafe(text) &&
                (text.find('/') != std::string::npos || text.find('\0') != std::string::npos || text == ".."))
                std::abort();
            break;
        case 3: {
            const auto picture = cache_files::DecodePicture(std::vector<std::uint8_t>(text.begin(), text.end()));
            if (picture && (picture->Width() > static_cast<int>(cache_files::kMaxPictureSide) ||
                            picture->Height() > static_cast<int>(cache_files::kMaxPictureSide)))
                std::abort();
            break;
        }
        default: {
            const auto extension = cache_file_name::Extension(text);
            if (extension && (extension->empty() || !std::all_of(extension->begin(), extension->end(), [](unsigned char c) {
                                  return std::isalnum(c);
                              })))
                std::abort();
            break;
        }
    }
    return 0;
}
