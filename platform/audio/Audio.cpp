/*
 * Plays sound through one process-wide backend, either OpenAL or a silent recorder. A source
 * component keeps its own clip, volume, pitch and loop flag, and asks the current backend for a
 * numeric id on first use. Opening a backend destroys the previous one and raises a generation
 * number; a source compares that number with its own to learn whether its id still means anything.
 * Until an output is opened, the silent recorder serves.
 */
#include "platform/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/log/Log.h"

namespace platform {

AudioBackend::~AudioBackend() = default;

// ---------------------------------------------------------------- null

void NullAudioBackend::DestroySource(int source) {
    std::erase(playing_, source);
}

// No time passes here: a source given a clip counts as playing, looped or not, until it is paused,
// stopped, destroyed or played with a null clip. Erasing before adding keeps one entry per source.
void NullAudioBackend::Play(int source, const std::shared_ptr<AudioClip>& clip, float volume,
                            float pitch, bool loop) {
    requests_.push_back(
        {AudioRequest::Op::Play, source, clip ? clip->name : "", volume, pitch, loop});
    std::erase(playing_, source);
    if (clip) playing_.push_back(source);
}

void NullAudioBackend::Pause(int source) {
    requests_.push_back({AudioRequest::Op::Pause, source, "", 0, 0, false});
    std::erase(playing_, source);
}

void NullAudioBackend::Stop(int source) {
    requests_.push_back({AudioRequest::Op::Stop, source, "", 0, 0, false});
    std::erase(playing_, source);
}

// Only recorded: a shot does not make the source count as playing.
void NullAudioBackend::PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volume,
                                   float pitch) {
    requests_.push_back(
        {AudioRequest::Op::PlayOneShot, source, clip ? clip->name : "", volume, pitch, false});
}

bool NullAudioBackend::IsPlaying(int source) const {
    return std::find(playing_.begin(), playing_.end(), source) != playing_.end();
}

// ---------------------------------------------------------------- OpenAL

namespace {

// On a machine without sound, the ALSA library and OpenAL print lines of their own
// before the game's one message. ALSA's messages go to a handler that drops them (the
// library is the one OpenAL loads, when present), and OpenAL's log is off unless the
// user set ALSOFT_LOGLEVEL.
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Runs its body once per process, and must come before the device is opened, since that is when
// the libraries start to print. The last 0 given to setenv keeps a value the user has already set.
void QuietSoundLibraries() {
    static const bool done = [] {
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
        if (void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            using SetHandler = int (*)(Handler);
            if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
                set(&DropAlsaMessage);
            // Kept loaded: the handler must outlive every use of the library.
        }
        return true;
    }();
    (void)done;
}

class OpenALBackend : public AudioBackend {
public:
    // Each failure releases what was opened so far and answers null, which lets the caller fall
    // back. The context must be current before any al* call can work.
    static std::unique_ptr<OpenALBackend> TryOpen() {
        QuietSoundLibraries();
        ALCdevice* device = alcOpenDevice(nullptr);
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, nullptr);
        if (!context || !alcMakeContextCurrent(context)) {
            if (context) alcDestroyContext(context);
            alcCloseDevice(device);
            return nullptr;
        }
        auto b = std::unique_ptr<OpenALBackend>(new OpenALBackend());
        b->device_ = device;
        b->context_ = context;
        return b;
    }

