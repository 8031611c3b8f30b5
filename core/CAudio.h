#pragma once
// CAudio: the component that owns the game's two audio sources (the looping
// music and the one-shot effects) and the two mute flags. One instance, the
// scene object "CAudio" made by the boot component (CMain::audios).

#include <string>

#include "core/CCallbacker.h"
#include "platform/audio/Audio.h"

class CAudio : public CCallbacker {
public:
    platform::AudioSource* musicAudioSource = nullptr;
    platform::AudioSource* soundAudioSource = nullptr;
    bool isMuteMusic = false;
    bool isMuteSound = false;

    // Sets the named clip (none when missing), pitch, looping and volume on the
    // music source; starts it unless music is muted.
    void PlayBGMusic(const std::string& name, float volume, float pitch);
    void StopPlayBGMusic();
    // true: mute and pause the music; false: unmute and play it.
    void MuteBGMusic(bool flag);
    // Plays the named clip once on the effect source, unless effects are muted.
    void PlaySound(const std::string& name, float volume);
    void MuteSound(bool flag) { isMuteSound = flag; }

protected:
    void OnAwake() override;
    void OnDestroy() override;
};
