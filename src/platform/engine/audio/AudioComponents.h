#pragma once
// Makes the audio module's components known to templates and scene files.
namespace sf {

void RegisterAudioComponents();

}  // namespace sf
