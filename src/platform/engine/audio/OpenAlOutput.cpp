/*
 * Mirrors the playback state of audio sources into OpenAL. A call to Sync places the listener,
 * brings the voices of the passed sources in line with them, and then deletes buffers whose clip
 * is gone. Voices are kept per source in voices_ and sample data per clip in buffers_, so sources
 * that play one clip share its buffer. A source that is no longer passed to Sync keeps its voices
 * until Forget is called for it. The AL calls rely on the context that Open makes current.
 */
#include "platform/engine/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"

namespace sf {
namespace {

// Our world is left-handed (+Z forward), OpenAL's right-handed (-Z forward).
Vector3 ToAl(const Vector3& v) { return {v.x, v.y, -v.z}; }

// OpenAL positions mono buffers only, so a stereo clip is not placed in space even when its source
// is spatial.
ALenum FormatOf(const AudioClip& clip) { return clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// A voice pauses with its source and resumes where it was.
void FollowPause(ALuint voice, bool paused) {
    // A voice that has played to its end is stopped, not paused, so neither branch below starts it
    // again.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(voice);
    if (!paused && state == AL_PAUSED) alSourcePlay(voice);
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        log::Info("Audio: no output device, sound runs silently");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        log::Warning("Audio: cannot create an OpenAL context, sound runs silently");
        // The context may exist and still have failed to become current, so it has to go before
        // its device is closed.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // Sources fade with distance between their min and max distance, as designers set them.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context));
}

OpenAlOutput::OpenAlOutput(void* device, void* context) : device_(device), context_(context) {}

OpenAlOutput::~OpenAlOutput() {
    for (auto& [source, voices] : voices_) {
        FreeVoice(voices.main);
        for (auto& [id, shot] : voices.oneShots) FreeVoice(shot);
    }
    // Buffers go after the voices, because OpenAL refuses to delete a buffer that is still
    // attached to a source.
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    // The context is released as current before it is destroyed, and the device is closed last
    // because it can't be closed while it still has a context.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

size_t OpenAlOutput::VoiceCount() const {
    size_t count = 0;
    // An entry stays in the map while its source is silent and then adds 0; a source with a main
    // voice and two one-shots adds 3.
    for (const auto& [source, voices] : voices_) count += (voices.main.id ? 1 : 0) + voices.oneShots.size();
    return count;
}

void OpenAlOutput::Sync(const std::vector<AudioSource*>& sources, const AudioListener* listener) {
    PlaceListener(listener);
    for (AudioSource* source : sources) SyncSource(*source, voices_[source]);
    // This runs last because syncing may just have released the last hold on a clip.
    DropUnusedBuffers();
}

void OpenAlOutput::Forget(const AudioSource* source) {
    auto it = voices_.find(source);
    if (it == voices_.end()) return;
    FreeVoice(it->second.main);
    for (auto& [id, shot] : it->second.oneShots) FreeVoice(shot);
    voices_.erase(it);
}

void OpenAlOutput::PlaceListener(const AudioListener* listener) {
    // Without a listener, the position and orientation set last stay in force.
    if (!listener || !listener->gameObject()) return;
    const Transform& t = listener->gameObject()->transform();
    const Vector3 p = ToAl(t.Position());
    const Vector3 f = ToAl(t.Forward());
    const Vector3 u = ToAl(t.Up());
    const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlOutput::SyncSource(const AudioSource& source, SourceVoices& voices) {
    SyncMain(source, voices.main);
    SyncOneShots(source, voices);
}

void OpenAlOutput::SyncMain(const AudioSource& source, Voice& voice) {
    if (!source.MainPlaying()) {
        FreeVoice(voice);
        return;
    }
    // A changed serial or clip rebuilds the voice, so playing the same clip again starts it anew
    // at source.time() instead of letting the old voice run on.
    if (!voice.id || voice.serial != source.PlaySerial() || voice.clip != source.clip) {
        FreeVoice(voice);
        voice.id = NewVoice();
        voice.serial = source.PlaySerial();
        voice.clip = source.clip;
        alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(BufferFor(source.clip)));
        alSourcef(voice.id, AL_SEC_OFFSET, source.time());
        // A source that is already paused is started too; FollowPause below pauses it in the same
        // pass, as it acts only on a playing voice.
        alSourcePlay(voice.id);
    }
    // Looping, placement and pause are applied on each pass, so changes are heard while the voice
    // plays.
    alSourcei(voice.id, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    ApplyPlacement(source, voice.id, source.EffectiveVolume());
    FollowPause(voice.id, source.isPaused());
}

void OpenAlOutput::SyncOneShots(const AudioSource& source, SourceVoices& voices) {
    const auto& shots = source.OneShots();
    // Voices of one-shots that ended (or were stopped) go first.
    for (auto it = voices.oneShots.begin(); it != voices.oneShots.end();) {
        const bool alive = std::any_of(shots.begin(), shots.end(), [&](const auto& s) { return s.id == it->first; });
        if (alive) {
            ++it;
        } else {
            FreeVoice(it->second);
            it = voices.oneShots.erase(it);
        }
    }
    for (const auto& shot : shots) {
        // try_emplace leaves a known id alone, so a one-shot is started once and later passes only
        // update its placement and pause state.
        auto [it, fresh] = voices.oneShots.try_emplace(shot.id);
        Voice& voice = it->second;
        if (fresh) {
            voice.id = NewVoice();
            voice.clip = shot.clip;
            alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(BufferFor(shot.clip)));
            alSourcei(voice.id, AL_LOOPING, AL_FALSE);
            alSourcePlay(voice.id);
        }
        // The two volumes multiply: 0.5 on the source and 0.5 on the shot give a gain of 0.25.
        ApplyPlacement(source, voice.id, source.EffectiveVolume() * shot.volumeScale);
        FollowPause(voice.id, source.isPaused());
    }
}

void OpenAlOutput::ApplyPlacement(const AudioSource& source, unsigned int voice, float gain) {
    // OpenAL rejects a negative gain and a pitch of 0 or less, so both are clamped; a pitch of 0
    // becomes 0.01.
    alSourcef(voice, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(voice, AL_PITCH, std::max(source.pitch, 0.01f));
    // The blend works as a switch, not as a mix: 0.4 plays as 2D and 0.5 is fully placed. Both
    // branches set the relative flag, position and rolloff, because a voice can change sides while
    // it plays.
    if (source.spatialBlend >= 0.5f && source.gameObject()) {
        const Vector3 p = ToAl(source.gameObject()->transform().Position());
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(voice, AL_POSITION, p.x, p.y, p.z);
        alSourcef(voice, AL_REFERENCE_DISTANCE, std::max(source.minDistance, 0.0f));
        // The far limit is kept from falling below the near one: a minimum of 10 with a maximum of
        // 5 gives 10 for both.
        alSourcef(voice, AL_MAX_DISTANCE, std::max(source.maxDistance, source.minDistance));
        alSourcef(voice, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        // 2D: heard at the listener, whatever the object's place.
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice, AL_POSITION, 0, 0, 0);
        alSourcef(voice, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

unsigned int OpenAlOutput::NewVoice() {
    // The id stays 0 when OpenAL cannot give another source; SyncMain takes that as having no
    // voice and tries again on its next pass.
    ALuint id = 0;
    alGenSources(1, &id);
    return id;
}

void OpenAlOutput::FreeVoice(Voice& voice) {
    if (voice.id) {
        alSourceStop(voice.id);
        alSourcei(voice.id, AL_BUFFER, 0);
        alDeleteSources(1, &voice.id);
    }
    // The reset also drops the voice's share of the clip, which lets DropUnusedBuffers delete the
    // buffer once nothing else holds that clip.
    voice = Voice{};
}

unsigned int OpenAlOutput::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        // The key is only an address, so the weak pointer has to prove that the entry belongs to
        // this very clip. A stale buffer is bound to no voice, since a voice keeps its clip alive.
        if (it->second.clip.lock() == clip) return it->second.id;
        alDeleteBuffers(1, &it->second.id);  // an old clip that lived at the same address
        buffers_.erase(it);
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    const auto& samples = clip->Samples();
    // The size is in bytes, and alBufferData copies the samples, so the buffer does not depend on
    // the clip's memory afterwards.
    alBufferData(id, FormatOf(*clip), samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                 clip->SampleRate());
    buffers_[clip.get()] = Buffer{clip, id};
    return id;
}

void OpenAlOutput::DropUnusedBuffers() {
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

}  // namespace sf
