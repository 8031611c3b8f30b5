// The script runner against a small scene: what each command sends, waits for and
// checks, with a hand-driven clock and a fake screenshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/script/ScriptRunner.h"
#include "platform/render/PngFile.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUI.h"

namespace {

namespace fs = std::filesystem;
using Kind = platform::PointerEvent::Kind;

// Runs scripts against a canvas with two boxes. Start builds a runner whose hooks lead back into
// this fixture: pointer events land in sent, picture paths in shots, and the time comes from now,
// which Frame moves forward. No real time passes, so the waits can be counted in frames.
class ScriptRunnerTest : public ::testing::Test {
public:
    void SetUp() override {
        platform::Scene::ResetForTests();
        dir = fs::temp_directory_path() / ("script_runner_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "user");
        fs::create_directories(dir / "probes");
        // The scene, the preferences and the data folder's root are process-wide, so they are set
        // up anew here and put back in TearDown; otherwise one test would see what another left
        // behind.
        platform::DataFolder::SetRoot(dir / "user");
        platform::Preferences::ResetForTests();
        platform::Preferences::Load();

        platform::Object* canvas = scene.CreateObject("CCanvas");
        // The boxes differ in both x and y, so the position of an event tells which of them was
        // pressed.
        button = Box("Button", canvas, {200, 300}, {100, 50});
        target = Box("Target", canvas, {400, 900}, {60, 60});
    }
    void TearDown() override {
        // The runner goes first, while the scene it looks objects up in is still set up.
        runner.reset();
        platform::Scene::ResetForTests();
        platform::Preferences::ResetForTests();
        platform::DataFolder::SetRoot({});
        fs::remove_all(dir);
    }

    // The position given is the centre of the box and therefore the point a tap must hit: Button
    // is placed at 200, 300, and the tap test expects exactly that.
    platform::Object* Box(const char* name, platform::Object* parent, glm::vec2 at, glm::vec2 size) {
        platform::RectTransform& rt = platform::RectTransform::Create(name, parent);
        rt.SetSizeDelta(size);
        rt.object().transform().SetPosition(glm::vec3(at, 0.0f));
        return &rt.object();
    }

    // Replaces the runner but keeps the scene, the clock and the recorded events, so one test can
    // play several scripts in a row; a test that counts events again has to clear sent first. If
    // the text does not parse, the assertion leaves only this helper, and the previous runner
    // stays in place.
    void Start(const char* text) {
        script::Script s;
        script::ParseError e;
        ASSERT_TRUE(script::ParseScript(text, s, &e)) << e.line << ": " << e.message;
        script::ScriptRunner::Options o;
        o.scriptName = "test.script";
        o.probeFolder = dir / "probes";
        o.shotFolder = dir / "shots";
        o.userFolder = dir / "user";
        script::ScriptRunner::Hooks h;
        // Events are recorded and not delivered to the UI, so a press changes nothing in the
        // scene.
        h.pointer = [this](const platform::PointerEvent& e) { sent.push_back(e); };
        h.clock = [this] { return now; };
        // Writes whatever picture the test has put into frame, so its size and pixels must be
        // filled in before a shot command runs.
        h.screenshot = [this](const std::string& png) {
            shots.push_back(png);
            return platform::WritePng(png, frame);
        };
        runner = std::make_unique<script::ScriptRunner>(std::move(s), o, h);
    }
    // One frame of the game: time passes, then the runner steps.
    void Frame(double dt = 1.0 / 60) {
        now += dt;
        runner->AfterFrame();
    }
    // Returns how many frames the script took. The cap, about 167 seconds of the fake clock, ends
    // the loop for a script that never finishes; done() is then still false.
    int FramesUntilDone(int cap = 10000) {
        int n = 0;
        while (!runner->done() && n < cap) {
            Frame();
            ++n;
        }
        return n;
    }

    // Bound when the fixture is constructed, before SetUp resets the scene, so it relies on
    // ResetForTests emptying the same Scene object and not replacing it.
    platform::Scene& scene = platform::Scene::Current();
    fs::path dir;
    platform::Object* button = nullptr;
    platform::Object* target = nullptr;
    std::unique_ptr<script::ScriptRunner> runner;
    std::vector<platform::PointerEvent> sent;
    std::vector<std::string> shots;
    double now = 0.0;
    platform::Texture frame;
};

TEST_F(ScriptRunnerTest, TapPressesAndReleasesAtTheCentreOnSuccessiveFrames) {
    Start("tap CCanvas/Button\ntap CCanvas/Target\n");
    Frame();
    // The press and the release must not share a frame: after the first one there is a Down and
    // nothing else.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, Kind::Down);
    EXPECT_FLOAT_EQ(sent[0].position.x, 200.0f);
    EXPECT_FLOAT_EQ(sent[0].position.y, 300.0f);
    Frame();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].kind, Kind::Up);
    EXPECT_EQ(sent[1].position, sent[0].position);
    // The frame that handles the release ends the tap and starts the next one.
    Frame();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].kind, Kind::Down);
    EXPECT_FLOAT_EQ(sent[2].position.x, 400.0f);
    FramesUntilDone();
    EXPECT_FALSE(runner->failed()) << runner->failure();
    // Two taps of two events each. The second release is sent while FramesUntilDone runs.
    EXPECT_EQ(sent.size(), 4u);
}

