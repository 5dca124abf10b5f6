#pragma once
// The SQLite file behind the settings store. Opening never fails: a file that is not a
// usable store (unreadable, damaged, not SQLite, another table layout) is renamed to
// "<file>.corrupt-<time>" together with its -wal and -shm files, the fact is logged, and a
// fresh store starts in its place. A store this run may not write (a read-only file or folder)
// is copied into memory: the game plays with the player's progress and says once that this
// run's progress will not be kept. If no file can be created at all, the store lives in
// memory for this run, so the game still starts.
#include <sqlite3.h>

#include <string>

namespace sf {

class SettingsDatabase {
public:
    explicit SettingsDatabase(const std::string& path);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    sqlite3* Handle() const { return db_; }
    const std::string& Path() const { return path_; }
    // True when the file could not be used, created or written and settings are kept in memory only.
    bool IsInMemory() const { return inMemory_; }

    // Folds the write-ahead log into the main file. Writes are durable without it.
    void Checkpoint();

private:
    std::string path_;
    sqlite3* db_ = nullptr;
    bool inMemory_ = false;
};

}  // namespace sf
