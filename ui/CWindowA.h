#pragma once
// A generic tabbed window in two halves: CWindowAS describes it (title, tab
// texts, each tab's data, the styles of tabs and items, all overridable) and
// builds the panel CWindowA from the "CWindowA" template. The tabs are list
// view 0 of container 0, one list view of container 1 per tab shows its items;
// exactly one tab is selected, and the selected tab takes no taps.
//
// A CWindowAS is made with std::make_shared: the panel keeps it alive.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "ui/CPanel.h"

class CIconEx;
class CWindowA;
namespace platform {
class RichText;
class Transform;
}  // namespace platform

class CWindowAS : public std::enable_shared_from_this<CWindowAS> {
public:
    platform::Handle<CWindowA> ui;
    std::string title = "标题";
    std::vector<std::string> tabTexts;
    std::vector<std::vector<std::any>> tabItemDatas;
    int maxTabCount = 0;
    platform::Handle<CIconEx> lastTabChecked;
    int myLayerIndex = 8;
    bool clearOtherUIwhenOpen = true;
    bool useExtendButtonCallback = false;

    virtual ~CWindowAS() = default;

    // The default title "默认".
    virtual void OnInitOther();
    // The default tabs "tab01" to "tab03".
    virtual void OnInitTabDatas();
    // The default data: tab i holds the ids "1" to the text of i + 11.
    virtual void OnInitItemDatas();
    // A tab: a "CIconEx" with the tab's text, selected when its list is the one shown.
    virtual platform::Transform* OnCreateTabStyle(platform::Transform* parent, int index,
                                                  std::any p);
    // An item: a "CIcon" with the id's text, logging that text when tapped.
    virtual platform::Transform* OnCreateItemStyle(platform::Transform* parent, int iScrollView,
                                                   int index, std::any p);

    // Creates the panel into layer myLayerIndex and gives it the tabs' lists.
    void Init();
    void AddTab(const std::string& text) { tabTexts.push_back(text); }
    // The grid of the item lists (container 1).
    void SetGridSize(float width, float height, float spacingWidth, float spacingHeight,
                     int paddingLeftRight, int paddingTopBottom);
    void ShowTab(int index);
    // The title only; the label is written when the panel starts.
    void SetTitle(const std::string& str) { title = str; }
    int GetLastScrollViewIndex() const;
};

class CWindowA : public CPanel {
public:
    platform::Handle<platform::RichText> titleText;
    std::shared_ptr<CWindowAS> script;

    // Container 0: the tabs (one id per tab text); container 1: tab iScrollView's data.
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;

protected:
    // Writes the title, clears the other windows, wires closing and shows the lists.
    void OnStart() override;
};
