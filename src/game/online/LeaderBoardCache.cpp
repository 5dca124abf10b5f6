/*
 * Keeps each row both in a list, for download order, and in a map, for lookup by id; Insert and
 * Clear change the two together.
 */
#include "game/online/LeaderBoardCache.h"

bool LeaderBoardCache::Insert(BackendPlayerInfoPtr row) {
    if (!row || Contains(row->backendId)) return false;
    byId_.emplace(row->backendId, row);
    rows_.push_back(std::move(row));
    return true;
}

BackendPlayerInfoPtr LeaderBoardCache::Find(const std::string& backendId) const {
    const auto it = byId_.find(backendId);
    return it == byId_.end() ? nullptr : it->second;
}

void LeaderBoardCache::Clear() {
    rows_.clear();
    byId_.clear();
}
