/*
 * Shows a list of rewards in a pop-up, alone or with the result of a battle. ShowRewardUI and
 * ShowBattleRewardUI create the panel and hand it the list, which must be there before OnStart
 * builds the scroll view and sizes the content. The scroll view callbacks turn the rewards into
 * lines, and a line fetches its icon from a shared pool and pops in after a delay that grows with
 * its position. ExitUI reverses this: the icons go back to the pool before the panel is destroyed,
 * and then the hub's top layer, unlock checks, red dots and music are brought up to date.
 */
#include "hub_ui/CCardRewardUI.h"

#include <cmath>

#include "battle_view/CCardBattle_LoseSuggestNode.h"
#include "collection_ui/CCardCollect_CardDetailByKind.h"
#include "collection_ui/CCardStarDetail.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardGameBackGround.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CCardRewardMgr.h"
#include "player/CCardStarMgr.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageGrowCom.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

namespace {

using platform::Handle;
using platform::Object;
using T = CCardRewardMgr::eRewardType;

// Sequence slot of the endless spin in DoEffectAni, which keeps it apart from the short fade and
// growth started through Auto.
constexpr int kEffectSlot = 2;
// Must name the pool the icons were taken from, or recycled icons would not be found again.
constexpr const char* kIconPoolKey = "CCardItemIcon";
constexpr const char* kDeepFrame = "ui2_item_frame3";

// Accepts null, so ShowWin and ShowLose can run on a template that lacks some of the panels.
void SetActive(Object* o, bool flag) {
    if (o) o->SetActive(flag);
}

// Goes from a component handle to the object that carries it, or null when the component is gone.
// The result can be passed straight to SetActive.
template <typename C>
Object* ObjectOf(const Handle<C>& h) {
    C* c = h.Get();
    return c ? &c->object() : nullptr;
}

}  // namespace

// ---- one line ----

void CCardRewardItem::OnAwake() {
    // Made here so that the manager exists when OnStart begins the animation.
    seqMgr = CSequenceMgrEx::Create(this);
}

// The icon has to be created first, because DoShowAni looks for it among the children.
void CCardRewardItem::OnStart() {
    InitUI();
    DoShowAni();
}

// The currency types ignore the reward's id and take a fixed item id; Card and CardStar use the id
// itself. An unknown type is logged and leaves the line without an icon.
void CCardRewardItem::InitUI() {
    const int count = rewardData.count;
    switch (rewardData.type) {
        case T::Gold:
            CreateCardItemIcon(CUtil::GetGoldItemId(), count);
            break;
        case T::Diamond:
            CreateCardItemIcon(CUtil::GetDiamondItemId(), count);
            break;
        case T::VitStone:
            CreateCardItemIcon(CUtil::GetVitStoneItemId(), count);
            break;
        case T::SoulStone:
            CreateCardItemIcon(CUtil::GetSoulStoneItemId(), count);
            break;
        case T::Card: {
            // The runtime id carries the card's upgrade level.
            const CStringId sid(rewardData.id, std::to_string(rewardData.quality), count);
            // Cards use the string-id form of the helper and so bypass CreateCardItemIcon, which
            // is why the layout is called here as well.
            if (CCardItemIcon* icon = CSomeObjectPoolHelper::CreateCardItemIcon(sid, &transform()))
                LayOut(*icon, count);
            break;
        }
        case T::CardStar:
            CreateCardItemIcon(rewardData.id, count);
            break;
        case T::StarStone:
            CreateCardItemIcon(CUtil::GetStarStoneItemId(), count);
            break;
        case T::MasterExp:
            CreateCardItemIcon(CUtil::GetMasterExpItemId(), count);
            break;
        default:
            CDebug::LogErrorFormat("CCardRewardItem: no icon for reward type {0}",
                                   static_cast<int>(rewardData.type));
            break;
    }
}

// Returns null when no icon could be made; the layout is then skipped.
CCardItemIcon* CCardRewardItem::CreateCardItemIcon(const std::string& did, int count) {
    CCardItemIcon* icon = CSomeObjectPoolHelper::CreateCardItemIcon(did, &transform());
    if (icon) LayOut(*icon, count);
    return icon;
}

