#include "app/GameRun.h"

#include <cstdio>
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/BackendSetUp.h"
#include "app/FlowTimings.h"
#include "app/GameScenes.h"
#include "app/LevelFigures.h"
#include "app/LevelRun.h"
#include "app/MeasuredSteps.h"
#include "app/NavMeshBake.h"
#include "app/OutputFile.h"
#include "app/RegisterAll.h"
#include "app/ScriptSession.h"
#include "app/WindowedRun.h"
#include "game/ads/MirelAdsManager.h"
#include "game/online/BackendManager.h"
#include "game/online/SocialManager.h"
#include "game/session/GameController.h"
#include "platform/adbridge/DesktopAdBridge.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Os.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/store/Prefs.h"

namespace sfapp {
namespace {
constexpr long kHeadlessFrameLimit = 50L * 60 * 60;  // an hour of game time: a stuck run still ends
constexpr std::chrono::milliseconds kHeadlessAdDelayMin{10};
constexpr std::chrono::milliseconds kHeadlessAdDelayMax{40};
}  // namespace

void GameRun::SetUpServices() {
    if (!cl_.dataDir.empty()) sf::os::SetDataFolder(cl_.dataDir);
    sf::log::SetFile(sf::os::DataFolder() + "/sevenfront.log");
    // A script's verdict is the one line it writes to stderr.
    if (script::Active()) sf::log::SetQuiet(true);
    if (!cl_.lang.empty() && !sf::os::SetLanguageOverride(cl_.lang))
        std::cerr << "--lang: no language " << cl_.lang << "; choose " << sf::os::LanguageOverrideChoices()
                  << ". Playing in English.\n";
    sf::Random::Seed(cl_.seed ? *cl_.seed : std::random_device{}());
    // Headless runs have no sound card: the mixer stays silent. Nor do they draw, so pictures
    // and sounds keep their pixels and samples only if something reads them.
    if (cl_.headless) {
        sf::AudioDevice::SetHeadless(true);
        sf::Resources::SetDecodeOnUse(true);
    }
    sf::Prefs::Open(sf::os::DataFolder());
    StartBackend(cl_);
    RegisterAllComponents();
    SetUpAds();
    // The backend session and the platform's social service live for the whole run; both sign
    // in on their first frame.
    BackendManager::Ensure();
    SocialManager::Instance();
}

// The desktop stands in for the phone's ad networks with the fill policy of --ads. Headless runs
// answer quickly and on frame time, so a simulated level does not wait on pretend network time
// and the same seed gives the same run in every ads mode.
void GameRun::SetUpAds() {
    using sf::adbridge::DesktopAdBridge;
    if (auto policy = DesktopAdBridge::ParseFillPolicy(cl_.ads)) DesktopAdBridge::SetFillPolicy(*policy);
    if (cl_.headless) {
        DesktopAdBridge::SetResponseDelay(kHeadlessAdDelayMin, kHeadlessAdDelayMax);
        DesktopAdBridge::SetGameClock(true);
    }
    MirelAdsManager::GetInstance();  // its main-thread queue belongs to this thread
}

int GameRun::Run() {
    if (!cl_.screenshot.empty())
        if (const std::string why = WhyCannotWrite(cl_.screenshot); !why.empty()) {
            std::fprintf(stderr, "sevenfront: --screenshot %s: cannot write there (%s)\n", cl_.screenshot.c_str(),
                         why.c_str());
            return 2;
        }
    const ScriptClock clock = cl_.headless ? ScriptClock::Game : ScriptClock::Real;
    if (!cl_.script.empty() && !script::Load(cl_.script, clock)) return 1;
    SetUpServices();
    int code = 0;
    if (!cl_.bakeNavMeshes.empty()) {
        code = BakeNavMeshes(cl_.bakeNavMeshes);
    } else if (!cl_.headless) {
        code = WindowedRun(cl_).Run();
    } else if (cl_.map && cl_.level && !script::Active()) {
        code = LevelRun(cl_).Run();
    } else {
        // A script plays the level it was given itself (play-level), or the game from its splash.
        if (cl_.map && cl_.level) EnterLevel(*cl_.map, *cl_.level);
        else sf::SceneManager::LoadScene(kSplashScene);
        code = RunHeadless();
    }
    ShutDown();
    return code;
}

int GameRun::RunHeadless() {
    MeasuredSteps steps;
    const long limit = cl_.frames ? *cl_.frames : kHeadlessFrameLimit;
    while (steps.Count() < limit && !sf::Engine::Get().QuitRequested()) {
        steps.Step();
        FlowTimings::Get().AfterFrame();
        if (!script::AfterFrame()) break;
    }
    sf::log::Info("Headless run ended after " + std::to_string(steps.Count()) + " frames");
    if (cl_.report) {
        nlohmann::json line = {{"scene", sf::SceneManager::GetActiveSceneName()}, {"frames", steps.Count()},
                               {"stepMs", steps.Summary()}};
        if (GameController::instance) LevelFigures::Read().AddTo(line);
        std::printf("%s\n", line.dump().c_str());
        std::fflush(stdout);
    }
    return script::Exit(0, steps.Count() >= limit ? "the run's limit of " + std::to_string(limit) + " frames ran out"
                                                  : "the game quit before the step finished");
}

void GameRun::ShutDown() {
    StopBackend();
    sf::Engine::Reset();
    sf::Prefs::Close();
}

}  // namespace sfapp
