/*
 * Checks how objects are built from JSON templates and how bad data in them is handled. The
 * fixture writes small files to a temporary folder and makes it the content folder; Resources
 * loads them as prefabs, and Instantiate turns them into objects whose components read their own
 * fields. The damaged inputs must fall back to defaults or limits, leaving the sound values beside
 * them intact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"

using namespace sf;

namespace {
// Reads its fields and checks at Awake that its child already exists.
struct Soldier : Component {
    // The default differs from the 30 in the Base template, so a test can tell whether the field
    // was read.
    float health = 10;
    std::string weapon = "none";
    bool sawGunAtAwake = false;
    // Get leaves the variable alone when the field is absent or of the wrong type, so the initial
    // values above act as the defaults.
    void Load(const Fields& f) override {
        f.Get("health", health);
        f.Get("weapon", weapon);
    }
    void Awake() override { sawGunAtAwake = transform()->Find("Body/Gun") != nullptr; }
};

class Templates : public sftest::EngineTest {
protected:
    sftest::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        ComponentRegistry::Instance().Register<Soldier>("Soldier");
        Write("Game/Enemy/Base.json", R"({"name":"Base","tag":"Enemy","layer":25,
            "components":[{"type":"Soldier","health":30}],
            "children":[{"name":"Body","children":[{"name":"Gun","position":[0,1.4,0.3]}]}]})");
        // Builds on Base and replaces its name and rotation. Tag, layer and children come from
        // Base, and the empty component list does not remove the Soldier.
        Write("Game/Enemy/Rifleman.json", R"({"prefab":"Game/Enemy/Base","name":"Rifleman","rotation":[0,90,0],
            "components":[]})");
        Write("HeadSprite/HeadSprites/HeadSprite10.txt", "x");
        Write("HeadSprite/HeadSprites/HeadSprite2.txt", "x");
        Resources::SetContentDirs({dir.path()});
    }
    void TearDown() override {
        Resources::SetContentDirs({});
        EngineTest::TearDown();
    }
    // Creates the folders on the way. The stream is a temporary that closes at the end of its
    // statement, so the file is complete before anything loads it.
    void Write(const std::string& rel, const std::string& text) {
        const auto p = std::filesystem::path(dir.path()) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
};
}  // namespace

TEST_F(Templates, InstantiateBuildsTheTreeWithFieldsBeforeAwake) {
    auto prefab = Resources::Load<Prefab>("Game/Enemy/Rifleman");
    ASSERT_TRUE(prefab);
    GameObject* o = Instantiate(*prefab, Vector3(5, 0, 2), prefab->RootRotation());
    EXPECT_EQ(o->Name(), "Rifleman");
    EXPECT_EQ(o->Tag(), "Enemy");
    EXPECT_EQ(o->Layer(), 25);
    auto* s = o->GetComponent<Soldier>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->health, 30);
    EXPECT_EQ(s->weapon, "none");
    EXPECT_TRUE(s->sawGunAtAwake);
    // The template's own rotation (90 degrees of yaw) turns the gun's offset.
    const Vector3 gun = o->transform().Find("Body/Gun")->Position();
    // Yaw turns the gun's offset (0, 1.4, 0.3) into (0.3, 1.4, 0); adding the position (5, 0, 2)
    // gives (5.3, 1.4, 2).
    EXPECT_NEAR(gun.x, 5.3f, 1e-4);
    EXPECT_NEAR(gun.y, 1.4f, 1e-4);
    EXPECT_NEAR(gun.z, 2.0f, 1e-4);
}

TEST_F(Templates, LoadAllSortsByNameAndPathsCannotLeaveTheContent) {
    auto all = Resources::LoadAll("HeadSprite/HeadSprites");
    ASSERT_EQ(all.size(), 2u);
    // Names are compared as text and not by number: 1 sorts before 2, so HeadSprite10 comes first.
    // Code that indexes the result must expect this order.
    EXPECT_EQ(all[0]->Name(), "HeadSprite10");
    EXPECT_EQ(all[1]->Name(), "HeadSprite2");
    // A path that climbs out of the folder or starts at the root gives null, the same answer as
    // for a missing file.
    EXPECT_EQ(Resources::Load("../etc/passwd"), nullptr);
    EXPECT_EQ(Resources::Load("/etc/passwd"), nullptr);
    EXPECT_EQ(Resources::Load("Game/Enemy/Missing"), nullptr);
}

TEST_F(Templates, UnknownComponentTypeIsLoggedAndSkipped) {
    // The unknown type stands first, so finding the Soldier shows that building carries on after
    // it.
    Write("Broken.json", R"({"name":"b","components":[{"type":"NoSuchThing"},{"type":"Soldier"}]})");
    sf::log::Capture capture;
    GameObject* o = Instantiate(*Resources::Load<Prefab>("Broken"));
    EXPECT_TRUE(capture.Contains("NoSuchThing"));
    EXPECT_NE(o->GetComponent<Soldier>(), nullptr);
}

// A root transform that is not three numbers, as a damaged or downloaded file may hold, reads
// as the default instead of ending the game.
TEST_F(Templates, ARootTransformThatIsNotNumbersReadsAsTheDefault) {
    // Covers wrong element types, too few elements, an object or null in place of the array, and a
    // document that is not an object at all.
    const char* roots[] = {R"({"rotation":["a",0,0],"position":[1,"b",3]})", R"({"rotation":[0,90],"position":{}})",
                           R"({"rotation":null,"position":[null,null,null]})", R"([1,2,3])"};
    for (const char* text : roots) {
        const Prefab prefab(text, std::make_shared<nlohmann::json>(nlohmann::json::parse(text)));
        EXPECT_EQ(prefab.RootPosition(), vec::Zero) << text;
        EXPECT_EQ(prefab.RootRotation(), Identity()) << text;
    }
    // The counterpart with valid numbers, without which a reader that returned defaults for
    // everything would pass.
    Write("Game/Turned.json", R"({"rotation":[0,90,0],"position":[1,2,3]})");
    const auto turned = Resources::Load<Prefab>("Game/Turned");
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->RootPosition(), Vector3(1, 2, 3));
    EXPECT_NE(turned->RootRotation(), Identity());
}

TEST_F(Templates, NodeValuesOfTheWrongShapeOrBeyondRangeReadSafely) {
    const auto node = nlohmann::json::parse(R"({"name":"Odd","layer":1e300,"position":["a",1,2],"rotation":[1,"b",2],
        "children":[{"name":"Child","position":[1,2,3],"scale":[true,1,1]}]})");
    GameObject* o = InstantiateNode(node);
    ASSERT_TRUE(o);
    // One bad element rejects the whole vector: the result is zero, not (0, 1, 2) with the good
    // parts kept.
    EXPECT_EQ(o->transform().LocalPosition(), vec::Zero);
    EXPECT_EQ(o->transform().LocalRotation(), Identity());
    EXPECT_EQ(o->Layer(), std::numeric_limits<int>::max());
    Transform* child = o->transform().Find("Child");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->LocalPosition(), Vector3(1, 2, 3));
    // A rejected scale reads as one, not zero, and the valid position of the same node is kept.
    EXPECT_EQ(child->LocalScale(), Vector3(1, 1, 1));

    // The odd entries in the list must not keep the last one from being attached, and a name that
    // is not text gives way to the default name.
    const auto odd = nlohmann::json::parse(R"({"name":7,"components":[{"type":5},3,"Soldier",{"type":"Soldier","health":"x"}]})");
    GameObject* named = InstantiateNode(odd);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Name(), "GameObject");
    ASSERT_TRUE(named->GetComponent<Soldier>());
    EXPECT_EQ(named->GetComponent<Soldier>()->health, 10) << "a field of the wrong type keeps the default";

    const auto values = nlohmann::json::parse(R"({"big":1e300,"small":-1e300,"list":[1e12,-1e12,7]})");
    const Fields f(values);
    // Numbers beyond the range of int are held at its nearest limit, since converting such a
    // double directly is undefined in C++. In the list each element is limited by itself, so the 7
    // comes through unchanged.
    EXPECT_EQ(f.Int("big", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(f.Int("small", 0), std::numeric_limits<int>::min());
    std::vector<int> list;
    f.Get("list", list);
    EXPECT_EQ(list, (std::vector<int>{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 7}));
}
