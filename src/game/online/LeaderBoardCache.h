#pragma once
// The rows of one downloaded board, by backend id, kept in the order of the download.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/online/BackendPlayerInfo.h"

class LeaderBoardCache {
public:
    bool Contains(const std::string& backendId) const { return byId_.contains(backendId); }
    // False (and nothing stored) when the id is already there.
    bool Insert(BackendPlayerInfoPtr row);
    BackendPlayerInfoPtr Find(const std::string& backendId) const;
    const std::vector<BackendPlayerInfoPtr>& Rows() const { return rows_; }
    std::size_t Count() const { return rows_.size(); }
    void Clear();

private:
    std::vector<BackendPlayerInfoPtr> rows_;
    std::unordered_map<std::string, BackendPlayerInfoPtr> byId_;
};
