/*
 * Checks the game's sound cues by reading the requests they leave in the recorder of the null
 * audio backend, so nothing has to be heard. The fixture writes a tiny clip for each listed name,
 * loads them through the resource component, installs the audio component and then empties the
 * recorder, so a test sees only its own requests. The helper keeps its state in statics (the
 * current music name, the time stamps per clip, the global volume), which is why it is reset both
 * before and after a test. Time comes from a field that the tests move by hand. The last test
 * stands apart from the fixture and checks the clip files made by the build.
 */
#include "core/CAudio.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "platform/scene/Scene.h"

namespace {

namespace fs = std::filesystem;
using platform::AudioRequest;
using platform::Scene;
using Op = AudioRequest::Op;

// A data folder with a short clip for every cue, all preloaded; the audio
// component on the null backend; a real-time clock the test moves.
class CAudioTest : public ::testing::Test {
protected:
    // The order matters: statics are reset first, the files must exist before the resource
    // component preloads them, and the audio component is created once the clips are in.
    void SetUp() override {
        Scene::ResetForTests();
        platform::Assets::ResetForTests();
        platform::Audio::Open(platform::AudioBackendKind::Null);
        CAudioHelper::ResetForTests();
        // The clock captures the fixture and reads its field at each call, so a test moves time by
        // changing now. It is valid only while the fixture lives.
        CAudioHelper::realtime = [this] { return now; };
        // The folder carries the running test's name, so tests of this fixture don't write into
        // each other's files. Removing it first clears what an interrupted run may have left.
        root = fs::temp_directory_path() /
               (std::string("caudio_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "sounds");
        fs::create_directories(root / "Txts");
        std::ofstream list(root / "Txts/prefabsList.txt", std::ios::binary);
        std::vector<std::string> names(std::begin(CAudioHelper::kMusicClips),
                                       std::end(CAudioHelper::kMusicClips));
        names.insert(names.end(), std::begin(CAudioHelper::kSoundClips),
                     std::end(CAudioHelper::kSoundClips));
        for (const auto& n : names) {
            WriteWav(root / "sounds" / (n + ".wav"));
            // A line pairs the file name with a path that has no extension, for example
            // "music_bg1.wav,sounds/music_bg1".
            list << n << ".wav,sounds/" << n << "\n";
        }
        // Closing flushes the buffered lines to disk; without it the preload below could read a
        // short list.
        list.close();
        platform::Assets::SetDataRoot(root);
        auto* res = Scene::Current().CreateObject("CResources")->AddComponent<CResources>();
        CMain::resources = res;
        // Loading is spread over slices, so the loop drives it to the end here instead of waiting
        // for frames. It stops only when no path is left in the queue, which means each entry has
        // to leave the queue even if its clip fails to load.
        res->PreloadAll();
        res->first = false;
        while (!res->cacheKeyToPath.empty()) res->LoadSlice();
        audio = Scene::Current().CreateObject("CAudio")->AddComponent<CAudio>();
        CMain::audios = audio;
        // Requests made while the components woke up are thrown away, so that counts and indices
        // in the tests start from zero.
        platform::Audio::Recorder()->ClearRequests();
    }
    // The global pointers are cleared before the scene that holds their components is reset, so
    // they never point at destroyed objects. The log level goes back to 0 because several tests
    // raise it.
    void TearDown() override {
        CMain::logLevel = 0;
        CMain::audios = nullptr;
        CMain::resources = nullptr;
        CAudioHelper::ResetForTests();
        Scene::ResetForTests();
        platform::Assets::ResetForTests();
        fs::remove_all(root);
    }
    // Writes a mono 16-bit clip of 80 equal samples, which at 8000 samples a second is 0.01 s. The
    // content doesn't matter, because the tests compare names and settings rather than sound.
    static void WriteWav(const fs::path& file) {
        SF_INFO info{};
        info.channels = 1;
        info.samplerate = 8000;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
        ASSERT_TRUE(f);
        std::vector<short> s(80, 1000);
        sf_writef_short(f, s.data(), 80);
        sf_close(f);
    }
    // This is a reference to the recorder's live list: it grows with each cue and is emptied by
    // ClearRequests. Copy what must outlast either.
    static const std::vector<AudioRequest>& Requests() {
        return platform::Audio::Recorder()->requests();
    }
    // Returns copies in the order they were recorded, so the result stays valid after the recorder
    // is cleared, but it doesn't see later requests.
    std::vector<AudioRequest> Of(Op op) const {
        std::vector<AudioRequest> out;
        for (const auto& r : Requests())
            if (r.op == op) out.push_back(r);
        return out;
    }

    fs::path root;
    CAudio* audio = nullptr;
    double now = 10.0;
};

// Both sources are of the same type and sit on one object, so only their order tells them apart in
// a component query.
TEST_F(CAudioTest, WakeUpAddsTheMusicSourceThenTheEffectSource) {
    auto sources = audio->object().GetComponents<platform::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], audio->musicAudioSource);
    EXPECT_EQ(sources[1], audio->soundAudioSource);
}

// The second call finds its own name already remembered and makes no new play request.
TEST_F(CAudioTest, TheSameMusicTwiceDoesNotRestart) {
    CAudioHelper::PlayMainBGMusic();
    CAudioHelper::PlayMainBGMusic();
    EXPECT_EQ(Of(Op::Play).size(), 1u);
    EXPECT_EQ(CAudioHelper::playMusicName, "music_bg2");
}

TEST_F(CAudioTest, AnotherMusicStopsTheFirstAndStartsWithItsVolumeAndPitch) {
    CAudioHelper::PlayBattleBGMusic();
    CAudioHelper::PlayMainBGMusic();
    const auto plays = Of(Op::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "music_bg1");
    // The recorded volume is a product of two factors: 0.9 * 0.5 = 0.45 for the battle music, and
    // 0.9 * 0.8 = 0.72 for the main music below.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.9f * 0.5f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 0.9f);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[1].clip, "music_bg2");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.9f * 0.8f);
    EXPECT_NEAR(plays[1].volume, 0.72f, 1e-6f);
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.0f);
    // Each start is preceded by a stop of the music source.
    ASSERT_GE(Requests().size(), 4u);
    // With a stop and a play for each cue the list reads stop, play, stop, play, so index 2 is the
    // stop that makes way for the second music.
    EXPECT_EQ(Requests()[2].op, Op::Stop);
    EXPECT_EQ(Requests()[2].source, audio->musicAudioSource->sourceId());
    CAudioHelper::PlayVictoryBGMusic();
    EXPECT_EQ(Of(Op::Play).back().clip, "music_bg_victory");
    EXPECT_FLOAT_EQ(Of(Op::Play).back().volume, 0.9f * 0.5f);
}

