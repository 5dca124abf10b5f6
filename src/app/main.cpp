// sevenfront: the game. In a window by default; --headless runs the same game without window,
// drawing or sound on a fixed 50 Hz step, as fast as the machine allows.
#include <cstdio>
#include <random>

#include "app/BotSeam.h"
#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "autoplay/Bot.h"

int main(int argc, char** argv) {
    const sfapp::CommandLine cl = sfapp::CommandLine::Parse(argc, argv);
    if (cl.help) {
        std::fputs(sfapp::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!cl.errors.empty()) {
        for (const auto& e : cl.errors) std::fprintf(stderr, "sevenfront: %s\n", e.c_str());
        std::fputs(sfapp::CommandLine::Usage(), stderr);
        return 2;
    }
    const auto hands = cl.controller ? sf::autoplay::BotHands::Controller : sf::autoplay::BotHands::Touch;
    sfapp::attachBot = [hands](sf::GameObject* player) { sf::autoplay::AttachBot(player, hands); };
    sfapp::detachBot = sf::autoplay::DetachBot;
    return sfapp::GameRun(cl).Run();
}
