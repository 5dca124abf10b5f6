#pragma once
// The game's typed key/value settings (int, float, text) in "settings.sqlite3" in the data
// folder. Every write is its own transaction and is on disk when the call returns; a read of
// an absent key, or of a key holding another type, answers the caller's default. A write the
// store refuses (disk full, read-only file) raises StoreWriteError; reads never fail.
// Main thread only.
#include <string>
#include <string_view>

#include "platform/engine/store/SettingsDatabase.h"
#include "platform/engine/store/SqlStatement.h"
#include "platform/engine/store/StoreWriteError.h"

namespace sf {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.sqlite3";

    // The store in the data folder.
    SettingsStore();
    // A folder (an existing directory, or a name without extension; created if missing) holds
    // kFileName; any other path names the store file itself.
    explicit SettingsStore(const std::string& pathOrFolder);

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, const std::string& defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes are already durable; this folds the write-ahead log into the main file.
    void Flush();

    // The transaction behind SettingsBatch (use that): nested calls count, the outermost
    // EndBatch commits (keep) or rolls back. A failed commit rolls back and raises StoreWriteError.
    void BeginBatch();
    void EndBatch(bool keep);

    const std::string& Path() const { return database_.Path(); }
    bool IsInMemory() const { return database_.IsInMemory(); }
    // How the file was found at opening (damaged and put aside, read-only …).
    StoreOpening Opening() const { return database_.Opening(); }

private:
    // Steps `select_` for `key`; true when a row of `type` is found (the statement then
    // holds it until the caller's StatementUse resets it).
    bool FindRow(StatementUse& row, std::string_view key, std::string_view type) const;
    void Execute(StatementUse& write, std::string_view key) const;

    SettingsDatabase database_;
    mutable SqlStatement select_;
    SqlStatement upsert_;
    SqlStatement delete_;
    SqlStatement deleteAll_;
    int batchDepth_ = 0;
    bool batchFailed_ = false;  // an inner batch rolled back: the outermost cannot commit
};

}  // namespace sf
