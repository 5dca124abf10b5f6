#pragma once
// The cloud copy of the player's archive. Until a backend session exists no record has been
// read from the cloud in this run, so a save only notes that nothing was sent; the backend
// session answers IsCloudSaveEnabled once it is in place.
class GamePlayData {
public:
    static constexpr const char* kCannotUploadLog = "Cannot Upload Data";

    // Builds the cloud record from the archive and uploads it, when the cloud save is enabled.
    static void SaveCloudData();

    // True once the player is logged in and the cloud record has been read in this run.
    // There is no backend session yet, so it always answers false.
    static bool IsCloudSaveEnabled();
};
