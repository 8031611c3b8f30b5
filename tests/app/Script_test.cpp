// The play script's reader, its scene paths and its pixel probes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/Probe.h"
#include "app/script/Script.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "ui/CUI.h"

namespace {

using script::Op;

// One script line and the whole command expected from it. Fields that a command does not use are
// listed as zero or empty, so a value that strays into the wrong field fails the case.
struct GoodLine {
    const char* text;
    Op op;
    std::vector<std::string> paths;
    double seconds;
    std::string name, value;
};

TEST(ScriptParse, ReadsEveryCommandIntoItsFields) {
    // Words are split at spaces and tabs, so a path with a space needs quotes. The text of
    // expect-text runs to the end of the line and keeps its inner double space without them;
    // quotes are needed to keep spaces at its ends or to expect an empty text. An until without a
    // time takes kDefaultUntilSeconds.
    const GoodLine cases[] = {
        {"tap CCanvas/layer0/CCardMainUI/MainStory", Op::Tap, {"CCanvas/layer0/CCardMainUI/MainStory"}, 0, "", ""},
        {"drag A/b C/d 0.5", Op::Drag, {"A/b", "C/d"}, 0.5, "", ""},
        {"hold A/b 2", Op::Hold, {"A/b"}, 2, "", ""},
        {"wait 1.25", Op::Wait, {}, 1.25, "", ""},
        {"until A/b", Op::Until, {"A/b"}, script::kDefaultUntilSeconds, "", ""},
        {"until A/b 90", Op::Until, {"A/b"}, 90, "", ""},
        {"guide", Op::Guide, {}, 0, "", ""},
        {"shot main_screen-1.a", Op::Shot, {}, 0, "main_screen-1.a", ""},
        {"expect-text A/Label 第 2 关  开始", Op::ExpectText, {"A/Label"}, 0, "", "第 2 关  开始"},
        {"expect-text A/Label \"  padded \"", Op::ExpectText, {"A/Label"}, 0, "", "  padded "},
        {"expect-text A/Label \"\"", Op::ExpectText, {"A/Label"}, 0, "", ""},
        {"expect-pref music 0", Op::ExpectPref, {}, 0, "music", "0"},
        {"expect-pref name \"a b\"", Op::ExpectPref, {}, 0, "name", "a b"},
        {"expect-save sav001_card.dat", Op::ExpectSave, {}, 0, "sav001_card.dat", ""},
        {"  tap\t\"Root/with space/x\"  ", Op::Tap, {"Root/with space/x"}, 0, "", ""},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.text);
        script::Script s;
        script::ParseError e;
        ASSERT_TRUE(script::ParseScript(c.text, s, &e)) << e.message;
        ASSERT_EQ(s.commands.size(), 1u);
        const script::Command& cmd = s.commands[0];
        EXPECT_EQ(cmd.op, c.op);
        EXPECT_EQ(cmd.line, 1);
        // pathTexts keeps each path without its quotes, for use in messages; paths holds the same
        // ones split into pieces, so the two lists must have equal length.
        EXPECT_EQ(cmd.pathTexts, c.paths);
        EXPECT_EQ(cmd.paths.size(), c.paths.size());
        EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds);
        EXPECT_EQ(cmd.name, c.name);
        EXPECT_EQ(cmd.value, c.value);
    }
}

// A script text that must be refused, with the line number and a part of the message the error has
// to carry.
struct BadLine {
    const char* text;
    int line;
    const char* reason;  // a piece of the message
};

