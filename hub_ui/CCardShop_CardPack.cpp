#include "hub_ui/CCardShop_CardPack.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardDetail.h"
#include "core/CDebug.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardShopResultUI.h"
#include "hub_ui/CRewardCardUI.h"
#include "hub_ui/CShopParts.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CPlayerData.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

PLATFORM_COMPONENT(CCardShop_CardPackItem, "CCardShop_CardPackItem",
                   t.Field("transBlink", &CCardShop_CardPackItem::transBlink);
                   t.Field("textName", &CCardShop_CardPackItem::textName);
                   t.Field("imageCardPack", &CCardShop_CardPackItem::imageCardPack));

PLATFORM_COMPONENT(CCardShop_CardPackListUI, "CCardShop_CardPackListUI", t.Base<CPanel>();
                   t.Field("cardShowPanelUp", &CCardShop_CardPackListUI::cardShowPanelUp);
                   t.Field("cardShowPanelDown", &CCardShop_CardPackListUI::cardShowPanelDown);
                   t.Field("textPrice1", &CCardShop_CardPackListUI::textPrice1);
                   t.Field("textPrice2", &CCardShop_CardPackListUI::textPrice2));

PLATFORM_COMPONENT(CCardShop_OpenCardPackUI, "CCardShop_OpenCardPackUI", t.Base<CPanel>();
                   t.Field("textCount", &CCardShop_OpenCardPackUI::textCount);
                   t.Field("cardPackItem", &CCardShop_OpenCardPackUI::cardPackItem);
                   t.Field("cardItems", &CCardShop_OpenCardPackUI::cardItems));

PLATFORM_COMPONENT(CCardShop_OpenCardPackResultUI, "CCardShop_OpenCardPackResultUI",
                   t.Base<CPanel>();
                   t.Field("contentPanel", &CCardShop_OpenCardPackResultUI::contentPanel));

namespace {

using platform::Handle;
using platform::Object;

constexpr int kTenPacks = 10;
constexpr float kRowScale = 0.8f;
constexpr std::size_t kOneRowBelow = 5;  // fewer ids than this fill only the upper row

const platform::Color kCheckedName = platform::Color::FromBytes(255, 175, 64, 255);
const platform::Color kBlinkColor = platform::Color::FromBytes(255, 176, 0, 255);

void SetActive(Object* o, bool flag) {
    if (o) o->SetActive(flag);
}

// The card's pop-up on layer 9, flying in from initPos, read-only.
void OpenCardDetail(const std::shared_ptr<CCardData>& card, const glm::vec3& initPos) {
    auto* detail = CUI::Create<CCardCollect_CardDetail>(CCardCollect_CardDetail::kTemplate,
                                                        CUI::LAYER_UI_LAYER2);
    if (!detail) {
        CDebug::LogErrorFormat("{0} can not be created", CCardCollect_CardDetail::kTemplate);
        return;
    }
    detail->pCardData = card;
    detail->initPos = initPos;
    detail->ShowOperButton(false);
}

// The clicker of a widget, added with press scale 1 when it has none.
CImageClicker* ClickerOf(Object& o) {
    if (auto* c = o.GetComponent<CImageClicker>()) return c;
    return o.AddComponent<CImageClicker>()->SetScale(1.0f);
}

// A click on the widget opens the detail of the card it shows at that moment.
void OpenDetailOnClick(CCardShop_CardItem* item) {
    if (!item) return;
    Handle<CCardShop_CardItem> h(item);
    ClickerOf(item->object())
        ->SetCallback(
            [h](std::any, std::vector<std::any>&) {
                CCardShop_CardItem* i = h.Get();
                if (!i || !i->pCardData) return;
                OpenCardDetail(i->pCardData, i->transform().position());
            },
            nullptr);
}

// The card widgets directly under panel that are not being destroyed.
std::vector<CCardShop_CardItem*> WidgetsOf(Object* panel) {
    std::vector<CCardShop_CardItem*> out;
    if (!panel) return out;
    for (std::size_t i = 0; i < panel->childCount(); ++i) {
        Object* child = panel->child(i);
        if (auto* w = child->GetComponent<CCardShop_CardItem>())
            if (!child->IsDestroyPending()) out.push_back(w);
    }
    return out;
}

platform::CanvasGroup* GroupOf(Object& o) {
    auto* g = o.GetComponent<platform::CanvasGroup>();
    return g ? g : o.AddComponent<platform::CanvasGroup>();
}

}  // namespace