// Stopping must empty the remembered name. If it stayed, the check for the same music would
// swallow the next call and the game would remain silent.
TEST_F(CAudioTest, StoppingForgetsTheMusicSoTheSameCueStartsAgain) {
    CAudioHelper::PlayMainBGMusic();
    CAudioHelper::StopPlayBGMusic();
    EXPECT_EQ(CAudioHelper::playMusicName, "");
    EXPECT_FALSE(audio->musicAudioSource->isPlaying());
    CAudioHelper::PlayMainBGMusic();
    EXPECT_EQ(Of(Op::Play).size(), 2u);
    EXPECT_TRUE(audio->musicAudioSource->isPlaying());
}

TEST_F(CAudioTest, MutedMusicIsSetButSilentUntilUnmuted) {
    // The flag is set directly, not through MuteBGMusic, to begin in the muted state without any
    // request being made.
    audio->isMuteMusic = true;  // the preference "music" was 0 at boot
    CAudioHelper::PlayMainBGMusic();
    EXPECT_TRUE(Of(Op::Play).empty());
    EXPECT_EQ(audio->musicAudioSource->clip()->name, "music_bg2");
    CAudioHelper::PlayMainBGMusic();  // remembered: no restart
    // Unmuting starts the clip that was set while muted, and exactly once although the cue was
    // called twice. Muting again pauses the source instead of stopping it.
    CAudioHelper::MuteBGMusic(false);
    ASSERT_EQ(Of(Op::Play).size(), 1u);
    EXPECT_EQ(Of(Op::Play)[0].clip, "music_bg2");
    CAudioHelper::MuteBGMusic(true);
    EXPECT_TRUE(audio->isMuteMusic);
    EXPECT_EQ(Requests().back().op, Op::Pause);
}

// The name is stored even though no clip is found, so a repeated call for a missing music counts
// as the same music. The source ends up without a clip instead of keeping an earlier one.
TEST_F(CAudioTest, AMissingMusicClipLeavesTheSourceSilentButRemembersTheName) {
    CAudioHelper::PlayBGMusic("music_none", 1.0f, 1.0f);
    EXPECT_EQ(CAudioHelper::playMusicName, "music_none");
    EXPECT_EQ(audio->musicAudioSource->clip(), nullptr);
    EXPECT_FALSE(audio->musicAudioSource->isPlaying());
}

