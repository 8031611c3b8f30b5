#pragma once
// Shared steps of the growth-screen tests: a booted game with the upgrade and evolution
// systems open, a collection made of chosen stacks only, the list of a screen built, and
// small readers of items, texts and greys.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardGrowthUIBase.h"
#include "core/CMain.h"
#include "core/SerializeHelper.h"
#include "platform/storage/AtomicFile.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "player/CCardData.h"
#include "player/CCardMgr.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCanvas.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace growth_test {

struct Stack {
    std::string did;
    int quality;
    int count;
};

inline void SkipGuides() {
    for (int i = 0; i < 20 && ScreenDriver::SkipGuide(); ++i) {
    }
}

// Boots, passes the main line up to mainStage (far enough for the growth systems), boots again and opens
// the evolution system too, with every celebration and guide gone.
inline bool BootWithGrowthOpen(ScreenDriver& driver, int mainStage = 12) {
    if (!driver.Boot()) return false;
    SkipGuides();
    CMain::rewardMgr->SetLastGkaIndex(1, mainStage);
    CMain::rewardMgr->Save();
    if (!driver.Boot()) return false;
    SkipGuides();
    CUtil::CheckSystemOpen();
    ScreenDriver::Run(4.0);
    SkipGuides();
    return true;
}

// The collection becomes exactly these stacks (the starter deck emptied), and the
// balances these amounts.
inline void SetCollection(const std::vector<Stack>& stacks) {
    CPlayerData* p = CPlayerData::GetInstance();
    CCardMgr& cards = p->GetCardMgr();
    for (const std::string& id : cards.GetCardGroupIdList()) cards.ClearCardGroup(id);
    cards.cardSaveData.cards.clear();
    for (const Stack& s : stacks) cards.AddCard(s.did, s.quality, s.count, false);
    cards.isSaveData = true;
}

inline void SetBalances(int gold, int vitStone, int soulStone) {
    CPlayerData* p = CPlayerData::GetInstance();
    p->ModifyGold(gold - p->GetGold(), false);
    p->ModifyVitStone(vitStone - p->GetVitStone(), false);
    p->ModifySoulStone(soulStone - p->GetSoulStone(), false);
}

inline CScrollView* ListView(CCardGrowthUIBase* ui) {
    return ui ? ui->ListView() : nullptr;
}

inline std::vector<CCardCollect_CardListItem*> BuiltItems(CCardGrowthUIBase* ui) {
    std::vector<CCardCollect_CardListItem*> items;
    CScrollView* v = ListView(ui);
    if (!v || !v->tranScrollContent) return items;
    platform::Object& content = v->tranScrollContent->object();
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        platform::Object* c = content.child(i);
        if (!c || c->IsDestroyPending()) continue;
        if (auto* item = c->GetComponent<CCardCollect_CardListItem>()) items.push_back(item);
    }
    return items;
}

// Steps frames until the list has taken its data and every child is a built item.
inline bool RunUntilListBuilt(CCardGrowthUIBase* ui, std::size_t expected, int cap = 600) {
    for (int i = 0; i < cap; ++i) {
        CScrollView* v = ListView(ui);
        if (v && v->IsRefreshed() && v->addWaiting.empty() && BuiltItems(ui).size() == expected &&
            ui->ListChildren().size() == expected)
            return true;
        ScreenDriver::Frames(1);
    }
    return false;
}

// The (id, level, count) of the list in child order.
inline std::vector<std::tuple<std::string, int, int>> ListOrder(CCardGrowthUIBase* ui) {
    std::vector<std::tuple<std::string, int, int>> out;
    for (auto* item : BuiltItems(ui))
        if (item->pCardData)
            out.emplace_back(item->pCardData->cardDId, item->pCardData->quality,
                             item->pCardData->count);
    return out;
}

inline CCardCollect_CardListItem* ItemOf(CCardGrowthUIBase* ui, const std::string& did, int q) {
    for (auto* item : BuiltItems(ui))
        if (item->pCardData && item->pCardData->cardDId == did && item->pCardData->quality == q)
            return item;
    return nullptr;
}

