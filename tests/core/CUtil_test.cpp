#include "core/CUtil.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/random/Random.h"

namespace {

TEST(CUtilParse, SafeIntPasteAndStrToInt) {
    struct Case {
        const char* text;
        int fallback;
        int expected;
    };
    const Case cases[] = {{"12", 0, 12}, {"-3", 0, -3},         {"1a", 7, 7},
                          {"", 7, 7},    {"+5", 0, 5},          {"1-2", 9, 9},
                          {"+", 4, 4},   {"99999999999", 1, 1}, {" 3", 2, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(CUtil::SafeIntPaste(c.text, c.fallback), c.expected) << c.text;
    EXPECT_EQ(CUtil::StrToInt(""), 0);
    EXPECT_EQ(CUtil::StrToInt("-42"), -42);
    EXPECT_THROW(CUtil::StrToInt("abc"), std::invalid_argument);
}

TEST(CUtilParse, BlockFuncVariables) {
    EXPECT_EQ(CUtil::GetBlockFuncStringVarValue("go[] to [12] then", "index"), "12");
    EXPECT_EQ(CUtil::GetBlockFuncStringVarValue("a=1;speed=2.5;b=3", "speed"), "2.5");
    EXPECT_EQ(CUtil::GetBlockFuncStringVarValue("speed=7", "speed"), "7");
    EXPECT_EQ(CUtil::GetBlockFuncStringVarValue("speed=;x=1", "speed"), "");
    EXPECT_EQ(CUtil::GetBlockFuncStringVarValue("nothing", "speed"), "");
}

TEST(CUtilCoords, CombineAndSplit) {
    EXPECT_EQ(CUtil::CombineIntToCoord(3, -7), "3_-7");
    int x = 0, y = 0;
    CUtil::SplitCoordToInt("3_-7", x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, -7);
    for (const char* bad : {"3", "1_2_3", "a_b", ""}) {
        CUtil::SplitCoordToInt(bad, x, y);
        EXPECT_EQ(x, -88888) << bad;
        EXPECT_EQ(y, -88888) << bad;
    }
    EXPECT_EQ(CUtil::SplitCoordToVector2("4_5"), glm::vec2(4, 5));
    EXPECT_TRUE(CUtil::IsCordString("1_1"));
    EXPECT_EQ(CUtil::HidePositionString(), "-55555_-55555");
}

TEST(CUtilRandom, WeightsNeverPickZeroAndEmptyGivesMinusOne) {
    platform::Random::Seed(7);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(CUtil::RandomIndexByWeights(std::vector<int>{0, 5, 0}), 1);
    EXPECT_EQ(CUtil::RandomIndexByWeights(std::vector<int>{0, 0}), -1);
    EXPECT_EQ(CUtil::RandomIndexByWeights(std::vector<int>{}), -1);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[CUtil::RandomIndexByWeights(std::vector<int>{1, 2})];
    EXPECT_NEAR(seen[1] / 3000.0, 2.0 / 3.0, 0.05);
}

// Scripted generator: answers the queued values in order.
class Scripted : public platform::RandomOverride {
public:
    std::vector<float> floats;
    std::vector<int> ints;
    int RangeInt(int, int) override {
        int v = ints.front();
        ints.erase(ints.begin());
        return v;
    }
    float RangeFloat(float, float) override {
        float v = floats.front();
        floats.erase(floats.begin());
        return v;
    }
};

TEST(CUtilRandom, FloatPickAtTheTotalAnswersMinusOneAndRatesPickFirst) {
    Scripted s;
    platform::Random::SetOverride(&s);
    s.floats = {3.0f, 0.5f, 2.99f, 3.0f};
    EXPECT_EQ(CUtil::RandomIndexByWeights(std::vector<float>{1.0f, 2.0f}, false), -1);
    EXPECT_EQ(CUtil::RandomIndexByWeights(std::vector<float>{1.0f, 2.0f}, false), 0);
    EXPECT_EQ(CUtil::RandomGetItem(std::vector<std::string>{"a", "b"}, {1.0f, 2.0f}), "b");
    EXPECT_EQ(CUtil::RandomGetItem(std::vector<std::string>{"a", "b"}, {1.0f, 2.0f}), "a");
    EXPECT_EQ(CUtil::RandomGetItem(std::vector<std::string>{"a"}, {1.0f, 2.0f}), "");
    platform::Random::SetOverride(nullptr);
}

TEST(CUtilRandom, TakeItems) {
    std::vector<int> one{9};
    EXPECT_EQ(CUtil::RandomTakeItem(one), 9);
    EXPECT_TRUE(one.empty());
    EXPECT_EQ(CUtil::RandomTakeItem(one), 0);
    std::vector<int> l{1, 2, 3};
    EXPECT_EQ(CUtil::TakeTopItem(l), 3);
    EXPECT_EQ(l.size(), 2u);
}

TEST(CUtilMisc, RuntimeIdsAndAnimationClock) {
    CUtil::sRuntimeId = 1000;
    EXPECT_EQ(CUtil::GenRuntimeId(), 1001);
    EXPECT_EQ(CUtil::GenRuntimeId(), 1002);
    EXPECT_FLOAT_EQ(CAniTime::Sec(3), 2.0f);
    CAniTime::SetSpeedRate(2);
    EXPECT_FLOAT_EQ(CAniTime::Sec(3), 1.0f);
    EXPECT_FLOAT_EQ(CAniTime::Speed(1), 3.0f);
    CAniTime::SetSpeedRate(1);
}

TEST(CUtilMisc, StringIdTextForm) {
    CStringId id("1003", "", std::any());
    EXPECT_EQ(id.ToUIName(), "1003##");
    CStringId back;
    back.FromUIName("1003##");
    EXPECT_EQ(back.designId, "1003");
    EXPECT_EQ(back.runtimeId, "");
    EXPECT_EQ(back.ToUIName(), "1003##");
    EXPECT_FALSE(id.Equals(nullptr));
    EXPECT_THROW(back.FromUIName("1003#"), std::invalid_argument);
}

}  // namespace
