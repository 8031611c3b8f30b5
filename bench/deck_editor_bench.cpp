// The deck editor on a collection of 300 stacks (50 cards at six upgrade levels), in the
// booted game: opening it from the bottom bar until the visible part of the list is
// built (with the number of frames that took), one frame of the list scrolling, and one
// in-place refresh of the card list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCardCollectEditUI2.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "design_data/CDesignTables.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CPageViewContainer.h"

namespace {

constexpr int kStacks = 300;

// 50 card ids of the card table at levels 0 to 5.
bool GiveCollection() {
    std::vector<std::string> ids;
    for (const std::string& id : CCardDesignData::GetKeys()) {
        ids.push_back(id);
        if (ids.size() == kStacks / 6) break;
    }
    if (ids.size() * 6 < kStacks) return false;
    for (const std::string& id : ids)
        for (int q = 0; q <= 5; ++q) CPlayerData::GetInstance()->AddCard(id, q, 3);
    CPlayerData::GetInstance()->ClearNewCardList();
    return true;
}

std::size_t BuiltListItems(CCardCollectEditUI2* e) {
    CPageView* v = e->ListView();
    platform::RectTransform* c = v ? v->tranPageContent.Get() : nullptr;
    return c ? c->object().GetComponentsInChildren<CCardCollect_CardListItem>().size() : 0;
}

CCardCollectEditUI2* Editor() {
    return CUI::GetUI<CCardCollectEditUI2>(CUI::LAYER_UI_LAYER1);
}

// Opens the editor and runs frames until its first 12 list cards are built; answers the
// frames it took (0 when it never came).
int OpenAndFill() {
    ScreenDriver::Tap("CCardBottomBarUI/Deck");
    for (int frames = 1; frames < 600; ++frames) {
        HeadlessBoot::Frame();
        CCardCollectEditUI2* e = Editor();
        if (e && BuiltListItems(e) >= 12) return frames;
    }
    return 0;
}

void CloseAll() {
    if (CCardCollectEditUI2* e = Editor()) e->OnClickButton(0);
    for (int i = 0; i < 60 && Editor(); ++i) HeadlessBoot::Frame();
    HeadlessBoot::Frame();
}

struct Booted {
    Booted() : driver("deck_bench") {
        ok = driver.Boot() && GiveCollection();
        CMain::logLevel = 0;
        ScreenDriver::SkipGuide();
    }
    ScreenDriver driver;
    bool ok = false;
};

void BM_DeckEditorOpening(benchmark::State& state) {
    Booted b;
    if (!b.ok) {
        state.SkipWithError("the game or its collection did not come up");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        frames = OpenAndFill();
        state.PauseTiming();
        if (frames == 0) {
            state.SkipWithError("the list was never built");
            break;
        }
        CloseAll();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.SetLabel("tap to 12 list cards built, 300 stacks");
}
BENCHMARK(BM_DeckEditorOpening)->Unit(benchmark::kMillisecond);

void BM_DeckEditorScrollingFrame(benchmark::State& state) {
    Booted b;
    if (!b.ok || OpenAndFill() == 0) {
        state.SkipWithError("the editor did not come up");
        return;
    }
    CCardCollectEditUI2* e = Editor();
    platform::ScrollRect* scroll = e->ListView()->scrollRect.Get();
    if (!scroll) {
        state.SkipWithError("the card list has no scroll rect");
        return;
    }
    float at = 1.0f;
    for (auto _ : state) {
        at -= 0.01f;
        if (at < 0.0f) at = 1.0f;
        scroll->SetVerticalNormalizedPosition(at);
        HeadlessBoot::Frame();
    }
    state.counters["built"] = static_cast<double>(BuiltListItems(e));
    state.SetLabel("one frame, list moved by 1 %");
}
BENCHMARK(BM_DeckEditorScrollingFrame)->Unit(benchmark::kMicrosecond);

void BM_DeckEditorUpdateCardList(benchmark::State& state) {
    Booted b;
    if (!b.ok || OpenAndFill() == 0) {
        state.SkipWithError("the editor did not come up");
        return;
    }
    CCardCollectEditUI2* e = Editor();
    for (int i = 0; i < 120; ++i) HeadlessBoot::Frame();
    for (auto _ : state) e->UpdateCardList();
    state.counters["records"] = static_cast<double>(e->GetDataList().size());
    state.SetLabel("one in-place refresh of the card list");
}
BENCHMARK(BM_DeckEditorUpdateCardList)->Unit(benchmark::kMicrosecond);

}  // namespace