// The hub's layer moved out of sight.
inline bool HubHidden() {
    CCanvas* c = CUI::canvas.Get();
    platform::Object* hub = c ? c->GetLayer(CUI::LAYER_ENTRY_LAYER) : nullptr;
    return hub && hub->transform().localPosition().x < -90000.0f;
}

inline bool Shown(const platform::Object* o) {
    return o && o->activeInHierarchy();
}

inline bool Grey(const platform::Image* i) {
    return i && i->material == CUtil::kGrayMaterial;
}

// Button i of a panel: shown enabled (its clicker on, its image not grey).
inline bool ButtonEnabled(const CPanel& panel, int i) {
    CImageClicker* c = panel.GetButtonClicker(i);
    platform::Object* b = panel.buttons[i].Get();
    return c && c->IsEnabled() && b && !Grey(b->GetComponent<platform::Image>());
}

inline bool Red(const DefaultShadowText* t) {
    if (!t) return false;
    const platform::Color c = t->color();
    return c.r > 0.99f && c.g < 0.01f && c.b < 0.01f;
}

inline bool White(const DefaultShadowText* t) {
    if (!t) return false;
    const platform::Color c = t->color();
    return c.r > 0.99f && c.g > 0.99f && c.b > 0.99f;
}

inline glm::ivec4 Rgb(int hex) {
    return {(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255};
}

inline bool Near(glm::ivec4 got, glm::ivec4 want, int tolerance = 16) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance) return false;
    return true;
}

// Pixels near colour hex in the rectangle [from, to) (canvas points from the top left).
inline int Count(const platform::Texture& frame, glm::ivec2 from, glm::ivec2 to, int hex,
                 int tol = 40) {
    int n = 0;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (Near(ScreenDriver::PixelAt(frame, {x, y}), Rgb(hex), tol)) ++n;
    return n;
}

// List items still on the game's canvas (anywhere but the pool).
inline std::size_t ListItemsOnCanvas() {
    CCanvas* c = CUI::canvas.Get();
    if (!c) return 0;
    std::size_t n = 0;
    for (auto* item : c->object().GetComponentsInChildren<CCardCollect_CardListItem>(true))
        if (!item->object().IsDestroyPending()) ++n;
    return n;
}

inline std::size_t PooledListItems() {
    auto it = CSomeObjectPool::pool.find(CCardCollect_CardListItem::kPoolKey);
    if (it == CSomeObjectPool::pool.end()) return 0;
    std::size_t n = 0;
    for (const auto& h : it->second)
        if (platform::Object* o = h.Get(); o && !o->IsDestroyPending()) ++n;
    return n;
}

// The design tables copied to `to` with one sheet's plain text changed by `edit`.
inline void CopyTablesWithEdit(const std::filesystem::path& to, const std::string& sheet,
                               const std::function<void(std::string&)>& edit) {
    namespace fs = std::filesystem;
    fs::create_directories(to / "XmlTables");
    fs::copy(fs::path(CARDGAME_TEST_DATA) / "XmlTables", to / "XmlTables",
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    const fs::path file = to / "XmlTables" / (sheet + ".txt");
    std::string cipher;
    ASSERT_TRUE(platform::ReadFile(file, cipher));
    std::optional<std::string> plain = SerializeHelper::DecryptString(cipher);
    ASSERT_TRUE(plain);
    edit(*plain);
    ASSERT_TRUE(platform::WriteFileAtomic(file, SerializeHelper::EncryptString(*plain)));
}

// Removes the first row whose first cell is the number key from a sheet's text.
inline void RemoveRow(std::string& text, const std::string& key) {
    const std::string cell = "<Row><Cell><Data ss:Type=\"Number\">" + key + "</Data>";
    const auto at = text.find(cell);
    ASSERT_NE(at, std::string::npos) << key;
    const auto end = text.find("</Row>", at);
    ASSERT_NE(end, std::string::npos);
    text.erase(at, end + 6 - at);
}

inline std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace growth_test