// One row of the table below: a label for failure messages, the call to make, and the clip and
// volume it must request.
struct Cue {
    const char* name;
    std::function<void()> play;
    const char* clip;
    float volume;
};

TEST_F(CAudioTest, EveryEffectCuePlaysItsClipAtItsVolume) {
    using H = CAudioHelper;
    // Cues without parameters are given as plain functions; the others need a lambda to fix their
    // arguments. Where there are two arguments, the first is the volume and the second the spacing
    // in seconds. The single argument of "draw2" is a spacing, so its volume stays 1. The clock
    // stands still through the table, so a spaced cue that follows a plain one with the same clip,
    // such as "draw2" after "draw", passes only if the plain cue doesn't block it.
    const Cue cues[] = {
        {"click", H::PlayClickButtonSound, "sound_click_button", 1},
        {"confirm", H::PlayConfirmButtonSound, "sound_click_button", 1},
        {"cancel", H::PlayCancelButtonSound, "sound_cancel_button", 1},
        {"back", H::PlayBackButtonSound, "sound_back_button", 0.5f},
        {"select", H::PlayButtonSelectSound, "sound_button_select", 0.5f},
        {"click1", H::PlayClickButtonSound1, "sound_click_button1", 1},
        {"click2", H::PlayClickButtonSound2, "sound_click_button2", 1},
        {"click3", H::PlayClickButtonSound3, "sound_click_button3", 1},
        {"click4", H::PlayClickButtonSound4, "sound_click_button4", 1},
        {"reward1", H::PlayRewardSound1, "sound_reward_01", 1},
        {"reward2", H::PlayRewardSound2, "sound_reward_02", 1},
        {"item", H::PlayItemGetSound, "sound_item_get", 0.8f},
        {"up", H::PlayCardUpSound, "sound_card_up", 1},
        {"down", H::PlayCardDownSound, "sound_card_down", 1},
        {"flip", H::PlayCardFlipSound, "sound_card_flip", 1},
        {"level", H::PlayLevelUpSound, "sound_level_up", 1},
        {"lose", H::PlayBattleLoseSound, "sound_battle_lose", 1},
        {"place", H::PlayPlaceCardSound, "sound_place_card", 1},
        {"draw", H::PlayDrawCardSound, "sound_draw_card", 1},
        {"draw2", [] { H::PlayDrawCardSound2(0.5f); }, "sound_draw_card", 1},
        {"selectcard", H::PlaySelectCardSound, "sound_select_card", 1},
        {"noselect", H::PlayNoSelectCardSound, "sound_noselect_card", 1},
        {"pass", H::PlayPassTurnSound, "sound_pass_turn", 1},
        {"magic", H::PlayMagicEffectSound, "sound_magic_effect", 1},
        {"melee", [] { H::PlayMeleeHitSound(0.3f); }, "sound_sword_hit", 0.3f},
        {"range", [] { H::PlayRangeHitSound(0.4f); }, "sound_bow_hit", 0.4f},
        {"range2", [] { H::PlayRangeHitSound2(0.6f, 0.5f); }, "sound_bow_hit", 0.6f},
        {"magichit", [] { H::PlayMagicHitSound(0.7f); }, "sound_magic_hit", 0.7f},
        {"magichit2", [] { H::PlayMagicHitSound2(0.2f, 0.5f); }, "sound_magic_hit", 0.2f},
        {"dodge", H::PlayDodgeSound, "sound_dodge", 1},
        {"magiccard", H::PlayMagicCardUseSound, "sound_magiccard_use", 1},
        {"shuffle", H::PlayShuffleCardSound, "sound_shuffle_card", 1},
        {"error", H::PlaySelectErrorSound, "sound_select_error", 1},
    };
    // Level 3 lets warnings through. At level 0 the log would stay empty even with clips missing,
    // and the zero count at the end would prove nothing.
    CMain::logLevel = 3;
    CDebug::Capture log;
    for (const Cue& c : cues) {
        SCOPED_TRACE(c.name);
        // Clearing for each row makes index 0 the current cue's request, and the count of one
        // shows that it plays nothing else.
        platform::Audio::Recorder()->ClearRequests();
        c.play();
        ASSERT_EQ(Requests().size(), 1u);
        EXPECT_EQ(Requests()[0].op, Op::PlayOneShot);
        EXPECT_EQ(Requests()[0].clip, c.clip);
        EXPECT_FLOAT_EQ(Requests()[0].volume, c.volume);
        EXPECT_EQ(Requests()[0].source, audio->soundAudioSource->sourceId());
    }
    EXPECT_EQ(log.Count(), 0);  // every cue's clip was found
}

