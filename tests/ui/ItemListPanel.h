#pragma once
// A list screen for tests, the gallery and benchmarks: a panel with one list
// container whose items are item icons taken from the pool (or made from their
// template), tapped through list-item clickers; closing gives them back to the
// pool 50 a frame and ends after a frame that gave none.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/CUtil.h"
#include "design_data/CDesignTables.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/CCardItemIcon.h"
#include "ui/CPanel.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

namespace ui_test {

class ItemListPanel : public CPanel {
public:
    std::vector<std::any> data;
    int viewCreatedCalls = 0;
    int built = 0;
    // An item number whose builder answers null (none for -1).
    int failItem = -1;
    std::vector<std::string> clicks;
    bool closing = false;
    // Items given back in each closing frame; shared, as the panel ends itself.
    std::shared_ptr<std::vector<int>> returnedPerFrame = std::make_shared<std::vector<int>>();

    CScrollView* View() const {
        CScrollViewContainer* c = GetScrollViewContainer(0);
        return c ? c->GetScrollView(0) : nullptr;
    }
    void Close() {
        closing = true;
        if (CScrollView* v = View()) v->SetUpdateView(false);
    }
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int, int, int iItem,
                                             std::any p) override {
        if (iItem == failItem) return nullptr;
        CCardItemIcon* icon = nullptr;
        if (platform::Object* pooled = CSomeObjectPool::GetFromPool("CCardItemIcon")) {
            pooled->SetParent(&tranParent->object(), false);
            pooled->transform().SetLocalScale(glm::vec3(1.0f));
            icon = pooled->GetComponent<CCardItemIcon>();
        } else {
            icon = CUI::Create<CCardItemIcon>("CCardItemIcon", tranParent);
        }
        if (!icon) return nullptr;
        icon->SetIcon(std::any_cast<CStringId>(p));
        // A pooled icon keeps its clicker; its callback is this panel's from now on.
        platform::Handle<CCardItemIcon> h(icon);
        CCallbacker::CallbackFunc onClick = [this, h](std::any, std::vector<std::any>&) {
            if (CCardItemIcon* i = h.Get()) clicks.push_back(i->sid.designId);
        };
        if (auto* clicker = icon->object().GetComponent<CScrollViewClicker>())
            clicker->SetCallback(std::move(onClick), nullptr);
        else
            CUI::AddScrollViewClicker(&icon->object(), 0.9f, std::move(onClick));
        ++built;
        return &icon->transform();
    }
    std::vector<std::any> OnScrollViewCreated(int, int) override {
        ++viewCreatedCalls;
        return data;
    }

protected:
    void OnUpdate() override {
        if (!closing) return;
        CScrollView* v = View();
        int count = 50;
        if (v) v->RecyleCardListItem<CCardItemIcon>("CCardItemIcon", count);
        returnedPerFrame->push_back(50 - count);
        if (count == 50) DestroySelf();
    }
};

// The panel of size at the parent's centre, its container filling it.
inline ItemListPanel* MakeItemListPanel(platform::Object* parent, glm::vec2 size) {
    platform::RectTransform& root = platform::RectTransform::Create("ItemListPanel", parent);
    root.SetSizeDelta(size);
    auto* panel = root.object().AddComponent<ItemListPanel>();
    platform::RectTransform& list = platform::RectTransform::Create("List", &root.object());
    list.SetAnchors({0, 0}, {1, 1});
    list.SetOffsetMin({0, 0});
    list.SetOffsetMax({0, 0});
    panel->scrollViewContainers.emplace_back(list.object().AddComponent<CScrollViewContainer>());
    return panel;
}

// n item ids of every kind in turn: currencies, cards and star gems of the sample sheets.
inline std::vector<std::any> SampleItemIds(int n) {
    std::vector<std::string> cards, gems;
    for (const auto& [id, row] : CCardDesignData::arrayDesignData) cards.push_back(id);
    for (const auto& [id, row] : CCardStarDesignData::arrayDesignData) gems.push_back(id);
    const std::vector<std::string> currencies = {"100", "103", "104", "105", "106", "107"};
    std::vector<std::any> out;
    for (int i = 0; i < n; ++i) {
        const int k = i / 3;
        switch (i % 3) {
            case 0:
                out.emplace_back(CStringId(currencies[k % currencies.size()], "", {}));
                break;
            case 1:
                out.emplace_back(CStringId(cards.empty() ? "100" : cards[k % cards.size()],
                                           std::to_string(1 + k % 5), {}));
                break;
            default:
                out.emplace_back(CStringId(gems.empty() ? "100" : gems[k % gems.size()], "", {}));
        }
    }
    return out;
}

}  // namespace ui_test
