#include "game/online/GamePlayData.h"

#include "platform/engine/Log.h"

bool GamePlayData::IsCloudSaveEnabled() { return false; }

void GamePlayData::SaveCloudData() {
    // Uploading before this run has read the cloud record could overwrite newer progress
    // from another device, so until then the local archive is the only copy written.
    // (Building and uploading the record comes with the backend session.)
    if (!IsCloudSaveEnabled()) sf::log::Info(kCannotUploadLog);
}
