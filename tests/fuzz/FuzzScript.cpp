// Script files of the script driver: parsed whole before anything runs.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sfapp::ScriptParse parse = sfapp::ParseScript(text, "fuzz.txt");
    // A good script has steps or is empty; a bad one names the file in its one error line.
    if (!parse.ok() && parse.error.rfind("fuzz.txt:", 0) != 0) std::abort();
    return 0;
}