// Anchors at the corners with zero offsets make the icon exactly as large as its line. The badge
// is written in either case: a count of 5 shows "5", while 1 or less writes an empty text, which
// also clears what a pooled icon showed before.
void CCardRewardItem::LayOut(CCardItemIcon& icon, int count) const {
    platform::RectTransform& rt = platform::RectTransform::Of(icon.object());
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.SetOffsetMin({0.0f, 0.0f});
    rt.SetOffsetMax({0.0f, 0.0f});
    icon.transform().SetLocalPosition(glm::vec3(0.0f));
    if (deepBackground) icon.SetDeepBackgroundU2D(kDeepFrame);
    icon.SetBottomRightText(count > 1 ? std::to_string(count) : std::string());
}

// Starts the line at half size with an invisible icon, waits delayAniTime, then sets the icon to
// half opacity with a sound and brings both to full in 0.15 seconds.
void CCardRewardItem::DoShowAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    CCardItemIcon* icon = object().GetComponentInChildren<CCardItemIcon>();
    platform::CanvasGroup* group =
        icon ? icon->object().GetComponent<platform::CanvasGroup>() : nullptr;
    // A pooled icon may still carry the group from an earlier use, so one is added only when none
    // is found.
    if (icon && !group) group = icon->object().AddComponent<platform::CanvasGroup>();
    if (group) group->SetAlpha(0.0f);
    transform().SetLocalScale(glm::vec3(0.5f));
    if (!mgr) return;
    // The callback runs after the delay, when the icon may be gone; the handle then gives null and
    // only the sound plays.
    Handle<platform::CanvasGroup> hGroup(group);
    auto seq = mgr->Auto();
    seq->AppendInterval(delayAniTime);
    seq->AppendCallback([hGroup] {
        if (platform::CanvasGroup* g = hGroup.Get()) g->SetAlpha(0.5f);
        CAudioHelper::PlayItemGetSound();
    });
    auto grow = CTweenSafe::SafeDOScale(transform(), 1.0f, 0.15f);
    grow->SetEase(CTweenSafe::EASE_OUTEXPO);
    // Join runs the growth alongside the fade. A line without an icon has nothing to fade and only
    // grows.
    if (group) {
        auto fade = CTweenSafe::SafeDOFade(group, 1.0f, 0.15f);
        fade->SetEase(CTweenSafe::EASE_OUTEXPO);
        seq->Append(fade)->Join(grow);
    } else {
        seq->Append(grow);
    }
}

// Does nothing when the design table has no row for the id.
void CCardRewardItem::ShowCardDetail() {
    auto row = CCardDesignData::GetData(rewardData.id);
    if (!row) return;
    const std::string& type = row->Type;
    // Summoner heroes and super heroes have no pop-up here.
    if (type != "1" && type != "2" && type != "3") return;
    // The pop-up gets a new CCardData built from the id and 0, so the quality and count of the
    // reward do not reach it.
    CCardCollect::ShowCardDetail(std::make_shared<CCardData>(rewardData.id, 0), CUI::LAYER_UI_COVER,
                                 false);
}

// The star data is made from the reward's id alone, and the count does not reach the detail view.
void CCardRewardItem::ShowCardStarDetail() {
    auto* ui = CUI::Create<CCardStarDetail>("CCardStarDetail", CUI::LAYER_UI_COVER);
    if (!ui) {
        CDebug::LogError("CCardStarDetail can not be created");
        return;
    }
    ui->cardStarData = std::make_shared<CCardStarData>(rewardData.id);
    ui->ShowOperButton(false);
}

// Can be repeated: switching on again reuses the component and only renews width and colour. The
// colour is ignored when flag is false.
void CCardRewardItem::ShowGrow(bool flag, platform::Color color) {
    CImageGrowCom* grow = object().GetComponent<CImageGrowCom>();
    if (!flag) {
        // Removed at once rather than later, so that a ShowGrow(true) right after it adds a new
        // component instead of finding the old one.
        if (grow) platform::DestroyImmediate(grow);
        return;
    }
    if (!grow) grow = object().AddComponent<CImageGrowCom>();
    grow->growWidth = CImageGrowCom::GROW_WIDTH::GROW8;
    grow->growColor = color;
}

