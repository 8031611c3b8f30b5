// The balancing console on the scene's debug canvas: reached through the hidden switch,
// its start, the two layouts, the buttons, the command line's parsing and refusals, the
// card appearance count and the copy field's file.
#include "debug_tools/CSpeedDebugDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "collection_ui/CCardCollectBackDoor.h"
#include "core/CMain.h"
#include "debug_tools/CDebugClipboard.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "platform/scene/Scene.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CImageClicker.h"
#include "ui/CPopupTips.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Object;

// Stands on both sides of the switch: OpenSwitch sets it as the access code and as the entered
// text, and one test searches the log for it. It must stay a string that no ordinary log line
// contains.
const std::string kCode = "上上下下左右左右上下左右";

// Every file of a folder, name to bytes.
std::map<std::string, std::string> FolderFiles(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    // The walk goes into subfolders, so a file written at any depth counts in a comparison.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        // Keyed by the path relative to the folder, so two files of the same name in different
        // subfolders stay apart.
        files[std::filesystem::relative(e.path(), dir).string()] = ss.str();
    }
    return files;
}

// getline yields no extra piece after a final newline: "3\n0\n" gives two lines, not three. The
// card count test relies on this to compare lines with card rows.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// ---- parsing of the command line's pieces (no scene needed) ----

TEST(ConsoleCommandPieces, WholeNumbersAllowBlanksAndOneLeadingSign) {
    // Blanks are allowed around a number but not inside it: " 7 " is 7, "1 2" is refused.
    // "99999999999" is all digits but does not fit a 32-bit int, so it must be refused and not
    // wrapped. The value column of a refused row is not used.
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"120", true, 120},  {" 7 ", true, 7},   {"+5", true, 5},    {"-3", true, -3},
        {"0", true, 0},      {"", false, 0},     {" ", false, 0},    {"1.5", false, 0},
        {"12a", false, 0},   {"a12", false, 0},  {"+-5", false, 0},  {"++5", false, 0},
        {"1 2", false, 0},   {"99999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A start value that no row of the table expects, so a write on refusal shows up even if
        // it writes 0.
        int n = -777;
        EXPECT_EQ(CSpeedDebugDialog::ParseWholeNumber(c.text, n), c.ok);
        EXPECT_EQ(n, c.ok ? c.value : -777) << "a refused piece leaves the number as it was";
    }
}

// The pieces number one more than the separators found, with empty text at either end kept. "j4j"
// therefore gives three pieces, which is the form the letter commands below refuse.
TEST(ConsoleCommandPieces, SplittingKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(CSpeedDebugDialog::SplitAll("q", "q"), (V{"", ""}));
    EXPECT_EQ(CSpeedDebugDialog::SplitAll("j4j", "j"), (V{"", "4", ""}));
    EXPECT_EQ(CSpeedDebugDialog::SplitAll("5,12,30", ","), (V{"5", "12", "30"}));
    EXPECT_EQ(CSpeedDebugDialog::SplitAll("5,,30", ","), (V{"5", "", "30"}));
    EXPECT_EQ(CSpeedDebugDialog::SplitAll("12vs15", "vs"), (V{"12", "15"}));
}

