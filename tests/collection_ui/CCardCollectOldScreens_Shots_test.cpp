// The older card pop-up and the older multi-deck editor drawn off-screen, written as
// card_detail_old.png and deck_editor_old.png in the working folder and checked by
// pixel probes. Without an EGL display they are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "collection_ui/CCardCollectEditUI.h"
#include "collection_ui/CCardCollectEditUI2.h"
#include "collection_ui/CCardCollect_CardDetail.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardCollect_GroupTabItem.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CCardMgr.h"
#include "player/CPlayerData.h"
#include "tests/support/SampleCollection.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CPageViewContainer.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

namespace {

using platform::Object;
using platform::RectTransform;

bool Near(glm::ivec4 got, glm::ivec4 want, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance) return false;
    return true;
}

// The picture point at the centre of an object's world rectangle (y from the top).
glm::vec2 PictureCentre(const Object& o, const platform::Texture& frame) {
    const platform::Rect r = CCardCollectEditUI2::GetWorldRect(RectTransform::Find(o));
    return {r.x + r.width / 2, static_cast<float>(frame.height) - (r.y + r.height / 2)};
}

class OldScreensShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    std::unique_ptr<platform::Texture> Shot(const std::string& name) {
        std::string error;
        auto frame = ScreenDriver::Screenshot(name, &error);
        if (!frame) skip = error;
        return frame;
    }
    ScreenDriver driver{"old_shots"};
    std::string skip;
};

TEST_F(OldScreensShotsTest, TheCardPopUpShowsTheFaceAndTheLevelRows) {
    auto* ui = CUI::Create<CCardCollect_CardDetail>(CCardCollect_CardDetail::kTemplate,
                                                    CUI::LAYER_UI_LAYER2);
    ASSERT_NE(ui, nullptr);
    ui->pCardData = std::make_shared<CCardData>("1001", 0);
    ui->initPos = glm::vec3(360, 100, 0);
    ui->ShowOperButton(false);
    ScreenDriver::Run(1.0);
    auto frame = Shot("card_detail_old.png");
    if (!frame) GTEST_SKIP() << skip;
    // The dark cover outside the box, the box's own colour beside the list.
    const glm::ivec4 cover = ScreenDriver::PixelAt(*frame, {360, 30});
    EXPECT_LT(cover.r + cover.g + cover.b, 200);
    const glm::vec2 box = PictureCentre(ui->transContentPanel->object(), *frame);
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, {box.x - 300, box.y}), {0x30, 0x28, 0x3C, 255}, 16));
    // The card face, flown in, differs from the box where it lies.
    CCardCollect_CardListItem* face = ui->RefreshCard();
    ASSERT_NE(face, nullptr);
    const glm::vec2 c = PictureCentre(face->object(), *frame);
    EXPECT_FALSE(Near(ScreenDriver::PixelAt(*frame, c), {0x30, 0x28, 0x3C, 255}, 16));
    // The first level row's HP badge is red.
    CScrollView* list = ui->GetScrollViewContainer(0)->GetScrollView(0);
    auto* row = list->tranScrollContent->object().GetComponentInChildren<CCardCollect_CardDetailItem>();
    ASSERT_NE(row, nullptr);
    const glm::ivec4 hp = ScreenDriver::PixelAt(*frame, PictureCentre(row->hpBg->object(), *frame) +
                                                            glm::vec2(-40, 0));
    EXPECT_GT(hp.r, hp.g + 60);
}

TEST_F(OldScreensShotsTest, TheEditorShowsTabsDeckTipsAndList) {
    CPlayerData* p = CPlayerData::GetInstance();
    sample_collection::Grant(*p);
    p->ClearCardGroup("spd_01");
    for (const char* id : {"1001", "1003", "2001", "3001"}) p->AddCardToGroup("spd_01", id, 0);
    auto* e = CUI::Create<CCardCollectEditUI>(CCardCollectEditUI::kTemplate, CUI::LAYER_UI_LAYER1);
    ASSERT_NE(e, nullptr);
    ScreenDriver::Run(2.0);
    ASSERT_EQ(e->selectedCardGroupId, "spd_01");
    auto frame = Shot("deck_editor_old.png");
    if (!frame) GTEST_SKIP() << skip;
    // The selected deck tab is orange.
    CCardCollect_GroupTabItem* tab = e->checkGroupTabItem.Get();
    ASSERT_NE(tab, nullptr);
    const glm::ivec4 t = ScreenDriver::PixelAt(*frame, PictureCentre(tab->imgContent->object(), *frame) +
                                                           glm::vec2(-40, 0));
    EXPECT_GT(t.r, 150);
    EXPECT_GT(t.r, t.b + 60);
    // Four deck cards drawn in their cells.
    const glm::ivec4 bg = ScreenDriver::PixelAt(*frame, {700, 400});
    int drawn = 0;
    Object& deck = e->GroupView()->tranPageContent->object();
    for (std::size_t i = 0; i < deck.childCount(); ++i)
        if (deck.child(i)->GetComponent<CCardCollect_CardGroupItem>() &&
            !Near(ScreenDriver::PixelAt(*frame, PictureCentre(*deck.child(i), *frame)), bg, 20))
            ++drawn;
    EXPECT_EQ(drawn, 4);
    // List cards drawn below.
    Object& list = e->ListView()->tranPageContent->object();
    ASSERT_GT(list.childCount(), 0u);
    EXPECT_FALSE(Near(ScreenDriver::PixelAt(*frame, PictureCentre(*list.child(0), *frame)), bg, 20));
}

}  // namespace
