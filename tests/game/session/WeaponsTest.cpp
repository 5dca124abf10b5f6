/*
 * Checks how weapon ownership travels between the stored string, the manager's weapon list, the
 * cloud record and a player's inventory. A test puts its text into the preferences before building
 * the manager, because the manager takes it up as it starts; after one frame the list and the
 * string written back can be compared. The level-start tests go one step further and let a handler
 * on a new player hand out weapons from that list, so they need a started manager first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/ArchiveData.h"
#include "game/online/CloudRecord.h"
#include "game/online/GamePlayData.h"
#include "game/session/GameWeaponHandler.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/store/Prefs.h"
#include "platform/fps/Inventory.h"
#include "game/session/LevelFixture.h"

namespace {

class WeaponsTest : public leveltest::LevelTest {
protected:
    // Six weapons in roster order; the first is configured owned, the second not.
    WeaponManager* MakeManager(bool clear = false) {
        // The holder stays inactive while the component gets its flag and its list, so whatever
        // runs on activation finds all six weapons in place.
        sf::GameObject* holder = sf::CreateObject("WeaponManager");
        holder->SetActive(false);
        auto* manager = holder->AddComponent<WeaponManager>();
        manager->isClearWeapon = clear;
        const std::vector<std::string> names = {"Pistol", "Knife", "SMG", "Grenade", "Shotgun", "Rifle"};
        for (size_t i = 0; i < names.size(); ++i) {
            WeaponItem wi;
            wi.id = static_cast<int>(i);
            wi.type = names[i];
            // The starters are positions 0 and 1. Position 4, the Shotgun, is configured owned
            // without being a starter, which lets the tests see that configuration alone does not
            // make it owned.
            wi.owned = i == 0 || i == 4;
            wi.isGrenade = names[i] == "Grenade";
            wi.bulletType = wi.isGrenade ? "Grenade" : names[i] + "Bullet";
            manager->weapons.push_back(wi);
        }
        holder->SetActive(true);
        return manager;
    }

    static std::string Owned(const WeaponManager& manager) { return manager.WeaponString(); }

    // A player whose level start hands out weapons from the manager's list.
    sf::fps::Inventory* StartLevelWithPlayer() {
        // Each call makes a new player with an empty inventory, so two calls in one test stand for
        // two level starts under the same manager.
        sf::GameObject* p = sf::CreateObject("Player");
        auto* inventory = p->AddComponent<sf::fps::Inventory>();
        p->AddComponent<GameWeaponHandler>()->GiveWeapon();
        return inventory;
    }
};

struct OwnershipCase {
    const char* stored;
    const char* owned;
};

// What is read is stored again as read, and is what the cloud record carries: a record with
// the stored text itself would be refused by the merge at the next login.
TEST_F(WeaponsTest, TheOwnershipStringIsReadLenientlyAndKeptAsRead) {
    // Traced for "1x0a0b": '1', 'x', 'a' and 'b' own positions 0, 1, 3 and 5, while the '0's at 2
    // and 4 do not, giving "110101". In the first case the Shotgun ends up not owned although it
    // is configured owned.
    const OwnershipCase cases[] = {
        {"11", "110000"},        // shorter than the list: the rest is not owned
        {"1x0a0b", "110101"},    // anything but '0' owns
        {"000100", "110100"},    // the starters are owned whatever the string says
        {"0011111111", "111111"} // characters beyond the list are ignored
    };
    for (const OwnershipCase& c : cases) {
        // The last level's manager stores its string as it goes, so the engine goes first.
        sf::Engine::Reset();
        sf::Prefs::SetString(WeaponManager::kWeaponKey, c.stored);
        WeaponManager* manager = MakeManager();
        Frames(1);
        EXPECT_EQ(Owned(*manager), c.owned) << c.stored;
        EXPECT_EQ(sf::Prefs::GetString(WeaponManager::kWeaponKey), c.owned) << c.stored;
        const auto record = CloudRecord::Parse(GamePlayData::BuildRecord(1), nullptr);
        ASSERT_TRUE(record) << c.stored;
        EXPECT_EQ(record->weapon, c.owned) << c.stored;
    }
}

// Without a manager (before the menu scene) the record carries the stored string as it reads.
TEST_F(WeaponsTest, ARecordBuiltWithoutAManagerCarriesAReadableOwnershipString) {
    // With no list there is no length to fill up to: "0" stays one character long and turns into
    // "1" because position 0 is a starter, and an empty string stays empty instead of gaining
    // starters.
    const OwnershipCase cases[] = {{"1x0a0b", "110101"}, {"0", "1"}, {"", ""}};
    for (const OwnershipCase& c : cases) {
        sf::Prefs::SetString(WeaponManager::kWeaponKey, c.stored);
        const auto record = CloudRecord::Parse(GamePlayData::BuildRecord(1), nullptr);
        ASSERT_TRUE(record) << c.stored;
        EXPECT_EQ(record->weapon, c.owned) << c.stored;
    }
    // Text longer than the limit is cut to exactly kMaxOwnershipChars, and the record built from
    // it still parses.
    sf::Prefs::SetString(WeaponManager::kWeaponKey, std::string(5000, '1'));
    const auto longest = CloudRecord::Parse(GamePlayData::BuildRecord(1), nullptr);
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->weapon.size(), WeaponManager::kMaxOwnershipChars);
}

TEST_F(WeaponsTest, AnEmptyStringKeepsTheStartersAsConfiguredAndIsWrittenBack) {
    WeaponManager* manager = MakeManager();
    Frames(1);
    // With nothing stored, the Knife keeps its configured "not owned", although a stored "000100"
    // would have made it owned as a starter. The Shotgun's configured ownership is dropped.
    EXPECT_EQ(Owned(*manager), "100000");
    EXPECT_EQ(sf::Prefs::GetString(WeaponManager::kWeaponKey), "100000");
}

TEST_F(WeaponsTest, ClearingLeavesOnlyTheStartersAndTheFirstManagerStaysTheInstance) {
    sf::Prefs::SetString(WeaponManager::kWeaponKey, "111111");
    WeaponManager* manager = MakeManager(true);
    Frames(1);
    // Clearing overrides both sources: the stored ones at positions 2 to 5 are gone, and the Knife
    // is owned although its configuration says otherwise.
    EXPECT_EQ(Owned(*manager), "110000");
    // Held through a Ref because the second manager is expected to be destroyed within the frame;
    // the Ref then reads as false, where a plain pointer would dangle.
    const sf::Ref<WeaponManager> second = MakeManager();
    Frames(1);
    EXPECT_EQ(WeaponManager::Instance.Get(), manager);
    EXPECT_FALSE(static_cast<bool>(second));
    manager->weapons[5].owned = true;
    // Saving writes the list as it stands now, so the flag set on position 5 shows up as the last
    // character.
    manager->Save2File(false);
    EXPECT_EQ(sf::Prefs::GetString(WeaponManager::kWeaponKey), "110001");
}

TEST_F(WeaponsTest, LevelStartGivesOwnedWeaponsAndTheLastUsedOneFirst) {
    // Owns Pistol, Knife and Shotgun. The Shotgun comes last of the three in list order, so seeing
    // it first below can be put down to the last-used key.
    sf::Prefs::SetString(WeaponManager::kWeaponKey, "110010");
    sf::Prefs::SetString(GameWeaponHandler::kLastUsedWeaponKey, "Shotgun");
    MakeManager();
    Frames(1);
    std::vector<std::string> order;
    sf::GameObject* p = sf::CreateObject("Player");
    auto* inventory = p->AddComponent<sf::fps::Inventory>();
    // The listener has to be in place before GiveWeapon, which is why this test builds its player
    // by hand.
    inventory->onItemChanged.Add([&](const std::string& item, int) { order.push_back(item); });
    p->AddComponent<GameWeaponHandler>()->GiveWeapon();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "Shotgun");
    EXPECT_EQ(inventory->GetItemCount("Pistol"), 1);
    EXPECT_EQ(inventory->GetItemCount("Knife"), 1);
    EXPECT_EQ(inventory->GetItemCount("Shotgun"), 1);
    // An unowned weapon is still known to the inventory with a count of zero, which is different
    // from having no entry.
    EXPECT_TRUE(inventory->KnowsItem("SMG"));
    EXPECT_EQ(inventory->GetItemCount("SMG"), 0);
    EXPECT_EQ(inventory->GetItemCount("Rifle"), 0);
}

TEST_F(WeaponsTest, NoGrenadesGiveTheGrenadeEntryWithAmountZero) {
    MakeManager();
    Frames(1);
    ArchiveData::GetInstance().SetGrenadeNum(0);
    sf::fps::Inventory* empty = StartLevelWithPlayer();
    EXPECT_TRUE(empty->KnowsItem("Grenade"));
    EXPECT_EQ(empty->GetItemCount("Grenade"), 0);
    EXPECT_EQ(empty->GetUnitCount("Grenade"), 0);
    ArchiveData::GetInstance().SetGrenadeNum(3);
    sf::fps::Inventory* stocked = StartLevelWithPlayer();
    // The item count says the grenade entry is held, the unit count how many grenades it has.
    // Three grenades suffice here although the ownership string has '0' at the grenade's position.
    EXPECT_EQ(stocked->GetItemCount("Grenade"), 1);
    EXPECT_EQ(stocked->GetUnitCount("Grenade"), 3);
}

TEST_F(WeaponsTest, ATrialWeaponLastsOneLevel) {
    MakeManager();
    Frames(1);
    ArchiveData::GetInstance().SetPlayerTryWeaponName("Rifle");
    sf::fps::Inventory* first = StartLevelWithPlayer();
    EXPECT_EQ(first->GetItemCount("Rifle"), 1);
    EXPECT_EQ(WeaponManager::Instance->TryWeaponName(), "Rifle");
    // Handing out the trial moves its name from the archive to the manager. The next level start
    // therefore finds no trial in the archive, and the Rifle's owned flag stays false throughout.
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerTryWeaponName(), ArchiveData::kNoTryWeapon);
    sf::fps::Inventory* next = StartLevelWithPlayer();
    EXPECT_EQ(next->GetItemCount("Rifle"), 0);
    EXPECT_FALSE(WeaponManager::Instance->weapons[5].owned);
}

}  // namespace
