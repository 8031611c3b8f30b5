/*
 * Plays a parsed script as a state machine that moves on once per frame. AfterFrame starts
 * commands in order and hands the current one to Step; true means finished, so the next command
 * starts in the same call, and false means to come back next frame or that the run has failed. A
 * command that spans frames keeps its place in phase_, started_, from_ and to_, and phase_ returns
 * to 0 before the next command. Every failure ends in failure_ and done_, after which later calls
 * do nothing. Stage times are kept alongside, opened by the first command of a stage and closed by
 * the next stage or the end of the run.
 */
#include "app/script/ScriptRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/script/Probe.h"
#include "platform/assets/Image.h"
#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CScrollViewClicker.h"

namespace script {
namespace fs = std::filesystem;

namespace {

// Tolerance of comparing summed frame times with a wait's length.
constexpr double kTimeSlack = 1e-6;

bool ReadFile(const fs::path& path, std::string& out) {
    // Binary mode keeps the bytes as they are on disk, so hashes do not depend on newline
    // translation. Only a failed open returns false; an empty file gives an empty string and true.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// What keeps an object from showing, for messages.
std::string WhyNotShown(const platform::Object* o, const std::vector<PathPiece>& path) {
    if (!o) return "no such object: " + DescribeMiss(path);
    if (!o->activeInHierarchy()) return "the object is not active";
    // Callers ask only after the lookup or IsShown has failed, so for an active object the fake
    // hide is the cause left.
    return "the object is fake-hidden";
}

}  // namespace

glm::vec2 CentreOf(const platform::Object& o) {
    platform::Canvas::ForceUpdateCanvases();
    if (const platform::RectTransform* rt = platform::RectTransform::Find(o))
        return rt->WorldRect().center();
    // Without a rectangle the transform's x and y are used and z is dropped.
    return glm::vec2(o.transform().position());
}

ScriptRunner::ScriptRunner(Script script, Options options, Hooks hooks)
    : commands_(std::move(script.commands)), options_(std::move(options)), hooks_(std::move(hooks)) {
    std::error_code ec;
    // With the error code overload a missing folder gives an empty range, so nothing is recorded
    // and a file created later counts as new.
    for (const auto& e : fs::directory_iterator(options_.userFolder, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const std::string name = e.path().filename().string();
        saves_[name] = StateOf(name);
    }
}

ScriptRunner::FileState ScriptRunner::StateOf(const std::string& name) const {
    FileState s;
    const fs::path path = options_.userFolder / name;
    std::error_code ec;
    // A missing file keeps the default state, which equals the entry that saves_ creates for a
    // name it has not seen.
    if (!fs::is_regular_file(path, ec)) return s;
    s.exists = true;
    s.time = fs::last_write_time(path, ec);
    s.size = fs::file_size(path, ec);
    std::string bytes;
    // The hash catches a rewrite of the same size within one tick of the file time; the time in
    // turn catches a rewrite with the same bytes.
    if (ReadFile(path, bytes)) s.hash = std::hash<std::string>{}(bytes);
    return s;
}

void ScriptRunner::Send(platform::PointerEvent::Kind kind, glm::vec2 at) {
    platform::PointerEvent e;
    e.kind = kind;
    e.position = at;
    if (hooks_.pointer) hooks_.pointer(e);
}

// Callers return false right after this, so index_ stays on the failed command. failure_ must not
// be empty, since failed() tests only that.
void ScriptRunner::Fail(const Command& c, const std::string& why) {
    failure_ = fmt::format("{}:{}: {}\n  {}", options_.scriptName, c.line, c.source, why);
    done_ = true;
    CloseStage();
}

void ScriptRunner::Abort(const std::string& why) {
    if (done_) return;
    if (index_ < commands_.size()) {
        Fail(commands_[index_], why);
    } else {
        // AfterFrame sets done_ in the same call that finishes the last command, so this branch is
        // reached only by a script without commands that is aborted before its first frame.
        failure_ = fmt::format("{}: {}", options_.scriptName, why);
        done_ = true;
        CloseStage();
    }
}

void ScriptRunner::EnterStage(int stage) {
    // Only the last entry is compared, so marks 1, 2, 1 give three entries and the second run of
    // stage 1 is timed on its own.
    if (inStage_ && !stageTimes_.empty() && stageTimes_.back().stage == stage) return;
    CloseStage();
    stageTimes_.push_back(StageTime{stage, 0, 0.0});
    inStage_ = true;
    stageStartFrame_ = frames_;
    stageStart_ = std::chrono::steady_clock::now();
}

void ScriptRunner::CloseStage() {
    if (!inStage_) return;
    StageTime& t = stageTimes_.back();
    // frames_ has already been raised for the frame just run, so that frame belongs to the stage
    // being closed. Opened at frame 10 and closed at frame 25, a stage has 15 frames; one that
    // finishes within a single call has 0.
    t.frames = frames_ - stageStartFrame_;
    t.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - stageStart_).count();
    inStage_ = false;
}

void ScriptRunner::AfterFrame() {
    if (done_) return;
    ++frames_;
    while (!done_) {
        if (index_ >= commands_.size()) {
            done_ = true;
            CloseStage();
            return;
        }
        const Command& c = commands_[index_];
        // Phase 0 means the command has not started yet. A command that completes in phase 0 costs
        // no frame, so several checks in a row all see the same frame.
        if (phase_ == 0) EnterStage(c.stage);
        if (!Step(c)) return;
        ++index_;
        phase_ = 0;
    }
}

bool ScriptRunner::Step(const Command& c) {
    const double now = hooks_.clock ? hooks_.clock() : 0.0;
    switch (c.op) {
        case Op::Tap:
        case Op::Drag:
        case Op::Hold:
        case Op::Guide:
            return StepPress(c);
        case Op::Wait:
            if (phase_ == 0) {
                started_ = now;
                phase_ = 1;
            }
            // Ten frames of 0.1 s add up to 0.9999999999999999, which the slack accepts as a wait
            // of 1 s instead of running an eleventh frame. Without a clock hook the time stays 0,
            // so only a zero length ends.
            return now - started_ + kTimeSlack >= c.seconds;
        case Op::Until: {
            if (phase_ == 0) {
                started_ = now;
                phase_ = 1;
            }
            const platform::Object* o = FindPath(c.paths[0]);
            // Tested before the timeout, so an object that appears on the very last frame still
            // passes.
            if (o && IsShown(*o)) return true;
            if (now - started_ + kTimeSlack >= c.seconds)
                Fail(c, fmt::format("timed out after {} s waiting for '{}': {}", c.seconds,
                                    c.pathTexts[0], WhyNotShown(o, c.paths[0])));
            return false;
        }
        case Op::Shot:
            return StepShot(c);
        case Op::ExpectText:
            return CheckText(c);
        case Op::ExpectPref:
            return CheckPref(c);
        case Op::ExpectSave:
            return CheckSave(c);
    }
    return true;
}

// Tap, drag, hold and the guide's tap: press, then move or keep down, then release.
bool ScriptRunner::StepPress(const Command& c) {
    const double now = hooks_.clock ? hooks_.clock() : 0.0;
    using Kind = platform::PointerEvent::Kind;
    switch (phase_) {
        case 0: {
            if (c.op == Op::Guide) {
                CNewCommerGuide* guide = CNewCommerGuide::pGuiding.Get();
                // Returning true in phase 0 skips the guide command without sending input or using
                // a frame.
                if (!guide || !IsShown(guide->object())) return true;  // no overlay up
                const platform::Object* target = nullptr;
                if (guide->pClicker) target = &guide->pClicker->object();
                else if (guide->pClicker2) target = &guide->pClicker2->object();
                else if (guide->skipButton) target = &guide->skipButton->object();
                if (!target) {
                    Fail(c, "the guide overlay has no target and no skip button");
                    return false;
                }
                from_ = to_ = CentreOf(*target);
            } else {
                // Both ends of a drag are looked up and measured before the press, so a bad second
                // path fails with nothing held down. Objects that move afterwards do not change
                // the course.
                for (std::size_t i = 0; i < c.paths.size(); ++i) {
                    const platform::Object* o = FindPath(c.paths[i]);
                    if (!o || !IsShown(*o)) {
                        Fail(c, fmt::format("cannot press '{}': {}", c.pathTexts[i], WhyNotShown(o, c.paths[i])));
                        return false;
                    }
                    (i == 0 ? from_ : to_) = CentreOf(*o);
                }
                if (c.paths.size() == 1) to_ = from_;
            }
            Send(Kind::Down, from_);
            started_ = now;
            phase_ = 1;
            return false;
        }
        case 1: {
            const double held = now - started_;
            if (c.op == Op::Drag) {
                // The share of the way covered so far: 0.25 s into a 1 s drag gives 0.25, and a
                // late frame is held at 1 so the pointer never passes the end. A zero length jumps
                // there at once and avoids the division.
                const float f = c.seconds > 0.0 ? static_cast<float>(std::min(1.0, held / c.seconds)) : 1.0f;
                Send(Kind::Move, from_ + (to_ - from_) * f);
                if (held + kTimeSlack < c.seconds) return false;
            } else if (c.op == Op::Hold && held + kTimeSlack < c.seconds) {
                return false;
            }
            // A tap falls straight through to here, so it is down after one frame, up after the
            // next, and finished after a third.
            Send(Kind::Up, to_);
            phase_ = 2;
            return false;
        }
        default:
            return true;  // the release has been handled by the frame just run
    }
}

bool ScriptRunner::StepShot(const Command& c) {
    // Waiting uses up phase 0, so the next call goes on to the capture.
    if (phase_ == 0 && hooks_.shotNextFrame) {
        phase_ = 1;
        return false;
    }
    std::error_code ec;
    fs::create_directories(options_.shotFolder, ec);
    const fs::path png = options_.shotFolder / (c.name + ".png");
    if (!hooks_.screenshot || !hooks_.screenshot(png.string())) {
        Fail(c, "the screenshot '" + png.string() + "' could not be written");
        return false;
    }
    const fs::path probeFile = options_.probeFolder / (c.name + ".probe");
    // Probes are optional: without a probe file, writing the picture is the whole test.
    if (!fs::exists(probeFile, ec)) return true;
    std::string text;
    std::vector<Probe> probes;
    ParseError error;
    if (!ReadFile(probeFile, text)) {
        Fail(c, "cannot read " + probeFile.filename().string());
        return false;
    }
    if (!ParseProbes(text, probes, &error)) {
        Fail(c, fmt::format("{} line {}: {}", probeFile.filename().string(), error.line, error.message));
        return false;
    }
    // The probes read the saved file back, so they judge the same picture a person would open.
    const std::shared_ptr<platform::Texture> frame = platform::LoadImageFile(png.string(), c.name);
    if (!frame) {
        Fail(c, "cannot read back the screenshot '" + png.string() + "'");
        return false;
    }
    const std::vector<std::string> misses = CheckProbes(probes, *frame);
    // All misses go into one message, so a single run shows every wrong pixel.
    if (!misses.empty()) {
        std::string all;
        for (const std::string& m : misses) all += (all.empty() ? "" : "\n  ") + m;
        Fail(c, fmt::format("{} ({}):\n  {}", probeFile.filename().string(), png.string(), all));
        return false;
    }
    return true;
}

bool ScriptRunner::CheckText(const Command& c) {
    const platform::Object* o = FindPath(c.paths[0]);
    // The object only has to exist; an inactive one is still compared. The check does not wait, so
    // a text that appears later needs an `until` before it.
    if (!o) {
        Fail(c, fmt::format("no object at '{}': {}", c.pathTexts[0], DescribeMiss(c.paths[0])));
        return false;
    }
    const platform::Label* label = o->GetComponent<platform::Label>();
    if (!label) label = o->GetComponentInChildren<platform::Label>(true);
    if (!label) {
        Fail(c, fmt::format("'{}' has no label", c.pathTexts[0]));
        return false;
    }
    if (label->text != c.value) {
        Fail(c, fmt::format("'{}' reads \"{}\", expected \"{}\"", c.pathTexts[0], label->text, c.value));
        return false;
    }
    return true;
}

bool ScriptRunner::CheckPref(const Command& c) {
    // Tested first, because the fallback below could not tell a missing key from an integer one.
    if (!platform::Preferences::HasKey(c.name)) {
        Fail(c, fmt::format("no preference '{}'", c.name));
        return false;
    }
    // A key holds a text or an integer; the text form of either is compared.
    constexpr std::string_view kNotText = "\x01";
    std::string value = platform::Preferences::GetString(c.name, kNotText);
    // Getting the marker back means the key holds no text, so an integer 7 is compared as "7".
    if (value == kNotText) value = std::to_string(platform::Preferences::GetInt(c.name));
    if (value != c.value) {
        Fail(c, fmt::format("preference '{}' is \"{}\", expected \"{}\"", c.name, value, c.value));
        return false;
    }
    return true;
}

bool ScriptRunner::CheckSave(const Command& c) {
    const FileState now = StateOf(c.name);
    // A reference into the map, so the assignment at the end moves the base for the next check. A
    // failed check leaves the base as it was.
    FileState& before = saves_[c.name];
    if (!now.exists) {
        Fail(c, fmt::format("'{}' does not exist in the user folder", c.name));
        return false;
    }
    if (now == before) {
        Fail(c, fmt::format("'{}' was not written since the last check", c.name));
        return false;
    }
    before = now;
    return true;
}

}  // namespace script
