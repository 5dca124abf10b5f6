#pragma once
// The cloud copy of the player's progress as one JSON text: what SaveCloudData uploads and what
// the merge at login reads back. Reading checks every field before anything is applied, so a
// record that is malformed, huge, of the wrong type or out of range is refused as a whole and
// the archive is never left half merged.
#include <optional>
#include <string>
#include <vector>

struct CloudRecord {
    int savedDataVersion = 1;
    std::string weapon;  // the ownership string, one character per weapon
    int money = 0;
    // One entry per map in order. A map entry that was not a number in the text is missing
    // here (it does not use up a map number), as older records wrote such gaps.
    std::vector<int> mapLevel;
    std::vector<int> mapIsLocked;
    int headshotNum = 0;
    int killNum = 0;
    int headIndex = 0;
    int isNeedDownLoadLeaderboard = 0;
    int grenadeNum = 0;

    std::string ToJson() const;
    // The record, or none with the reason in `why`.
    static std::optional<CloudRecord> Parse(const std::string& text, std::string* why);
    // Only the version: the merge compares it before anything else is read. None when the
    // text has no version that reads as a whole number.
    static std::optional<int> ParseVersion(const std::string& text);
};