// Must run before the line is destroyed, since the icons are its children and belong to the pool.
void CCardRewardItem::RecycleCardIconItem() {
    // A pop-in still running would go on fading a pooled icon.
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->KillAll();
    for (CCardItemIcon* icon : object().GetComponentsInChildren<CCardItemIcon>(true)) {
        // The killed animation may have stopped at 0 during the delay or partway through the fade;
        // the next user expects a visible icon.
        if (auto* g = icon->object().GetComponent<platform::CanvasGroup>()) g->SetAlpha(1.0f);
        // Stretched over its line, the icon would change size with each new parent, and
        // its badge and stars would stay where the old size put them: it goes back with
        // fixed anchors and its present size.
        platform::RectTransform& rt = platform::RectTransform::Of(icon->object());
        // Read before the anchors change. With stretched anchors the size delta is relative to the
        // parent, so it is 0 for an icon filling its line; with both anchors at one point the
        // delta is the size itself. An icon 100 wide therefore has to be given 100.
        const glm::vec2 size = rt.size();
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetSizeDelta(size);
        CSomeObjectPool::Recycle(kIconPoolKey, &icon->object());
    }
}

// ---- the pop-up ----

const CCardRewardUI::Suggestion CCardRewardUI::kSuggestions[kSuggestCount - 1] = {
    {"调整卡组", 0, "CCardCollectEditUI2"},
    {"强化英雄卡片", 2, "CCardUpgradeUI"},
    {"进阶魔法卡片", 3, "CCardEvoUI"},
    {"调整星芒阵", 4, "CCardStarUI"},
};

void CCardRewardUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
}

// Copies the list but shares the reward objects in it. Call it before OnStart, as later changes
// reach neither the lines already built nor the height from ResetSize.
void CCardRewardUI::SetRewards(const RewardList& list) {
    rewards = list;
    CDebug::LogFormat("get card count {0}", rewards.size());
}

// Expects the rewards and winLoseValue to be set already: the list, its height and the choice
// between victory, defeat and plain look are settled here once.
void CCardRewardUI::OnStart() {
    // 1. Behind everything else of the pop-up.
    auto* bg = CUI::Create<CCardGameBackGround>("CCardGameBackGround", &transform());
    if (bg)
        bg->object().SetAsFirstSibling();
    else
        CDebug::LogError("CCardRewardUI: CCardGameBackGround can not be created");
    // 2.
    CCanvas* canvas = CUI::canvas.Get();
    Object* top = canvas ? canvas->GetLayer(CUI::LAYER_TOP) : nullptr;
    // Hides the top layer only if it is showing and remembers that, so ExitUI does not bring back
    // a layer that was hidden before the pop-up came.
    if (top && CUI::IsFakeShowed(top)) {
        isShowTopBar = true;
        CUI::FakeHideTransform(top);
    }
    // 3.
    Handle<CCardRewardUI> self(this);
    // Holds a handle instead of the bare pointer, so a call that arrives after the panel is gone
    // does nothing.
    SetBlackAs([self] {
        if (CCardRewardUI* ui = self.Get()) ui->ExitUI();
    });
    // 4.
    if (CScrollViewContainer* container = GetScrollViewContainer(0)) {
        // Cell size, spacing and padding are set before the view is shown, so the lines are placed
        // with them. The view itself is fetched afterwards to centre its cells.
        const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
        const auto fs = static_cast<float>(space), fp = static_cast<float>(pading);
        container->SetGridLayout(fw, fh, fs, fs, fp, fp);
        ShowScrollView(0, 0);
        if (CScrollView* view = container->GetScrollView(0))
            if (platform::GridLayoutGroup* grid = view->gridLayoutGroup.Get())
                grid->childAlignment = platform::TextAnchor::MiddleCenter;
    } else {
        CDebug::LogError("CCardRewardUI: no list container");
    }
    // 5.
    ResetSize();
    // 6.
    switch (winLoseValue) {
        // A defeat gets its own background colour and no spinning effect; victory and the plain
        // list share the blue background and the effect. Another value leaves the background as
        // created.
        case kLose:
            if (bg) bg->SetGrayPurple();
            ShowLose();
            break;
        case kWin:
            if (bg) bg->SetBlueColor();
            ShowWin();
            DoEffectAni();
            break;
        case kPlain:
            if (bg) bg->SetBlueColor();
            DoEffectAni();
            break;
        default:
            break;
    }
}

