// Glow frames, drop shadows, radar charts and sector layouts on the root canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/CSequenceMgrEx.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CImageGrowCom.h"
#include "ui/CImageShadowCom.h"
#include "ui/CRadarChart.h"
#include "ui/CSectorLayoutGroup.h"

namespace {

using platform::Color;
using platform::Image;
using platform::Object;
using platform::RectTransform;

class ImageEffectsTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
    }
    // The image goes on layer 0 with its size set in advance; effects are added by the test, which
    // can still set their fields before the first frame.
    Image* MakeImage(const char* name, glm::vec2 size) {
        RectTransform& rt = RectTransform::Create(name, CUI::canvas->GetLayer(0));
        rt.SetSizeDelta(size);
        return rt.object().AddComponent<Image>();
    }
    // Brings angles from -360 upwards into the range from 0 to 360, so that a turn of -90 reads as
    // 270 and a full turn as 0.
    static float ZAngle(const Object& o) {
        return std::fmod(o.transform().localEulerAngles().z + 360.0f, 360.0f);
    }
};

TEST_F(ImageEffectsTest, TheWidestGlowTurnsAQuarterEveryTenthOfASecond) {
    Image* card = MakeImage("card", {100, 140});
    auto* grow = card->object().AddComponent<CImageGrowCom>();
    // Has to be set before the first frame, in which the component starts and builds the glow for
    // this width.
    grow->growWidth = CImageGrowCom::GROW_WIDTH::GROW40;
    Frames(1);  // started
    Image* glow = grow->growImg.Get();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->object().name(), "grow");
    EXPECT_EQ(glow->object().parent(), &card->object());
    EXPECT_EQ(glow->sprite, CResources::SafeGetSprite("ui2_rect_grow40"));
    EXPECT_EQ(glow->type, Image::Type::Sliced);
    // The glow is 82 larger than the card each way: 100 + 82 = 182 and 140 + 82 = 222. At 90 and
    // 270 degrees the sides are swapped, so the turned glow still fits the upright card. A tenth
    // of a second is 6 frames; the first wait is one longer, which puts the later checks just past
    // each turn.
    struct Step {
        int frames;
        glm::vec2 size;
        float angle;
    } steps[] = {
        {0, {182, 222}, 0}, {7, {222, 182}, 90}, {6, {182, 222}, 180}, {6, {222, 182}, 270}};
    for (const Step& s : steps) {
        Frames(s.frames);
        EXPECT_EQ(glow->rectTransform().rect().size(), s.size) << s.angle;
        EXPECT_NEAR(ZAngle(glow->object()), s.angle, 0.01f);
    }
}

TEST_F(ImageEffectsTest, ANarrowGlowPulsesLinearlyToHalfAndBackWithoutTurning) {
    Image* reward = MakeImage("reward", {80, 80});
    auto* grow = reward->object().AddComponent<CImageGrowCom>();
    grow->growWidth = CImageGrowCom::GROW_WIDTH::GROW8;
    Frames(1);
    Image* glow = grow->growImg.Get();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->sprite, CResources::SafeGetSprite("ui2_rect_grow8"));
    EXPECT_EQ(Color(glow->color.r, glow->color.g, glow->color.b), Color::White());
    // Alpha falls from 1 to 0.5 in half a second and climbs back in the next, which makes 0.25 for
    // each 15 frames. One frame changes it by about 0.017, so the tolerance of 0.02 allows for one
    // frame of offset.
    const float expected[] = {0.75f, 0.5f, 0.75f, 1.0f};  // every quarter second
    for (float alpha : expected) {
        Frames(15);
        EXPECT_NEAR(glow->alpha(), alpha, 0.02f);
        // 80 + 82 = 162: the narrow glow has the same margin as the wide one, and its size doesn't
        // pulse.
        EXPECT_EQ(glow->rectTransform().rect().size(), glm::vec2(162, 162));
        EXPECT_NEAR(ZAngle(glow->object()), 0.0f, 0.01f);
    }
}

TEST_F(ImageEffectsTest, RemovingTheGlowComponentRemovesTheGlow) {
    Image* card = MakeImage("card", {100, 140});
    auto* grow = card->object().AddComponent<CImageGrowCom>();
    grow->growWidth = CImageGrowCom::GROW_WIDTH::GROW40;
    Frames(1);
    // The handle and the manager are both fetched while the component is alive, since grow can't
    // be used once it is destroyed.
    platform::Handle<Object> glow(&grow->growImg->object());
    CSequenceMgrEx* mgr = grow->seqMgr.Get();
    // The wide glow runs two sequences on the manager, and both must be gone after the removal.
    ASSERT_EQ(mgr->SeqCount(), 2);
    platform::Destroy(grow);
    Frames(1);
    EXPECT_FALSE(glow);
    EXPECT_EQ(mgr->SeqCount(), 0);
    // Further frames would bring out a leftover sequence or a glow created late.
    Frames(10);
    EXPECT_EQ(card->object().childCount(), 0u);
}