// "q" and "4j" both split into two pieces, yet they are refused because nothing follows the
// letter. "jj4" fails on the piece count, and "j 12 " passes since the number may have blanks
// around it.
TEST(ConsoleCommandPieces, LetterCommandsNeedExactlyTwoPiecesAndANumber) {
    const struct {
        const char* text;
        const char* letter;
        bool ok;
        int n;
    } cases[] = {
        {"j4", "j", true, 4},    {"q3", "q", true, 3},     {"q", "q", false, 0},
        {"j4j", "j", false, 0},  {"jj4", "j", false, 0},   {"jx", "j", false, 0},
        {"4j", "j", false, 0},   {"j 12 ", "j", true, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int n = -1;
        EXPECT_EQ(CSpeedDebugDialog::LetterArg(c.text, c.letter, n), c.ok);
        // The number is compared on success only; this test sets no rule for what a refused
        // command leaves in it.
        if (c.ok) {
            EXPECT_EQ(n, c.n);
        }
    }
}

// Both halves must be whole numbers. "12vs" and "vs15" each leave one half empty, and "1v2v3"
// splits into "1" and "2v3", whose second half is no number.
TEST(ConsoleCommandPieces, PairsSplitAtTheFirstSeparator) {
    int a = 0, b = 0;
    EXPECT_TRUE(CSpeedDebugDialog::PairArgs("12vs15", "vs", a, b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 15);
    EXPECT_TRUE(CSpeedDebugDialog::PairArgs("12v15", "v", a, b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 15);
    EXPECT_FALSE(CSpeedDebugDialog::PairArgs("12vs", "vs", a, b));
    EXPECT_FALSE(CSpeedDebugDialog::PairArgs("vs15", "vs", a, b));
    EXPECT_FALSE(CSpeedDebugDialog::PairArgs("1v2v3", "v", a, b)) << "B is \"2v3\"";
}

// Ranges and lists stay inside the main line's first and last stage.
class ConsoleStageBounds : public ::testing::Test {
protected:
    // The bounds are statics shared by the whole process. Fixing them at 1 and 30 makes cases such
    // as "1-30" and "1-31" sit exactly on and just past the edge, whatever tables are loaded.
    void SetUp() override {
        oldMin_ = CDataTable::ZMINGKA_INDEX;
        oldMax_ = CDataTable::ZMAXGKA_INDEX;
        CDataTable::ZMINGKA_INDEX = 1;
        CDataTable::ZMAXGKA_INDEX = 30;
    }
    // Puts the bounds back, because the console tests below read the same statics for their
    // expected values.
    void TearDown() override {
        CDataTable::ZMINGKA_INDEX = oldMin_;
        CDataTable::ZMAXGKA_INDEX = oldMax_;
    }
    int oldMin_ = 0, oldMax_ = 0;
};

// A reversed range is accepted and handed on unsorted: "20-1" gives a = 20 and b = 1. "-5" is
// refused as a range with an empty first end, although it is a valid whole number by itself.
TEST_F(ConsoleStageBounds, RangesInsideTheMainLineAreTakenOthersRefused) {
    const struct {
        const char* text;
        bool ok;
        int a, b;
    } cases[] = {
        {"1-20", true, 1, 20},  {"3-3", true, 3, 3},    {"20-1", true, 20, 1},
        {"1-30", true, 1, 30},  {"0-5", false, 0, 0},   {"1-31", false, 0, 0},
        {"-5", false, 0, 0},    {"1-2-3", false, 0, 0}, {"a-b", false, 0, 0},
        {"1-", false, 0, 0},    {"1-999999", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Shows that a refusal writes neither end. In "1-31" the first end is fine by itself, yet
        // a must still be -1 afterwards.
        int a = -1, b = -1;
        EXPECT_EQ(CSpeedDebugDialog::RangeArgs(c.text, a, b), c.ok);
        if (c.ok) {
            EXPECT_EQ(a, c.a);
            EXPECT_EQ(b, c.b);
        } else {
            EXPECT_EQ(a, -1);
            EXPECT_EQ(b, -1);
        }
    }
}

// Order and duplicates are kept, so "1,1" gives two entries. One bad piece refuses the whole list:
// "5,12," ends in an empty piece and fails despite its two good stages.
TEST_F(ConsoleStageBounds, ListsOfMainLineStagesAreTakenOthersRefused) {
    const struct {
        const char* text;
        bool ok;
        std::vector<int> list;
    } cases[] = {
        {"5,12,30", true, {5, 12, 30}},
        {"1,1", true, {1, 1}},
        {"5,31", false, {}},
        {"0,5", false, {}},
        {"5,,30", false, {}},
        {"5,12,", false, {}},
        {"5,x", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The list starts with an entry to prove two things: success replaces the content, giving
        // 5, 12, 30 and not -1, 5, 12, 30, and refusal leaves it alone.
        std::vector<int> list{-1};
        EXPECT_EQ(CSpeedDebugDialog::ListArgs(c.text, list), c.ok);
        EXPECT_EQ(list, c.ok ? c.list : std::vector<int>{-1});
    }
}

// ---- the console in the booted game ----

class ConsoleTest : public ::testing::Test {
protected:
    // The switch's text and open flag are statics that outlive a test, so they are cleared before
    // the boot.
    void SetUp() override {
        CMain::backDoor.clear();
        CMain::backDoorOpen = false;
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    // Undoes the access code and the switch state, so the next test in this process does not
    // inherit them.
    void TearDown() override {
        CCardCollectBackDoor::ResetAccessCodeForTest();
        CMain::backDoor.clear();
        CMain::backDoorOpen = false;
        if (HasFailure()) std::cerr << driver.Log();
    }

    static Object* DebugCanvas() { return CMain::GetInstance()->debugCanvas.Get(); }
    // Null means either no canvas or no console under it. A console on an inactive canvas is still
    // found, so a non-null result does not show that it has started; check activeInHierarchy for
    // that.
    static CSpeedDebugDialog* Console() {
        Object* canvas = DebugCanvas();
        Object* o = canvas ? canvas->FindChild("CSpeedDebugDialog") : nullptr;
        return o ? o->GetComponent<CSpeedDebugDialog>() : nullptr;
    }
    // The deck editor's switch with the test code, then the frame the console starts in.
    CSpeedDebugDialog* OpenSwitch() {
        // The access code and the entered text must both be in place before CheckAtClose compares
        // them. A refusal returns null, which is why callers assert the result first.
        CCardCollectBackDoor::SetAccessCodeForTest(kCode);
        CMain::backDoor = kCode;
        if (!CCardCollectBackDoor::CheckAtClose()) return nullptr;
        ScreenDriver::Frames(2);
        return Console();
    }
    // Collects the text of the popups on the tips layer in the order GetUIs gives them. A popup
    // without a label is skipped, so the size counts texts.
    static std::vector<std::string> Tips() {
        std::vector<std::string> tips;
        for (CPopupTips* t : CUI::GetUIs<CPopupTips>(CUI::LAYER_TIPS))
            if (platform::Label* l = t->txt.Get()) tips.push_back(l->text);
        return tips;
    }
    // The index is the position in console.buttons; the tests here use 0 for close, 1 for run and
    // 4 for the card count. A failed ASSERT leaves only this helper, and the calling test goes on.
    static void Press(CSpeedDebugDialog& console, int index) {
        ASSERT_LT(index, static_cast<int>(console.buttons.size()));
        ScreenDriver::Tap(*console.buttons[index].Get());
    }
    // Types into the command line as the designer does: focus it, replace its text.
    static void Type(CSpeedDebugDialog& console, const std::string& text) {
        // The tap has to come first: TypeText and Submit take no field, so the text goes to
        // whichever one has the focus.
        ScreenDriver::Tap(console.inputField->object());
        console.inputField->SetText("");
        platform::InputField::TypeText(text);
        platform::InputField::Submit();
        // Reads the text back, so that a lost or altered character fails here and is not mistaken
        // for a refused command.
        ASSERT_EQ(console.CommandText(), text);
    }

    ScreenDriver driver{"console"};
};

TEST_F(ConsoleTest, TheSwitchOpensTheCanvasAndTheStartOpensEverySystem) {
    ASSERT_NE(DebugCanvas(), nullptr);
    EXPECT_FALSE(DebugCanvas()->activeSelf());
    CPlayerData* player = CPlayerData::GetInstance();
    const int systems[] = {1, 2, 3, 4, 6};
    // Checked before the switch is used: if all of these systems were already open, the checks
    // after the start would prove nothing.
    bool allOpenBefore = true;
    for (int s : systems) allOpenBefore = allOpenBefore && player->IsSystemOpen(s);
    ASSERT_FALSE(allOpenBefore) << "a fresh player has systems still closed";

    CSpeedDebugDialog* console = OpenSwitch();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(DebugCanvas()->activeSelf());
    EXPECT_TRUE(console->object().activeInHierarchy());
    for (int s : systems) EXPECT_TRUE(player->IsSystemOpen(s)) << "system " << s;
    EXPECT_EQ(console->buttons.size(), 9u);
    EXPECT_EQ(console->mode, "A");
    // The entered code must not end up in the game log.
    EXPECT_EQ(driver.Log().find(kCode), std::string::npos);
}

// The console object is there from the boot, so it is found but inactive after a refused switch.
// System 6 still being closed shows that the console's start, which opens it, has not run.
TEST_F(ConsoleTest, WithoutAnAccessCodeTheConsoleNeverStarts) {
    CCardCollectBackDoor::SetAccessCodeForTest("");
    CMain::backDoor = kCode;
    EXPECT_FALSE(CCardCollectBackDoor::CheckAtClose());
    ScreenDriver::Frames(3);
    EXPECT_FALSE(DebugCanvas()->activeSelf());
    ASSERT_NE(Console(), nullptr);
    EXPECT_FALSE(Console()->object().activeInHierarchy());
    EXPECT_FALSE(CPlayerData::GetInstance()->IsSystemOpen(6));
}

TEST_F(ConsoleTest, LayoutAShowsTheCommandButtonsOnlyLayoutBTheIconPanel) {
    CSpeedDebugDialog* console = OpenSwitch();
    ASSERT_NE(console, nullptr);
    Object* icons = CUtil::GetTransformInChildren(&console->object(), "Dialog.IconPanel");
    Object* cmds = CUtil::GetTransformInChildren(&console->object(), "Dialog.CmdButtonPanel");
    ASSERT_NE(icons, nullptr);
    ASSERT_NE(cmds, nullptr);
    EXPECT_EQ(icons->childCount(), 20u);
    EXPECT_FALSE(icons->activeSelf());
    EXPECT_TRUE(cmds->activeSelf());
    for (std::size_t i = 0; i < cmds->childCount(); ++i)
        EXPECT_TRUE(cmds->child(i)->activeSelf()) << cmds->child(i)->name();

    // A child of the command panel that is no button is hidden by layout A.
    Object* stray = platform::Scene::Current().CreateObject("Stray", cmds);
    // The stray child was added after the console had opened, so only this second layout pass can
    // hide it. The pass must leave the real buttons shown.
    console->InitUI();
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_TRUE(console->buttons[2]->activeSelf());

    // Setting the mode alone does not switch the panels here; InitUI is called after each change
    // to apply it.
    console->mode = "B";
    console->InitUI();
    EXPECT_TRUE(icons->activeSelf());
    EXPECT_FALSE(cmds->activeSelf());

    // Runs after layout B on purpose: the expected state is what B left behind, with the icons on
    // and the commands off.
    console->mode = "C";
    console->InitUI();
    EXPECT_TRUE(icons->activeSelf()) << "another layout changes nothing";
    EXPECT_FALSE(cmds->activeSelf());
}

TEST_F(ConsoleTest, RunningAnEmptyCommandLinePopsTheTipOnly) {
    CSpeedDebugDialog* console = OpenSwitch();
    ASSERT_NE(console, nullptr);
    console->SetCommandText("");
    // A runner or generator would be added as a child of the console, so an unchanged child count
    // means nothing was started.
    const std::size_t children = console->object().childCount();
    Press(*console, 1);
    ScreenDriver::Frames(3);
    const auto tips = Tips();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "未输入神秘代码");
    EXPECT_EQ(console->object().childCount(), children);
    EXPECT_EQ(console->ReportText(), "");
}

TEST_F(ConsoleTest, MalformedCommandsStartNothingAndWriteNothing) {
    CSpeedDebugDialog* console = OpenSwitch();
    ASSERT_NE(console, nullptr);
    // A marker text, so that a report that was cleared shows up as well as one that was written.
    console->SetReportText("before");
    const std::string copyBefore = console->CopyText();
    const std::size_t children = console->object().childCount();
    const auto saveBefore = FolderFiles(driver.folder());
    // None of these is a well-formed command with a stage out of bounds, so no tip is due. The
    // single blank belongs here too: it is not the empty line, which does pop a tip.
    const char* commands[] = {"Z", "q", "j4j", "jj", "qxq", "abc", "-5", "5,x", "5,,6", "1-x",
                              "x-1", "3vs", "vs3", "v", "1v2v3", "12.5", " "};
    for (const char* c : commands) {
        SCOPED_TRACE(c);
        Type(*console, c);
        Press(*console, 1);
        ScreenDriver::Frames(2);
        EXPECT_EQ(console->object().childCount(), children) << "no runner or generator";
        EXPECT_EQ(console->ReportText(), "before");
        EXPECT_EQ(console->CopyText(), copyBefore);
    }
    EXPECT_TRUE(Tips().empty());
    // Compares names and bytes in one go, so a new, missing or changed file in the user folder
    // fails the test.
    EXPECT_EQ(FolderFiles(driver.folder()), saveBefore);
}

TEST_F(ConsoleTest, RangesAndListsBeyondTheMainLinePopATipAndStartNothing) {
    CSpeedDebugDialog* console = OpenSwitch();
    ASSERT_NE(console, nullptr);
    // Read after the boot, when the tables have set it. With a last stage of 30 the cases become
    // "1-31" and "5,31", each one past the end.
    const int last = CDataTable::ZMAXGKA_INDEX;
    const std::size_t children = console->object().childCount();
    const std::string beyond[] = {"0-5", "1-" + std::to_string(last + 1),
                                  "5," + std::to_string(last + 1), "0,3"};
    for (const std::string& c : beyond) {
        SCOPED_TRACE(c);
        Type(*console, c);
        Press(*console, 1);
        ScreenDriver::Frames(30);
        EXPECT_EQ(console->object().childCount(), children);
    }
    const auto tips = Tips();
    ASSERT_FALSE(tips.empty());
    // The tip names both bounds, for example (1-30), so the expected text is built from the
    // table's values.
    EXPECT_EQ(tips.back(), "关卡超出范围(" + std::to_string(CDataTable::ZMINGKA_INDEX) + "-" +
                               std::to_string(last) + ")");
}

TEST_F(ConsoleTest, TheCloseButtonDestroysTheConsole) {
    CSpeedDebugDialog* console = OpenSwitch();
    ASSERT_NE(console, nullptr);
    // The raw pointer must not be used once the console is destroyed; the handle turns false
    // instead and can still be asked.
    platform::Handle<CSpeedDebugDialog> h(console);
    Press(*console, 0);
    ScreenDriver::Frames(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(Console(), nullptr);
    // Closing removes the console only and leaves its canvas switched on.
    EXPECT_TRUE(DebugCanvas()->activeSelf());
}

TEST_F(ConsoleTest, TheCardCountListsEveryCardRowAndSkipsTheLastMainLineStage) {
    CSpeedDebugDialog* console = OpenSwitch();
    ASSERT_NE(console, nullptr);
    Press(*console, 4);

    // Expected from the stage and card tables: entries (not copies) by card name over
    // the main line but its last stage.
    std::map<std::string, int> byName;
    int total = 0, copies = 0;
    // The strict comparison leaves the last stage out, as the console's count does.
    for (int c = CDataTable::ZMINGKA_INDEX; c < CDataTable::ZMAXGKA_INDEX; ++c) {
        for (const CCardElement& e : CDataTableHelper::GetGkaEnemyCardGroup(1, c)) {
            const auto row = CCardDesignData::GetData(e.did);
            ASSERT_NE(row, nullptr) << e.did;
            // An entry counts once whatever its copies: one with cnt 3 adds 1 to total and 3 to
            // copies. Counting goes by name, so rows that share a name share a number.
            ++byName[row->Name];
            ++total;
            copies += e.cnt;
        }
    }
    ASSERT_GT(total, 0);
    // If both sums were equal, a console that counted copies would pass unnoticed.
    ASSERT_NE(total, copies) << "the sample lineups hold cards of several copies";

    const std::string report = console->ReportText();
    const std::string head = "总登场:" + std::to_string(total) + "\n";
    ASSERT_EQ(report.substr(0, head.size()), head);
    std::string expectedLine, expectedCopy;
    int unused = 0;
    // Follows the order of the card list, since report and copy text are compared as whole
    // strings. A card found in no stage still gets its place, as "name:0|" in the report and "0"
    // on its own line in the copy text.
    for (const auto& [key, row] : CCardDesignData::GetList()) {
        const auto it = byName.find(row->Name);
        const int n = it == byName.end() ? 0 : it->second;
        unused += n == 0;
        expectedLine += row->Name + ":" + std::to_string(n) + "|";
        expectedCopy += std::to_string(n) + "\n";
    }
    ASSERT_GT(unused, 0) << "some card is in no main-line stage";
    EXPECT_EQ(report.substr(head.size()), expectedLine);
    EXPECT_EQ(console->CopyText(), expectedCopy);
    EXPECT_EQ(Lines(console->CopyText()).size(), CCardDesignData::GetList().size());

    // The copy field also lands in the user folder.
    std::ifstream in(driver.folder() / CDebugClipboard::kFileName, std::ios::binary);
    std::ostringstream file;
    file << in.rdbuf();
    EXPECT_EQ(file.str(), expectedCopy);
}

TEST_F(ConsoleTest, RaiseOnClickButtonDoesWhatATapDoes) {
    CSpeedDebugDialog* console = OpenSwitch();
    ASSERT_NE(console, nullptr);
    console->RaiseOnClickButton(4);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(console->ReportText().rfind("总登场:", 0), 0u);
    console->SetCommandText("");
    console->RaiseOnClickButton(1);
    ScreenDriver::Frames(2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"未输入神秘代码"});
    const std::string report = console->ReportText();
    // Nine buttons have the indices 0 to 8, so 9 is the first one past the end. It and -1 must be
    // ignored and leave the report as it was.
    console->RaiseOnClickButton(9);
    console->RaiseOnClickButton(-1);
    EXPECT_EQ(console->ReportText(), report);
    platform::Handle<CSpeedDebugDialog> h(console);
    // Comes last because it destroys the console that the steps above use.
    console->RaiseOnClickButton(0);
    ScreenDriver::Frames(1);
    EXPECT_FALSE(h);
}

// The console after a run, drawn off-screen and probed; the picture is kept for a look.
TEST_F(ConsoleTest, ScreenshotOfTheConsoleAfterARun) {
    CSpeedDebugDialog* console = OpenSwitch();
    ASSERT_NE(console, nullptr);
    Press(*console, 4);
    ScreenDriver::Frames(2);
    const std::string png = (std::filesystem::temp_directory_path() / "console_after_run.png").string();
    std::string why;
    auto frame = ScreenDriver::Screenshot(png, &why);
    // A machine without off-screen drawing skips the probes and does not fail.
    if (!frame) GTEST_SKIP() << "no off-screen GL: " << why;
    // The tolerance applies to each colour channel separately, and alpha is ignored.
    auto near = [&](glm::vec2 p, glm::ivec3 rgb, int tol) {
        const glm::ivec4 px = ScreenDriver::PixelAt(*frame, p);
        return std::abs(px.r - rgb.r) <= tol && std::abs(px.g - rgb.g) <= tol &&
               std::abs(px.b - rgb.b) <= tol;
    };
    // Design points from the top left: the report box's dark blue, the run button's green,
    // the close button's red, the command line's cream.
    EXPECT_TRUE(near({700, 880}, {0x1C, 0x22, 0x30}, 24)) << "report box";
    EXPECT_TRUE(near({692, 96}, {0x4C, 0xAF, 0x50}, 60)) << "run button";
    EXPECT_TRUE(near({694, 28}, {0xC8, 0x4A, 0x3A}, 60)) << "close button";
    EXPECT_TRUE(near({400, 130}, {0xF2, 0xE6, 0xC8}, 30)) << "command line";
    // The report's first line is drawn: light glyph pixels on the dark box.
    int lit = 0;
    // Each matching pixel adds 1. The strip is 370 by 30, or 11100 pixels, of which more than 20
    // must be light.
    for (int x = 30; x < 400; ++x)
        for (int y = 470; y < 500; ++y) lit += near({x, y}, {0xE8, 0xEC, 0xF4}, 60);
    EXPECT_GT(lit, 20) << "the report's first line shows";
}

}  // namespace
