/*
 * Turns button presses and a typed command into batch battles, stage generators and reports. A
 * press reaches OnClickButton; button 1 goes on to OnClickButton1, which walks a table of rows
 * until one matches, lets that row check the text and then runs it. The check and the run parse
 * the same text separately through the static helpers, which write their results only on success.
 * Reports leave through SetReportText and SetCopyText. OnStart must build the cost tables before
 * an economy report is asked for, and the view it creates calls back into this object until
 * OnDestroy drops it.
 */
#include "debug_tools/CSpeedDebugDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <string_view>

#include "core/CDebug.h"
#include "core/CUtil.h"
#include "debug_tools/CDebugClipboard.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "player/CPlayerData.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

constexpr const char* kNoCodeTip = "未输入神秘代码";

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// One row of the command line's table: the first row whose test holds takes the text.
// accept checks the text's pieces (a refusal ends the command with nothing started);
// run starts the action.
struct CommandRow {
    enum class Test { Contains, Equals, Any };
    using Accept = bool (*)(const std::string& text);
    using Run = void (*)(CSpeedDebugDialog& console, const std::string& text);
    Test test;
    // Not looked at by an Any row.
    const char* key;
    // Null means that the match alone is enough and the text is not checked further.
    Accept accept;
    Run run;

    bool Matches(const std::string& text) const {
        switch (test) {
            case Test::Contains: return Contains(text, key);
            case Test::Equals: return text == key;
            case Test::Any: return true;
        }
        return false;
    }
};

using T = CommandRow::Test;

// The parsed numbers are thrown away, since rows are plain function pointers with no place to keep
// them; RunRange parses again. The out-of-range tip therefore pops up here, and not a second time,
// because a refused text never reaches the run.
bool AcceptRange(const std::string& text) {
    int a = 0, b = 0;
    return CSpeedDebugDialog::RangeArgs(text, a, b);
}
bool AcceptList(const std::string& text) {
    std::vector<int> list;
    return CSpeedDebugDialog::ListArgs(text, list);
}
// Checks only that both sides are whole numbers; unlike the range and list forms, it does not
// compare them with the main line's bounds.
bool AcceptVs(const std::string& text) {
    int a = 0, b = 0;
    return CSpeedDebugDialog::PairArgs(text, "vs", a, b);
}
bool AcceptV(const std::string& text) {
    int a = 0, b = 0;
    return CSpeedDebugDialog::PairArgs(text, "v", a, b);
}
bool AcceptJ(const std::string& text) {
    int n = 0;
    return CSpeedDebugDialog::LetterArg(text, "j", n);
}
bool AcceptQ(const std::string& text) {
    int n = 0;
    return CSpeedDebugDialog::LetterArg(text, "q", n);
}
bool AcceptNumber(const std::string& text) {
    int n = 0;
    return CSpeedDebugDialog::NumberArg(text, n);
}
bool Refuse(const std::string&) {
    return false;
}

// The batch battles of the command line; each runs after its row's accept held.
void RunRange(CSpeedDebugDialog& c, const std::string& text) {
    int a = 0, b = 0;
    if (CSpeedDebugDialog::RangeArgs(text, a, b)) c.RunBattleVS(a, b, "");
}
void RunList(CSpeedDebugDialog& c, const std::string& text) {
    std::vector<int> list;
    if (CSpeedDebugDialog::ListArgs(text, list)) c.RunBattleVSWithDeque(list);
}
void RunVs(CSpeedDebugDialog& c, const std::string& text) {
    int a = 0, b = 0;
    if (CSpeedDebugDialog::PairArgs(text, "vs", a, b)) c.RunBattleVS(a, b, "single");
}
void RunV(CSpeedDebugDialog& c, const std::string& text) {
    int a = 0, b = 0;
    if (CSpeedDebugDialog::PairArgs(text, "v", a, b)) c.RunBattleVS(a, b, "single");
}
void RunUpgradeRange(CSpeedDebugDialog& c, const std::string&) {
    c.RunBattleVSQ(1, 16, "");
}
void RunStandard(CSpeedDebugDialog& c, const std::string&) {
    c.RunBattleVST();
}
void RunJ(CSpeedDebugDialog& c, const std::string& text) {
    int n = 0;
    if (CSpeedDebugDialog::LetterArg(text, "j", n))
        c.SyncVSWithMaterial(CDataTable::JSYSTEMINDEX, n);
}
void RunQ(CSpeedDebugDialog& c, const std::string& text) {
    int n = 0;
    if (CSpeedDebugDialog::LetterArg(text, "q", n))
        c.SyncVSWithMaterial(CDataTable::QSYSTEMINDEX, n);
}