// The item cue has a volume of 0.8 of its own, so with the global factor it gives 0.8 * 0.5 = 0.4.
TEST_F(CAudioTest, TheGlobalEffectVolumeMultipliesIn) {
    CAudioHelper::globalSoundVolume = 0.5f;
    CAudioHelper::PlayItemGetSound();
    EXPECT_FLOAT_EQ(Requests().back().volume, 0.4f);
}

TEST_F(CAudioTest, MutedEffectsAreDroppedWithoutAWord) {
    CMain::logLevel = 3;
    CDebug::Capture log;
    CAudioHelper::MuteSound(true);
    EXPECT_TRUE(audio->isMuteSound);
    CAudioHelper::PlayClickButtonSound();
    // This name has no clip and would be warned about at this log level. The empty log shows that
    // a muted call ends without reporting the missing clip.
    CAudioHelper::PlaySound("sound_none", 1.0f);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(log.Count(), 0);
    CAudioHelper::MuteSound(false);
    CAudioHelper::PlayClickButtonSound();
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(CAudioTest, AMissingEffectIsAWarningAndAnEmptyNameIsIgnored) {
    CMain::logLevel = 2;
    CDebug::Capture log;
    CAudioHelper::PlaySound("sound_none", 1.0f);
    // The empty name adds neither a request nor a warning, so the count below stays at the one
    // line from the call before it.
    CAudioHelper::PlaySound("", 1.0f);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(log.Count(), 1);
    EXPECT_TRUE(log.Contains("warning: can not find audio file: sound_none"));
    CMain::logLevel = 1;  // warnings are written only at levels 2 and 3
    // The earlier warning has to be cleared, or it would be counted against the lower level.
    log.Clear();
    CAudioHelper::PlaySound("sound_none", 1.0f);
    EXPECT_EQ(log.Count(), 0);
}

// The stamps are 0.03125 s apart. After a play at 0, the calls at 0.03125, 0.0625 and 0.09375 are
// too early, and the one at 0.125 is the first to reach 0.1 s. The next wait is counted from that
// accepted call, so plays fall on every fourth frame. The 20th call comes at 0.59375, before a
// sixth play would be due.
TEST_F(CAudioTest, SpacedEffectsWaitTheirSecondsOfRealTime) {
    std::vector<double> played;
    for (int frame = 0; frame < 20; ++frame) {
        const std::size_t before = Requests().size();
        CAudioHelper::PlayRangeHitSound2(1.0f, 0.1f);
        if (Requests().size() > before) played.push_back(now - 10.0);
        // The step is a power of two, so the sums are exact in binary and the recorded times can
        // be compared with plain equality.
        now += 0.03125;  // 32 frames a second
    }
    // Accepted at the first call, then at the first call at least 0.1 s later.
    EXPECT_EQ(played, (std::vector<double>{0.0, 0.125, 0.25, 0.375, 0.5}));
    platform::Audio::Recorder()->ClearRequests();
    // With a spacing of zero no time has to pass, so all five calls play although the clock
    // doesn't move between them.
    for (int i = 0; i < 5; ++i) CAudioHelper::PlayRangeHitSound2(1.0f, 0.0f);
    EXPECT_EQ(Requests().size(), 5u);
}

// Only names and times are involved here, so "a" and "b" need no clips. At 10 s both are accepted
// and the repeat of "a" is refused. At 11 s exactly 1.0 s has passed, so "a" is accepted and its
// stamp becomes 11. The last call then finds 0 s elapsed, less than the 0.5 s it asks for.
TEST_F(CAudioTest, SpacingIsPerClipName) {
    EXPECT_TRUE(CAudioHelper::IsSoundSpacing("a", 1.0f));
    EXPECT_TRUE(CAudioHelper::IsSoundSpacing("b", 1.0f));
    EXPECT_FALSE(CAudioHelper::IsSoundSpacing("a", 1.0f));
    now += 1.0;
    EXPECT_TRUE(CAudioHelper::IsSoundSpacing("a", 1.0f));  // exactly the seconds: accepted
    EXPECT_FLOAT_EQ(CAudioHelper::soundSpacing.at("a"), 11.0f);
    EXPECT_FALSE(CAudioHelper::IsSoundSpacing("a", 0.5f));
}

// A new clicker starts with the click type, and the setters change that type on the same object
// from row to row. Click and confirm share one clip, so those rows can't tell the two types apart.
TEST_F(CAudioTest, ClickersPlayTheSoundOfTheirType) {
    auto* clicker = Scene::Current().CreateObject("button")->AddComponent<CClickerSound>();
    EXPECT_EQ(clicker->GetSoundType(), CClickerSound::ClickSoundType::Click);
    struct Case {
        std::function<void()> set;
        const char* clip;
        float volume;
    };
    const Case cases[] = {
        {[&] { clicker->SetSoundType(CClickerSound::ClickSoundType::Click); }, "sound_click_button",
         1},
        {[&] { clicker->SetConfirmSoundType(); }, "sound_click_button", 1},
        {[&] { clicker->SetCancelSoundType(); }, "sound_cancel_button", 1},
        {[&] { clicker->SetBackSoundType(); }, "sound_back_button", 0.5f},
    };
    for (const Case& c : cases) {
        platform::Audio::Recorder()->ClearRequests();
        c.set();
        clicker->PlayClickSound();
        ASSERT_EQ(Requests().size(), 1u) << c.clip;
        EXPECT_EQ(Requests()[0].clip, c.clip);
        EXPECT_FLOAT_EQ(Requests()[0].volume, c.volume);
    }
    platform::Audio::Recorder()->ClearRequests();
    // The clicker still has the back type from the last row, so the silence that follows comes
    // from the removal and not from a type that was never set.
    clicker->RemoveClickSound();
    clicker->PlayClickSound();
    EXPECT_TRUE(Requests().empty());
}

TEST_F(CAudioTest, AClickerWithASoundCallbackPlaysOnlyWhatItPlays) {
    auto* clicker = Scene::Current().CreateObject("button")->AddComponent<CClickerSound>();
    // The back type is set first to show that the callback takes its place: the single request is
    // for the reward clip, and none is made for the back button's.
    clicker->SetBackSoundType();
    int calls = 0;
    clicker->SetSoundFunc([&] {
        ++calls;
        CAudioHelper::PlayRewardSound1();
    });
    clicker->PlayClickSound();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].clip, "sound_reward_01");
}