TEST_F(ScriptRunnerTest, TapOnAMissingOrHiddenObjectFailsAtItsLineWithThePath) {
    struct Case {
        const char* script;
        std::function<void(ScriptRunnerTest&)> setUp;
        const char* want;
    };
    // The first case has the tap on the third line of its text, after a blank line and a comment,
    // and the message must give that number. The others check the reason alone.
    const Case cases[] = {
        {"\n# x\ntap CCanvas/Nothing/Here\n", nullptr,
         "test.script:3: tap CCanvas/Nothing/Here\n  cannot press 'CCanvas/Nothing/Here': no such object"},
        {"tap CCanvas/Button\n", [](ScriptRunnerTest& t) { t.button->SetActive(false); },
         "cannot press 'CCanvas/Button': the object is not active"},
        {"tap CCanvas/Button\n", [](ScriptRunnerTest& t) { CUI::FakeHideTransform(t.button); },
         "cannot press 'CCanvas/Button': the object is fake-hidden"},
        {"drag CCanvas/Button CCanvas/Gone 1\n", nullptr, "cannot press 'CCanvas/Gone': no such object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The cases share one button, so the state left by the previous case is undone before the
        // next one hides it in its own way.
        button->SetActive(true);
        CUI::FakeShowTransform(button);
        if (c.setUp) c.setUp(*this);
        sent.clear();
        Start(c.script);
        Frame();
        ASSERT_TRUE(runner->done());
        EXPECT_NE(runner->failure().find(c.want), std::string::npos) << runner->failure();
        // Nothing may be sent, not even in the drag case, where the first object exists and only
        // the second does not. Both ends have to be looked up before the press, or a Down would be
        // left without its Up.
        EXPECT_TRUE(sent.empty());
    }
}

TEST_F(ScriptRunnerTest, DragMovesOverItsTimeAndReleasesOnTheSecondObject) {
    Start("drag CCanvas/Button CCanvas/Target 0.5\n");
    const int frames = FramesUntilDone();
    EXPECT_FALSE(runner->failed()) << runner->failure();
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent.front().kind, Kind::Down);
    EXPECT_FLOAT_EQ(sent.front().position.y, 300.0f);
    EXPECT_EQ(sent.back().kind, Kind::Up);
    EXPECT_FLOAT_EQ(sent.back().position.x, 400.0f);
    EXPECT_FLOAT_EQ(sent.back().position.y, 900.0f);
    // Half a second of 60 frames a second: about 30 moves, each further along.
    const std::size_t moves = sent.size() - 2;
    EXPECT_GE(moves, 29u);
    EXPECT_LE(moves, 31u);
    // Starts at 2 because sent[0] is the press and sent[1] the first move, so both events compared
    // here are moves; the release at the end is left out. A strictly growing y means that no frame
    // repeats a position.
    for (std::size_t i = 2; i + 1 < sent.size(); ++i) {
        EXPECT_EQ(sent[i].kind, Kind::Move);
        EXPECT_GT(sent[i].position.y, sent[i - 1].position.y) << i;
    }
    // The last move already lies on the target, so the release happens where the pointer is and
    // does not jump.
    EXPECT_FLOAT_EQ(sent[sent.size() - 2].position.y, 900.0f);
    // One frame for the press and at least 30 for the half second of movement.
    EXPECT_GE(frames, 31);
}

