#pragma once
// Several settings writes that land together or not at all: a purchase takes the coins and
// records the item, a finished level pays its reward and records the progress. Writes inside a
// batch are one SQLite transaction; Commit() puts them on disk, and a batch left without
// Commit (an exception, a return) rolls them back, so a crash or a refused write never leaves
// coins paid without the item or the item without the coins. Batches nest: only the outermost
// commits. Reads inside a batch see its writes. Main thread only.
//
//   sf::SettingsBatch batch;   // on the game-wide store (Prefs)
//   archive.UseMoney(price);
//   weapons.Save2File(true);
//   batch.Commit();            // raises StoreWriteError when the store refuses
#include "platform/engine/store/SettingsStore.h"

namespace sf {

class SettingsBatch {
public:
    SettingsBatch();  // on Prefs::Store()
    explicit SettingsBatch(SettingsStore& store);
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

    void Commit();

private:
    SettingsStore& store_;
    bool open_ = true;
};

}  // namespace sf