// Wraps the shared pointers as std::any. The type stored here must stay the one
// OnScrollItemCreated casts to, or no line would be made. Containers other than 0 get an empty
// list.
std::vector<std::any> CCardRewardUI::OnScrollViewCreated(int iContainer, int) {
    std::vector<std::any> list;
    if (iContainer != 0) return list;
    list.reserve(rewards.size());
    for (const auto& r : rewards) list.emplace_back(r);
    return list;
}

platform::Transform* CCardRewardUI::OnScrollItemCreated(platform::Transform* tranParent, int, int,
                                                        int iItem, std::any p) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing. An empty reward
    // pointer is also turned away, so that entry gets no line.
    const auto* data = std::any_cast<std::shared_ptr<CCardRewardData>>(&p);
    if (!data || !*data) return nullptr;
    auto* line = CUI::Create<CCardRewardItem>(CCardRewardItem::kTemplate, tranParent);
    if (!line) {
        CDebug::LogError("CCardRewardItem can not be created");
        return nullptr;
    }
    // Filled in before the line's OnStart, which picks the icon from the type and uses the delay.
    line->rewardData = **data;
    // Staggers the pop-in: the first line starts at once, the fourth after three times kLineDelay.
    line->delayAniTime = static_cast<float>(iItem) * CCardRewardItem::kLineDelay;
    const T type = line->rewardData.type;
    if (type == T::Card || type == T::CardStar) {
        // Only cards and card stars have a detail view, so other lines get no clicker. The handle
        // covers a tap that arrives after the line is gone.
        Handle<CCardRewardItem> hLine(line);
        CUI::AddScrollViewClicker(&line->object(), 0.95f,
                                  [hLine, type](std::any, std::vector<std::any>&) {
                                      CCardRewardItem* l = hLine.Get();
                                      if (!l) return;
                                      if (type == T::Card)
                                          l->ShowCardDetail();
                                      else
                                          l->ShowCardStarDetail();
                                  });
    }
    return &line->transform();
}

// Fits the content panel to lineCount columns. With cells 100 wide, spacing 10, padding 20 and
// five columns, the width is 500 + 40 + 40 = 580.
void CCardRewardUI::ResetSize() {
    platform::RectTransform* rt = contentPanel.Get();
    if (!rt) return;
    const int width = lineCount * w + (lineCount - 1) * space + 2 * pading;
    // One row or an empty list takes a single cell plus padding. With the same figures and cells
    // 100 high that is 140, and a longer list gets 200 + 10 + 50 + 40 = 300. The half cell is
    // rounded up, so a height of 101 adds 51.
    const int n = static_cast<int>(rewards.size());
    // Two rows and half of a third show; the rest scrolls.
    const int height = n <= lineCount ? h + 2 * pading : 2 * h + space + (h + 1) / 2 + 2 * pading;
    rt->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
}

// Runs two animations on the effect: an endless spin of 180 degrees in 4 seconds, and a single
// quick fade and growth to three times the size. Without a manager or an effect object nothing
// starts.
void CCardRewardUI::DoEffectAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::RectTransform* rt = tranEffect.Get();
    if (!mgr || !rt) return;
    platform::Transform& effect = rt->object().transform();
    auto spin = CTweenSafe::SafeDOLocalRotate(effect, {0.0f, 0.0f, 180.0f}, 4.0f,
                                              CTweenSafe::ROTATE_MODE_FAST);
    // Linear easing keeps the speed even, where another curve would slow down or speed up within
    // each round.
    spin->SetEase(CTweenSafe::EASE_LINEAR);
    mgr->Seq(kEffectSlot)->Append(spin)->SetLoops(-1, 0);
    rt->object().SetActive(true);
    auto* image = rt->object().GetComponent<platform::Image>();
    if (!image) return;
    // Sets the starting opacity, so the fade runs from 0.1 to 0.2 whatever the image had before.
    image->color.a = 0.1f;
    auto fade = CTweenSafe::SafeDOFade(image, 0.2f, 0.1f);
    fade->SetEase(CTweenSafe::EASE_OUTEXPO);
    auto grow = CTweenSafe::SafeDOScale(effect, 3.0f, 0.1f);
    grow->SetEase(CTweenSafe::EASE_OUTEXPO);
    mgr->Auto()->Append(fade)->Join(grow);
}