// ---- the pack tile ----

void CCardShop_CardPackItem::SetCheck(bool flag) {
    platform::RichText* name = textName.Get();
    Object* holder = transBlink.Get();
    if (flag) {
        if (bIsBlinking) return;
        bIsBlinking = true;
        if (holder)
            if (auto* b = CCardCollect_CardBlinker::AddBlinker(
                    &holder->transform(), "rect_bold", 5.0f, 5.0f, platform::Color::White()))
                b->isAni = false;
        if (name) name->color = kCheckedName;
    } else {
        if (!bIsBlinking) return;
        bIsBlinking = false;
        if (holder) CCardCollect_CardBlinker::RemoveAllBlinker(&holder->transform());
        if (name) name->color = platform::Color::White();
    }
}

void CCardShop_CardPackItem::StartBlink() {
    if (bIsBlinking) return;
    bIsBlinking = true;
    CCardCollect_CardBlinker::AddBlinker(&transform(), "rect_bold", 5.0f, 5.0f, kBlinkColor);
}

void CCardShop_CardPackItem::StopBlink() {
    if (!bIsBlinking) return;
    bIsBlinking = false;
    CCardCollect_CardBlinker::RemoveAllBlinker(&transform());
}

void CCardShop_CardPackItem::ShowName(const std::string& text, bool visible) {
    platform::RichText* name = textName.Get();
    if (!name) return;
    name->SetText(text);
    name->object().SetActive(visible);
}

void CCardShop_CardPackItem::SetImage(const std::string& spriteName) {
    if (spriteName.empty()) return;
    platform::Image* image = imageCardPack.Get();
    if (!image) return;
    auto sprite = CResources::SafeGetSprite(spriteName);
    if (sprite == platform::Assets::LoadSprite(CResources::kMissSprite))
        CDebug::LogErrorFormat("CCardShop_CardPackItem: no sprite {0}", spriteName);
    image->SetSprite(std::move(sprite));
}

// ---- the pack list ----

void CCardShop_CardPackListUI::OnStart() {
    if (CScrollViewContainer* container = GetScrollViewContainer(0)) {
        container->SetGridLayout(190.0f, 325.0f, 10.0f, 10.0f, 3.0f, 3.0f);
        ShowScrollView(0, 0);
    } else {
        CDebug::LogError("CCardShop_CardPackListUI: no list container");
    }
    InitButton();
}

std::vector<std::any> CCardShop_CardPackListUI::OnScrollViewCreated(int iContainer, int) {
    std::vector<std::any> out;
    if (iContainer != 0) return out;
    for (const std::string& id : CCardPackDesignData::GetKeys()) out.emplace_back(id);
    if (selectedCardPackId.empty() && !out.empty())
        selectedCardPackId = std::any_cast<std::string>(out.front());
    return out;
}

platform::Transform* CCardShop_CardPackListUI::OnScrollItemCreated(platform::Transform* tranParent,
                                                                   int iContainer, int, int,
                                                                   std::any p) {
    if (iContainer != 0) return nullptr;
    const auto* id = std::any_cast<std::string>(&p);
    if (!id) return nullptr;
    const auto row = CCardPackDesignData::GetData(*id);
    if (!row) {
        CDebug::LogErrorFormat("card_pack: no row {0}", *id);
        return nullptr;
    }
    auto* tile = CUI::Create<CCardShop_CardPackItem>(CCardShop_CardPackItem::kTemplate, tranParent);
    if (!tile) {
        CDebug::LogError("CCardShop_CardPackItem can not be created");
        return nullptr;
    }
    tile->ShowName(row->Name, true);
    tile->SetImage(row->Image);
    Handle<CCardShop_CardPackListUI> self(this);
    Handle<CCardShop_CardPackItem> hTile(tile);
    const std::string packId = *id;
    CUI::AddScrollViewClicker(&tile->object(), 1.0f,
                              [self, hTile, packId](std::any, std::vector<std::any>&) {
                                  if (CCardShop_CardPackListUI* ui = self.Get())
                                      ui->Select(packId, hTile.Get());
                              });
    if (packId == selectedCardPackId) Select(packId, tile);
    return &tile->transform();
}