void RunEconomyReport(CSpeedDebugDialog& console, const std::string& text) {
    int n = 0;
    // The result can be ignored because AcceptNumber has already parsed the same text.
    CSpeedDebugDialog::NumberArg(text, n);
    // Only the upper end is capped: 500 becomes 299, while 12 stays 12 and zero or a negative
    // number passes unchanged.
    console.GoGoGo_MakeCanKao(std::min(299, n));
    console.UpdateOutputText();
}

// In this order; the first row that holds decides. A null run: nothing starts.
const CommandRow kCommands[] = {
    // every ordered pair of main-line stages A..B
    {T::Contains, "-", AcceptRange, RunRange},
    // every ordered pair of the listed main-line stages
    {T::Contains, ",", AcceptList, RunList},
    // the one pair A, B ("vs" before "v", so 12vs15 never splits at its "v")
    {T::Contains, "vs", AcceptVs, RunVs},
    {T::Contains, "v", AcceptV, RunV},
    {T::Equals, "Z", Refuse, nullptr},
    // upgrade-material stages 1..16
    {T::Equals, "Q", nullptr, RunUpgradeRange},
    // standard stages, as button 2
    {T::Equals, "T", nullptr, RunStandard},
    {T::Equals, "t", nullptr, RunStandard},
    // main-line stages around 15 x N against evolution-material stage N
    {T::Contains, "j", AcceptJ, RunJ},
    // main-line stages around 10 x N against upgrade-material stage N
    {T::Contains, "q", AcceptQ, RunQ},
    // anything else, a number N: the economy report of main-line stages 1..min(299, N)
    {T::Any, "", AcceptNumber, RunEconomyReport},
};

}  // namespace

// ---- texts of the three fields ----

std::string CSpeedDebugDialog::CommandText() const {
    const platform::InputField* f = inputField.Get();
    return f ? f->text() : std::string();
}

void CSpeedDebugDialog::SetCommandText(const std::string& value) {
    if (platform::InputField* f = inputField.Get()) f->SetText(value);
}

std::string CSpeedDebugDialog::CopyText() const {
    const platform::InputField* f = inputField2.Get();
    return f ? f->text() : std::string();
}

void CSpeedDebugDialog::SetCopyText(const std::string& value) {
    if (platform::InputField* f = inputField2.Get()) f->SetText(value);
    // Done even when no copy field is bound, so the text can still be fetched from outside the
    // console.
    CDebugClipboard::Put(value);
}

std::string CSpeedDebugDialog::ReportText() const {
    const platform::Text* t = text.Get();
    return t ? t->text : std::string();
}

void CSpeedDebugDialog::SetReportText(const std::string& value) {
    if (platform::Text* t = text.Get()) t->SetText(value);
}

// ---- command-line parsing ----

bool CSpeedDebugDialog::ParseWholeNumber(std::string_view s, int& out) {
    // isspace is undefined for negative values, which the bytes of non-ASCII text can have where
    // char is signed; hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    // from_chars reads a leading minus but not a plus, so the plus is removed by hand. The second
    // test stops "+-5" from being read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return false;
    }
    // Catches an empty or all-blank text and a lone "+".
    if (s.empty()) return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up, so "12a" fails although 12 was read; a number too large for
    // int fails through ec. out is untouched in both cases.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

// The last piece is added after the loop, so the result has at least one entry: "5,,7" gives "5",
// "" and "7", and a text without the separator comes back whole. sep must not be empty, or from
// would never move on.
std::vector<std::string> CSpeedDebugDialog::SplitAll(std::string_view s, std::string_view sep) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, from)) {
        pieces.emplace_back(s.substr(from, at - from));
        from = at + sep.size();
    }
    pieces.emplace_back(s.substr(from));
    return pieces;
}

// Splits at the first separator only. "5-12" gives 5 and 12, while "1-2-3" fails because its
// second piece is "2-3". Both outputs are written together at the end, so a failure leaves the
// caller's values alone.
bool CSpeedDebugDialog::SplitPair(std::string_view s, std::string_view sep, int& a, int& b) {
    const std::size_t at = s.find(sep);
    if (at == std::string_view::npos) return false;
    int x = 0, y = 0;
    if (!ParseWholeNumber(s.substr(0, at), x) || !ParseWholeNumber(s.substr(at + sep.size()), y))
        return false;
    a = x;
    b = y;
    return true;
}

// Both ends count as inside.
bool CSpeedDebugDialog::InMainLine(int gkaIndex) {
    return gkaIndex >= CDataTable::ZMINGKA_INDEX && gkaIndex <= CDataTable::ZMAXGKA_INDEX;
}

