#pragma once
// The SQLite file behind the settings store. Opening never fails: a file that is not a
// usable store (unreadable, damaged, not SQLite, another table layout) is renamed to
// "<file>.corrupt-<time>" together with its -wal and -shm files, the fact is logged, and a
// fresh store starts in its place with every setting that can still be read from the old one. A store this run may not write (a read-only file or folder)
// is copied into memory: the game plays with the player's progress and says once that this
// run's progress will not be kept. If no file can be created at all, the store lives in
// memory for this run, so the game still starts.
#include <sqlite3.h>

#include <string>

namespace sf {

// How the store was found when it was opened; the game tells the player about all but Normal.
enum class StoreOpening {
    Normal,
    Recovered,        // the file was damaged and put aside; every setting in it was read back
    PartlyRecovered,  // put aside; reading it stopped part way, what came before is back
    StartedAfresh,    // put aside; nothing in it could be read (not a store, or no file at all)
    ReadOnly,         // the progress is all there, but this run's is not kept
    NotKept,          // no file could be made: this run's settings live in memory only
};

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
    StoreOpening Opening() const { return opening_; }

    // Folds the write-ahead log into the main file. Writes are durable without it.
    void Checkpoint();

private:
    std::string path_;
    sqlite3* db_ = nullptr;
    bool inMemory_ = false;
    StoreOpening opening_ = StoreOpening::Normal;
};

}  // namespace sf
