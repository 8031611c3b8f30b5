/*
 * Filters and scales sound requests before handing them to CMain::audios; without that component
 * nothing sounds. The music name kept here decides whether a cue is new, and a map of last
 * accepted times decides whether a spaced effect may sound again.
 */
#include "core/CAudioHelper.h"

#include "core/CAudio.h"
#include "core/CMain.h"
#include "platform/time/Time.h"

std::string CAudioHelper::playMusicName;
float CAudioHelper::globalMusicVolume = 0.9f;
float CAudioHelper::globalSoundVolume = 1.0f;
std::map<std::string, float> CAudioHelper::soundSpacing;
std::function<double()> CAudioHelper::realtime = [] {
    return platform::Time::RealtimeSinceStartup();
};

void CAudioHelper::PlayBGMusic(const std::string& name, float volume, float pitch) {
    // 1.
    if (name.empty() || name == playMusicName) return;
    // 2.
    StopPlayBGMusic();
    // The cue's own volume is scaled here: the battle music's 0.5 becomes 0.9 x 0.5 = 0.45.
    if (CMain::audios) CMain::audios->PlayBGMusic(name, globalMusicVolume * volume, pitch);
    // Must follow the stop above, which clears the name.
    playMusicName = name;
}

void CAudioHelper::StopPlayBGMusic() {
    if (CMain::audios) CMain::audios->StopPlayBGMusic();
    playMusicName.clear();
}

void CAudioHelper::MuteBGMusic(bool flag) {
    if (CMain::audios) CMain::audios->MuteBGMusic(flag);
}

void CAudioHelper::MuteSound(bool flag) {
    if (CMain::audios) CMain::audios->isMuteSound = flag;
}

void CAudioHelper::PlaySound(const std::string& name, float volume) {
    if (name.empty()) return;
    if (CMain::audios) CMain::audios->PlaySound(name, globalSoundVolume * volume);
}

// A zero spacing is accepted without recording a time. A name not seen before is accepted and
// starts its spacing.
bool CAudioHelper::IsSoundSpacing(const std::string& name, float seconds) {
    // 1.
    if (seconds == 0.0f) return true;
    const float now = static_cast<float>(realtime());
    auto it = soundSpacing.find(name);
    // 2.
    if (it == soundSpacing.end()) {
        soundSpacing[name] = now;
        return true;
    }
    // 3.
    if (now - it->second >= seconds) {
        // Only accepted plays move the time. With 0.1 s spacing and a play at 10.0, a call at
        // 10.05 is refused and one at 10.2 accepted.
        it->second = now;
        return true;
    }
    return false;
}

void CAudioHelper::ResetForTests() {
    playMusicName.clear();
    globalMusicVolume = 0.9f;
    globalSoundVolume = 1.0f;
    soundSpacing.clear();
    realtime = [] { return platform::Time::RealtimeSinceStartup(); };
}