TEST_F(ImageEffectsTest, TheDropShadowIsTheImageBlackenedAndMovedUnderACopy) {
    Image* coin = MakeImage("coin", {64, 64});
    coin->SetSprite(CResources::SafeGetSprite("ui2_icon_coin"));
    coin->color = Color(1, 0.5f, 0.5f, 1);
    coin->transform().SetLocalPosition({10, 20, 0});
    // Taken before the component is added, because that moves the image itself.
    const glm::vec3 world = coin->transform().position();
    coin->object().AddComponent<CImageShadowCom>();
    Frames(1);
    // The original becomes the shadow, 4 units lower: 20 - 4 = 16. The copy is its child and
    // therefore draws over it.
    EXPECT_EQ(coin->transform().localPosition(), glm::vec3(10, 16, 0));
    EXPECT_EQ(coin->color, Color::Black());
    ASSERT_EQ(coin->object().childCount(), 1u);
    auto* copy = coin->object().child(0)->GetComponent<Image>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->object().name(), "coin");
    EXPECT_EQ(copy->sprite, coin->sprite);
    EXPECT_EQ(copy->color, Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(copy->rectTransform().rect().size(), glm::vec2(64, 64));
    // The copy makes up for the shift of its parent, so the picture stays where it was on screen.
    EXPECT_EQ(copy->transform().position(), world);
}

TEST_F(ImageEffectsTest, ARadarChartIsAFanFromTheCentreClosingToTheFirstPoint) {
    // Vertex 0 is the centre and point i is vertex i + 1. Each point gives one triangle with its
    // successor, and the last returns to vertex 1: three points end with 0, 3, 1. No points give
    // an empty mesh, without even a centre.
    struct Case {
        std::vector<glm::vec3> points;
        std::vector<uint32_t> triangles;
    } cases[] = {
        {{}, {}},
        {{{0, 50, 0}, {40, -30, 0}, {-40, -30, 0}}, {0, 1, 2, 0, 2, 3, 0, 3, 1}},
        {{{0, 50, 0}, {48, 15, 0}, {30, -40, 0}, {-30, -40, 0}, {-48, 15, 0}},
         {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1}},
    };
    // The same chart serves all cases, so Refresh has to replace the old mesh; appended triangles
    // would fail the index comparison.
    auto* chart = RectTransform::Create("radar", CUI::canvas->GetLayer(0))
                      .object()
                      .AddComponent<CRadarChart>();
    chart->color = Color(0.2f, 0.8f, 0.4f, 1);
    for (const Case& c : cases) {
        chart->upPoints = c.points;
        chart->Refresh();
        const platform::UIMesh& mesh = chart->Mesh();
        EXPECT_EQ(mesh.indices, c.triangles) << c.points.size();
        ASSERT_EQ(mesh.vertices.size(), c.points.empty() ? 0u : c.points.size() + 1);
        // An empty mesh has no vertex 0 to look at.
        if (c.points.empty()) continue;
        EXPECT_EQ(mesh.vertices[0].position, glm::vec2(0, 0));
        for (std::size_t i = 0; i < c.points.size(); ++i)
            EXPECT_EQ(mesh.vertices[i + 1].position, glm::vec2(c.points[i]));
        for (const auto& v : mesh.vertices) {
            // The alpha is fixed at 150 / 255 even though the chart's colour has alpha 1; the
            // green channel comes from that colour.
            EXPECT_NEAR(v.color.a, 150.0f / 255.0f, 1e-6f);
            EXPECT_FLOAT_EQ(v.color.g, 0.8f);
            EXPECT_EQ(v.uv, glm::vec2(0, 0));
        }
    }
}