void CSpeedDebugDialog::PopOutOfMainLineTip() {
    CUI::PopupTips(
        fmt::format("关卡超出范围({0}-{1})", CDataTable::ZMINGKA_INDEX, CDataTable::ZMAXGKA_INDEX));
}

bool CSpeedDebugDialog::RangeArgs(const std::string& command, int& startGka, int& endGka) {
    int a = 0, b = 0;
    if (!SplitPair(command, "-", a, b)) return false;
    // Each end is checked by itself; their order is not compared, and equal ends pass.
    if (!InMainLine(a) || !InMainLine(b)) {
        PopOutOfMainLineTip();
        return false;
    }
    startGka = a;
    endGka = b;
    return true;
}

bool CSpeedDebugDialog::ListArgs(const std::string& command, std::vector<int>& gkaIndexes) {
    std::vector<int> list;
    for (const std::string& piece : SplitAll(command, ",")) {
        int n = 0;
        // One bad piece, an empty one included, refuses the whole list without a tip, before any
        // stage is compared with the bounds.
        if (!ParseWholeNumber(piece, n)) return false;
        list.push_back(n);
    }
    // Tested once for the complete list, so several outside stages still cause a single tip.
    // Duplicates are kept.
    if (!std::all_of(list.begin(), list.end(), InMainLine)) {
        PopOutOfMainLineTip();
        return false;
    }
    gkaIndexes = std::move(list);
    return true;
}

bool CSpeedDebugDialog::PairArgs(const std::string& command, const std::string& separator,
                                 int& gkaA, int& gkaB) {
    return SplitPair(command, separator, gkaA, gkaB);
}

bool CSpeedDebugDialog::LetterArg(const std::string& command, const std::string& letter, int& n) {
    const std::vector<std::string> pieces = SplitAll(command, letter);
    // The piece before the letter is not examined. "j4" splits into "" and "4" and gives 4; "4j"
    // fails on its empty second piece, and "j4j" fails because it has three.
    return pieces.size() == 2 && ParseWholeNumber(pieces[1], n);
}

bool CSpeedDebugDialog::NumberArg(const std::string& command, int& n) {
    return ParseWholeNumber(command, n);
}

// ---- buttons ----

void CSpeedDebugDialog::OnClickButton(int index) {
    switch (index) {
        case 0:
            platform::Destroy(&object());
            break;
        case 1:
            if (!CUtil::Valid(CommandText())) {
                CUI::PopupTips(kNoCodeTip);
                break;
            }
            OnClickButton1();
            break;
        case 4:
            Tongji();
            break;
        // Buttons 2, 3, 5, 6, 7 and 8 start the batch battles and stage generators.
        case 2:
            RunBattleVST();
            break;
        // An entry that is present but no whole number ends silently; the tip is only for text
        // that CUtil::Valid turns down.
        case 3: {
            int n = 0;
            if (!CUtil::Valid(CommandText())) {
                CUI::PopupTips(kNoCodeTip);
            } else if (NumberArg(CommandText(), n)) {
                RunBattleGenGka(n, 0);
            }
            break;
        }
        // Here a missing entry is allowed and stands for 0, unlike button 3, which shows the tip.
        case 5: {
            int n = 0;
            if (!CUtil::Valid(CommandText())) {
                RunBattleVSTvsJ(0);
            } else if (NumberArg(CommandText(), n)) {
                RunBattleVSTvsJ(n);
            }
            break;
        }
        case 6:
            GenXMangGka();
            break;
        case 7:
            GoVS();
            break;
        case 8:
            // The field is filled as well as the argument, because the per-frame chain works out
            // its next stage from the command line.
            SetCommandText("2");
            RunBattleGenGka(2, 0);
            break;
        default:
            break;
    }
}

void CSpeedDebugDialog::RaiseOnClickButton(int index) {
    OnClickButton(index);
}

void CSpeedDebugDialog::OnClickButton1() {
    // Reloads the stage data before anything is parsed, so even a refused command causes a reload.
    CUtil::ReLoadGkaXMLs();
    const std::string command = CommandText();
    for (const CommandRow& row : kCommands) {
        if (!row.Matches(command)) continue;
        // A refusal ends the search instead of trying later rows. "-5" contains "-", so it belongs
        // to the range row, fails there on its empty first piece and never gets to the number row.
        if (row.accept && !row.accept(command)) return;
        if (row.run) row.run(*this, command);
        return;
    }
}

// ---- layout ----