TEST_F(CAudioTest, WithoutTheAudioComponentCuesDoNothing) {
    // The component still exists in the scene; only the global pointer to it is cleared. Music,
    // effects and muting must each cope with the null pointer, and the recorder stays readable
    // because it belongs to the audio platform.
    CMain::audios = nullptr;
    CAudioHelper::PlayMainBGMusic();
    CAudioHelper::PlayClickButtonSound();
    CAudioHelper::MuteSound(true);
    EXPECT_TRUE(Requests().empty());
}

}  // namespace

namespace {

// The build makes a placeholder clip for every cue, each one different.
TEST(CAudioPlaceholders, EveryCueClipIsMadeByTheBuild) {
    std::vector<std::string> names(std::begin(CAudioHelper::kMusicClips),
                                   std::end(CAudioHelper::kMusicClips));
    names.insert(names.end(), std::begin(CAudioHelper::kSoundClips),
                 std::end(CAudioHelper::kSoundClips));
    // Clips with identical samples fall together in the set, so its size at the end equals the
    // number of names only if no two clips are alike. A name listed twice would fail that check
    // too.
    std::set<std::vector<int16_t>> distinct;
    const fs::path dir = fs::path(CARDGAME_TEST_DATA) / "sounds";
    std::ifstream listFile(dir / "prefabsList.sounds.txt");
    // The whole list is read at once. If the file can't be opened the text is empty, and the
    // search below fails for each name.
    std::string text((std::istreambuf_iterator<char>(listFile)), std::istreambuf_iterator<char>());
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        auto clip = platform::AudioClip::LoadFile((dir / (n + ".wav")).string(), n);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.1f);
        distinct.insert(clip->samples);
        // The line break is part of the searched text, so the path has to end there. Without it, a
        // line whose path only begins with the right name, such as "sound_click_button1" for
        // "sound_click_button", could pass.
        EXPECT_NE(text.find(n + ".wav,sounds/" + n + "\n"), std::string::npos);
    }
    EXPECT_EQ(distinct.size(), names.size());
}

}  // namespace
