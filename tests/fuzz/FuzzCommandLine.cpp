// The game's command line: the input is the arguments, separated by NUL bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"sevenfront"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    // No NUL follows the last word, so it is added here; empty input still gives one empty
    // argument.
    words.push_back(word);
    std::vector<char*> argv;
    // These point into the strings themselves, so `words` must not change from here on.
    for (auto& w : words) argv.push_back(w.data());
    // As for main, a closing null that argc leaves out.
    argv.push_back(nullptr);
    (void)sfapp::CommandLine::Parse(static_cast<int>(words.size()), argv.data());
    return 0;
}