TEST_F(ScriptRunnerTest, HoldAndWaitLastTheirTimeOnTheClock) {
    Start("hold CCanvas/Button 1\nwait 2\n");
    int frames = 0;
    // Stops at the release and not at the end of the script, so that the hold and the wait after
    // it are measured separately.
    while (sent.size() < 2 && frames < 1000) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].kind, Kind::Up);
    EXPECT_NEAR(frames, 61, 1);  // the press frame, then a second
    const int waited = FramesUntilDone();
    EXPECT_NEAR(waited, 121, 1);  // the release frame, then two seconds
    EXPECT_FALSE(runner->failed()) << runner->failure();

    // Slower frames: the same time in fewer frames (the first one starts the wait).
    sent.clear();
    Start("wait 2\n");
    int n = 0;
    while (!runner->done() && n < 1000) {
        Frame(0.5);
        ++n;
    }
    // One frame starts the wait, and four frames of 0.5 s make up the 2 s: 1 + 4 = 5.
    EXPECT_EQ(n, 5);
}

TEST_F(ScriptRunnerTest, UntilWaitsForTheObjectToShowAndTimesOutWithTheReason) {
    button->SetActive(false);
    Start("until CCanvas/Button 5\nwait 0\n");
    // 100 frames are about 1.7 s, well inside the limit of 5 s, so the command must still be
    // waiting.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_FALSE(runner->done());
    button->SetActive(true);
    // The button is active again but fake-hidden. Being active is not enough for until, which also
    // asks that the object is shown.
    CUI::FakeHideTransform(button);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(runner->done());
    CUI::FakeShowTransform(button);
    Frame();
    // A single frame ends the until and also runs "wait 0": a command that needs no time passes
    // control on within the same frame.
    EXPECT_TRUE(runner->done());
    EXPECT_FALSE(runner->failed()) << runner->failure();

    // Each case hides the target in another way before the run, and why is the reason the timeout
    // message has to give for it.
    struct Reason {
        const char* script;
        std::function<void(platform::Object*)> hide;
        const char* why;
    };
    const Reason reasons[] = {
        {"until CCanvas/Missing 2\n", [](platform::Object*) {}, "no such object"},
        {"until CCanvas/Target 2\n", [](platform::Object* o) { o->SetActive(false); },
         "the object is not active"},
        {"until CCanvas/Target 2\n", [](platform::Object* o) { CUI::FakeHideTransform(o); },
         "the object is fake-hidden"},
    };
    for (const Reason& r : reasons) {
        SCOPED_TRACE(r.why);
        // Undoes what the previous case did to the shared target, so each timeout has just one
        // cause.
        target->SetActive(true);
        CUI::FakeShowTransform(target);
        r.hide(target);
        Start(r.script);
        const int frames = FramesUntilDone();
        // 2 s at 60 frames a second are 120 frames; the margin of 1 allows for rounding in the
        // summed frame times.
        EXPECT_NEAR(frames, 120, 1);
        EXPECT_NE(runner->failure().find("test.script:1: until"), std::string::npos) << runner->failure();
        EXPECT_NE(runner->failure().find("timed out after 2 s"), std::string::npos) << runner->failure();
        EXPECT_NE(runner->failure().find(r.why), std::string::npos) << runner->failure();
    }
}

