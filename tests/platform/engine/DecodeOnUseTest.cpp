// Pictures and sounds whose decoded data is not held all the time: loaded for a run that neither
// draws nor plays (checked at load, their pixels and samples read only when something asks for
// them), and pictures whose pixels went to the graphics card.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"
#include "support/EncodedPicture.h"
#include "support/EngineFixture.h"

namespace {
using sf::Resources;

void WriteFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Three samples of a mono 8 kHz 16-bit file: 1, -2, 3.
std::vector<std::uint8_t> ShortWav() {
    const std::uint8_t header[] = {'R', 'I', 'F', 'F', 42, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                   1,   0,   1,   0,   0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0,
                                   'd', 'a', 't', 'a', 6, 0, 0, 0, 1, 0, 0xfe, 0xff, 3, 0};
    return {std::begin(header), std::end(header)};
}

class DecodeOnUse : public ::testing::Test {
protected:
    sftest::TempDir dir;
    std::vector<std::uint8_t> png = sftest::EncodedPicture(5, 3, sftest::PictureFormat::Png, 7);
    void SetUp() override {
        WriteFile(dir.file("Pictures/Pattern.png"), png);
        WriteFile(dir.file("Pictures/Broken.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
        WriteFile(dir.file("Sounds/Click.wav"), ShortWav());
        Resources::SetContentDirs({dir.path()});
        Resources::SetDecodeOnUse(true);
    }
    void TearDown() override {
        Resources::SetDecodeOnUse(false);
        Resources::SetContentDirs({});
    }
};

TEST_F(DecodeOnUse, APictureHasItsSidesAtOnceAndTheSamePixelsAtItsFirstUse) {
    const auto eager = sf::Texture::Decode(png);
    ASSERT_TRUE(eager);
    const auto texture = Resources::Load<sf::Texture>("Pictures/Pattern");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 5);
    EXPECT_EQ(texture->Height(), 3);
    EXPECT_EQ(texture->Pixels(), eager->Pixels());
    EXPECT_EQ(texture->GetPixel(4, 2).r, eager->GetPixel(4, 2).r);
    // A file that does not decode is refused at load, as when pixels are kept.
    EXPECT_FALSE(Resources::Load<sf::Texture>("Pictures/Broken"));
}

TEST_F(DecodeOnUse, AClipHasItsLengthAtOnceAndItsSamplesAtTheirFirstUse) {
    const auto clip = Resources::Load<sf::AudioClip>("Sounds/Click");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 3.0f / 8000.0f, 1e-7f);
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{1, -2, 3}));
}

// What was checked at load is what is used: a file replaced meanwhile by another picture or
// clip gives a blank picture of the sides and silence of the length that were loaded.
TEST_F(DecodeOnUse, AFileChangedAfterLoadingGivesBlankPixelsAndSilenceOfTheLoadedSize) {
    const auto texture = Resources::Load<sf::Texture>("Pictures/Pattern");
    const auto clip = Resources::Load<sf::AudioClip>("Sounds/Click");
    ASSERT_TRUE(texture && clip);
    WriteFile(dir.file("Pictures/Pattern.png"), sftest::EncodedPicture(2, 2, sftest::PictureFormat::Png));
    WriteFile(dir.file("Sounds/Click.wav"), {'R', 'I', 'F', 'F'});
    EXPECT_EQ(texture->Pixels(), std::vector<std::uint8_t>(5 * 3 * 4, 0));
    EXPECT_EQ(clip->Samples(), std::vector<std::int16_t>(3, 0));
}

// Who keeps the pixels once the card has them: a picture with a file behind it lets them go and
// reads them again on demand; one made in memory, or changed since it was read, keeps them.
class HandedToGpu : public ::testing::Test {
protected:
    sftest::TempDir dir;
    std::vector<std::uint8_t> png = sftest::EncodedPicture(6, 4, sftest::PictureFormat::Png, 3);
    void SetUp() override {
        WriteFile(dir.file("Pictures/Pattern.png"), png);
        Resources::SetContentDirs({dir.path()});
    }
    void TearDown() override { Resources::SetContentDirs({}); }
};

TEST_F(HandedToGpu, OnlyAPictureThatCanReadItsPixelsAgainLetsThemGo) {
    const std::vector<std::uint8_t> decoded = sf::Texture::Decode(png)->Pixels();
    struct Case {
        const char* what;
        std::shared_ptr<sf::Texture> picture;
        bool changeFirst;
        bool keepsPixels;
    };
    const Case cases[] = {
        {"read from a file", Resources::Load<sf::Texture>("Pictures/Pattern"), false, false},
        {"made in memory", sf::Texture::Decode(png), false, true},
        {"read from a file, then changed", sf::Texture::Decode(Resources::ReadFileBytes(dir.file("Pictures/Pattern.png"))), true, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.picture) << c.what;
        std::vector<std::uint8_t> expected = decoded;
        if (c.changeFirst) {
            c.picture->SetSourceFile(dir.file("Pictures/Pattern.png"));
            c.picture->MutablePixels()[0] = expected[0] = static_cast<std::uint8_t>(expected[0] ^ 0xff);
            c.picture->MarkChanged();
        }
        ASSERT_TRUE(c.picture->HoldsPixels()) << c.what;
        c.picture->HandOverToGpu();
        EXPECT_EQ(c.picture->HoldsPixels(), c.keepsPixels) << c.what;
        EXPECT_EQ(c.picture->Width(), 6) << c.what;
        EXPECT_EQ(c.picture->Height(), 4) << c.what;
        // A reader after the upload (a copy made for a sprite, a second window) sees the same
        // pixels, the change included.
        EXPECT_EQ(c.picture->GetPixel(0, 0).r, expected[0] / 255.0f) << c.what;
        EXPECT_EQ(c.picture->Pixels(), expected) << c.what;
    }
}

TEST_F(HandedToGpu, APictureLoadedForUseLaterIsReadOnlyByItsHeaderUntilThen) {
    const auto later = Resources::LoadPictureOnUse("Pictures/Pattern");
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->HoldsPixels());
    EXPECT_EQ(later->Width(), 6);
    EXPECT_EQ(later->Height(), 4);
    EXPECT_EQ(later->Name(), "Pattern");
    const std::size_t loaded = Resources::LoadedCount();
    EXPECT_EQ(later->Pixels(), sf::Texture::Decode(png)->Pixels());
    EXPECT_EQ(Resources::LoadedCount(), loaded) << "not counted: the renderer does not upload it ahead";
    EXPECT_TRUE(Resources::Cached<sf::Texture>().empty());
    later->HandOverToGpu();
    EXPECT_FALSE(later->HoldsPixels()) << "its file is behind it, as for a picture loaded at once";

    WriteFile(dir.file("Pictures/Text.txt"), {'h', 'i'});
    WriteFile(dir.file("Pictures/Broken.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
    for (const char* none : {"Pictures/Text", "Pictures/Broken", "Pictures/Missing"})
        EXPECT_FALSE(Resources::LoadPictureOnUse(none)) << none;
}

}  // namespace
