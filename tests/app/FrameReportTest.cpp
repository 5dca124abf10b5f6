#include "app/FrameReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sfapp::FrameCause;
using sfapp::FrameReport;

struct Frame {
    double ms;
    FrameCause cause = FrameCause::None;
    double cpuMs = 0;
};

nlohmann::json Report(const std::vector<Frame>& frames) {
    FrameReport report;
    for (const Frame& f : frames) report.Add(f.ms, f.cause, f.cpuMs);
    nlohmann::json line;
    report.AddTo(line);
    return line;
}

// Frames shown per second are all frames over their summed time, not 1000 / the median frame.
TEST(FrameReportTest, ShownPerSecondIsFramesOverElapsedTime) {
    const nlohmann::json line = Report({{10}, {10}, {10}, {70}});
    EXPECT_DOUBLE_EQ(line["fps"]["shown"].get<double>(), 4 * 1000.0 / 100.0);
    EXPECT_DOUBLE_EQ(FrameReport().ShownPerSecond(), 0.0);
}

// The load frame and the level's first frame stay out of the level's percentiles and processor
// time; the first frame is reported on its own.
TEST(FrameReportTest, LevelFiguresStartAfterTheLoadAndItsFirstFrame) {
    const nlohmann::json line = Report({{5, FrameCause::None, 50},
                                        {40, FrameCause::Load, 400},
                                        {300, FrameCause::None, 900},
                                        {8, FrameCause::None, 6},
                                        {9, FrameCause::None, 7},
                                        {10, FrameCause::None, 8},
                                        {12, FrameCause::None, 11}});
    EXPECT_DOUBLE_EQ(line["cpuMsPerFrame"].get<double>(), (6 + 7 + 8 + 11) / 4.0);
    const auto& ms = line["frameMs"];
    EXPECT_DOUBLE_EQ(ms["levelFirst"].get<double>(), 300);
    EXPECT_DOUBLE_EQ(ms["worst"].get<double>(), 12);
    EXPECT_EQ(ms["worstCause"], "none");
    EXPECT_DOUBLE_EQ(ms["p50"].get<double>(), 10);  // nearest rank of 8, 9, 10, 12
    EXPECT_DOUBLE_EQ(ms["p99"].get<double>(), 12);
}

// The worst frame names a spawn when it spawned or came right after one (new enemies start and
// are first drawn the frame after), and a later load starts the level's figures anew.
TEST(FrameReportTest, WorstFrameNamesItsCause) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        double worst;
        std::string cause;
    };
    const std::vector<Case> cases = {
        {"in the spawn's frame", {{1, FrameCause::Load}, {50}, {8}, {30, FrameCause::Spawn}, {8}}, 30, "spawn"},
        {"the frame after it", {{1, FrameCause::Load}, {50}, {8}, {8, FrameCause::Spawn}, {30}, {8}}, 30, "spawn"},
        {"two frames after it", {{1, FrameCause::Load}, {50}, {8, FrameCause::Spawn}, {8}, {30}}, 30, "none"},
        {"a second level", {{1, FrameCause::Load}, {50}, {90}, {1, FrameCause::Load}, {50}, {8}, {9}}, 9, "none"},
        {"no level frames", {{1, FrameCause::Load}, {50}}, 0, "none"},
        {"the closing screenshot", {{1, FrameCause::Load}, {50}, {8}, {9}, {140, FrameCause::Screenshot}}, 140, "screenshot"},
    };
    for (const Case& c : cases) {
        const nlohmann::json line = Report(c.frames);
        EXPECT_DOUBLE_EQ(line["frameMs"]["worst"].get<double>(), c.worst) << c.name;
        EXPECT_EQ(line["frameMs"]["worstCause"], c.cause) << c.name;
    }
}

}  // namespace
