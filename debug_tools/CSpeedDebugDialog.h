#pragma once
// The balancing console on the hidden debug canvas: one command line and a row of
// buttons that start batch auto-battles between stages, stage generators, the card
// appearance count and the economy report. Results go to the report text and to the
// copy field, whose content is pasted into the design tables.
//
// The members are split over three files: CSpeedDebugDialog.cpp (set-up, buttons,
// command line, appearance count), CSpeedDebugDialog_Battle.cpp (batch battles and
// stage generation) and CSpeedDebugDialog_Economy.cpp (economy report).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "design_data/CCardElement.h"
#include "design_data/CSheep.h"
#include "design_data/CXMangElement.h"
#include "debug_tools/CSpeedDebugDialogView.h"
#include "platform/scene/Handle.h"
#include "platform/serial/OrderedMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "ui/CPanel.h"

class CSpeedDebugDialog : public CPanel {
public:
    // Maps a main-line stage index to the reward bundle of the matching stage of
    // another system; the matching stage's index goes to gkaIndex.
    using GetSheepFromGkaDetailDelegate = std::function<CSheep(int zGkaIndex, int& gkaIndex)>;

    // Card id -> copies, in the order first drawn.
    using CardStore = platform::OrderedMap<std::string, int>;

    // ---- template links and layout ----
    platform::Handle<platform::InputField> inputField;   // the command line
    platform::Handle<platform::InputField> inputField2;  // the copy field
    platform::Handle<platform::Text> text;               // the report text
    platform::Handle<platform::RichText> tmptext;        // held by the template only
    platform::Handle<platform::Image> button;            // held by the template only
    platform::Handle<platform::Image> returnButton;      // held by the template only
    std::string mode = "A";                              // "A" command buttons, "B" icon panel

    // ---- economy report ----
    std::vector<int> qSystemCostTable;  // vitality stones to reach level k
    std::vector<int> jSystemCostTable;  // soul stones for k evolution steps
    std::vector<int> xSystemCostTable;  // star coins of one gem of quality k
    std::vector<int> qSystemEnhanceTable;
    std::vector<int> jSystemEnhanceTable;
    std::vector<int> xSystemEnhanceTable;
    std::vector<int> cardCountLimit;  // 0, low, middle, high draws
    CSheep totalSheep;
    std::vector<std::string> cacheMagicCardList;
    int chooseMagicIndex = -1;
    std::string outputString1 = "";  // heroes
    std::string outputString2 = "";  // magic card
    std::string outputString3 = "";  // star gems

    // ---- buttons and command line ----
    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    // Does exactly what a tap on button index does; for template bindings.
    void RaiseOnClickButton(int index);
    // Runs the command line.
    void OnClickButton1();
    // Shows the command buttons (mode "A") or the icon panel (mode "B").
    void InitUI();
    // Card appearance count over the main line's enemy groups.
    void Tongji();
    // The command line's text ("" without a field).
    std::string CommandText() const;
    void SetCommandText(const std::string& value);
    // The copy field's text; setting it also hands it to the clipboard stand-in.
    std::string CopyText() const;
    void SetCopyText(const std::string& value);
    std::string ReportText() const;
    void SetReportText(const std::string& value);

    // The batch run among the console's children whose scores the GUI view shows; null
    // without one.
    const CSpeedDebugScoreSource* ScoreSource() const;
    // The GUI view (drawn only in a window); null before the start.
    CSpeedDebugDialogView* View() const { return view_.get(); }

    // ---- command-line pieces; false (nothing to run) when a piece is no whole number ----
    // A decimal integer, surrounding blanks and a leading sign allowed.
    static bool ParseWholeNumber(std::string_view s, int& out);
    // Every piece between separators, empty ones kept: "q" -> "", "".
    static std::vector<std::string> SplitAll(std::string_view s, std::string_view sep);
    // "A-B": both main-line stages; a stage outside the main line pops a tip.
    static bool RangeArgs(const std::string& command, int& startGka, int& endGka);
    // "5,12,30": every piece a main-line stage; a stage outside the main line pops a tip.
    static bool ListArgs(const std::string& command, std::vector<int>& gkaIndexes);
    // "AvsB" or "AvB", split at the first separator.
    static bool PairArgs(const std::string& command, const std::string& separator, int& gkaA,
                         int& gkaB);
    // "j4", "q3": exactly two pieces around the letter, the second a number.
    static bool LetterArg(const std::string& command, const std::string& letter, int& n);
    static bool NumberArg(const std::string& command, int& n);

    // ---- batch battles ----
    // count synchronous training battles, A moving first; wins and losses of side A.
    static void VS(int count, const std::vector<CCardElement>& cardsA,
                   const std::vector<CXMangElement>& starsA,
                   const std::vector<CCardElement>& cardsB,
                   const std::vector<CXMangElement>& starsB, int& win, int& lose);
    // Every ordered pair of the given stages and lineup texts; results appended to the
    // lists when given, else written to the report text and copy field.
    void SyncVS(const std::vector<int>& gkaIndexes, const std::vector<std::string>& cardElements,
                std::vector<int>* wins = nullptr, std::vector<int>* loses = nullptr);
    // Scores position p against position q into p's entries.
    void BatchVS_ONE(int p, int q, const std::vector<int>& gkaIndexes,
                     const std::vector<std::string>& cardElements, std::vector<int>& wins,
                     std::vector<int>& loses);
    // Main-line stages around 15 x n (system 3, "j") or 10 x n (system 2, "q")
    // against material stage n of that system.
    void SyncVSWithMaterial(int systemIndex, int n);
    // Batch runners, created as children of the console.
    void RunBattleVS(int startGka, int endGka, const std::string& vsType);
    void RunBattleVSWithDeque(const std::vector<int>& gkaIndexes);
    void RunBattleVSQ(int startGka, int endGka, const std::string& vsType);
    void RunBattleVST();
    void RunBattleVSTvsJ(int n);
    // One visible battle: standard stage A against evolution-material stage B ("A-B").
    void GoVS();

