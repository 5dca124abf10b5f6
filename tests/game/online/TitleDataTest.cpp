// The title data that steers the cross-promotion: what the manager keeps from a good answer,
// and values that are malformed, huge, of the wrong type or out of range, which it drops.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/online/BackendManager.h"
#include "game/online/TitleDataReader.h"
#include "platform/engine/Log.h"
#include "platform/adbridge/BridgeNames.h"
#include "support/EngineFixture.h"

namespace {
using nlohmann::json;

// Builds title-data texts and hands them to BackendManager::GetTitleDataResult as keys and values,
// with no server. Entry and Highly make a good message whose parts can be swapped for JSON of
// another type, so a case can spoil one part and keep the rest good. One test follows a good
// message into the manager's fields and out as an event; the other gives each bad text to
// TitleDataReader and then to a fresh manager, which must stay at its defaults.
json Entry(json weight = 5) {
    return {{"GameName", "Harbor Blitz"}, {"GameTextureName", "HarborBlitz"}, {"GamePackageId", "com.sevenfront.hb"},
            {"DisplayWeight", std::move(weight)}};
}
json Highly(json interval = 3, json start = 1, json content = json::array({Entry()})) {
    return {{"ShowInterval", std::move(interval)}, {"IsStartRecommented", std::move(start)}, {"AdContent", std::move(content)}};
}

class TitleDataTest : public sftest::EngineTest {
protected:
    void TearDown() override {
        // The dispatcher outlives the test, and the listener holds a reference to a local of the
        // test body; left in place, it would write to a dead variable at the next event.
        EventDispatcher::GetInstance().GetEventManagerInstance().Clear();
        EngineTest::TearDown();
    }
};

TEST_F(TitleDataTest, AGoodAnswerSetsTheIntervalAndHandsBothListsOn) {
    BackendManager& manager = BackendManager::Ensure();
    int heard = 0;
    // Added before the answer is handed over: no frame is stepped afterwards, so the event has to
    // come from within GetTitleDataResult.
    EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
        EventStringEnum::OnHighlyRecommentedDataDownload, EventCallback<>(this, "heard", [&] { ++heard; }));
    // Numbers as texts and entries as texts holding objects, as older operator tools wrote them.
    const json highly = Highly("4", "0", json::array({Entry("7").dump(), Entry(2)}));
    const json common = {{"AdContent", json::array({Entry()})}};
    // The third value is unreadable on purpose; it must not keep the two lists from being taken.
    manager.GetTitleDataResult({{"HighlyPromotionMessages", highly.dump()},
                                {"CommonPromotionMessages", common.dump()},
                                {sf::adbridge::kInterstitialPercentageTitleKey, "not even a number"}});
    EXPECT_EQ(manager.showInterval, 4);
    EXPECT_TRUE(manager.isHighlyRecommentedDataAlreadyDownload);
    ASSERT_TRUE(manager.highlyPromotionMessages);
    EXPECT_FALSE(manager.highlyPromotionMessages->isStartRecommented);
    ASSERT_EQ(manager.highlyPromotionMessages->adContent.size(), 2u);
    // Unpacked twice: the entry is a text holding an object, and the weight in that object is the
    // text "7".
    EXPECT_EQ(manager.highlyPromotionMessages->adContent[0].displayWeight, 7);
    // The common list is kept as the text received, not as a parsed message.
    EXPECT_EQ(manager.commonPromotionText, common.dump());
    // Once for the list's arrival, and again by the promotion lists for each icon that is in or given up.
    EXPECT_GE(heard, 1);
}

TEST_F(TitleDataTest, AValueThatDoesNotReadIsLoggedAndDropped) {
    // One bad part spoils the whole message, even when the fault is in a single entry. 99999999999
    // does not fit in 32 bits, and "[1]" is a text that parses, but to a list where an entry must
    // be an object.
    const struct {
        const char* what;
        std::string value;
    } cases[] = {
        {"not JSON", "{\"ShowInterval\":"},
        {"an array", "[1,2]"},
        {"interval of the wrong type", Highly(json::object()).dump()},
        {"interval with a fraction", Highly(2.5).dump()},
        {"negative interval", Highly(-1).dump()},
        {"interval out of range", Highly(99999999999LL).dump()},
        {"no AdContent", json{{"ShowInterval", 1}, {"IsStartRecommented", 1}}.dump()},
        {"AdContent not a list", Highly(3, 1, "x").dump()},
        {"an entry without a name", Highly(3, 1, json::array({json{{"GameTextureName", "a"}, {"GamePackageId", "b"}, {"DisplayWeight", 1}}})).dump()},
        {"a name that is a number", Highly(3, 1, json::array({[] { json e = Entry(); e["GameName"] = 5; return e; }()})).dump()},
        {"a weight out of range", Highly(3, 1, json::array({Entry(-3)})).dump()},
        {"an entry text that is not an object", Highly(3, 1, json::array({"[1]"})).dump()},
        {"too many entries", Highly(3, 1, json(std::vector<json>(101, Entry()))).dump()},
        {"huge", Highly(3, 1, json::array({[] { json e = Entry(); e["GameName"] = std::string(70000, 'a'); return e; }()})).dump()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(TitleDataReader::ReadPromotionMessages(c.value, true, nullptr));
        // A new manager for each case, so nothing kept from an earlier one can hide or cause a
        // failure.
        sf::Engine::Reset();
        BackendManager& manager = BackendManager::Ensure();
        sf::log::Capture log;
        manager.GetTitleDataResult({{"HighlyPromotionMessages", c.value}});
        // 1 is the value before any message is taken. The cases with a bad entry carry a good
        // interval of 3, so a message taken in part would show here as 3.
        EXPECT_EQ(manager.showInterval, 1);
        EXPECT_FALSE(manager.isHighlyRecommentedDataAlreadyDownload);
        EXPECT_TRUE(log.Contains("Title data HighlyPromotionMessages is dropped"));
    }
}

}  // namespace
