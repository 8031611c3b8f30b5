// The card battle on screen, headless on the staged data.
// BM_BattleBusyFourVersusFourFrame: one frame (update, and the off-screen draw when a GL
// context exists) of a four-against-four battle at the player's turn with the board
// filled by the computer's play, a full hand, the card, next-turn and cell blinks, and a
// damage and a heal number popped every few frames.
// BM_BattleWholeAutoBattleSpeed3: a whole automatic battle of stage 1-1 at triple speed,
// from the stage tap to the reward pop-up; the counters give its frames and its game and
// real seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle3D.h"
#include "battle_view/CCardBattleA.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_Grid.h"
#include "battle_view/CCardBattle_Hero.h"
#include "hub_ui/CCardRewardUI.h"
#include "platform/random/Random.h"
#include "platform/render/RenderMaterial.h"
#include "platform/app/OffscreenFrames.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ScreenDriver.h"

namespace {

int HeroCount(const CCardBattle3D* board) {
    return board ? static_cast<int>(board->listDictHeros[0].size() + board->listDictHeros[1].size())
                 : 0;
}

void BM_BattleBusyFourVersusFourFrame(benchmark::State& state) {
    ScreenDriver driver("battle_hud_bench_busy");
    if (!driver.Boot()) {
        state.SkipWithError("the hub did not come up");
        return;
    }
    CMain::logLevel = 0;
    platform::RegisterRenderShaders();
    platform::Random::Seed(3);
    CCardBattleA* root = CCardBattleA::EnterBattle(6, 1);
    if (!root) {
        state.SkipWithError("no battle");
        return;
    }
    platform::Handle<CCardBattleA> handle(root);
    // The computer plays both sides until the board is at its fullest at a player's turn.
    HeadlessBoot::Frame();
    if (CCardBattleField* f = CCardBattle::GetCardBattleField()) f->SetAutoAction("blue", true);
    int best = 0;
    for (int i = 0; i < 20000 && handle; ++i) {
        HeadlessBoot::Frame();
        const int n = HeroCount(root->pCardBattle3D.Get());
        if (root->IsTurn("blue") && n > best) best = n;
        if (n >= 10 || (best >= 6 && n >= best && root->IsTurn("blue"))) break;
    }
    if (!handle) {
        state.SkipWithError("the battle ended before the board filled");
        return;
    }
    if (CCardBattleField* f = CCardBattle::GetCardBattleField()) f->SetAutoAction("blue", false);
    // The player's own cards onto the free cells, as far as the energy goes.
    for (int tries = 0; tries < 5 && handle && root->IsTurn("blue"); ++tries) {
        bool placed = false;
        for (const auto& c : root->GetCardList("blue")) {
            for (const auto& p : root->GetCanPlaceGrids(c->cardId))
                if (p && p->side == "blue" && !root->Field()->FindHero("blue", p->index) &&
                    root->SendActionPlaceCard(c->cardId, "blue", p->index)) {
                    placed = true;
                    break;
                }
            if (placed) break;
        }
        if (!placed) break;
        for (int i = 0; i < 600 && handle && (root->commandDoing || !root->commandQueue.empty() ||
                                              root->logicActionDoing);
             ++i)
            HeadlessBoot::Frame();
        HeadlessBoot::Frame();
    }
    if (!handle) {
        state.SkipWithError("the battle ended while the board filled");
        return;
    }
    CCardBattle2D* hud = root->pCardBattle2D.Get();
    CCardBattle3D* board = root->pCardBattle3D.Get();
    // A full hand of five.
    for (const char* did : {"1001", "2003", "3002", "3001", "5001"}) {
        if (hud->HandCards(0).size() >= 5) break;
        auto data = std::make_shared<FakeCardData>();
        data->cardId = std::string("bench_") + did;
        data->pLogicCardData = std::make_shared<CCardHeroData>(data->cardId, did);
        data->side = "blue";
        if (CCardBattle_Card* w = hud->CreateCardObj(data)) {
            w->object().SetParent(&hud->HandContainer(0)->object(), false);
            w->StartBlink();
        }
    }
    hud->StartNextButtonBlink();
    for (const auto& g : board->blueGrids)
        if (CCardBattle_Grid* grid = g.Get()) grid->HighlineAsBlink();
    std::string error;
    auto context = platform::OffscreenContext::Create(&error);
    auto renderer = context ? platform::Renderer::Create() : nullptr;
    const bool draw = renderer != nullptr;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 6 == 0) {
            for (int s = 0; s < 2; ++s)
                for (const auto& [id, hero] : board->listDictHeros[s]) {
                    auto tips = std::make_shared<FakeSkillTipsData>();
                    tips->side = CCardBattleA::kSide[s];
                    tips->heroId = id;
                    tips->tips = "57";
                    tips->tipsType = frame % 12 == 1 ? 3 : 4;
                    hud->ShowSkillTips(tips);
                    break;
                }
        }
        HeadlessBoot::Frame();
        if (draw) {
            platform::Canvas::ForceUpdateCanvases();
            for (platform::Canvas* c : platform::Canvas::RootCanvases()) c->BuildDrawList();
            platform::DrawCanvasFrame(*renderer);
            // Reading the pixels waits for the GPU, so the frame is timed whole.
            benchmark::DoNotOptimize(renderer->ReadPixels());
        }
    }
    state.counters["heroes"] = HeroCount(board);
    state.counters["hand"] = static_cast<double>(hud->HandCards(0).size());
    state.SetLabel(draw ? "update and off-screen draw" : "update only (no GL context)");
}
BENCHMARK(BM_BattleBusyFourVersusFourFrame)->Unit(benchmark::kMillisecond);

void BM_BattleWholeAutoBattleSpeed3(benchmark::State& state) {
    double frames = 0, gameSeconds = 0, realSeconds = 0;
    int battles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto driver = std::make_unique<ScreenDriver>("battle_hud_bench_auto");
        if (!driver->Boot()) {
            state.SkipWithError("the hub did not come up");
            return;
        }
        CMain::logLevel = 0;
        // The saved triple speed, restored by the speed panel at the battle's start.
        CMain::playerData->SetBattleSpeedSelectIndex(2);
        platform::Random::Seed(static_cast<uint64_t>(battles + 1));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        CCardBattleA::EnterBattle(1, 1);
        HeadlessBoot::Frame();
        if (CCardBattleField* f = CCardBattle::GetCardBattleField()) f->SetAutoAction("blue", true);
        int n = 1;
        while (n < 100000 && CUI::GetUIs<CCardRewardUI>(CUI::LAYER_UI_COVER).empty()) {
            HeadlessBoot::Frame();
            ++n;
        }
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += n;
        gameSeconds += n * HeadlessBoot::kFrame;
        ++battles;
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
    if (battles == 0) return;
    state.counters["frames"] = frames / battles;
    state.counters["game_s"] = gameSeconds / battles;
    state.counters["real_s"] = realSeconds / battles;
}
BENCHMARK(BM_BattleWholeAutoBattleSpeed3)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