void CCardShop_CardPackListUI::Select(const std::string& id, CCardShop_CardPackItem* item) {
    selectedCardPackId = id;
    SetCheckCardPackItem(item);
    UpdateCardList();
    InitButton();
}

void CCardShop_CardPackListUI::SetCheckCardPackItem(CCardShop_CardPackItem* item) {
    if (CCardShop_CardPackItem* old = checkCardPackItem.Get()) old->SetCheck(false);
    if (item) item->SetCheck(true);
    checkCardPackItem = Handle<CCardShop_CardPackItem>(item);
}

void CCardShop_CardPackListUI::UpdateCardList() {
    const auto row = CCardPackDesignData::GetData(selectedCardPackId);
    if (!row) {
        CDebug::LogErrorFormat("card_pack: no row {0}", selectedCardPackId);
        return;
    }
    const std::vector<std::string>& ids = row->CardIdList;
    const std::size_t upper = ids.size() < kOneRowBelow ? ids.size() : ids.size() / 2;
    UpdateCardList(cardShowPanelUp.Get(),
                   std::vector<std::string>(ids.begin(), ids.begin() + upper));
    UpdateCardList(cardShowPanelDown.Get(),
                   std::vector<std::string>(ids.begin() + upper, ids.end()));
    SortCardList();
}

void CCardShop_CardPackListUI::UpdateCardList(Object* panel, const std::vector<std::string>& ids) {
    if (!panel) return;
    std::vector<CCardShop_CardItem*> free = WidgetsOf(panel);
    for (const std::string& id : ids) {
        if (!CCardDesignData::GetData(id)) {
            CDebug::LogErrorFormat("card_pack {0}: no card row for {1}", selectedCardPackId, id);
            continue;
        }
        CCardShop_CardItem* item = GetCarListItem(free, id);
        CCardData card(id, 0);
        if (item) {
            free.erase(std::find(free.begin(), free.end(), item));
            item->pCardData = std::make_shared<CCardData>(card);
            item->InitUI();
            item->ShowCardFace(true);
        } else {
            item = CreateCardItem(card, &panel->transform());
        }
        AddCardHandler(item);
    }
    for (CCardShop_CardItem* unused : free) platform::Destroy(&unused->object());
}

CCardShop_CardItem* CCardShop_CardPackListUI::GetCarListItem(
    const std::vector<CCardShop_CardItem*>& items, const std::string& cardId) {
    for (CCardShop_CardItem* item : items)
        if (item && item->pCardData && item->pCardData->cardDId == cardId) return item;
    return nullptr;
}

CCardShop_CardItem* CCardShop_CardPackListUI::CreateCardItem(const CCardData& card,
                                                             platform::Transform* parent) {
    auto* item = CUI::Create<CCardShop_CardItem>(CCardShop_CardItem::kPoolKey, parent);
    if (!item) {
        CDebug::LogError("CCardShop_CardItem can not be created");
        return nullptr;
    }
    item->transform().SetLocalScale(glm::vec3(kRowScale));
    // Drawn when it starts.
    item->pCardData = std::make_shared<CCardData>(card);
    item->ShowCardFace(true);
    return item;
}

void CCardShop_CardPackListUI::AddCardHandler(CCardShop_CardItem* item) {
    OpenDetailOnClick(item);
}

void CCardShop_CardPackListUI::SortCardList() {
    for (Object* panel : {cardShowPanelUp.Get(), cardShowPanelDown.Get()}) {
        std::vector<CCardShop_CardItem*> items = WidgetsOf(panel);
        std::stable_sort(items.begin(), items.end(),
                         [](const CCardShop_CardItem* a, const CCardShop_CardItem* b) {
                             const std::string& x = a->pCardData ? a->pCardData->cardDId : "";
                             const std::string& y = b->pCardData ? b->pCardData->cardDId : "";
                             return x < y;
                         });
        for (CCardShop_CardItem* item : items) item->object().SetAsLastSibling();
    }
}