    // The order matters: sources go before buffers, because OpenAL refuses to delete a buffer
    // still attached to a source. The context is then released before it is destroyed, and the
    // device closes last.
    ~OpenALBackend() override {
        for (auto& [id, v] : voices_) DeleteVoice(v);
        for (auto& [clip, buf] : buffers_) alDeleteBuffers(1, &buf.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::string_view name() const override { return "openal"; }

    int CreateSource() override {
        Voice v;
        alGenSources(1, &v.main);
        if (alGetError() != AL_NO_ERROR) LogWarning("audio: cannot make a source");
        // Ids count up from 1 and are not reused within this backend, which leaves 0 free to mean
        // "no id". A new backend starts again at 1, so an id is only meaningful together with its
        // generation.
        voices_[++lastId_] = v;
        return lastId_;
    }

    void DestroySource(int source) override {
        auto it = voices_.find(source);
        if (it == voices_.end()) return;
        DeleteVoice(it->second);
        voices_.erase(it);
    }

    void Play(int source, const std::shared_ptr<AudioClip>& clip, float volume, float pitch,
              bool loop) override {
        Voice* v = Find(source);
        if (!v) return;
        // Resuming needs both a pause and the same clip object; the buffer is still attached, so
        // playback goes on from the paused position. A different clip falls through to a fresh
        // start.
        if (v->paused && clip && clip == v->clip) {
            Configure(v->main, volume, pitch);
            alSourcei(v->main, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
            alSourcePlay(v->main);
            v->paused = false;
            return;
        }
        // The source is stopped first because OpenAL does not accept a buffer change on a playing
        // or paused source.
        alSourceStop(v->main);
        alSourcei(v->main, AL_BUFFER, 0);
        v->clip = clip;
        v->paused = false;
        if (!clip) return;
        const ALuint buf = BufferOf(clip);
        if (!buf) return;
        alSourcei(v->main, AL_BUFFER, static_cast<ALint>(buf));
        Configure(v->main, volume, pitch);
        alSourcei(v->main, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(v->main);
    }

    // Pauses the main sound only; shots already running play on to their end.
    void Pause(int source) override {
        if (Voice* v = Find(source)) {
            alSourcePause(v->main);
            v->paused = true;
        }
    }

    // Unlike a pause, this silences the shots too. Clearing the flag makes the next play begin
    // from the start.
    void Stop(int source) override {
        if (Voice* v = Find(source)) {
            alSourceStop(v->main);
            v->paused = false;
            for (ALuint s : v->shots) alSourceStop(s);
        }
    }

    void PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volume,
                     float pitch) override {
        Voice* v = Find(source);
        if (!v || !clip) return;
        const ALuint buf = BufferOf(clip);
        if (!buf) return;
        ALuint shot = 0;
        // Shot sources are pooled: one that is no longer playing is reused before a new one is
        // made. With 16 still sounding, a 17th shot is dropped.
        for (ALuint s : v->shots) {
            ALint state = 0;
            alGetSourcei(s, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) {
                shot = s;
                break;
            }
        }
        if (!shot) {
            if (v->shots.size() >= kMaxShots) return;  // the busiest moments drop extra shots
            alGenSources(1, &shot);
            if (alGetError() != AL_NO_ERROR) return;
            v->shots.push_back(shot);
        }
        alSourceStop(shot);
        alSourcei(shot, AL_BUFFER, static_cast<ALint>(buf));
        Configure(shot, volume, pitch);
        alSourcei(shot, AL_LOOPING, AL_FALSE);
        alSourcePlay(shot);
    }

    // Reaches the main sound only; running shots keep the gain they started with. Values are held
    // to 0..1, so 1.5 plays as 1.
    void SetVolume(int source, float volume) override {
        if (Voice* v = Find(source)) alSourcef(v->main, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }
    void SetPitch(int source, float pitch) override {
        // OpenAL needs a pitch above zero, so 0 or a negative value becomes 0.01.
        if (Voice* v = Find(source)) alSourcef(v->main, AL_PITCH, std::max(0.01f, pitch));
    }

    // Asks OpenAL for the live state, so a clip that has run out answers false without any stop.
    // Shots are not counted.
    bool IsPlaying(int source) const override {
        auto it = voices_.find(source);
        if (it == voices_.end()) return false;
        ALint state = 0;
        alGetSourcei(it->second.main, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    static constexpr std::size_t kMaxShots = 16;
    // What one source id stands for: a main OpenAL source for the current clip and a pool of extra
    // sources for overlapping shots. Holding the clip here keeps it alive while it is the source's
    // main sound.
    struct Voice {
        ALuint main = 0;
        std::vector<ALuint> shots;
        std::shared_ptr<AudioClip> clip;
        bool paused = false;
    };
    // The weak pointer lets a clip be freed while its buffer is still cached.
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        ALuint id = 0;
    };

    OpenALBackend() = default;

    Voice* Find(int source) {
        auto it = voices_.find(source);
        return it == voices_.end() ? nullptr : &it->second;
    }

    static void Configure(ALuint s, float volume, float pitch) {
        alSourcef(s, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
        alSourcef(s, AL_PITCH, std::max(0.01f, pitch));
    }

    void DeleteVoice(Voice& v) {
        alSourceStop(v.main);
        alDeleteSources(1, &v.main);
        for (ALuint s : v.shots) {
            alSourceStop(s);
            alDeleteSources(1, &s);
        }
        v.shots.clear();
    }

    // The buffer of a clip, uploaded on first use; buffers of clips that are gone
    // are freed when they are no longer queued anywhere.
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        // The key is the clip's address, which a new clip may get after an old one is freed. An
        // expired weak pointer shows that the entry belongs to the old clip, so its sound is not
        // played for the new one.
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end() && !it->second.clip.expired()) return it->second.id;
        if (it != buffers_.end()) {
            alDeleteBuffers(1, &it->second.id);
            buffers_.erase(it);
        }
        // An answer of 0 means there is nothing to play; both callers then return without starting
        // a source.
        if (clip->samples.empty() || clip->channels <= 0) return 0;
        std::vector<int16_t> mono;
        const int16_t* data = clip->samples.data();
        std::size_t count = clip->samples.size();
        ALenum format = AL_FORMAT_MONO16;
        if (clip->channels == 2) {
            format = AL_FORMAT_STEREO16;
        } else if (clip->channels > 2) {
            // More than stereo: keep the first channel.
            mono.reserve(clip->frames());
            // Samples are interleaved by frame, so with 6 channels the first channel of frame 2 is
            // sample 12.
            for (std::size_t f = 0; f < clip->frames(); ++f)
                mono.push_back(clip->samples[f * clip->channels]);
            data = mono.data();
            count = mono.size();
        }
        ALuint id = 0;
        alGenBuffers(1, &id);
        // The size is in bytes: 1000 samples are passed as 2000. OpenAL copies the data, so the
        // temporary mono list may go away afterwards.
        alBufferData(id, format, data, static_cast<ALsizei>(count * sizeof(int16_t)),
                     clip->sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            LogWarning("audio: cannot upload clip '{}'", clip->name);
            alDeleteBuffers(1, &id);
            return 0;
        }
        buffers_[clip.get()] = {clip, id};
        return id;
    }

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::map<int, Voice> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
    int lastId_ = 0;
};

// Starts with the null backend, so there is a backend to use before anything is opened. Generation
// starts at 1, while a new source holds 0.
struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    unsigned generation = 1;
};

// Never destroyed: sources on scene objects may be released during exit.
AudioState& A() {
    static AudioState* s = new AudioState();
    return *s;
}

}  // namespace

// The old backend is destroyed before the new one is tried, so its device is closed first. The
// generation rises on every call, even when the same kind is opened again: going from 1 to 2 makes
// each source that got its id under 1 ask for a new one.
AudioBackend& Audio::Open(AudioBackendKind kind) {
    A().backend.reset();
    ++A().generation;
    if (kind != AudioBackendKind::Null) {
        if (auto al = OpenALBackend::TryOpen()) {
            // Close the device before the process ends; sources left on scene
            // objects then see a new generation and let go quietly.
            static const bool closeAtExit = [] {
                // The static registers the exit handler once, on the first successful OpenAL open,
                // however often the output is reopened.
                return std::atexit([] { Audio::Close(); }) == 0;
            }();
            (void)closeAtExit;
            A().backend = std::move(al);
            return *A().backend;
        }
        LogWarning("audio: no sound device could be opened; playing silently");
    }
    A().backend = std::make_unique<NullAudioBackend>();
    return *A().backend;
}

AudioBackend& Audio::Backend() {
    return *A().backend;
}

NullAudioBackend* Audio::Recorder() {
    return dynamic_cast<NullAudioBackend*>(A().backend.get());
}

unsigned Audio::Generation() {
    return A().generation;
}

void Audio::Close() {
    Open(AudioBackendKind::Null);
}

// ---------------------------------------------------------------- AudioSource

AudioSource::~AudioSource() {
    Release();
}

// Makes the id on first use and again after a backend change. The stale id is simply replaced,
// since the backend that owned it has already been destroyed. The volume and pitch need no
// resending here because every play passes them along.
int AudioSource::sourceId() const {
    if (id_ == 0 || generation_ != Audio::Generation()) {
        id_ = Audio::Backend().CreateSource();
        generation_ = Audio::Generation();
    }
    return id_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    Audio::Backend().SetVolume(sourceId(), volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    Audio::Backend().SetPitch(sourceId(), pitch_);
}

// A clip or loop flag set on the component takes effect here; setting one alone does not touch a
// sound already playing.
void AudioSource::Play() {
    Audio::Backend().Play(sourceId(), clip_, volume_, pitch_, loop_);
}

void AudioSource::Pause() {
    Audio::Backend().Pause(sourceId());
}

void AudioSource::Stop() {
    Audio::Backend().Stop(sourceId());
}

// The source's volume scales the shot: volume 0.5 with a scale of 0.5 plays at 0.25.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    Audio::Backend().PlayOneShot(sourceId(), clip, volume_ * volumeScale, pitch_);
}

bool AudioSource::isPlaying() const {
    return Audio::Backend().IsPlaying(sourceId());
}

void AudioSource::OnDestroy() {
    Release();
}

// Runs from both OnDestroy and the destructor; the zeroed id makes the second call do nothing. The
// generation check matters because the same number may already belong to another source in a newer
// backend.
void AudioSource::Release() {
    if (id_ != 0 && generation_ == Audio::Generation()) Audio::Backend().DestroySource(id_);
    id_ = 0;
}

}  // namespace platform
