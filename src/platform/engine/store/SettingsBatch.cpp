/*
 * Ties a store's BeginBatch and EndBatch to an object's lifetime.
 */
#include "platform/engine/store/SettingsBatch.h"

#include "platform/engine/store/Prefs.h"

namespace sf {

SettingsBatch::SettingsBatch() : SettingsBatch(Prefs::Store()) {}

SettingsBatch::SettingsBatch(SettingsStore& store) : store_(store) { store_.BeginBatch(); }

SettingsBatch::~SettingsBatch() {
    if (open_) store_.EndBatch(false);
}

void SettingsBatch::Commit() {
    // Cleared first: if EndBatch throws, the destructor must not end the batch again.
    open_ = false;
    store_.EndBatch(true);
}

}  // namespace sf
