#pragma once
// A page screen for tests and the gallery: a panel with one page-view container
// whose flip hooks turn the pages; its data objects are the numbers 1..n, each
// item an icon named "item<number>" in a frame, captioned with its number.

#include <any>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "ui/CIcon.h"
#include "ui/CPageViewContainer.h"
#include "ui/CPanel.h"
#include "ui/CUI.h"

namespace ui_test {

class PagePanel : public CPanel {
public:
    std::vector<std::any> data;
    std::vector<std::string> hooks;
    std::vector<int> itemNumbers;  // iItem of each build, in order
    int failNumber = -1;           // a data number whose builder answers null
    int dataCalls = 0;

    CPageView* View() const {
        CPageViewContainer* c = GetPageViewContainer(0);
        return c ? c->GetPageView(0) : nullptr;
    }
    platform::Transform* OnPageItemCreated(platform::Transform* parent, int, int, int iItem,
                                           std::any p) override {
        const int n = std::any_cast<int>(p);
        if (n == failNumber) return nullptr;
        itemNumbers.push_back(iItem);
        CIcon* icon = CUI::Create<CIcon>("CIcon", parent);
        if (!icon) return nullptr;
        icon->object().SetName("item" + std::to_string(n));
        icon->SetImage("ui2_item_frame3");
        icon->SetBottomText(std::to_string(n));
        return &icon->transform();
    }
    std::vector<std::any> OnPageViewCreated(int, int) override {
        ++dataCalls;
        return data;
    }
    void OnPageViewBeginDrag(int, int) override { hooks.push_back("begin"); }
    void OnPageViewEndDrag(int, int) override { hooks.push_back("end"); }
    void OnPageViewFlipNextPage(int ic, int iv) override {
        hooks.push_back("next");
        ShowNextPage(ic, iv);
    }
    void OnPageViewFlipPrevPage(int ic, int iv) override {
        hooks.push_back("prev");
        ShowPrevPage(ic, iv);
    }
};

inline std::vector<std::any> Numbers(int n) {
    std::vector<std::any> out;
    for (int i = 1; i <= n; ++i) out.emplace_back(i);
    return out;
}

// The panel of size at the parent's centre, its container filling it.
inline PagePanel* MakePagePanel(platform::Object* parent, glm::vec2 size) {
    platform::RectTransform& root = platform::RectTransform::Create("PagePanel", parent);
    root.SetSizeDelta(size);
    auto* panel = root.object().AddComponent<PagePanel>();
    platform::RectTransform& pages = platform::RectTransform::Create("Pages", &root.object());
    pages.SetAnchors({0, 0}, {1, 1});
    pages.SetOffsetMin({0, 0});
    pages.SetOffsetMax({0, 0});
    panel->pageViewContainers.emplace_back(pages.object().AddComponent<CPageViewContainer>());
    return panel;
}

// n numbers in Page mode, 3 x 2 cells of 120 a page, flipping horizontally, page 1 shown.
inline void ShowPagesOfSix(PagePanel* p, int n, CPageView::PageViewMode mode) {
    p->data = Numbers(n);
    CPageView* view = p->View();
    if (!view) return;
    view->SetPageViewMode(mode);
    view->SetPageMaxDataCount(3, 2);
    view->EnableHoriScroll(false);
    p->GetPageViewContainer(0)->AddGridLayoutGroup(120, 120, 20, 20, 3, 3);
    p->ShowPageView(0, 0, 1);
}

}  // namespace ui_test
