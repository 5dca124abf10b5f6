// Leaderboard rows' avatar pictures, downloaded from a real server's content store: a PNG or
// JPEG reaches the player's cached row and the rows hear of it; a missing, oversized, false or
// unsafe one leaves the row as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OnlineFixture.h"
#include "game/ads/CacheFiles.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "platform/engine/Log.h"
#include "support/EncodedPicture.h"

namespace {
using Row = sf::backend::LeaderboardRow;
using Bytes = std::vector<std::uint8_t>;

Bytes Picture(int width, int height, bool jpeg) {
    return sftest::EncodedPicture(width, height, jpeg ? sftest::PictureFormat::Jpeg : sftest::PictureFormat::Png);
}
class LeaderboardAvatarTest : public sftest::OnlineTest {
protected:
    // The base SetUp must run first: it clears the event manager, so a listener added before it
    // would be lost. It also opens the archive that the leaderboard flag below is written to.
    void SetUp() override {
        OnlineTest::SetUp();
        // The server was started with this folder as its content store. Offer writes through an
        // ofstream, which does not create folders, so without this line no picture would reach the
        // store.
        std::filesystem::create_directories(dir.file("content"));
        ArchiveData::GetInstance().SetIsNeedDownLoadLeaderboard(1);
        Bus().AddEventListener(EventStringEnum::OnLeaderboardPlayerInfoChanged,
                               EventCallback<BackendPlayerInfoPtr>(this, &LeaderboardAvatarTest::Heard));
    }
    static EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }
    void Heard(BackendPlayerInfoPtr row) { heard.push_back(row); }

    // A file of the server's content store, and its address.
    std::string Offer(const std::string& key, const Bytes& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the address is handed out. Binary mode keeps the picture's bytes from
        // being translated as line ends.
        std::ofstream(dir.file("content/" + key), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return server.url() + "/v1/content/" + key;
    }
    // Positions count from 0 and the value falls as the position rises, so rows added in order are
    // also sorted: position 0 scores 100, position 8 scores 92.
    static Row WithAvatar(const std::string& id, int position, const std::string& url) {
        Row row{id, "Name " + id, position, 100 - position, {}};
        row.profile.avatarUrl = url;
        return row;
    }
    // Frames until the web answers for `count` players have been handled (a picture stored or a
    // refusal logged), or none came in time.
    bool HandledFor(const std::vector<std::string>& ids) {
        // A picture counts as stored when a heard row carries the id, and as refused when a log
        // line about an avatar picture ends with it. Ids used in one test must therefore not end
        // in one another: the line for "too-wide-png" would also answer for a player called "png".
        return FramesUntil([&] {
            for (const auto& id : ids) {
                const bool stored = std::any_of(heard.begin(), heard.end(), [&](auto& r) { return r->backendId == id; });
                const bool refused = std::any_of(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
                    return line.find("Avatar picture") != std::string::npos && line.ends_with(id);
                });
                if (!stored && !refused) return false;
            }
            return true;
        });
    }

    sf::log::Capture log;
    // Filled by Heard with the very pointers the event carried, so a test can compare them with
    // the cached rows by identity.
    std::vector<BackendPlayerInfoPtr> heard;
};

TEST_F(LeaderboardAvatarTest, APngOrJpegReachesThePlayersCachedRowAndTheRowsHearOfIt) {
    BackendManager& manager = StartRun();
    // Each player goes to a different board, so both caches are covered. Offer runs while the
    // argument is built, which puts the file in the store before the manager sees its address.
    manager.GetPlayerLeaderBoardResult({WithAvatar("png", 0, Offer("png.png", Picture(8, 6, false)))},
                                       BackendManager::globardHeadShotLeaderBoardName);
    manager.GetPlayerLeaderBoardResult({WithAvatar("jpeg", 0, Offer("jpeg.jpg", Picture(5, 7, true)))},
                                       BackendManager::globardKillLeaderBoardName);
    ASSERT_TRUE(HandledFor({"png", "jpeg"}));

    const BackendPlayerInfoPtr png = manager.globalHeadShotLeaderBoardInfos.Find("png");
    const BackendPlayerInfoPtr jpeg = manager.globalKillLeaderBoardInfos.Find("jpeg");
    // HandledFor is also satisfied by a refusal, so this is the check that both pictures were
    // really stored.
    ASSERT_TRUE(png->playerHeadSprite && jpeg->playerHeadSprite);
    // The four sides are all different numbers, so swapped dimensions or pictures given to the
    // wrong player would show.
    EXPECT_EQ(png->playerHeadSprite->Width(), 8);
    EXPECT_EQ(png->playerHeadSprite->Height(), 6);
    EXPECT_EQ(jpeg->playerHeadSprite->Width(), 5);
    EXPECT_EQ(jpeg->playerHeadSprite->Height(), 7);
    ASSERT_EQ(heard.size(), 2u);
    // The two downloads may finish in either order, so the row is looked for in both places.
    EXPECT_TRUE(heard[0] == png || heard[1] == png) << "the event carries the cached row itself";
}

