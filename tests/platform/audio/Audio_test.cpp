/*
 * Drives audio sources in a scene and checks what reaches the backend. With the null backend,
 * requests land in a recorder whose list is read back in call order; with OpenAL, the reported
 * playing state is checked instead. Scene and backend are global, so the fixture resets the scene
 * and opens a null backend before each test, then clears both afterwards.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace {

using namespace platform;
using Op = AudioRequest::Op;

// One second of sine at 8000 frames a second. The buffer holds 8000 samples per channel, so a
// stereo clip has 16000, and the sine runs over the raw sample index rather than per channel. The
// peak of 6000 stays well within int16_t.
std::shared_ptr<AudioClip> Tone(const std::string& name, int channels = 1) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->channels = channels;
    c->sampleRate = 8000;
    c->samples.resize(8000 * channels);
    for (std::size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] = static_cast<int16_t>(6000 * std::sin(i * 0.2));
    return c;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        Audio::Open(AudioBackendKind::Null);
    }
    void TearDown() override {
        // The scene is reset first, while a backend is still open for the sources it held.
        Scene::ResetForTests();
        Audio::Close();
    }
};

TEST_F(AudioTest, NullBackendIsTheDefaultAndRecordsWhatWouldPlay) {
    // Drops the backend that SetUp opened, so the recorder below shows what is in place when none
    // was chosen.
    Audio::Close();
    ASSERT_NE(Audio::Recorder(), nullptr);
    Object* o = Scene::Current().CreateObject("CAudio");
    auto* music = o->AddComponent<AudioSource>();
    auto* effects = o->AddComponent<AudioSource>();
    music->SetClip(Tone("music_bg1"));
    music->SetLoop(true);
    music->SetVolume(0.45f);
    music->SetPitch(0.9f);
    music->Play();
    effects->PlayOneShot(Tone("sound_click_button"), 0.5f);
    music->Pause();
    music->Stop();

    const auto& r = Audio::Recorder()->requests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].op, Op::Play);
    EXPECT_EQ(r[0].clip, "music_bg1");
    EXPECT_FLOAT_EQ(r[0].volume, 0.45f);
    EXPECT_FLOAT_EQ(r[0].pitch, 0.9f);
    EXPECT_TRUE(r[0].loop);
    EXPECT_EQ(r[0].source, music->sourceId());
    EXPECT_EQ(r[1].op, Op::PlayOneShot);
    EXPECT_EQ(r[1].clip, "sound_click_button");
    EXPECT_FLOAT_EQ(r[1].volume, 0.5f);  // source volume 1 x scale 0.5
    EXPECT_EQ(r[1].source, effects->sourceId());
    EXPECT_NE(music->sourceId(), effects->sourceId());
    EXPECT_EQ(r[2].op, Op::Pause);
    EXPECT_EQ(r[3].op, Op::Stop);
}

TEST_F(AudioTest, PlayingStateFollowsTheControls) {
    Object* o = Scene::Current().CreateObject("o");
    auto* s = o->AddComponent<AudioSource>();
    EXPECT_FALSE(s->isPlaying());
    s->Play();  // no clip: nothing plays
    EXPECT_FALSE(s->isPlaying());
    s->SetClip(Tone("a"));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, SourcesGetNewIdsAfterTheBackendChanges) {
    Object* o = Scene::Current().CreateObject("o");
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(Tone("a"));
    s->Play();
    // Replaces the backend while the source lives on. The new recorder starts empty, so the count
    // of 1 covers the second Play alone, and the source has to work with the new backend without
    // being set up again.
    Audio::Open(AudioBackendKind::Null);
    s->Play();
    ASSERT_EQ(Audio::Recorder()->requests().size(), 1u);
    EXPECT_TRUE(s->isPlaying());
}

// OpenAL either opens a device or falls back to the null backend with a log;
// neither way may fail. With a device, the real source plays and stops.
TEST_F(AudioTest, OpenALOpensOrFallsBackToNull) {
    // OpenAL Soft's silent output, so the real backend runs on machines without sound.
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Capturing starts before Open, or the fallback message would be missed.
    LogCapture log;
    AudioBackend& b = Audio::Open(AudioBackendKind::Auto);
    if (b.name() == "null") {
        EXPECT_TRUE(log.Contains("no sound device"));
        return;
    }
    EXPECT_EQ(b.name(), "openal");
    Object* o = Scene::Current().CreateObject("o");
    auto* s = o->AddComponent<AudioSource>();
    // OpenAL's core formats cover mono and stereo; with three channels the playing state must
    // still follow the controls.
    for (int channels : {1, 2, 3}) {
        s->SetClip(Tone("tone", channels));
        s->SetLoop(true);
        s->SetPitch(0.9f);
        s->Play();
        EXPECT_TRUE(s->isPlaying()) << channels;
        s->Pause();
        EXPECT_FALSE(s->isPlaying());
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        s->PlayOneShot(Tone("shot"));
        s->Stop();
        EXPECT_FALSE(s->isPlaying());
    }
    Scene::Current().DestroyImmediate(o);
}

}  // namespace