// Switches both sides explicitly, so the outcome does not depend on which panels the template left
// active. A plain list returns before touching them.
void CCardRewardUI::ShowWin() {
    if (winLoseValue == kPlain) return;
    SetActive(ObjectOf(winPanel), true);
    SetActive(ObjectOf(winImage), true);
    SetActive(ObjectOf(winEffect), true);
    SetActive(ObjectOf(losePanel), false);
    SetActive(ObjectOf(loseImage), false);
    Object* image = ObjectOf(winImage);
    // The wings are set up once per image.
    if (!image || image->GetComponent<CSequenceMgrEx>()) return;
    // The manager doubles as the mark that the wings are done: a second ShowWin finds it on the
    // image and returns before starting the animations twice.
    CSequenceMgrEx* mgr = CSequenceMgrEx::Create(image);
    Object* wing1 = image->FindChild("Wing1");
    Object* wing2 = image->FindChild("Wing2");
    if (!wing1 || !wing2) {
        CDebug::LogError("CCardRewardUI: can not find the wings of the victory image");
        return;
    }
    platform::Transform& t1 = wing1->transform();
    platform::Transform& t2 = wing2->transform();
    // 1.
    t1.SetLocalScale(glm::vec3(0.0f));
    // From zero the wings shoot up to double size in 0.2 seconds and settle at normal size in 0.3.
    // The x scale of Wing2 stays negative throughout, since a positive value would flip it over.
    t2.SetLocalScale(glm::vec3(0.0f));
    // 2. Wing2 is the mirrored wing.
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOScale(t1, glm::vec3(2.0f, 2.0f, 1.0f), 0.2f))
        ->Join(CTweenSafe::SafeDOScale(t2, glm::vec3(-2.0f, 2.0f, 1.0f), 0.2f))
        ->Append(CTweenSafe::SafeDOScale(t1, glm::vec3(1.0f), 0.3f))
        ->Join(CTweenSafe::SafeDOScale(t2, glm::vec3(-1.0f, 1.0f, 1.0f), 0.3f));
    // 3.
    const int mode = CTweenSafe::ROTATE_MODE_FAST;
    // A separate sequence, so the sway runs beside the growth. The wings turn 15 degrees in
    // opposite directions for a second and return to zero in the next, so a round ends where the
    // next one sets out.
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOLocalRotate(t1, {0.0f, 0.0f, 15.0f}, 1.0f, mode))
        ->Join(CTweenSafe::SafeDOLocalRotate(t2, {0.0f, 0.0f, -15.0f}, 1.0f, mode))
        ->Append(CTweenSafe::SafeDOLocalRotate(t1, glm::vec3(0.0f), 1.0f, mode))
        ->Join(CTweenSafe::SafeDOLocalRotate(t2, glm::vec3(0.0f), 1.0f, mode))
        ->SetLoops(-1, 0);
}

// The counterpart of ShowWin, which also fills the suggestion nodes with ways to get stronger.
void CCardRewardUI::ShowLose() {
    if (winLoseValue == kPlain) return;
    SetActive(ObjectOf(winPanel), false);
    SetActive(ObjectOf(winImage), false);
    SetActive(ObjectOf(winEffect), false);
    SetActive(ObjectOf(losePanel), true);
    SetActive(ObjectOf(loseImage), true);
    const CPlayerData* player = CPlayerData::GetInstance();
    Handle<CCardRewardUI> self(this);
    // Nodes and suggestions are matched by position. A node beyond the table has no suggestion and
    // is hidden, and an empty handle is skipped.
    for (int i = 0; i < static_cast<int>(loseSuggestNodes.size()); ++i) {
        CCardBattle_LoseSuggestNode* node = loseSuggestNodes[i].Get();
        if (!node) continue;
        const Suggestion* s = i < kSuggestCount - 1 ? &kSuggestions[i] : nullptr;
        // System 0 marks a suggestion that needs no unlock, so 调整卡组 is offered even without player
        // data. The others need their system open: 强化英雄卡片 appears only once system 2 is.
        const bool offered = s && (s->system == 0 || (player && player->IsSystemOpen(s->system)));
        node->object().SetActive(offered);
        if (!offered) continue;
        node->SetText(s->text);
        const std::string screen = s->screen;
        node->SetCallback([self, screen] {
            // The pop-up closes first, which returns its icons and restores the top layer, and
            // then the suggested screen opens.
            if (CCardRewardUI* ui = self.Get()) ui->ExitUI();
            if (!CUI::Create(screen, CUI::LAYER_UI_LAYER1))
                CDebug::LogErrorFormat("{0} can not be created", screen);
        });
    }
}

