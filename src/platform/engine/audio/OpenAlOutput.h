#pragma once
// The OpenAL Soft side of the mixer: one voice per playing source and per sounding one-shot,
// buffers shared per clip. It follows the sources' own playback state and never decides it.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace sf {

class AudioClip;
class AudioSource;
class AudioListener;

class OpenAlOutput {
public:
    // Empty when no output device can be opened (the reason is logged).
    static std::unique_ptr<OpenAlOutput> Open();
    ~OpenAlOutput();
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    void Sync(const std::vector<AudioSource*>& sources, const AudioListener* listener);
    // Releases the voices of a source that went away.
    void Forget(const AudioSource* source);
    size_t VoiceCount() const;

private:
    struct Voice {
        unsigned int id = 0;
        std::uint64_t serial = 0;
        std::shared_ptr<AudioClip> clip;  // keeps the bound buffer's clip alive
    };
    struct SourceVoices {
        Voice main;
        std::map<std::uint64_t, Voice> oneShots;  // by one-shot id
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned int id = 0;
    };

    OpenAlOutput(void* device, void* context);
    void PlaceListener(const AudioListener* listener);
    void SyncSource(const AudioSource& source, SourceVoices& voices);
    void SyncMain(const AudioSource& source, Voice& voice);
    void SyncOneShots(const AudioSource& source, SourceVoices& voices);
    void ApplyPlacement(const AudioSource& source, unsigned int voice, float gain);
    unsigned int NewVoice();
    void FreeVoice(Voice& voice);
    unsigned int BufferFor(const std::shared_ptr<AudioClip>& clip);
    void DropUnusedBuffers();

    void* device_;
    void* context_;
    std::map<const AudioSource*, SourceVoices> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
};

}  // namespace sf