bool CCardShop_CardPackListUI::ReadPrice(long long& price) const {
    const auto row = CCardPackDesignData::GetData(selectedCardPackId);
    if (!row) {
        CDebug::LogErrorFormat("card_pack: no row {0}", selectedCardPackId);
        return false;
    }
    const int value = CUtil::SafeIntPaste(row->Price, -1);
    if (value < 0) {
        CDebug::LogErrorFormat("card_pack {0}: price \"{1}\" is no number", selectedCardPackId,
                               row->Price);
        return false;
    }
    price = value;
    return true;
}

void CCardShop_CardPackListUI::InitButton() {
    long long price = 0;
    if (!ReadPrice(price)) return;
    const long long gold = CPlayerData::GetInstance()->GetGold();
    SetBuyButtonGray(gold < price);
    SetBuyTenButtonGray(gold < kTenPacks * price);
    // The labels show what a tap charges.
    if (DefaultShadowText* t = textPrice1.Get()) t->SetText(std::to_string(price));
    if (DefaultShadowText* t = textPrice2.Get()) t->SetText(std::to_string(kTenPacks * price));
}

void CCardShop_CardPackListUI::SetBuyButtonGray(bool flag) {
    shop_parts::SetButtonGray(*this, 1, flag);
}

void CCardShop_CardPackListUI::SetBuyTenButtonGray(bool flag) {
    shop_parts::SetButtonGray(*this, 2, flag);
}

void CCardShop_CardPackListUI::OnClickButton(int index) {
    switch (index) {
        case 0:
            DestroySelf();
            break;
        case 1:
            AskToBuy(1);
            break;
        case 2:
            AskToBuy(kTenPacks);
            break;
        default:
            break;
    }
}

void CCardShop_CardPackListUI::AskToBuy(int count) {
    long long price = 0;
    if (!ReadPrice(price)) return;
    if (CPlayerData::GetInstance()->GetGold() < count * price) {
        CUI::PopupTips(kLackText);
        return;
    }
    std::string name;
    if (CCardShop_CardPackItem* tile = checkCardPackItem.Get())
        if (platform::RichText* t = tile->textName.Get()) name = t->text;
    const std::string msg = count == 1 ? fmt::format("购买1个{0},确定吗?", name)
                                       : fmt::format("购买10个{0},确定吗?", name);
    Handle<CCardShop_CardPackListUI> self(this);
    CUtil::MessageBox(
        msg, "确定", "取消",
        [self, count] {
            CCardShop_CardPackListUI* ui = self.Get();
            if (ui && ui->BuyCardPack(count)) ui->DestroySelf();
        },
        nullptr);
}

bool CCardShop_CardPackListUI::BuyCardPack(int count) {
    long long price = 0;
    if (count <= 0 || !ReadPrice(price)) return false;
    CPlayerData* player = CPlayerData::GetInstance();
    const long long cost = count * price;
    if (player->GetGold() < cost) {
        CUI::PopupTips(kLackText);
        return false;
    }
    if (cost > INT_MAX || !player->ModifyGold(-static_cast<int>(cost), true)) return false;
    std::vector<std::vector<CCardData>> packs;
    packs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) packs.push_back(player->OpenCardPack(selectedCardPackId, 1));
    auto* ui =
        CUI::Create<CCardShop_OpenCardPackUI>("CCardShop_OpenCardPackUI", CUI::LAYER_UI_LAYER1);
    if (!ui) {
        CDebug::LogError("CCardShop_OpenCardPackUI can not be created");
        return true;
    }
    ui->packResultList = std::move(packs);
    ui->cardPackId = selectedCardPackId;
    return true;
}

// ---- the opening ----

