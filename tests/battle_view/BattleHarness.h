#pragma once
// A card battle played headless: the whole game booted on the staged data in a scratch
// user folder, a battle entered as a stage tap enters it, frames run until a condition
// holds or a frame cap is reached, and recorders of what the battle did: commands with
// their frame numbers, dispatched records, replies to the engine, tips, sounds, reward
// pop-ups and the log at level 3. The process-wide globals a battle leaves behind are
// reset at both ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle3D.h"
#include "battle_view/CCardBattleA.h"
#include "battle_view/CCardBattle_Commander.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CUtil.h"
#include "hub_ui/CCardRewardUI.h"
#include "platform/audio/Audio.h"
#include "platform/random/Random.h"
#include "platform/ui/Label.h"
#include "tests/core/HeadlessBoot.h"
#include "ui/CPopupTips.h"
#include "ui/CUI.h"

namespace battle_view_test {

struct CommandEntry {
    int frame;
    std::string name;
};
struct RecordEntry {
    int frame;
    std::string side;
    std::string type;
};
struct SendEntry {
    int frame;
    FakeActionDataPtr record;
    bool accepted;
};

class BattleHarness {
public:
    // A stuck attack lock is 5 s: the cap of a single wait well beyond it.
    static constexpr int kDefaultCap = 20000;

    BattleHarness() : dir_(ScratchDir()) {
        ResetGlobals();
        savedLogLevel_ = CMain::logLevel;
        boot_ = std::make_unique<HeadlessBoot>(dir_);
        booted_ = boot_->loaded() && HeadlessBoot::RunToMainScreen();
        if (booted_) HeadlessBoot::DropGuide();
        CMain::logLevel = 3;
        CDebug::SetSink([this](CDebug::Channel channel, std::string_view text) {
            if (channel == CDebug::Channel::Error) errors.emplace_back(text);
            log.emplace_back(text);
        });
        CCardBattleA::commandObserver = [this](const CCardBattleA::RenderCommand& c) {
            commands.push_back({frame_, c.cmdStr});
        };
        CCardBattleA::recordObserver = [this](const FakeActionData& r) {
            records.push_back({frame_, r.side, r.type});
        };
        CCardBattle_DataMgr::sendObserver = [this](const FakeActionDataPtr& r, bool ok) {
            sends.push_back({frame_, r, ok});
        };
        if (auto* rec = platform::Audio::Recorder()) rec->ClearRequests();
    }
    ~BattleHarness() {
        CDebug::SetSink(nullptr);
        boot_.reset();
        ResetGlobals();
        CMain::logLevel = savedLogLevel_;
        std::filesystem::remove_all(dir_);
    }
    BattleHarness(const BattleHarness&) = delete;
    BattleHarness& operator=(const BattleHarness&) = delete;

    bool booted() const { return booted_; }
    int frame() const { return frame_; }

    // The globals a battle changes: clock rate, the current logic battle, the commander's
    // links, the observers and the frame-rate overlay (the tween registry and the scene
    // go with the boot's own reset).
    static void ResetGlobals() {
        CAniTime::speedRate = 1.0f;
        CCardBattle::EndCardBattle();
        CCardBattle_Commander::Detach();
        CCardBattleA::commandObserver = nullptr;
        CCardBattleA::recordObserver = nullptr;
        CCardBattleA::exitStepObserver = nullptr;
        CCardBattle_DataMgr::sendObserver = nullptr;
        CMain::fps = nullptr;
        CMain::tmpSwitchToBattleName.clear();
        CMain::tmpSwitchToBattleIndex = 0;
        CMain::tmpSwitchToBattleGkaIndex = 0;
    }

    // Seeds the generator and enters the battle as a stage tap does.
    CCardBattleA* EnterBattle(int system, int stage, uint64_t seed = 1,
                              const std::string& cardAndStar = {},
                              const std::string& masterInfo = {}) {
        platform::Random::Seed(seed);
        root_ = CCardBattleA::EnterBattle(system, stage, cardAndStar, masterInfo);
        return root_.Get();
    }
    CCardBattleA* Root() const { return root_.Get(); }
    CCardBattle2D* Hud() const { return root_ ? root_->pCardBattle2D.Get() : nullptr; }
    static CCardBattleField* Field() { return CCardBattle::GetCardBattleField(); }

    // Hands blue to the computer player as soon as the logic battle exists.
    void AutoFromTheStart() { autoBlue_ = true; }

    void Frame() {
        ++frame_;
        HeadlessBoot::Frame();
        if (autoBlue_ && !autoApplied_) {
            if (CCardBattleField* f = Field()) {
                f->SetAutoAction("blue", true);
                autoApplied_ = true;
            }
        }
        CollectTips();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until done() holds, at most cap of them; answers whether it held.
    bool RunUntil(const std::function<bool()>& done, int cap = kDefaultCap) {
        for (int i = 0; i < cap; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // The director has nothing running, queued or held.
    bool DirectorIdle() const {
        CCardBattleA* r = Root();
        return r && !r->commandDoing && !r->logicActionDoing && r->commandQueue.empty() &&
               (!r->logicActionQueue || r->logicActionQueue->empty());
    }

    // ---- recorders ----
    int CommandCount(const std::string& name) const {
        int n = 0;
        for (const auto& c : commands) n += c.name == name;
        return n;
    }
    const CommandEntry* FirstCommand(const std::string& name) const {
        for (const auto& c : commands)
            if (c.name == name) return &c;
        return nullptr;
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    bool ErrorLogged(std::string_view part) const {
        for (const auto& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Every reward pop-up on layer 11.
    static std::vector<CCardRewardUI*> RewardPopups() {
        return CUI::GetUIs<CCardRewardUI>(CUI::LAYER_UI_COVER);
    }
    // Clips of every play request since the harness began.
    static std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> out;
        if (auto* rec = platform::Audio::Recorder())
            for (const auto& r : rec->requests())
                if (r.op == platform::AudioRequest::Op::Play ||
                    r.op == platform::AudioRequest::Op::PlayOneShot)
                    out.push_back(r.clip);
        return out;
    }

    std::vector<CommandEntry> commands;
    std::vector<RecordEntry> records;
    std::vector<SendEntry> sends;
    std::vector<std::string> tips;
    std::vector<std::string> log;
    std::vector<std::string> errors;

private:
    static std::filesystem::path ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto dir = std::filesystem::temp_directory_path() /
                   ("battle_view_" + std::to_string(::getpid()) + "_" +
                    (info ? std::string(info->name()) : std::string("x")));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }
    // A tip is recorded once, when its pop-up first shows.
    void CollectTips() {
        for (CPopupTips* t : CUI::GetUIs<CPopupTips>(CUI::LAYER_TIPS)) {
            platform::Handle<CPopupTips> h(t);
            bool known = false;
            for (const auto& s : seenTips_) known = known || s == h;
            if (known) continue;
            seenTips_.push_back(h);
            if (platform::Label* l = t->txt.Get()) tips.push_back(l->text);
        }
    }

    std::filesystem::path dir_;
    std::unique_ptr<HeadlessBoot> boot_;
    bool booted_ = false;
    int savedLogLevel_ = 0;
    platform::Handle<CCardBattleA> root_;
    int frame_ = 0;
    bool autoBlue_ = false;
    bool autoApplied_ = false;
    std::vector<platform::Handle<CPopupTips>> seenTips_;
};

}  // namespace battle_view_test