// Reaches the lines through the object tree, so the panel needs no list of its own.
void CCardRewardUI::RecycleItems() {
    for (CCardRewardItem* line : object().GetComponentsInChildren<CCardRewardItem>(true))
        line->RecycleCardIconItem();
}

// The order matters at the start: icons still in their lines when the panel is destroyed would be
// lost to the pool. The top layer comes back only if OnStart hid it.
void CCardRewardUI::ExitUI() {
    // 1.
    RecycleItems();
    // 2.
    DestroySelf();
    // 3.
    if (isShowTopBar)
        if (CCanvas* canvas = CUI::canvas.Get()) canvas->ShowLayer(CUI::LAYER_TOP);
    // 4.
    CUtil::CheckSystemOpen();
    // 5.
    CUtil::UpadteUIRedNewPoint();
    // 6.
    CAudioHelper::PlayMainBGMusic();
}

namespace CUtil {

// A null list is shown as an empty one. winLoseValue is not touched, so it keeps the value the
// panel was created with.
void ShowRewardUI(std::shared_ptr<std::vector<std::shared_ptr<CCardRewardData>>> listRewad) {
    auto* ui = CUI::Create<CCardRewardUI>("CCardRewardUI", CUI::LAYER_UI_COVER);
    if (!ui) {
        CDebug::LogError("CCardRewardUI can not be created");
        return;
    }
    ui->SetRewards(listRewad ? *listRewad : CCardRewardUI::RewardList{});
}

// Uses the same class with another template. The result has to be set before OnStart picks the
// look from it; a null list leaves the rewards as they were.
void ShowBattleRewardUI(std::shared_ptr<std::vector<std::shared_ptr<CCardRewardData>>> listRewad,
                        int winLoseValue) {
    auto* ui = CUI::Create<CCardRewardUI>("CCardBattleRewardUI", CUI::LAYER_UI_COVER);
    if (!ui) {
        CDebug::LogError("CCardBattleRewardUI can not be created");
        return;
    }
    ui->winLoseValue = winLoseValue;
    if (listRewad) ui->SetRewards(*listRewad);
}

}  // namespace CUtil

// rewardData is not registered, so a line has to get it in code, as OnScrollItemCreated does.
PLATFORM_COMPONENT(CCardRewardItem, "CCardRewardItem",
                   t.Field("delayAniTime", &CCardRewardItem::delayAniTime);
                   t.Field("deepBackground", &CCardRewardItem::deepBackground));

// A template can preset winLoseValue here, which ShowBattleRewardUI then overwrites. The cell
// sizes and column count used by ResetSize are not among these fields.
PLATFORM_COMPONENT(CCardRewardUI, "CCardRewardUI", t.Base<CPanel>();
                   t.Field("tranEffect", &CCardRewardUI::tranEffect);
                   t.Field("contentPanel", &CCardRewardUI::contentPanel);
                   t.Field("winLoseValue", &CCardRewardUI::winLoseValue);
                   t.Field("winPanel", &CCardRewardUI::winPanel);
                   t.Field("winImage", &CCardRewardUI::winImage);
                   t.Field("winEffect", &CCardRewardUI::winEffect);
                   t.Field("losePanel", &CCardRewardUI::losePanel);
                   t.Field("loseImage", &CCardRewardUI::loseImage);
                   t.Field("loseSuggestNodes", &CCardRewardUI::loseSuggestNodes));