    // ---- stage generation ----
    // A generator against standard stage paramGka; paramCount has no effect.
    void RunBattleGenGka(int paramGka, int paramCount);
    // Random card sets for every big-battle design row.
    void GenXMangGka();
    // Draws up to count cards into store, at most oneCardSameCount copies of one card;
    // the cards drawn.
    static int DrawXMangCard(CardStore& store, std::vector<std::string> candidates, int count,
                             int oneCardSameCount);
    // Template expanders nothing calls: "" on a bad item.
    std::string RunUtilReplaceHeroString(const std::string& input);
    std::string RunUtilReplaceMagicString(const std::string& input);
    std::string RunUtilReplaceXMangString(const std::string& input);
    // Does nothing.
    void RunMakeZSystemGkaByStandaryGka(int startGka, int endGka);
    // The per-frame chain: a finished stage generator gives way to one for the stage after
    // the command line's, up to standard stage 13.
    void ChainStageGenerator();

    // ---- economy report ----
    // The whole report for main-line stages 1..gkaIndex.
    void GoGoGo_MakeCanKao(int gkaIndex);
    // Copy field = the three pieces of the reference lineup.
    void UpdateOutputText();
    // Chooses magic card index of the reference lineup (mode "B").
    void UIChooseMagicCard(int index);
    void PreCalcQSystemCostTable();
    void PreCalcJSystemCostTable();
    void PreCalcXSystemCostTable();
    // Currency of main-line stages 1..gkaIndex.
    CSheep CalcZSystemProduce(int gkaIndex);
    // Currency of the material stages mapped from main-line stages 1..gkaIndex.
    CSheep CalcOtherSystemProduce(int gkaIndex, const GetSheepFromGkaDetailDelegate& func);
    static CSheep ZGkaIndexToQGkaIndex(int zGkaIndex, int& gkaIndex);
    static CSheep ZGkaIndexToJGkaIndex(int zGkaIndex, int& gkaIndex);
    static CSheep ZGkaIndexToXGkaIndex(int zGkaIndex, int& gkaIndex);
    // "d|g|v|s|x\n", each number padded to 8.
    static std::string SheepStringLine(const CSheep& sheep);
    static std::string Str8(int value);
    void CalcDrawCardInfo();
    void CalcQJXEnhance();
    // Builds the heroes; hands back the remaining hero and low budgets.
    void RunRandomHeroCards(int& midLimit, int& lowLimit);
    void RunRandomMagicCards(int midLimit, int lowLimit);
    void RunRandomXMangStones();
    std::vector<std::string> RunUtilDrawHighHero(int count);
    std::vector<std::string> RunUtilDrawMidHero(int count);
    std::vector<std::string> RunUtilDrawLowHero(int count);
    std::vector<std::string> RunUtilMixCards(const std::vector<std::string>& first,
                                             const std::vector<std::string>& second);
    void RunUtilSplitCardsWithType(const std::vector<std::string>& cards,
                                   std::vector<std::string>& melees,
                                   std::vector<std::string>& ranges);
    // "" when none is found in 101 tries.
    std::string RunUtilRandomOneLowMelee();
    std::string RunUtilRandomOneLowRange();
    std::string RunUtilRandomOneMidMagic();
    std::string RunUtilRandomOneLowMagic();
    // Four star counts: melee 1, melee 2, ranged 1, ranged 2.
    std::vector<int> RunUtilAvgUpStar();
    static void RunUtilSplitStar(int star, int& hpStar, int& atkStar);
    std::vector<std::string> RunUtilDrawMagicCard(int& midLimit, int& lowLimit);
    void RunUtilAvgEvo(std::vector<std::string>& magics, int soulStone);
    std::vector<std::string> RunUtilDropXMangStonesAI(int xmangDiam);
    int UtilGetXMangType(const std::string& did);
    std::string UtilGetXSystemGkaCardElements(int gkaIndex);
    // Icons of the reference lineup (mode "B" only).
    void UIShowMelees(const std::vector<std::string>& melees, const std::vector<int>& hpStars,
                      const std::vector<int>& atkStars);
    void UIShowRanges(const std::vector<std::string>& ranges, const std::vector<int>& hpStars,
                      const std::vector<int>& atkStars);
    void UIShowMagics(const std::vector<std::string>& magics);
    void UIShowXMangs(const std::vector<std::string>& xmangs);
    void UIShowXMangs(int count);

protected:
    static bool SplitPair(std::string_view s, std::string_view sep, int& a, int& b);
    static bool InMainLine(int gkaIndex);
    static void PopOutOfMainLineTip();

    // Cost tables, layout, and every stage system opened.
    void OnStart() override;
    // Chains the next stage generator when one has finished.
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<CSpeedDebugDialogView> view_;
};