TEST_F(ScriptRunnerTest, ExpectTextReadsTheObjectsLabel) {
    platform::Object* title = Box("Title", scene.Find("CCanvas"), {0, 0}, {10, 10});
    title->AddComponent<platform::Label>()->text = "第 3 关";
    // Holder has no label of its own. The text sits on its child Inner, and the first case expects
    // it to be found through the parent.
    platform::Object* holder = Box("Holder", scene.Find("CCanvas"), {0, 0}, {10, 10});
    Box("Inner", holder, {0, 0}, {10, 10})->AddComponent<platform::Label>()->text = "金币 100";

    // A null second value marks a script that must pass; otherwise it is a piece of the failure
    // text. The first script holds two checks, and both have to finish in the one frame the loop
    // gives them.
    const std::pair<const char*, const char*> cases[] = {
        {"expect-text CCanvas/Title 第 3 关\nexpect-text CCanvas/Holder 金币 100", nullptr},
        {"expect-text CCanvas/Title 第 4 关", "'CCanvas/Title' reads \"第 3 关\", expected \"第 4 关\""},
        {"expect-text CCanvas/Button x", "'CCanvas/Button' has no label"},
        {"expect-text CCanvas/None x", "no object at 'CCanvas/None'"},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        Start(text);
        Frame();
        ASSERT_TRUE(runner->done());
        if (!want) {
            EXPECT_FALSE(runner->failed()) << runner->failure();
        } else {
            EXPECT_NE(runner->failure().find(want), std::string::npos) << runner->failure();
        }
    }
}

TEST_F(ScriptRunnerTest, ExpectPrefComparesTextAndNumbers) {
    // One value is stored as a number and the other as text, yet a script writes both the same
    // way: the number 0 is compared, and reported, as "0".
    platform::Preferences::SetInt("music", 0);
    platform::Preferences::SetString("saveslot", "1");
    const std::pair<const char*, const char*> cases[] = {
        {"expect-pref music 0\nexpect-pref saveslot 1", nullptr},
        {"expect-pref music 1", "preference 'music' is \"0\", expected \"1\""},
        {"expect-pref sound 1", "no preference 'sound'"},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        Start(text);
        Frame();
        ASSERT_TRUE(runner->done());
        if (!want) {
            EXPECT_FALSE(runner->failed()) << runner->failure();
        } else {
            EXPECT_NE(runner->failure().find(want), std::string::npos) << runner->failure();
        }
    }
}

TEST_F(ScriptRunnerTest, ExpectSaveWantsAWriteSinceTheLastCheck) {
    const fs::path file = dir / "user" / "sav001_card.dat";
    auto write = [&](const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; };
    // Written before Start, so this content belongs to the runner's base and does not count as a
    // save.
    write("old");
    // The folder as it was when the runner started is the first base.
    Start("expect-save sav001_card.dat\nexpect-save sav001_card.dat\n");
    write("new content");
    Frame();
    ASSERT_TRUE(runner->done());
    EXPECT_NE(runner->failure().find("test.script:2: expect-save sav001_card.dat\n  'sav001_card.dat' was not written since the last check"),
              std::string::npos)
        << runner->failure();

    // A new runner takes the folder as it is now for its base, so the write that satisfied the
    // earlier runner does not count again.
    Start("expect-save sav001_card.dat\n");
    Frame();
    EXPECT_NE(runner->failure().find("was not written"), std::string::npos) << runner->failure();

    Start("expect-save sav001_missing.dat\n");
    Frame();
    EXPECT_NE(runner->failure().find("'sav001_missing.dat' does not exist"), std::string::npos)
        << runner->failure();

    // A file made after the start counts as written; so does a rewrite of the same size.
    Start("expect-save sav001_new.dat\nwait 0.1\nexpect-save sav001_new.dat\n");
    std::ofstream(dir / "user" / "sav001_new.dat") << "abc";
    Frame();
    // Comes after the first check and during the 0.1 s wait. "xyz" is as long as "abc", so
    // comparing file sizes alone would not notice it.
    std::ofstream(dir / "user" / "sav001_new.dat") << "xyz";
    FramesUntilDone();
    EXPECT_FALSE(runner->failed()) << runner->failure();
}

