#pragma once
// Plays a script against the running game, a step after every frame: the app calls
// AfterFrame once a frame, pointer input goes out through a hook (the window's own event
// queue in a window, the event system's feed headless) and arrives in the next frame.
// Time is read from a clock hook: the manual frame clock headless, real time in a window.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/script/Script.h"
#include "platform/app/App.h"

namespace script {

class ScriptRunner {
public:
    struct Hooks {
        std::function<void(const platform::PointerEvent&)> pointer;
        std::function<bool(const std::string& png)> screenshot;
        std::function<double()> clock;  // seconds
        // A window's last drawn frame is the one before: shots wait a frame there.
        bool shotNextFrame = false;
    };
    struct Options {
        std::string scriptName;             // for messages
        std::filesystem::path probeFolder;  // where NAME.probe files are
        std::filesystem::path shotFolder;   // where NAME.png files go
        std::filesystem::path userFolder;   // where expect-save looks
    };
    struct StageTime {
        int stage = 0;
        int frames = 0;
        double seconds = 0.0;  // wall time
    };

    // Records the user folder's files as they are now, the base of the first expect-save.
    ScriptRunner(Script script, Options options, Hooks hooks);

    // Runs the commands that can run now; call after each frame.
    void AfterFrame();

    bool done() const { return done_; }
    bool failed() const { return !failure_.empty(); }
    // "SCRIPT:LINE: the line\n  what failed".
    const std::string& failure() const { return failure_; }
    // Ends an unfinished run as a failure (the game stopped before the script did).
    void Abort(const std::string& why);
    std::size_t commandCount() const { return commands_.size(); }
    int frames() const { return frames_; }
    // Frames and wall time per stage, in the order run; commands before the first mark
    // count as stage 0.
    const std::vector<StageTime>& stageTimes() const { return stageTimes_; }

private:
    struct FileState {
        bool exists = false;
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        std::size_t hash = 0;
        bool operator==(const FileState&) const = default;
    };
    FileState StateOf(const std::string& name) const;

    bool Step(const Command& c);
    bool StepPress(const Command& c);
    bool StepShot(const Command& c);
    bool CheckText(const Command& c);
    bool CheckPref(const Command& c);
    bool CheckSave(const Command& c);
    void Fail(const Command& c, const std::string& why);
    void EnterStage(int stage);
    void CloseStage();
    void Send(platform::PointerEvent::Kind kind, glm::vec2 at);

    std::vector<Command> commands_;
    Options options_;
    Hooks hooks_;
    std::size_t index_ = 0;
    int phase_ = 0;
    double started_ = 0.0;
    glm::vec2 from_{0.0f}, to_{0.0f};
    bool done_ = false;
    std::string failure_;
    int frames_ = 0;
    std::map<std::string, FileState> saves_;
    std::vector<StageTime> stageTimes_;
    bool inStage_ = false;
    int stageStartFrame_ = 0;
    std::chrono::steady_clock::time_point stageStart_{};
};

// The centre of an object's rectangle in screen pixels (its position without one).
glm::vec2 CentreOf(const platform::Object& o);

}  // namespace script
