// The game's content: the pictures and sounds generated at build time and the checked-in data
// that the resource catalogue names by path.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The engine decodes pictures elsewhere; this test carries its own decoder so it needs only files.
#define STB_IMAGE_IMPLEMENTATION
#if __has_include(<stb_image.h>)
#include <stb_image.h>
#else
#include <stb/stb_image.h>
#endif

namespace {

namespace fs = std::filesystem;

// Both roots come from macros the build has to define: generated files are looked for under the
// build tree, checked-in ones under the source tree.
const fs::path kGenerated = fs::path(SF_TEST_BINARY_DIR) / "content";
const fs::path kCheckedIn = fs::path(SF_TEST_SOURCE_DIR) / "content";

// Four bytes a pixel, row after row from the top, with no padding between rows. An empty `rgba`
// stands for a picture that could not be loaded.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // At width 128, pixel (3, 2) starts at byte (2 * 128 + 3) * 4 = 1036. The coordinates are not
    // checked, so they must lie inside the picture.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Decodes a generated picture by resource path; an empty picture when missing or broken.
Picture LoadPicture(const std::string& resourcePath) {
    Picture p;
    int channels = 0;
    const std::string file = (kGenerated / (resourcePath + ".png")).string();
    // Asking for 4 channels makes the result RGBA whatever the file holds; `channels` only
    // receives the file's own count. The buffer belongs to stb and is released through its own
    // function, also when the pointer goes out of scope after the copy.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &p.width, &p.height, &channels, 4), stbi_image_free);
    if (data) p.rgba.assign(data.get(), data.get() + static_cast<size_t>(p.width) * p.height * 4);
    return p;
}

// Compares each byte with the same channel of the first pixel: byte 6 is a blue value and is held
// against byte 2. Alpha counts too, so a shape drawn in one colour on a transparent ground is not
// flat. An empty or one-pixel picture is flat.
bool IsFlat(const Picture& p) {
    for (size_t i = 4; i < p.rgba.size(); ++i)
        if (p.rgba[i] != p.rgba[i % 4]) return false;
    return true;
}

struct PictureCase {
    std::string path;
    int width, height;
};

// Paths are relative to the generated content and carry no extension, as LoadPicture appends
// ".png". Only pictures listed here have their size checked by the catalogue test, so a new one
// needs an entry.
std::vector<PictureCase> CataloguePictures() {
    std::vector<PictureCase> cases;
    for (int i = 1; i <= 12; ++i) cases.push_back({"HeadSprite/HeadSprites/HeadSprite" + std::to_string(i), 128, 128});
    cases.push_back({"HeadSprite/UnKnown/Unknown", 128, 128});
    for (const char* code : {"CN", "IN", "US", "ID", "PK", "NG", "BR", "BD", "RU", "MX", "ET", "JP", "PH", "EG",
                             "CD", "VN", "IR", "TR", "DE", "TH", "GB", "FR", "TZ", "ZA", "IT", "KE", "MM", "CO",
                             "KR", "UG", "SD", "ES", "DZ", "IQ", "AR", "AF", "PL", "CA", "MA", "UA"})
        cases.push_back({std::string("CountryCodeIcon/") + code, 96, 64});
    for (int i = 1; i <= 3; ++i) cases.push_back({"LeaderBoard/Rank/Rank" + std::to_string(i), 96, 96});
    cases.push_back({"LeaderBoard/LeaderBoardTitleImg/HeadShot", 400, 96});
    cases.push_back({"LeaderBoard/LeaderBoardTitleImg/Kill", 400, 96});
    cases.push_back({"UIInterface/Common/WindowFrame", 128, 128});
    cases.push_back({"UIInterface/Common/TipsBg", 256, 64});
    cases.push_back({"UIInterface/Common/Button", 200, 72});
    cases.push_back({"UIInterface/MenuPlaneThings/ShopSelected", 200, 80});
    cases.push_back({"UIInterface/MenuPlaneThings/ShopNormal", 200, 80});
    for (const char* b : {"BtnFire", "BtnReload", "BtnJump", "BtnCrouch", "BtnGrenade", "BtnZoom", "BtnWeapon"})
        cases.push_back({std::string("UIInterface/HUD/") + b, 128, 128});
    cases.push_back({"UIInterface/HUD/Crosshair", 64, 64});
    cases.push_back({"UIInterface/HUD/JoystickBase", 256, 256});
    cases.push_back({"UIInterface/HUD/JoystickKnob", 128, 128});
    cases.push_back({"UIInterface/HUD/HeadshotBanner", 384, 96});
    cases.push_back({"UIInterface/HUD/CoinIcon", 64, 64});
    cases.push_back({"UIInterface/HUD/HealthBar", 256, 32});
    cases.push_back({"UIInterface/HUD/ClockIcon", 64, 64});
    for (const char* fx : {"Blood", "Dust", "Spark", "Smoke", "Fire"}) cases.push_back({std::string("Game/Particle/Textures/") + fx, 64, 64});
    cases.push_back({"Game/Particle/Textures/MuzzleFlash", 128, 128});
    cases.push_back({"Game/Particle/Textures/Tracer", 32, 128});
    return cases;
}

// Kept out of the catalogue list because ground textures have a test of their own, with one size
// for all and demands on opacity and tiling.
const char* const kTextures[] = {"Sand", "Snow", "Concrete", "Asphalt", "Grass", "Metal", "Wood", "Brick", "Rust"};

TEST(Content, EveryCataloguePictureDecodesAtItsSizeAndIsDrawn) {
    for (const PictureCase& c : CataloguePictures()) {
        const Picture p = LoadPicture(c.path);
        // Checked first, since an empty picture would otherwise also be reported for its size and
        // as flat. This stops the test at the first missing file, while the checks after it let
        // the loop go on.
        ASSERT_FALSE(p.rgba.empty()) << c.path << " is missing or does not decode";
        EXPECT_EQ(p.width, c.width) << c.path;
        EXPECT_EQ(p.height, c.height) << c.path;
        EXPECT_FALSE(IsFlat(p)) << c.path << " is one flat colour";
    }
}

TEST(Content, AvatarsAreTwelveDifferentPictures) {
    std::vector<Picture> avatars;
    // Twelve pictures give 66 pairs, each compared once because `b` starts after `a`. Two that
    // failed to load would both be empty, hence equal, and fail here as well.
    for (int i = 1; i <= 12; ++i) avatars.push_back(LoadPicture("HeadSprite/HeadSprites/HeadSprite" + std::to_string(i)));
    for (size_t a = 0; a < avatars.size(); ++a)
        for (size_t b = a + 1; b < avatars.size(); ++b) EXPECT_NE(avatars[a].rgba, avatars[b].rgba) << a + 1 << " and " << b + 1;
}

// Mean colour difference between two columns (across) or two rows (down).
double LineDifference(const Picture& p, bool across, int a, int b) {
    // Two columns are compared over the height, two rows over the width. Alpha is left out, so the
    // result runs from 0 to 255: lines that differ by 4 in every colour channel give 4.
    const int length = across ? p.height : p.width;
    double sum = 0;
    for (int i = 0; i < length; ++i) {
        const uint8_t* pa = across ? p.At(a, i) : p.At(i, a);
        const uint8_t* pb = across ? p.At(b, i) : p.At(i, b);
        for (int ch = 0; ch < 3; ++ch) sum += std::abs(pa[ch] - pb[ch]);
    }
    return sum / (length * 3);
}

TEST(Content, GroundTexturesAreOpaqueAndTileWithoutASeam) {
    for (const char* name : kTextures) {
        const Picture p = LoadPicture(std::string("Game/Textures/") + name);
        ASSERT_EQ(p.width, 256) << name;
        ASSERT_EQ(p.height, 256) << name;
        EXPECT_FALSE(IsFlat(p)) << name;
        bool opaque = true;
        // Alpha is every fourth byte, beginning with byte 3.
        for (size_t i = 3; i < p.rgba.size(); i += 4) opaque = opaque && p.rgba[i] == 255;
        EXPECT_TRUE(opaque) << name;
        // Across the wrap the step between neighbours should be no larger than inside the tile.
        for (bool across : {true, false}) {
            const int size = across ? p.width : p.height;
            double inside = 0;
            for (int i = 0; i + 1 < size; ++i) inside += LineDifference(p, across, i, i + 1);
            // A side of 256 pixels has 255 neighbouring pairs; the step from the last line back to
            // the first is not among them and is measured on its own below.
            inside /= size - 1;
            // With a mean step of 4 inside the tile, the wrap may differ by up to 3 * 4 + 2 = 14.
            // The constant 2 leaves room for a nearly even texture, whose mean step is close to 0.
            EXPECT_LE(LineDifference(p, across, size - 1, 0), 3 * inside + 2) << name << (across ? " has a seam left to right" : " has a seam top to bottom");
        }
    }
}

// `valid` is set only after every check has passed; otherwise `problem` holds the reason for the
// failure message, and the other fields may be partly filled.
struct Wav {
    bool valid = false;
    std::string problem;
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

// Puts a little-endian number together from its last byte down: 0x22 0x56 becomes 0x5622, which is
// 22050. The cast keeps bytes from 0x80 up from being sign-extended. The caller makes sure the
// bytes exist, and at most four fit.
uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Reads a mono 16-bit PCM WAV, walking the chunks as a player would.
Wav LoadWav(const fs::path& file) {
    Wav w;
    std::ifstream in(file, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        w.problem = "no RIFF/WAVE header";
        return w;
    }
    // The size field leaves out the first 8 bytes of the file: a 44-byte header with 44100 bytes
    // of samples makes 44144 bytes, and the field must say 44136.
    if (Le(b, 4, 4) + 8 != b.size()) {
        w.problem = "RIFF size does not match the file";
        return w;
    }
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = Le(b, at + 4, 4);
        // A chunk that claims more bytes than the file has left ends the walk, and the checks
        // after the loop judge what was found up to there.
        if (at + 8 + size > b.size()) break;
        if (id == "fmt ") {
            // The length is tested first so that the fields read after it lie inside the chunk.
            // They are the format tag (1 for PCM), the channel count and the bits per sample.
            format = size >= 16 && Le(b, at + 8, 2) == 1 && Le(b, at + 10, 2) == 1 && Le(b, at + 22, 2) == 16;
            w.sampleRate = static_cast<int>(Le(b, at + 12, 4));
        } else if (id == "data") {
            // Two bytes make a sample. They are copied as they stand, which relies on the machine
            // being little-endian like the file.
            w.samples.resize(size / 2);
            std::memcpy(w.samples.data(), b.data() + at + 8, w.samples.size() * 2);
        }
        // Chunks start at even offsets, so an odd size is followed by one padding byte: a chunk of
        // 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // The first check that fails gives the reason, so a file without a format chunk is reported as
    // such and not for its sample rate of 0.
    if (!format) w.problem = "not mono 16-bit PCM";
    else if (w.sampleRate != 22050 && w.sampleRate != 44100) w.problem = "unexpected sample rate";
    else if (w.samples.empty()) w.problem = "no data";
    else w.valid = true;
    return w;
}

// The loudest sample regardless of sign, or 0 for no samples. Working in int lets -32768 count as
// 32768, which an int16_t could not hold.
int Peak(const Wav& w) {
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(Content, EveryClipIsAudiblePcm) {
    std::vector<std::string> clips = {"Music/Music_MainInterface", "Music/Music_InGame", "Music/Sound_Button", "Music/Sound_HeadShoot"};
    for (const char* s : {"Shot_Pistol", "Shot_Rifle", "Shot_SMG", "Shot_Shotgun", "Shot_Sniper", "Shot_Minigun", "Launcher",
                          "Explosion", "Reload", "Knife", "Empty", "ShellDrop", "BulletHitBody", "BulletHitGround",
                          "EnemyVoiceSuppressed", "EnemyVoiceDamaged", "EnemyVoiceDeath", "LevelStart", "LevelSuccess",
                          "LevelFailed", "Footstep"})
        clips.push_back(std::string("Sounds/") + s);
    uintmax_t total = 0;
    for (const std::string& clip : clips) {
        const fs::path file = kGenerated / (clip + ".wav");
        const Wav w = LoadWav(file);
        ASSERT_TRUE(w.valid) << clip << ": " << w.problem;
        // Full scale is 32768, so a clip has to reach about 9 percent of it at least once.
        EXPECT_GT(Peak(w), 3000) << clip << " is silent or nearly so";
        total += fs::file_size(file);
    }
    // The limit of 8 MiB holds for all clips together, not for each.
    EXPECT_LT(total, 8u * 1024 * 1024);
}

TEST(Content, MusicLoopsLastLongEnoughAndStayLoudThroughout) {
    for (const char* clip : {"Music/Music_MainInterface", "Music/Music_InGame"}) {
        const Wav w = LoadWav(kGenerated / (std::string(clip) + ".wav"));
        ASSERT_TRUE(w.valid) << clip;
        // The clip is mono, so samples over rate is its length: 441000 samples at 22050 Hz last 20
        // seconds. LoadWav accepts only two rates, neither of them 0, so the division is sound
        // once `valid` holds.
        const double seconds = static_cast<double>(w.samples.size()) / w.sampleRate;
        EXPECT_GE(seconds, 16.0) << clip;
        EXPECT_LE(seconds, 24.0) << clip;
        // A loop keeps playing to its last second: no stretch of it may fall silent.
        const size_t second = static_cast<size_t>(w.sampleRate);
        // Goes through the clip in whole seconds, each with a peak of its own, since one loud spot
        // would otherwise hide a silent stretch elsewhere.
        for (size_t start = 0; start + second <= w.samples.size(); start += second) {
            int peak = 0;
            for (size_t i = start; i < start + second; ++i) peak = std::max(peak, std::abs(static_cast<int>(w.samples[i])));
            EXPECT_GT(peak, 3000) << clip << " is quiet at " << start / second << " s";
        }
    }
}

nlohmann::json LoadJson(const fs::path& file) {
    std::ifstream in(file);
    // With exceptions switched off, a missing or malformed file gives a discarded value instead of
    // throwing, so callers test is_discarded() before they read from it.
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(Content, WeaponDescriptionsListTheRosterInOrderInEveryLanguage) {
    const nlohmann::json table = LoadJson(kCheckedIn / "WeaponDescription/WeaponDescription.json");
    ASSERT_FALSE(table.is_discarded());
    ASSERT_TRUE(table.contains("weapons"));
    const auto& weapons = table["weapons"];
    const char* const roster[] = {"Pistol", "Knife", "SMG", "Grenade", "Shotgun", "Rifle", "Sniper", "M79", "RPG", "Minigun"};
    // This must stop the test on a mismatch, because the loop below indexes `weapons` by roster
    // position.
    ASSERT_EQ(weapons.size(), std::size(roster));
    for (size_t i = 0; i < std::size(roster); ++i) {
        EXPECT_EQ(weapons[i].value("weaponName", ""), roster[i]) << "position " << i;
        for (const char* member : {"chinese_Des", "english_Des", "chinese_Des_Tra", "japanese_Des", "portuguese_Des"}) {
            // Presence and type are settled before the text is read: looking up a missing key in a
            // const object is not allowed, and get on another type would throw.
            ASSERT_TRUE(weapons[i].contains(member) && weapons[i][member].is_string()) << roster[i] << " " << member;
            EXPECT_FALSE(weapons[i][member].get<std::string>().empty()) << roster[i] << " " << member;
        }
    }
}

TEST(Content, SkyMaterialsHaveEveryFieldInRange) {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(kCheckedIn / "Game/Sky")) {
        if (entry.path().extension() != ".json") continue;
        // Counted so that a folder without sky files cannot pass by never entering the checks; at
        // least four are expected in the end.
        ++count;
        const std::string name = entry.path().filename().string();
        const nlohmann::json sky = LoadJson(entry.path());
        ASSERT_FALSE(sky.is_discarded()) << name;
        EXPECT_EQ(sky.value("kind", ""), "SkyMaterial") << name;
        for (const char* colour : {"zenith", "horizon", "ground", "sunColor", "fogColor", "ambient"}) {
            ASSERT_TRUE(sky.contains(colour) && sky[colour].is_array() && sky[colour].size() == 3) << name << " " << colour;
            for (const auto& v : sky[colour]) {
                EXPECT_GE(v.get<double>(), 0.0) << name << " " << colour;
                EXPECT_LE(v.get<double>(), 1.0) << name << " " << colour;
            }
        }
        ASSERT_TRUE(sky.contains("sunDirection") && sky["sunDirection"].size() == 3) << name;
        double length = 0;
        for (const auto& v : sky["sunDirection"]) length += v.get<double>() * v.get<double>();
        // The direction must be a unit vector within 0.01: (0.6, 0.8, 0) gives 0.36 + 0.64 = 1 and
        // passes.
        EXPECT_NEAR(std::sqrt(length), 1.0, 0.01) << name;
        EXPECT_GT(sky.value("sunSize", 0.0), 0.0) << name;
        // The fallback for a missing field is chosen to fail its check. A density of 0 is allowed,
        // so here it has to be negative, while for the sun size 0 is enough.
        EXPECT_GE(sky.value("fogDensity", -1.0), 0.0) << name;
    }
    EXPECT_GE(count, 4u);
}

}  // namespace
