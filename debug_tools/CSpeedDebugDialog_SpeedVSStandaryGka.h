#pragma once
// The stage generator of the balancing console: it expands a lineup template of the
// stage-design table into random concrete lineups and keeps those whose strength lies
// between standard stage N and N + 1, measured by batch battles. One attempt a frame,
// until 20 lineups were accepted; each accepted line pastes into a stage table as is.

#include <string>
#include <vector>

#include "design_data/CCardElement.h"
#include "design_data/CXMangElement.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class InputField;
class RichText;
}  // namespace platform

class CSpeedDebugDialog_SpeedVSStandaryGka : public platform::Component {
public:
    static constexpr const char* kTemplate = "CSpeedDebugDialog_SpeedVSStandaryGka";
    static constexpr int kTargetCount = 20;
    static constexpr int kBattlesPerRun = 10;

    int systemIndex = 88;
    int standaryGka = 1;
    platform::Handle<platform::RichText> txtInfo;
    platform::Handle<platform::InputField> copyAndPaste;
    platform::Handle<platform::Image> returnButton;
    platform::Handle<platform::Image> againButton;
    bool isFinish = false;
    bool isUpdateDisabled = true;
    int bingoCount = 0;
    int runCount = 0;

    // The synchronous battle: wins and losses of A over n battles.
    static void VS(int n, const std::vector<CCardElement>& cardsA,
                   const std::vector<CXMangElement>& starsA,
                   const std::vector<CCardElement>& cardsB,
                   const std::vector<CXMangElement>& starsB, int& win, int& lose);

    void Init();
    // Counters and texts cleared, per-frame work on.
    void Go();
    // One attempt: expand, measure against N and N + 1, keep it when it fits.
    void RandomGkaVSStandaryGka();
    // Items "keyword,x,y" become "Name,x,y" of a random catalogue card; the star-gem part
    // stays. Any bad item makes the whole result "".
    static std::string RunUtilReplaceHeroAndMagicString(const std::string& text);
    // Whether a lineup with these wins (out of 20 each) lies between N and N + 1.
    static bool IsBetween(int winsAgainstN, int winsAgainstNext);
    void UpdateInfo();
    void OutputInfo();
    void OnClickReturn();
    void OnClickAgain();

    // A uniformly random element; "" for an empty list.
    static std::string UtilRandomDidInList(const std::vector<std::string>& list);
    // Drops `ending` when the text ends with it.
    static std::string UtilTrimStringLastChar(const std::string& text, const std::string& ending);
    // The card table's Name of the id; "" without the row.
    static std::string UtilGetCardName(const std::string& did);

    std::string CopyText() const;
    std::string InfoText() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetCopyText(std::string text);
    void SetInfoText(std::string text);
};
