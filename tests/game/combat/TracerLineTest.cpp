// The tracer keeps the shot's two points and draws the part of the line past its gap.
#include <gtest/gtest.h>

#include "game/combat/TracerLine.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace {

class TracerLineTest : public sftest::EngineTest {};

TEST_F(TracerLineTest, DrawsTheLinePastItsGap) {
    struct Case {
        float gap, length, drawnCentre, drawnLength;
    };
    for (const Case c : {Case{0.0f, 10.0f, 5.0f, 10.0f}, Case{2.0f, 10.0f, 6.0f, 8.0f}, Case{2.0f, 1.0f, 1.0f, 0.0f}}) {
        sf::GameObject* o = sf::CreateObject("Tracer");
        auto* line = o->AddComponent<TracerLine>();
        line->gap = c.gap;
        const sf::Vector3 from{1, 2, 3}, to = from + sf::Vector3(0, 0, c.length);
        line->SetPositions(from, to);
        EXPECT_EQ(line->First(), from);
        EXPECT_EQ(line->Second(), to);
        EXPECT_NEAR(o->transform().Position().z, from.z + c.drawnCentre, 1e-4f) << "gap " << c.gap;
        EXPECT_NEAR(o->transform().LocalScale().z, c.drawnLength, 1e-4f) << "gap " << c.gap;
        EXPECT_NEAR(o->transform().Forward().z, 1.0f, 1e-4f);
    }
}

// A streak runs from the first point to the second at its speed and is gone once it arrives.
TEST_F(TracerLineTest, AStreakRunsAlongTheLineAndIsGoneOnArrival) {
    sf::GameObject* o = sf::CreateObject("Tracer");
    auto* line = o->AddComponent<TracerLine>();
    line->gap = 1.0f;
    line->streakLength = 4.0f;
    line->speed = 100.0f;  // 2 m per 20 ms frame
    line->SetPositions({0, 0, 0}, {0, 0, 20});
    struct Expect {
        int frame;
        float from, to;
    };
    int frame = 0;
    for (const Expect e : {Expect{1, 1, 2}, Expect{3, 2, 6}, Expect{10, 16, 20}, Expect{11, 18, 20}, Expect{12, 20, 20}}) {
        while (frame < e.frame) {
            sf::Engine::Get().Step(0.02f);
            ++frame;
        }
        const float z = o->transform().Position().z, half = o->transform().LocalScale().z * 0.5f;
        EXPECT_NEAR(z - half, e.from, 1e-3f) << "frame " << e.frame;
        EXPECT_NEAR(z + half, e.to, 1e-3f) << "frame " << e.frame;
    }
    EXPECT_EQ(o->transform().LocalScale().x, 0.0f) << "an arrived streak is still drawn";
}

}  // namespace
