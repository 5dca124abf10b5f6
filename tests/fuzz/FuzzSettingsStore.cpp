// The settings store opened on what a player's disk may hold. The first byte picks the shape of
// the input: even, the rest is the store file itself (damaged, truncated, not SQLite at all);
// odd, the rest is rows of a well-formed store, "key\0type\0value\0" each, written raw so any
// type name and any value reach the readers. Every key is then read as each type and written
// once; the store must neither crash nor lose the write it just acknowledged.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/store/SettingsStore.h"

namespace {
namespace fs = std::filesystem;

const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/sf-fuzz-store-XXXXXX";
        sf::log::SetQuiet(true);
        return std::string(mkdtemp(pattern));
    }();
    return folder;
}

std::vector<std::string> Split(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) parts.emplace_back();
        else parts.back() += static_cast<char>(data[i]);
    }
    return parts;
}

// A store file holding the rows as given; values that read as whole numbers go in as integers,
// so both of SQLite's storage classes reach the store.
void WriteRows(const std::string& file, const std::vector<std::string>& parts, std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The rows are the input, not the store under test: written in one go, without waiting for the disk.
    sqlite3_exec(db, "PRAGMA synchronous = OFF; BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?, ?, ?)", -1, &insert, nullptr);
    for (std::size_t i = 0; i + 2 < parts.size(); i += 3) {
        sqlite3_bind_text(insert, 1, parts[i].data(), static_cast<int>(parts[i].size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, parts[i + 1].data(), static_cast<int>(parts[i + 1].size()), SQLITE_TRANSIENT);
        char* end = nullptr;
        const long long number = std::strtoll(parts[i + 2].c_str(), &end, 10);
        if (!parts[i + 2].empty() && *end == 0) sqlite3_bind_int64(insert, 3, number);
        else sqlite3_bind_blob(insert, 3, parts[i + 2].data(), static_cast<int>(parts[i + 2].size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        keys.push_back(parts[i]);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void ReadAndWrite(const std::string& file, const std::vector<std::string>& keys) {
    sf::SettingsStore store(file);
    for (const auto& key : keys) {
        (void)store.GetInt(key, 0);
        (void)store.GetFloat(key, 0.0f);
        (void)store.GetString(key, "");
        (void)store.HasKey(key);
    }
    store.SetInt("Coins", 1234);
    if (store.GetInt("Coins", 0) != 1234) std::abort();
    store.SetString(keys.empty() ? "Key" : keys.front(), "text");
    store.Flush();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string& folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const std::string file = folder + "/" + sf::SettingsStore::kFileName;
    std::vector<std::string> keys{"Coins", "Language", "Key"};
    if (data[0] % 2 == 0) {
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    } else {
        WriteRows(file, Split(data + 1, size - 1), keys);
    }
    ReadAndWrite(file, keys);
    return 0;
}
