// The names the phone's ad library uses are written in one file; the game's own interfaces,
// proxies, logs and tests speak of ads in neutral words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/adbridge/BridgeNames.h"

namespace {
namespace fs = std::filesystem;

// The library's own word, as its helper class spells it ("<word>AdHelper").
std::string LibraryWord() {
    const std::string helper = sf::adbridge::kAdHelperClass;
    const std::string className = helper.substr(helper.rfind('.') + 1);
    return className.substr(0, className.find("AdHelper"));
}

TEST(BridgeNames, OnlyTheBridgeNamesFileUsesTheLibrarysWord) {
    const std::string word = LibraryWord();
    ASSERT_GE(word.size(), 3u);
    const fs::path names = fs::path(SF_TEST_SOURCE_DIR) / "src/platform/adbridge/BridgeNames.h";
    std::vector<std::string> offenders;
    for (const char* tree : {"src", "tests"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SF_TEST_SOURCE_DIR) / tree)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || fs::equivalent(entry.path(), names))
                continue;
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            if (text.find(word) != std::string::npos) offenders.push_back(entry.path().string());
        }
    std::string list;
    for (const std::string& file : offenders) list += "\n  " + file;
    EXPECT_TRUE(offenders.empty()) << "the library's word appears in:" << list;
}

}  // namespace