TEST_F(ScriptRunnerTest, ShotWritesThePictureAndChecksItsProbes) {
    frame.width = 720;
    frame.height = 1280;
    // Four bytes for each pixel, all 255, which makes every pixel opaque white.
    frame.pixels.assign(720u * 1280u * 4u, 255);  // white
    // Covers the forms a probe line may take: a comment, a colour with or without "#", and a
    // tolerance that may be left out.
    std::ofstream(dir / "probes" / "white.probe") << "# all white\n10 10 ffffff 0\n700 1200 #FFFFFF\n";
    std::ofstream(dir / "probes" / "black.probe") << "360 640 000000 8\n";
    std::ofstream(dir / "probes" / "broken.probe") << "360 640 red\n";

    // "unprobed" has no probe file, which is no failure: its picture is written and nothing is
    // checked in it.
    Start("shot white\nshot unprobed\n");
    Frame();
    ASSERT_TRUE(runner->done());
    EXPECT_FALSE(runner->failed()) << runner->failure();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(fs::path(shots[0]), dir / "shots" / "white.png");
    EXPECT_TRUE(fs::exists(dir / "shots" / "unprobed.png"));

    Start("# one\nshot black\n");
    Frame();
    EXPECT_NE(runner->failure().find("test.script:2: shot black"), std::string::npos) << runner->failure();
    EXPECT_NE(runner->failure().find("probe line 1: at 360 640 want 000000 (within 8), found ffffff"),
              std::string::npos)
        << runner->failure();

    // A probe file that cannot be read fails the shot; it is not treated like an absent one.
    Start("shot broken\n");
    Frame();
    EXPECT_NE(runner->failure().find("broken.probe line 1: bad colour 'red'"), std::string::npos)
        << runner->failure();
}

TEST_F(ScriptRunnerTest, AWindowsShotWaitsAFrameForItsPicture) {
    frame.width = 360;
    frame.height = 640;
    frame.pixels.assign(360u * 640u * 4u, 0);
    // Built by hand because Start does not set shotNextFrame. The screenshot hook is the only
    // function given here, and AfterFrame is called directly, as this script has nothing to time
    // or press.
    script::Script s;
    ASSERT_TRUE(script::ParseScript("shot later\n", s, nullptr));
    script::ScriptRunner::Options o;
    o.shotFolder = dir / "shots";
    o.userFolder = dir / "user";
    o.probeFolder = dir / "probes";
    script::ScriptRunner::Hooks h;
    h.screenshot = [this](const std::string& png) {
        shots.push_back(png);
        return platform::WritePng(png, frame);
    };
    // With this flag the shot takes two steps: the first AfterFrame must not call the hook yet,
    // the second calls it and ends the script.
    h.shotNextFrame = true;
    runner = std::make_unique<script::ScriptRunner>(std::move(s), o, h);
    runner->AfterFrame();
    EXPECT_TRUE(shots.empty());
    runner->AfterFrame();
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_TRUE(runner->done());
}

TEST_F(ScriptRunnerTest, StagesAreTimedInFramesFromTheirMarks) {
    // What runs before the first mark belongs to stage 0. A stage adds up all its commands, so
    // stage 1 lasts 1 + 0.5 = 1.5 s.
    Start(
        "wait 0.5\n"
        "# stage 1\n"
        "wait 1\n"
        "wait 0.5\n"
        "# stage 2\n"
        "wait 0.25\n"
        "# stage 3\n"
        "wait 2\n");
    FramesUntilDone();
    EXPECT_FALSE(runner->failed()) << runner->failure();
    const int stages[] = {0, 1, 2, 3};
    // The seconds of each stage times 60: 0.5, 1.5, 0.25 and 2 give 30, 90, 15 and 120.
    const int frames[] = {30, 90, 15, 120};
    const auto& times = runner->stageTimes();
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(times[i].stage, stages[i]) << i;
        EXPECT_NEAR(times[i].frames, frames[i], 1) << i;
        EXPECT_GE(times[i].seconds, 0.0);
    }
}

TEST_F(ScriptRunnerTest, AbortNamesTheLineTheRunStoppedAt) {
    Start("wait 0\nuntil CCanvas/Missing 100\n");
    Frame();
    runner->Abort("the game stopped after 1 frames, before the script ended");
    EXPECT_TRUE(runner->done());
    EXPECT_NE(runner->failure().find("test.script:2: until CCanvas/Missing 100\n  the game stopped"),
              std::string::npos)
        << runner->failure();
}

}  // namespace