void CSpeedDebugDialog::InitUI() {
    // Either panel may be missing and is then skipped. A mode other than "A" or "B" leaves both as
    // the template set them.
    platform::Object* iconPanel = CUtil::GetTransformInChildren(&object(), "Dialog.IconPanel");
    platform::Object* cmdPanel = CUtil::GetTransformInChildren(&object(), "Dialog.CmdButtonPanel");
    if (mode == "A") {
        if (iconPanel) iconPanel->SetActive(false);
        if (cmdPanel) {
            cmdPanel->SetActive(true);
            for (std::size_t i = 0; i < cmdPanel->childCount(); ++i) {
                platform::Object* child = cmdPanel->child(i);
                // Only hides; a child that has a CImageClicker keeps whatever active state it had.
                if (!child->GetComponent<CImageClicker>()) child->SetActive(false);
            }
        }
    } else if (mode == "B") {
        if (iconPanel) iconPanel->SetActive(true);
        if (cmdPanel) cmdPanel->SetActive(false);
    }
}

// ---- card appearance count ----

void CSpeedDebugDialog::Tongji() {
    CUtil::ReLoadGkaXMLs();
    platform::OrderedMap<std::string, int> counts;
    int total = 0;
    for (int c = CDataTable::ZMINGKA_INDEX; c < CDataTable::ZMAXGKA_INDEX; ++c) {
        for (const CCardElement& e : CDataTableHelper::GetGkaEnemyCardGroup(1, c)) {
            const auto row = CCardDesignData::GetData(e.did);
            // A card without a design row is counted under the empty name, so it still adds to the
            // total. The subscript creates a missing entry at 0 before the increment.
            ++counts[row ? row->Name : std::string()];
            ++total;
        }
    }
    std::string report = "总登场:" + std::to_string(total) + "\n";
    std::string copy;
    // Walks the design rows instead of the counts, so a card that never appeared still gets a 0.
    // The copy text thus has one line per row in table order, which keeps a pasted column aligned.
    // Counts are keyed by name, so rows sharing a name show the same number.
    for (const auto& [key, row] : CCardDesignData::GetList()) {
        const int* n = counts.get(row->Name);
        const int count = n ? *n : 0;
        report += row->Name + ":" + std::to_string(count) + "|";
        copy += std::to_string(count) + "\n";
    }
    SetReportText(report);
    SetCopyText(copy);
}

// ---- life cycle ----

void CSpeedDebugDialog::OnStart() {
    // The economy report's cost tables are built here, before the layout.
    PreCalcQSystemCostTable();
    PreCalcJSystemCostTable();
    PreCalcXSystemCostTable();
    InitUI();
    if (CPlayerData* player = CPlayerData::GetInstance()) player->DebugAllSystemOpen();
    // The view receives a callback, not a pointer to a source, so it can look up the current batch
    // run each time as runs come and go.
    view_ = std::make_unique<CSpeedDebugDialogView>([this] { return ScoreSource(); });
}

void CSpeedDebugDialog::OnUpdate() {
    // A finished stage generator chains the next one.
    ChainStageGenerator();
}

void CSpeedDebugDialog::OnDestroy() {
    // Dropped before the base class shuts down, since the view's callback captures this and reads
    // its children.
    view_.reset();
    CPanel::OnDestroy();
}

const CSpeedDebugScoreSource* CSpeedDebugDialog::ScoreSource() const {
    const platform::Object& self = object();
    // Searches direct children from last to first, so with several runs the one at the highest
    // index wins.
    for (std::size_t i = self.childCount(); i-- > 0;) {
        const platform::Object* child = self.child(i);
        // A run already marked for destruction can still be in the child list; skipping it lets an
        // earlier live one be found.
        if (child->IsDestroyPending()) continue;
        // The score interface is looked for on every component by dynamic_cast, so any runner
        // class that implements it is found without being named here.
        for (const platform::Component* c : child->GetComponents<platform::Component>())
            if (auto* source = dynamic_cast<const CSpeedDebugScoreSource*>(c)) return source;
    }
    return nullptr;
}

// Registers the template links and mode only; the cost tables, report strings and view are not
// listed, being filled at run time.
PLATFORM_COMPONENT(CSpeedDebugDialog, "CSpeedDebugDialog", t.Base<CPanel>();
                   t.Field("inputField", &CSpeedDebugDialog::inputField);
                   t.Field("inputField2", &CSpeedDebugDialog::inputField2);
                   t.Field("text", &CSpeedDebugDialog::text);
                   t.Field("tmptext", &CSpeedDebugDialog::tmptext);
                   t.Field("button", &CSpeedDebugDialog::button);
                   t.Field("returnButton", &CSpeedDebugDialog::returnButton);
                   t.Field("mode", &CSpeedDebugDialog::mode));