TEST_F(LeaderboardAvatarTest, AMissingFalseOversizedOrUnsafePictureLeavesTheRowAlone) {
    const std::string localPng = dir.file("content/local.png");
    // The address is not needed here. The file has to exist so that the "local-file" and
    // "header-injection" cases cannot be refused merely because nothing is there.
    Offer("local.png", Picture(4, 4, false));
    Bytes falseJpeg = Picture(6, 6, true);
    // The front half stays as encoded, so the data still begins like a JPEG and only the rest of
    // it is ruined.
    std::fill(falseJpeg.begin() + falseJpeg.size() / 2, falseJpeg.end(), 0x00);
    // One byte over the limit. The first 33 bytes are those of a real PNG, its 8-byte signature
    // and 25-byte header chunk, which announce a harmless 2 by 2 picture; only the byte count is
    // out of bounds.
    Bytes huge(cache_files::kMaxPictureBytes + 1, 0);
    std::copy_n(Picture(2, 2, false).begin(), 33, huge.begin());
    // Each name serves as the player's id, so it is also what HandledFor looks for at the end of
    // the log line. The two side-limit pictures are one pixel over on one side and a single pixel
    // on the other.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing", server.url() + "/v1/content/nothing-here.png"},
        {"text", Offer("text.png", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'})},
        {"too-wide-png", Offer("wide.png", Picture(cache_files::kMaxPictureSide + 1, 1, false))},
        {"too-tall-jpeg", Offer("tall.jpg", Picture(1, cache_files::kMaxPictureSide + 1, true))},
        {"too-many-bytes", Offer("huge.png", huge)},
        {"broken-jpeg", Offer("broken.jpg", falseJpeg)},
        {"local-file", "file://" + localPng},
        {"header-injection", server.url() + "/v1/content/local.png\r\nX-Extra: 1"},
        {"no-scheme", "ftp://127.0.0.1/local.png"},
    };
    BackendManager& manager = StartRun();
    std::vector<Row> rows;
    std::vector<std::string> ids;
    for (const auto& [id, url] : cases) {
        rows.push_back(WithAvatar(id, static_cast<int>(rows.size()), url));
        ids.push_back(id);
    }
    manager.GetPlayerLeaderBoardResult(rows, BackendManager::globardHeadShotLeaderBoardName);
    ASSERT_TRUE(HandledFor(ids)) << ::testing::PrintToString(log.Lines());

    for (const auto& id : ids) {
        // A refused picture must not cost the player the row: it is still cached, only without a
        // picture.
        const BackendPlayerInfoPtr row = manager.globalHeadShotLeaderBoardInfos.Find(id);
        ASSERT_TRUE(row) << id;
        EXPECT_FALSE(row->playerHeadSprite) << id;
    }
    EXPECT_TRUE(heard.empty());
}

// The picture of a player who has left the cache (the board was refreshed meanwhile) is dropped.
TEST_F(LeaderboardAvatarTest, APictureForAPlayerNoLongerCachedIsDropped) {
    BackendManager& manager = StartRun();
    const std::string url = Offer("gone.png", Picture(3, 3, false));
    manager.GetPlayerLeaderBoardResult({WithAvatar("gone", 0, url)}, BackendManager::globardHeadShotLeaderBoardName);
    // Held here because the cache is about to forget the row; the late picture can then be shown
    // not to have reached it. No frame is stepped between the request and the clearing.
    const BackendPlayerInfoPtr before = manager.globalHeadShotLeaderBoardInfos.Find("gone");
    manager.ClearLeaderBoardInfo(LeaderBoardType::HeadShot);
    manager.GetPlayerLeaderBoardResult({WithAvatar("other", 0, "")}, BackendManager::globardHeadShotLeaderBoardName);
    // The picture itself is valid, so what settles the wait is the logged refusal, and the log
    // check below pins down its reason.
    ASSERT_TRUE(HandledFor({"gone"}));

    EXPECT_FALSE(before->playerHeadSprite);
    EXPECT_TRUE(log.Contains(BackendManager::kAvatarRowGoneLog));
    EXPECT_TRUE(heard.empty());
}

}  // namespace