void CCardShop_OpenCardPackUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardShop_OpenCardPackUI::OnStart() {
    totalCount = static_cast<int>(packResultList.size());
    if (CCardShop_CardPackItem* pack = cardPackItem.Get())
        if (const auto row = CCardPackDesignData::GetData(cardPackId)) pack->SetImage(row->Image);
    InitCardPackHandler();
    InitCardHandler();
    ShowCardPack(true);
}

void CCardShop_OpenCardPackUI::InitCardPackHandler() {
    CCardShop_CardPackItem* pack = cardPackItem.Get();
    if (!pack) {
        CDebug::LogError("CCardShop_OpenCardPackUI: no pack");
        return;
    }
    Handle<CCardShop_OpenCardPackUI> self(this);
    CImageClicker* clicker = ClickerOf(pack->object());
    Handle<CImageClicker> hClicker(clicker);
    clicker->SetCallback(
        [self, hClicker](std::any, std::vector<std::any>&) {
            if (CImageClicker* c = hClicker.Get()) c->SetEnabled(false);
            CCardShop_OpenCardPackUI* ui = self.Get();
            if (!ui) return;
            ui->ShowSkipButton(false);
            ui->OpenCardPack(true);
        },
        nullptr);
}

void CCardShop_OpenCardPackUI::InitCardHandler() {
    for (const auto& h : cardItems)
        if (CCardShop_CardItem* item = h.Get()) ClickerOf(item->object());
}

void CCardShop_OpenCardPackUI::ShowCardPack(bool flag) {
    CCardShop_CardPackItem* pack = cardPackItem.Get();
    if (!flag) {
        if (pack) {
            GroupOf(pack->object())->SetAlpha(0.0f);
            pack->StopBlink();
        }
        return;
    }
    const int opened = totalCount - static_cast<int>(packResultList.size());
    if (platform::RichText* t = textCount.Get())
        t->SetText(fmt::format("{0}/{1}", opened + 1, totalCount));
    if (pack) {
        pack->transform().SetLocalScale(glm::vec3(1.3f));
        GroupOf(pack->object())->SetAlpha(1.0f);
        if (auto* c = pack->object().GetComponent<CImageClicker>()) c->SetEnabled(true);
        pack->StartBlink();
        if (platform::RichText* name = pack->textName.Get()) name->object().SetActive(false);
    }
    HideCardItem();
    ShowNextButton(false);
    ShowSkipButton(true);
}

void CCardShop_OpenCardPackUI::HideCardItem() {
    for (const auto& h : cardItems) {
        CCardShop_CardItem* item = h.Get();
        if (!item) continue;
        item->ClearUI();
        item->object().SetActive(false);
    }
}

void CCardShop_OpenCardPackUI::ShowSkipButton(bool flag) {
    if (kButtonSkip < static_cast<int>(buttons.size())) SetActive(buttons[kButtonSkip].Get(), flag);
}

void CCardShop_OpenCardPackUI::ShowNextButton(bool flag) {
    if (kButtonNext < static_cast<int>(buttons.size())) SetActive(buttons[kButtonNext].Get(), flag);
}

void CCardShop_OpenCardPackUI::OnClickButton(int index) {
    if (index == kButtonSkip) {
        ShowSkipButton(false);
        // The faded pack must not open the next one behind the counter's back.
        if (CCardShop_CardPackItem* pack = cardPackItem.Get())
            if (auto* c = pack->object().GetComponent<CImageClicker>()) c->SetEnabled(false);
        OpenCardPack(false);
        return;
    }
    if (index != kButtonNext) return;
    if (!packResultList.empty()) {
        ShowCardPack(true);
        return;
    }
    const std::vector<CCardData> cards = SortedResults();
    DestroySelf();
    auto* result = CUI::Create<CCardShop_OpenCardPackResultUI>("CCardShop_OpenCardPackResultUI",
                                                               CUI::LAYER_UI_LAYER1);
    if (!result) {
        CDebug::LogError("CCardShop_OpenCardPackResultUI can not be created");
        return;
    }
    result->SetRewards(cards);
}

