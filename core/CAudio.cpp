/*
 * Wraps two audio sources made on awake, one for looping music and one for effects. Both mute
 * flags are checked when something is about to play. Without its source, a method plays nothing.
 */
#include "core/CAudio.h"

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

void CAudio::OnAwake() {
    // The music source first, then the effect source.
    musicAudioSource = object().AddComponent<platform::AudioSource>();
    soundAudioSource = object().AddComponent<platform::AudioSource>();
}

void CAudio::OnDestroy() {
    // Clears the shared pointer only while it still names this instance, so a newer one stays
    // registered.
    if (CMain::audios == this) CMain::audios = nullptr;
}

void CAudio::PlayBGMusic(const std::string& name, float volume, float pitch) {
    if (!musicAudioSource) return;
    musicAudioSource->SetClip(CResources::SafeGetAudio(name));
    musicAudioSource->SetPitch(pitch);
    musicAudioSource->SetLoop(true);
    musicAudioSource->SetVolume(volume);
    // The clip and settings are applied even while muted, so MuteBGMusic(false) can start this
    // music later.
    if (!isMuteMusic) musicAudioSource->Play();
}

void CAudio::StopPlayBGMusic() {
    if (musicAudioSource) musicAudioSource->Stop();
}

void CAudio::MuteBGMusic(bool flag) {
    isMuteMusic = flag;
    if (!musicAudioSource) return;
    if (flag) {
        musicAudioSource->Pause();
    } else {
        musicAudioSource->Play();
    }
}

void CAudio::PlaySound(const std::string& name, float volume) {
    if (isMuteSound || !soundAudioSource) return;
    auto clip = CResources::SafeGetAudio(name);
    if (!clip) {
        CDebug::LogWarningFormat("can not find audio file: {0}", name);
        return;
    }
    // One-shots overlap, so a new effect doesn't cut off the one before.
    soundAudioSource->PlayOneShot(clip, volume);
}

PLATFORM_COMPONENT(CAudio, "CAudio", t.Field("isMuteMusic", &CAudio::isMuteMusic);
                   t.Field("isMuteSound", &CAudio::isMuteSound));
