/*
 * Decodes pictures and WAV sound, and can put off holding their data until something reads it. A
 * deferred texture or clip starts with its dimensions or sample count and a file name; the first
 * read of its pixels or samples goes through DecodeDeferred, which loads the file again and falls
 * back to blank data of the same size. HandOverToGpu returns a file's texture to that pending
 * state.
 */
#include "platform/engine/Asset.h"

#include <nlohmann/json.hpp>

#include <cstring>

#include "platform/engine/Fields.h"
#include "platform/engine/JpegCheck.h"
#include "platform/engine/Resources.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace sf {

void Asset::SetIdentity(std::string path) {
    path_ = std::move(path);
    const size_t slash = path_.find_last_of('/');
    // Only the folder is cut: "Sprites/HeadSprite7" gives "HeadSprite7", while an extension would
    // stay in the name.
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0);
    const std::vector<std::uint8_t>& pixels = Pixels();
    // Four bytes a pixel, row by row: in a picture 4 wide, x 1 and y 2 give (2 * 4 + 1) * 4 = 36.
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    return Color(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]) / 255.0f;
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || !JpegTablesAreSound(bytes)) return nullptr;
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file has, which the copy below counts
    // on; n only reports the file's own number.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return nullptr;
    std::vector<std::uint8_t> pixels(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::string file) {
    auto texture = std::make_shared<Texture>(width, height, std::vector<std::uint8_t>{});
    texture->file_ = std::move(file);
    texture->pixelsPending_ = true;
    return texture;
}

void Texture::HandOverToGpu() {
    onGpu_ = true;
    if (file_.empty() || pixelsPending_) return;
    std::vector<std::uint8_t>().swap(pixels_);  // the memory itself, not just the size
    pixelsPending_ = true;
}

void Texture::DecodeDeferred() const {
    if (!pixelsPending_) return;
    // Cleared before the read, so a file that fails to decode is not tried again at each use.
    pixelsPending_ = false;
    auto decoded = Decode(Resources::ReadFileBytes(file_));
    // The file was sound when it was loaded; one changed since reads as a blank picture of its sides.
    if (decoded && decoded->width_ == width_ && decoded->height_ == height_)
        pixels_ = std::move(decoded->pixels_);
    else
        pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

bool Texture::ReadSize(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
    int channels = 0;
    return !bytes.empty() &&
           stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) == 1;
}

namespace {
// Little-endian: bytes 44 AC 00 00 give 0xAC44, which is 44100. The top byte is widened first, as
// shifting it into an int's sign bit could overflow.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

std::shared_ptr<AudioClip> AudioClip::DecodeWav(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    int channels = 0, rate = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = U32(b.data() + pos + 4);
        const size_t body = pos + 8;
        // A chunk that claims more bytes than remain ends the walk, and the file is refused.
        if (body + size > b.size()) break;
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && size >= 16) {
            if (U16(b.data() + body) != 1) return nullptr;  // PCM only
            channels = U16(b.data() + body + 2);
            rate = static_cast<int>(U32(b.data() + body + 4));
            bits = U16(b.data() + body + 14);
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            // Also refuses a data chunk that comes before the format, since the three values are
            // still 0.
            if (bits != 16 || channels < 1 || rate < 1) return nullptr;
            std::vector<std::int16_t> samples(size / 2);
            std::memcpy(samples.data(), b.data() + body, samples.size() * 2);
            return std::make_shared<AudioClip>(rate, channels, std::move(samples));
        }
        // Chunks are padded to even length: a body at 20 of size 5 is followed by a chunk at 26.
        pos = body + size + (size & 1);
    }
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(const AudioClip& parsed, std::string file) {
    auto clip = std::make_shared<AudioClip>(parsed.sampleRate_, parsed.channels_, std::vector<std::int16_t>{});
    // Set by hand because the constructor counted an empty vector; Length() and the later check
    // need the real count.
    clip->sampleCount_ = parsed.sampleCount_;
    clip->deferredFile_ = std::move(file);
    return clip;
}

void AudioClip::DecodeDeferred() const {
    if (deferredFile_.empty()) return;
    const std::string file = std::move(deferredFile_);
    // A moved-from string may still hold text, and an empty name is what marks the clip as
    // decoded.
    deferredFile_.clear();
    auto decoded = DecodeWav(Resources::ReadFileBytes(file));
    if (decoded && decoded->sampleCount_ == sampleCount_)
        samples_ = std::move(decoded->samples_);
    else
        samples_.assign(sampleCount_, 0);  // changed since it was loaded: silence of its length
}

// The json must not be null: Json() and the root getters dereference this pointer.
Prefab::Prefab(std::string text, std::shared_ptr<const nlohmann::json> json)
    : TextAsset(std::move(text)), json_(std::move(json)) {}

// A root transform that is not three numbers (a hand-edited or downloaded file) leaves the default.
Quaternion Prefab::RootRotation() const {
    Quaternion rotation = Identity();
    Fields(*json_).Get("rotation", rotation);
    return rotation;
}

Vector3 Prefab::RootPosition() const { return Fields(*json_).Vec3("position"); }

}  // namespace sf