TEST(ScriptParse, RefusesBadLinesWithTheirNumber) {
    // Some of these would slip through a loose reader: "1s" begins with a number, and "inf" is a
    // value that common number parsers accept. Names of shots and saves stand for files in a
    // folder, so one with a slash is refused, as it would lead to another folder.
    const BadLine cases[] = {
        {"clik A/b", 1, "unknown command 'clik'"},
        {"tap", 1, "missing argument (tap PATH)"},
        {"drag A/b C/d", 1, "missing argument (drag PATH PATH SECONDS)"},
        {"hold A/b", 1, "missing argument"},
        {"wait", 1, "missing argument"},
        {"expect-text A/b", 1, "missing argument (expect-text PATH TEXT)"},
        {"expect-pref music", 1, "missing argument (expect-pref KEY VALUE)"},
        {"shot", 1, "missing argument (shot NAME)"},
        {"wait abc", 1, "bad number of seconds 'abc'"},
        {"wait -1", 1, "bad number of seconds '-1'"},
        {"wait 1s", 1, "bad number of seconds '1s'"},
        {"wait inf", 1, "bad number of seconds"},
        {"until A/b soon", 1, "bad number of seconds 'soon'"},
        {"until A/b 5 6", 1, "too many arguments"},
        {"guide now", 1, "too many arguments"},
        {"tap A//b", 1, "bad path 'A//b'"},
        {"tap A/b[x]", 1, "bad index"},
        {"shot ../escape", 1, "bad name '../escape'"},
        {"shot a/b", 1, "bad name"},
        {"expect-save /etc/passwd", 1, "bad name"},
        {"tap \"A/b", 1, "a quote without its closing quote"},
        // The number is the file's line, counting blank and comment lines.
        {"# start\n\ntap A\n  \nwat 1\ntap B", 5, "unknown command 'wat'"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.text);
        script::Script s;
        script::ParseError e;
        EXPECT_FALSE(script::ParseScript(c.text, s, &e));
        EXPECT_EQ(e.line, c.line);
        EXPECT_NE(e.message.find(c.reason), std::string::npos) << e.message;
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(ScriptParse, SkipsBlankAndCommentLinesAndKeepsLineNumbersAndStages) {
    // A mark is "# stage" followed by a number. "# stages are" and "# stage two" look similar but
    // are plain comments, and the line holding just "\r\n" counts as blank.
    const char* text =
        "# the road\n"
        "until A/b\n"
        "\r\n"
        "# stage 1 boot and loading\n"
        "tap A/c\n"
        "   # indented comment\n"
        "# stages are marked like this: not a mark\n"
        "# stage two\n"
        "# stage 3\n"
        "wait 1\n"
        "shot x\n";
    script::Script s;
    script::ParseError e;
    ASSERT_TRUE(script::ParseScript(text, s, &e)) << e.line << ": " << e.message;
    ASSERT_EQ(s.commands.size(), 4u);
    const int lines[] = {2, 5, 10, 11};
    // The until stands before any mark and gets stage 0. The tap follows "# stage 1", and the last
    // two commands follow "# stage 3".
    const int stages[] = {0, 1, 3, 3};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.commands[i].line, lines[i]) << i;
        EXPECT_EQ(s.commands[i].stage, stages[i]) << i;
    }
    EXPECT_EQ(s.commands[1].source, "tap A/c");
    // Lists the marks found in the text, so the implied stage 0 is not among them.
    EXPECT_EQ(s.stages, (std::vector<int>{1, 3}));
}

