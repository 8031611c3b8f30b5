#pragma once
// CAudioHelper: the static facade through which the game plays music and
// effects by cue. It applies the global volumes, keeps the music already
// playing from restarting, and spaces repeated effects in real time. Every
// call reaches the audio component through CMain::audios.

#include <functional>
#include <map>
#include <string>

class CAudioHelper {
public:
    static std::string playMusicName;  // the music last started; empty at first
    static float globalMusicVolume;    // 0.9, times every music volume
    static float globalSoundVolume;    // 1.0, times every effect volume
    // Real time of the last accepted play of each spaced effect.
    static std::map<std::string, float> soundSpacing;
    // Real seconds since start-up (tests drive their own).
    static std::function<double()> realtime;

    // Every clip a cue plays: the placeholder sound tool makes one for each.
    static constexpr const char* kMusicClips[] = {"music_bg1", "music_bg2", "music_bg_victory"};
    static constexpr const char* kSoundClips[] = {
        "sound_click_button",  "sound_cancel_button", "sound_back_button",   "sound_button_select",
        "sound_click_button1", "sound_click_button2", "sound_click_button3", "sound_click_button4",
        "sound_reward_01",     "sound_reward_02",     "sound_item_get",      "sound_card_up",
        "sound_card_down",     "sound_card_flip",     "sound_level_up",      "sound_battle_lose",
        "sound_place_card",    "sound_draw_card",     "sound_select_card",   "sound_noselect_card",
        "sound_pass_turn",     "sound_magic_effect",  "sound_sword_hit",     "sound_bow_hit",
        "sound_magic_hit",     "sound_dodge",         "sound_magiccard_use", "sound_shuffle_card",
        "sound_select_error",
        // Shoot and hit sounds the card and skill sheets name.
        "sound_shoot_arrow",   "sound_shoot_magic",   "sound_hit_arrow",     "sound_hit_heavy",
        "sound_hit_magic",     "sound_hit_sword"};

    // ---- music ----
    // Does nothing for an empty name or the music already started; otherwise
    // stops the music and starts the named one at globalMusicVolume x volume.
    static void PlayBGMusic(const std::string& name, float volume, float pitch);
    // Stops the music and forgets its name, so the next cue starts anew.
    static void StopPlayBGMusic();
    static void MuteBGMusic(bool flag);
    static void MuteSound(bool flag);

    // ---- effects ----
    // Ignores an empty name; plays at globalSoundVolume x volume.
    static void PlaySound(const std::string& name, float volume);
    // Whether a spaced effect may play now: 0 s always; otherwise when at least
    // `seconds` of real time passed since its last accepted play (then recorded).
    static bool IsSoundSpacing(const std::string& name, float seconds);

    // ---- music cues ----
    static void PlayBattleBGMusic() { PlayBGMusic("music_bg1", 0.5f, 0.9f); }
    static void PlayMainBGMusic() { PlayBGMusic("music_bg2", 0.8f, 1.0f); }
    static void PlayVictoryBGMusic() { PlayBGMusic("music_bg_victory", 0.5f, 1.0f); }

    // ---- effect cues ----
    static void PlayClickButtonSound() { PlaySound("sound_click_button", 1.0f); }
    static void PlayConfirmButtonSound() { PlaySound("sound_click_button", 1.0f); }
    static void PlayCancelButtonSound() { PlaySound("sound_cancel_button", 1.0f); }
    static void PlayBackButtonSound() { PlaySound("sound_back_button", 0.5f); }
    static void PlayButtonSelectSound() { PlaySound("sound_button_select", 0.5f); }
    static void PlayClickButtonSound1() { PlaySound("sound_click_button1", 1.0f); }
    static void PlayClickButtonSound2() { PlaySound("sound_click_button2", 1.0f); }
    static void PlayClickButtonSound3() { PlaySound("sound_click_button3", 1.0f); }
    static void PlayClickButtonSound4() { PlaySound("sound_click_button4", 1.0f); }
    static void PlayRewardSound1() { PlaySound("sound_reward_01", 1.0f); }
    static void PlayRewardSound2() { PlaySound("sound_reward_02", 1.0f); }
    static void PlayItemGetSound() { PlaySound("sound_item_get", 0.8f); }
    static void PlayCardUpSound() { PlaySound("sound_card_up", 1.0f); }
    static void PlayCardDownSound() { PlaySound("sound_card_down", 1.0f); }
    static void PlayCardFlipSound() { PlaySound("sound_card_flip", 1.0f); }
    static void PlayLevelUpSound() { PlaySound("sound_level_up", 1.0f); }
    static void PlayBattleLoseSound() { PlaySound("sound_battle_lose", 1.0f); }
    static void PlayPlaceCardSound() { PlaySound("sound_place_card", 1.0f); }
    static void PlayDrawCardSound() { PlaySound("sound_draw_card", 1.0f); }
    static void PlayDrawCardSound2(float seconds) {
        if (IsSoundSpacing("sound_draw_card", seconds)) PlaySound("sound_draw_card", 1.0f);
    }
    static void PlaySelectCardSound() { PlaySound("sound_select_card", 1.0f); }
    static void PlayNoSelectCardSound() { PlaySound("sound_noselect_card", 1.0f); }
    static void PlayPassTurnSound() { PlaySound("sound_pass_turn", 1.0f); }
    static void PlayMagicEffectSound() { PlaySound("sound_magic_effect", 1.0f); }
    static void PlayMeleeHitSound(float volume) { PlaySound("sound_sword_hit", volume); }
    static void PlayRangeHitSound(float volume) { PlaySound("sound_bow_hit", volume); }
    static void PlayRangeHitSound2(float volume, float seconds) {
        if (IsSoundSpacing("sound_bow_hit", seconds)) PlaySound("sound_bow_hit", volume);
    }
    static void PlayMagicHitSound(float volume) { PlaySound("sound_magic_hit", volume); }
    static void PlayMagicHitSound2(float volume, float seconds) {
        if (IsSoundSpacing("sound_magic_hit", seconds)) PlaySound("sound_magic_hit", volume);
    }
    static void PlayDodgeSound() { PlaySound("sound_dodge", 1.0f); }
    static void PlayMagicCardUseSound() { PlaySound("sound_magiccard_use", 1.0f); }
    static void PlayShuffleCardSound() { PlaySound("sound_shuffle_card", 1.0f); }
    static void PlaySelectErrorSound() { PlaySound("sound_select_error", 1.0f); }

    // Back to the static set-up's values (tests).
    static void ResetForTests();
};
