#pragma once
// CCardBagUI: the bag. Lists every owned card stack and, once the star gems are open,
// every owned gem stack as item icons with their copy counts; a tap opens the item's
// detail with a decompose button, and the "more" menu decomposes every never-upgraded
// grade-C card at once. The bag holds no state of its own: CPlayerData does.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCollectList.h"
#include "core/CUtil.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

class CCardItemIcon;
class CCardTopTitleUI;

class CCardBagUI : public CPanel {
public:
    static constexpr const char* kIconPoolKey = "CCardItemIcon";
    static constexpr int kStarSystem = 4;
    // The grade index of grade C, which the batch decomposes.
    static constexpr int kBatchGrade = 1;

    platform::Handle<CCardTopTitleUI> cardTopTitleUI;
    bool startRecycle = false;

    using CPanel::OnClickButton;
    void OnClickButton(int index) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;

    // Card stacks (level descending, heroes first, grade descending, id descending), then,
    // once the star gems are open, gem stacks (grade descending, type and id ascending).
    std::vector<CStringId> GetDataList() const;
    static int GetIconItemCount(const CCardItemIcon* icon);
    void RefreshBag();
    void ShowSystemQuestion();
    // Opens the detail of the icon's item with its decompose button.
    void ShowDetail(CCardItemIcon* icon);

    static std::vector<std::string> HelpParagraphs();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void AskDecompose(CCardItemIcon* icon, platform::Object* detail);
    void DecomposeCard(platform::Handle<CCardItemIcon> icon, platform::Handle<platform::Object> detail,
                       const std::string& did, int level, int n);
    void DecomposeGem(platform::Handle<platform::Object> detail, const std::string& did, int n);
    void ToggleMenu();
    void AskBatch();
    void Batch();
    void RefreshTitleBar();
    void Close();

    std::unique_ptr<collect_list::ClosingLoop> closing_;
};