TEST(ScenePathParse, SplitsPiecesAndIndexes) {
    struct Case {
        const char* text;
        std::vector<script::PathPiece> pieces;
    };
    // An index of -1 means that none was written, which differs from [0]. A leading slash changes
    // nothing. Only the last pair of brackets is the index, so "[x][0]" is the first object named
    // "[x]".
    const Case cases[] = {
        {"CCanvas", {{"CCanvas", -1}}},
        {"/CCanvas/layer8", {{"CCanvas", -1}, {"layer8", -1}}},
        {"CCanvas/layer0/Content/item[3]/Name", {{"CCanvas", -1}, {"layer0", -1}, {"Content", -1}, {"item", 3}, {"Name", -1}}},
        {"List/[x][0]", {{"List", -1}, {"[x]", 0}}},
        {"主界面/开始", {{"主界面", -1}, {"开始", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<script::PathPiece> out;
        std::string why;
        ASSERT_TRUE(script::ParsePath(c.text, out, &why)) << why;
        EXPECT_EQ(out, c.pieces);
    }
    // Empty pieces, an index without a name, an index that is not a plain number and a lone
    // bracket are refused, each with a reason in why.
    for (const char* bad : {"", "/", "A/", "A//B", "A/[2]", "A/b[]", "A/b[-1]", "A/b[1x]", "A/b]"}) {
        std::vector<script::PathPiece> out;
        std::string why;
        EXPECT_FALSE(script::ParsePath(bad, out, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

// Starts each test with an empty scene. Find joins the two steps the runner's paths go through,
// parsing and then lookup, so the tests can write paths as a script does.
class ScenePathLookup : public ::testing::Test {
protected:
    void SetUp() override { platform::Scene::ResetForTests(); }
    void TearDown() override { platform::Scene::ResetForTests(); }
    platform::Object* Find(const char* text) {
        std::vector<script::PathPiece> path;
        std::string why;
        // An EXPECT and not an ASSERT, because the fatal form returns without a value and so
        // cannot be used in a function that returns one.
        EXPECT_TRUE(script::ParsePath(text, path, &why)) << why;
        return script::FindPath(path);
    }
    platform::Scene& scene = platform::Scene::Current();
};

TEST_F(ScenePathLookup, FindsByNameIndexAndPrefersTheShownOfSameNames) {
    platform::Object* canvas = scene.CreateObject("CCanvas");
    platform::Object* layer = scene.CreateObject("layer0", canvas);
    platform::Object* hidden = scene.CreateObject("item", layer);
    platform::Object* second = scene.CreateObject("item", layer);
    platform::Object* third = scene.CreateObject("item", layer);
    platform::Object* name = scene.CreateObject("Name", third);
    // Hides the first of three objects with the same name, so that a lookup without an index and
    // one with [0] give different answers.
    hidden->SetActive(false);

    EXPECT_EQ(Find("CCanvas/layer0"), layer);
    // Without an index the first active one; with one, by position among the same names.
    EXPECT_EQ(Find("CCanvas/layer0/item"), second);
    EXPECT_EQ(Find("CCanvas/layer0/item[0]"), hidden);
    EXPECT_EQ(Find("CCanvas/layer0/item[2]/Name"), name);
    EXPECT_EQ(Find("CCanvas/layer0/item[3]"), nullptr);
    EXPECT_EQ(Find("CCanvas/layer1"), nullptr);
    EXPECT_EQ(Find("layer0"), nullptr);  // a path starts at a root
    // Without an index the piece settles on second, the first active item, which has no child.
    // That third does have a "Name" is not considered: the lookup does not go back to try another
    // item.
    EXPECT_EQ(Find("CCanvas/layer0/item/Name"), nullptr);

    // A miss names the first missing piece and what is there instead.
    auto miss = [](const char* text) {
        std::vector<script::PathPiece> path;
        script::ParsePath(text, path, nullptr);
        return script::DescribeMiss(path);
    };
    // The list in brackets shows the children at the place where the path broke off, hidden ones
    // included. In the next case the part already found is named without its index.
    EXPECT_EQ(miss("CCanvas/layer0/item[3]/Name"), "no 'item[3]' under 'CCanvas/layer0' (there: item, item, item)");
    EXPECT_EQ(miss("CCanvas/layer0/item[1]/Icon"), "no 'Icon' under 'CCanvas/layer0/item' (there: nothing)");
    EXPECT_EQ(miss("Canvas/x"), "no 'Canvas' among the roots (there: CCanvas)");

    // All hidden: the first of the name still answers, so a check can say why.
    second->SetActive(false);
    third->SetActive(false);
    EXPECT_EQ(Find("CCanvas/layer0/item"), hidden);
}

TEST_F(ScenePathLookup, ShownMeansActiveAndNoFakeHideUpTheChain) {
    platform::Object* canvas = scene.CreateObject("CCanvas");
    platform::Object* panel = scene.CreateObject("Panel", canvas);
    platform::Object* button = scene.CreateObject("Button", panel);
    EXPECT_TRUE(script::IsShown(*button));
    // Only the parent is changed here and below; the button itself stays active and unhidden, so
    // IsShown has to look at its ancestors.
    CUI::FakeHideTransform(panel);
    EXPECT_FALSE(script::IsShown(*button));
    CUI::FakeShowTransform(panel);
    EXPECT_TRUE(script::IsShown(*button));
    panel->SetActive(false);
    EXPECT_FALSE(script::IsShown(*button));
}

TEST(ProbeParse, ReadsPointsColoursAndTolerances) {
    std::vector<script::Probe> probes;
    script::ParseError e;
    ASSERT_TRUE(script::ParseProbes("# top bar\n10 20 #FF8000\n\n719 1279 00ff7f 3\n", probes, &e))
        << e.message;
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0].line, 2);
    EXPECT_EQ(probes[0].x, 10);
    EXPECT_EQ(probes[0].y, 20);
    EXPECT_EQ(probes[0].r, 255);
    EXPECT_EQ(probes[0].g, 128);
    EXPECT_EQ(probes[0].b, 0);
    // The first probe gives no tolerance, so it gets the default of 24.
    EXPECT_EQ(probes[0].tolerance, 24);
    EXPECT_EQ(probes[1].line, 4);
    EXPECT_EQ(probes[1].g, 255);
    EXPECT_EQ(probes[1].b, 127);
    EXPECT_EQ(probes[1].tolerance, 3);

    // 720 and 1280 lie one past the last column and row. "+f0000" has the right length, but a sign
    // is not a hex digit, though common number parsers would accept it; 300 is more than a colour
    // channel can differ.
    const std::pair<const char*, const char*> bad[] = {
        {"10 20", "want X Y RRGGBB"},     {"10 20 ff0000 1 2", "want X Y RRGGBB"},
        {"720 0 ff0000", "bad point"},    {"0 1280 ff0000", "bad point"},
        {"-1 0 ff0000", "bad point"},     {"0 0 ff00", "bad colour"},
        {"0 0 gg0000", "bad colour"},     {"0 0 +f0000", "bad colour"},
        {"0 0 ff0000 300", "bad tolerance"}, {"0 0 ff0000 x", "bad tolerance"},
    };
    for (const auto& [text, reason] : bad) {
        EXPECT_FALSE(script::ParseProbes(std::string("# x\n") + text, probes, &e)) << text;
        // The comment line put in front of each text makes 2 the right number; a reader that
        // counted only probes would say 1.
        EXPECT_EQ(e.line, 2) << text;
        EXPECT_NE(e.message.find(reason), std::string::npos) << text << ": " << e.message;
    }
}

// A frame of one colour with one differing pixel.
platform::Texture Frame(int w, int h) {
    platform::Texture t;
    t.width = w;
    t.height = h;
    t.pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    // Four bytes a pixel in the order red, green, blue, alpha; 10, 20, 30 is the colour 0a141e
    // used in the probes below.
    for (std::size_t i = 0; i < t.pixels.size(); i += 4) {
        t.pixels[i] = 10;
        t.pixels[i + 1] = 20;
        t.pixels[i + 2] = 30;
        t.pixels[i + 3] = 255;
    }
    return t;
}

TEST(ProbeCheck, ComparesWithinToleranceAndScalesToTheFrame) {
    platform::Texture full = Frame(script::kDesignWidth, script::kDesignHeight);
    // Pixels lie row by row, so point 50, 100 starts at (100 * width + 50) * 4. Setting its red
    // byte to 200 makes the colour c8141e.
    uint8_t* p = &full.pixels[(static_cast<std::size_t>(100) * full.width + 50) * 4];
    p[0] = 200;
    std::vector<script::Probe> probes;
    // The third probe sits exactly on the limit: it wants red 0x14 = 20, the frame has 10, and a
    // difference of 10 within a tolerance of 10 still passes.
    ASSERT_TRUE(script::ParseProbes("0 0 0a141e 0\n50 100 c8141e 0\n5 5 14141e 10\n", probes, nullptr));
    EXPECT_TRUE(script::CheckProbes(probes, full).empty());

    // The first probe matches. The second wants blue 0x32 = 50 where the frame has 30, and 20 is
    // more than its 15. The third meets red 200 where it wants 10, far beyond the default 24. That
    // makes two misses, reported in the order of the lines.
    ASSERT_TRUE(script::ParseProbes("5 5 0a141e\n5 6 0a1432 15\n50 100 0a141e\n", probes, nullptr));
    const std::vector<std::string> misses = script::CheckProbes(probes, full);
    ASSERT_EQ(misses.size(), 2u);
    EXPECT_NE(misses[0].find("probe line 2"), std::string::npos) << misses[0];
    EXPECT_NE(misses[0].find("found 0a141e"), std::string::npos) << misses[0];
    EXPECT_NE(misses[1].find("probe line 3: at 50 100 want 0a141e"), std::string::npos) << misses[1];

    // A window's smaller frame: design point 50,100 is pixel 25,50 there.
    platform::Texture half = Frame(360, 640);
    // With a tolerance of 0 and just this one pixel changed, a probe that landed a single pixel
    // away would read 0a141e and fail.
    half.pixels[(static_cast<std::size_t>(50) * half.width + 25) * 4] = 200;
    ASSERT_TRUE(script::ParseProbes("50 100 c8141e 0\n", probes, nullptr));
    EXPECT_TRUE(script::CheckProbes(probes, half).empty());
}

}  // namespace
