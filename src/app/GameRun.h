#pragma once
// One run of the game: sets up the services, loads the splash scene and drives the frame loop.
#include "app/CommandLine.h"

namespace sfapp {

class GameRun {
public:
    explicit GameRun(CommandLine commandLine) : cl_(std::move(commandLine)) {}
    int Run();

private:
    void SetUpServices();
    void SetUpAds();
    int RunHeadless();
    void ShutDown();

    CommandLine cl_;
};

}  // namespace sfapp