std::vector<CCardData> CCardShop_OpenCardPackUI::SortedResults() const {
    std::vector<CCardData> cards;
    cards.reserve(resultList.size());
    for (const auto& [key, card] : resultList) cards.push_back(card);
    std::stable_sort(cards.begin(), cards.end(), [](const CCardData& a, const CCardData& b) {
        const std::string ta = a.type(), tb = b.type();
        if (ta != tb) return ta < tb;
        if (a.cardDId != b.cardDId) return a.cardDId < b.cardDId;
        return a.quality > b.quality;
    });
    return cards;
}

void CCardShop_OpenCardPackUI::OpenCardPack(bool animated) {
    if (packResultList.empty()) return;
    const std::vector<CCardData> cards = std::move(packResultList.front());
    packResultList.erase(packResultList.begin());
    for (const CCardData& card : cards) {
        const std::string key = card.cardKey();
        auto it = resultList.find(key);
        if (it != resultList.end()) {
            it->second.count += card.count;
        } else {
            CCardData merged(card.cardDId, card.quality);
            merged.count = 1;
            resultList[key] = merged;
        }
    }
    animated ? ShowCardWithAni(cards) : ShowCard(cards);
}

void CCardShop_OpenCardPackUI::ShowCardWithAni(const std::vector<CCardData>& cards) {
    CCardShop_CardPackItem* pack = cardPackItem.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!pack || !mgr) {
        ShowCard(cards);
        return;
    }
    pack->StopBlink();
    platform::Transform& t = pack->transform();
    auto seq = mgr->Seq(kSlotOpen);
    seq->Append(
        CTweenSafe::SafeDOShakePosition(t, 1.0f, {30.0f, 30.0f, 0.0f}, 20, 90.0f, false, false)
            ->SetEase(CTweenSafe::EASE_INCUBIC));
    seq->Append(CTweenSafe::SafeDOScale(t, 2.5f, 0.2f));
    seq->Join(CTweenSafe::SafeDOFade(GroupOf(pack->object()), 0.0f, 0.2f));
    Handle<CCardShop_OpenCardPackUI> self(this);
    seq->AppendCallback([self] {
        CCardShop_OpenCardPackUI* ui = self.Get();
        CCardShop_CardPackItem* p = ui ? ui->cardPackItem.Get() : nullptr;
        CSequenceMgrEx* m = ui ? ui->seqMgr.Get() : nullptr;
        if (!p || !m) return;
        const glm::vec3 from = p->transform().position();
        for (const auto& h : ui->cardItems) {
            CCardShop_CardItem* item = h.Get();
            if (!item) continue;
            item->orgPos = item->transform().position();
            item->transform().SetPosition(from);
            item->object().SetActive(true);
            m->Auto()->Append(CTweenSafe::SafeDOMove(item->transform(), item->orgPos, 0.35f));
        }
    });
    seq->AppendInterval(0.35f);
    seq->AppendCallback([self, cards] {
        if (CCardShop_OpenCardPackUI* ui = self.Get()) ui->ShowCard(cards);
    });
}

void CCardShop_OpenCardPackUI::ShowCard(const std::vector<CCardData>& cards) {
    for (std::size_t i = 0; i < cardItems.size() && i < cards.size(); ++i) {
        CCardShop_CardItem* item = cardItems[i].Get();
        if (!item) continue;
        item->object().SetActive(true);
        item->pCardData = std::make_shared<CCardData>(cards[i]);
        item->InitUI();
        item->FlipToCardFace(0.3f);
        OpenDetailOnClick(item);
    }
    ShowCardPack(false);
    ShowNextButton(true);
}

// ---- the summary ----

void CCardShop_OpenCardPackResultUI::SetRewards(const std::vector<CCardData>& list) {
    reward_card_list::SetRewards(rewards, list, contentPanel.Get());
}

void CCardShop_OpenCardPackResultUI::OnStart() {
    reward_card_list::Start(*this);
}

std::vector<std::any> CCardShop_OpenCardPackResultUI::OnScrollViewCreated(int iContainer, int) {
    return reward_card_list::ViewData(rewards, iContainer);
}

platform::Transform* CCardShop_OpenCardPackResultUI::OnScrollItemCreated(
    platform::Transform* tranParent, int, int, int, std::any p) {
    return reward_card_list::CreateItem(tranParent, p);
}
