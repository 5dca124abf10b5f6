// libFuzzer over what the game reads from the backend: the cloud record the merge reads and the
// promotion lists of the title data. The first byte picks the reader, the rest is the text.
// Any crash or sanitizer report is a finding, and so is a record that reads but does not read
// back the same after it is written out again (the merge would then upload something else).
//   cmake -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSF_FUZZ=ON
//   cmake --build build-fuzz --target fuzz_cloud_record && build-fuzz/fuzz_cloud_record -max_total_time=60
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/online/CloudRecord.h"
#include "game/online/TitleDataReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: {
            const auto version = CloudRecord::ParseVersion(text);
            const auto record = CloudRecord::Parse(text, nullptr);
            if (record && (!version || *version != record->savedDataVersion)) std::abort();
            if (record) {
                const auto again = CloudRecord::Parse(record->ToJson(), nullptr);
                if (!again || again->ToJson() != record->ToJson()) std::abort();
            }
            break;
        }
        case 1: TitleDataReader::ReadPromotionMessages(text, false, nullptr); break;
        default: {
            const auto list = TitleDataReader::ReadPromotionMessages(text, true, nullptr);
            if (list && list->showInterval < 0) std::abort();
            break;
        }
    }
    return 0;
}