// Children's local positions (from the group's centre) for each setting.
TEST_F(ImageEffectsTest, SectorGroupsPlaceTheirChildrenOnCirclesAndArcs) {
    // A circle steps by 360 / n, an arc by sectorAngle / (n - 1), so 120 degrees with three
    // children gives 60. A single child stays at initAngle. A nonzero oneSectorAngle replaces the
    // arc's step; centred, two steps of 30 leave 60 of the 120 degrees free, half of it before the
    // first child, giving 30, 60, 90. In arcs the angle grows when clockwise is set and falls
    // otherwise.
    struct Case {
        const char* name;
        int children;
        bool circle;
        float radius, initAngle, sectorAngle, oneSectorAngle;
        bool clockwise, alignCenter;
        std::vector<float> degrees;
    } cases[] = {
        {"circle of 3", 3, true, 50, 0, 0, 0, false, false, {0, 120, 240}},
        {"circle of 4 from 90", 4, true, 100, 90, 0, 0, false, false, {90, 180, 270, 360}},
        {"arc clockwise", 3, false, 100, 0, 120, 0, true, false, {0, 60, 120}},
        {"arc the other way", 3, false, 100, 0, 120, 0, false, false, {0, -60, -120}},
        {"arc of one", 1, false, 100, 30, 120, 0, true, false, {30}},
        {"centred steps", 3, false, 100, 0, 120, 30, true, true, {30, 60, 90}},
        {"steps from the start", 3, false, 100, 10, 120, 30, false, false, {10, -20, -50}},
    };
    for (const Case& c : cases) {
        RectTransform& rt = RectTransform::Create(c.name, CUI::canvas->GetLayer(0));
        rt.SetSizeDelta({200, 200});
        std::vector<RectTransform*> kids;
        for (int i = 0; i < c.children; ++i) {
            RectTransform& k = RectTransform::Create("coin", &rt.object());
            // Anchors and pivot start at corners, so finding 0.5 later shows that the group set
            // them. The size must survive that change.
            k.SetAnchors({0, 0}, {0, 0});
            k.SetPivot({0, 1});
            k.SetSizeDelta({40, 30});
            kids.push_back(&k);
        }
        auto* g = rt.object().AddComponent<CSectorLayoutGroup>();
        g->isCircle = c.circle;
        g->radius = c.radius;
        g->initAngle = c.initAngle;
        g->sectorAngle = c.sectorAngle;
        g->oneSectorAngle = c.oneSectorAngle;
        g->isSectorClockwise = c.clockwise;
        g->isSectorAlignCenter = c.alignCenter;
        // Runs the layout at once, without a frame, so all settings of the group must be in place
        // by now.
        platform::Canvas::ForceUpdateCanvases();
        for (int i = 0; i < c.children; ++i) {
            const float a = c.degrees[i] * 3.14159265f / 180.0f;
            const glm::vec3 p = kids[i]->transform().localPosition();
            // Angles count from the x axis towards y: radius 50 at 120 degrees gives (-25, 43.3).
            EXPECT_NEAR(p.x, c.radius * std::cos(a), 1e-3f) << c.name << " " << i;
            EXPECT_NEAR(p.y, c.radius * std::sin(a), 1e-3f) << c.name << " " << i;
            EXPECT_EQ(kids[i]->pivot(), glm::vec2(0.5f)) << c.name;
            EXPECT_EQ(kids[i]->anchorMin(), glm::vec2(0.5f)) << c.name;
            EXPECT_EQ(kids[i]->rect().size(), glm::vec2(40, 30)) << c.name;
        }
        // Removes the group together with its children before the next case builds its own.
        platform::DestroyImmediate(&rt.object());
    }
}

TEST_F(ImageEffectsTest, TheSectorOfTheExampleAndChildrenFacingOutward) {
    RectTransform& rt = RectTransform::Create("sector", CUI::canvas->GetLayer(0));
    for (int i = 0; i < 3; ++i) RectTransform::Create("coin", &rt.object()).SetSizeDelta({20, 20});
    auto* g = rt.object().AddComponent<CSectorLayoutGroup>();
    g->isCircle = true;
    g->radius = 50;
    g->centerOffSet = {10, 5, 0};
    g->isFaceToCenter = true;
    platform::Canvas::ForceUpdateCanvases();
    // The offset (10, 5) is added to each point of the circle. At 0 degrees that is 10 + 50 = 60
    // and 5; at 120 degrees 10 - 25 = -15 and 5 + 43.301 = 48.301; at 240 degrees the height is 5
    // - 43.301 = -38.301.
    const glm::vec2 expected[] = {{60, 5}, {-15, 48.301f}, {-15, -38.301f}};
    for (int i = 0; i < 3; ++i) {
        const Object& coin = *rt.object().child(i);
        EXPECT_NEAR(coin.transform().localPosition().x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(coin.transform().localPosition().y, expected[i].y, 1e-3f) << i;
        // Up points away from the centre: the child at 0 degrees turns by -90.
        const glm::vec3 up = coin.transform().localRotation() * glm::vec3(0, 1, 0);
        // The offset is taken off again because outward is measured from the shifted centre of the
        // circle, not from the middle of the group.
        const glm::vec2 out = glm::normalize(expected[i] - glm::vec2(10, 5));
        EXPECT_NEAR(up.x, out.x, 1e-4f) << i;
        EXPECT_NEAR(up.y, out.y, 1e-4f) << i;
    }
}

}  // namespace
