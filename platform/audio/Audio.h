#pragma once
// Sound output: a backend that plays clips on numbered sources, and the
// AudioSource component the game attaches to its objects.
//
// Backends:
//   OpenAL  OpenAL Soft: real output, with volume, pitch, looping and pause.
//   Null    plays nothing and records every request, so tests (and headless
//           runs) can read what would have played.
// Audio::Open(Auto) tries OpenAL and falls back to Null with a log when no
// device opens (a machine without sound). Until something is opened the null
// backend serves, so headless code needs no set-up.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

// One request as the null backend records it.
struct AudioRequest {
    enum class Op { Play, Pause, Stop, PlayOneShot };
    Op op = Op::Play;
    int source = 0;
    std::string clip;  // name of the clip ("" for none)
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend();
    virtual std::string_view name() const = 0;
    // A new source id (> 0).
    virtual int CreateSource() = 0;
    virtual void DestroySource(int source) = 0;
    // Plays the clip from its start; a source paused on the same clip resumes
    // where it was. A null clip stops the source and plays nothing.
    virtual void Play(int source, const std::shared_ptr<AudioClip>& clip, float volume, float pitch,
                      bool loop) = 0;
    virtual void Pause(int source) = 0;
    virtual void Stop(int source) = 0;
    // Plays the clip once beside whatever the source plays (shots overlap).
    virtual void PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volume,
                             float pitch) = 0;
    // Changes the volume or pitch of what the source is playing.
    virtual void SetVolume(int source, float volume) = 0;
    virtual void SetPitch(int source, float pitch) = 0;
    virtual bool IsPlaying(int source) const = 0;
};

class NullAudioBackend : public AudioBackend {
public:
    std::string_view name() const override { return "null"; }
    int CreateSource() override { return ++lastSource_; }
    void DestroySource(int source) override;
    void Play(int source, const std::shared_ptr<AudioClip>& clip, float volume, float pitch,
              bool loop) override;
    void Pause(int source) override;
    void Stop(int source) override;
    void PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volume,
                     float pitch) override;
    void SetVolume(int, float) override {}
    void SetPitch(int, float) override {}
    bool IsPlaying(int source) const override;

    const std::vector<AudioRequest>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

private:
    std::vector<AudioRequest> requests_;
    std::vector<int> playing_;
    int lastSource_ = 0;
};

enum class AudioBackendKind { Auto, Null, OpenAL };

class Audio {
public:
    // Opens the output of that kind (closing the previous one); OpenAL and Auto
    // fall back to the null backend with a log when no device opens.
    static AudioBackend& Open(AudioBackendKind kind);
    // The current backend (the null backend when nothing was opened).
    static AudioBackend& Backend();
    // The current backend when it is the null one, else null.
    static NullAudioBackend* Recorder();
    // Bumped on every Open, so sources know to ask for new ids.
    static unsigned Generation();
    // Closes the output; the null backend serves again.
    static void Close();
};

// A sound source on a scene object: the clip, volume, pitch and loop flag of
// what it plays, and the play, pause and stop controls.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Play();
    void Pause();
    void Stop();
    // Plays a clip once at volume * volumeScale, overlapping other shots.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    // The backend's id of this source (made on first use).
    int sourceId() const;

protected:
    void OnDestroy() override;

private:
    void Release();
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    mutable int id_ = 0;
    mutable unsigned generation_ = 0;
};

}  // namespace platform
