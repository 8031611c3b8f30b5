#pragma once
// CDataTableHelper: the questions the game asks of the design data: stage strings and
// stage lookups, draws and the star-coin exchange, bundles built from sheet rows and
// their value. All static.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_data/CCardElement.h"
#include "design_data/CCardMasterElement.h"
#include "design_data/CSheep.h"
#include "design_data/CXMangElement.h"

class CZSystemGkaDetail;
class CQSystemGkaDetail;
class CJSystemGkaDetail;
class CXSystemGkaDetail;

class CDataTableHelper {
public:
    // ---- stage strings ----
    // "[label#]card|card...[|拥有...][|星芒:gem|gem...]": the enemy or reward cards. Names
    // that resolve to no id are logged and left out; a number that is no integer ends
    // the parse (throws std::invalid_argument).
    static std::vector<CCardElement> GetGkaEnemyCardGroupByString(std::string_view text);
    static std::vector<CCardElement> StringToCardElementList(std::string_view cardPart);
    // The star gems after "|星芒:"; none without the marker.
    static std::vector<CXMangElement> GetGkaXMangEquipedNyString(std::string_view text);
    static std::vector<CXMangElement> StringToXMangStringList(std::string_view starPart);
    // Name lookups through the indexes; an unknown name is logged and gives none.
    static std::optional<std::string> CardNameToCardDid(const std::string& cardName);
    static std::optional<std::string> XMangNameToXMangDid(const std::string& xmangName);

    // ---- stages ----
    // The cardElements text of a stage of system 1, 2, 3, 4, 6, 88 or 89; none otherwise.
    static std::optional<std::string> GetXMLCardElemets(int systemIndex, int gkaIndex);
    static std::vector<CCardElement> GetGkaEnemyCardGroup(int systemIndex, int gkaIndex);
    static std::vector<CXMangElement> GetGkaXMangEquiped(int systemIndex, int gkaIndex);
    // The first enemy card's id, "0" for an empty deck.
    static std::string GetGkaEnemyBossDid(int systemIndex, int gkaIndex);
    // The enemy summoner of a system-6 stage from its master row; none otherwise.
    static std::optional<CCardMasterElement> GetGkaEnemyMaster(int systemIndex, int gkaIndex);
    // "hp|energy|energyRecover|atk|def", each field falling back to 1; none unless there
    // are exactly five fields.
    static std::optional<CCardMasterElement> GetGkaEnemyMasterByString(std::string_view text);
    // The last playable stage of systems 1, 2, 3, 4, 6; 1 for any other system.
    static int GetGkaMaxIndex(int systemIndex);
    // A stage's display number ("3-7"); the decimal index for other systems and for a
    // stage without a row.
    static std::string GetGkaIndexString(int systemIndex, int gkaIndex);
    // The card's quality, 0 for an unknown id.
    static int GetCardQualityIndex(const std::string& cardDid);
    // The magic card this one evolves into, or none.
    static std::optional<std::string> GetCardEvoCardDid(const std::string& cardDid);

    // ---- draws ----
    // One card of the summon shop: quality by fixed odds, then a card of that quality.
    static std::string RandomDrawCard();
    // A uniformly chosen drawable card of quality q; "" when the pool is empty.
    static std::string RandomOneCardDid(int quality);
    // One star-gem shop draw at price v: one star gem, or currencies worth about v.
    static CSheep PlayerDrawXMang(int v);
    // One currency worth about v diamonds, by a random currency and multiplier.
    static CSheep RandomExchangeXMangDiamToOther(int v);
    // A star-gem quality "1".."5" by the decompose_xmang weights, or "0".
    static std::string RandomOneXMangQuality();
    // A star gem of quality q that generated content may use, or "".
    static std::string RandomOneDidByXMangQuality(int quality);
    // A star gem dropped with chance v / 3000, or none.
    static std::optional<std::string> RandomDropXMangWithXMangDiam(int v);
    // The drop for the star coins of a big-battle stage: at most one id.
    static std::vector<std::string> RandomDropXMangStone(int gkaIndex);

    // ---- bundles from rows (an absent row gives an empty bundle) ----
    static CSheep GetStrengthenSpendSheep(int step);
    static CSheep GetAdvanceSpendSheep(int index);
    static CSheep DecomposeCard(int cardQuality);
    static CSheep DecomposeXMang(int xmangQuality);
    static CSheep XmlRowToSheep(const CZSystemGkaDetail& row);
    static CSheep XmlRowToSheep(const CQSystemGkaDetail& row);
    static CSheep XmlRowToSheep(const CJSystemGkaDetail& row);
    static CSheep XmlRowToSheep(const CXSystemGkaDetail& row);
    static CSheep XMangDiamToDiamond(const CSheep& sheep);
    // Worth in diamonds: diamond + gold/10 + vitStone/4 + xmangDiam + soulStone/3, each
    // division truncated.
    static int SheepDiamondValue(const CSheep& sheep);
    // calcValue1 of decompose_xmang row q; 0 without the row.
    static int XMangDiamondValue(int xmangQuality);

    // ---- text helpers for design data ----
    // Splits at every separator, empty pieces kept (an empty text gives one "").
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    // A design integer (CDesignNumber::Int); any other text, the empty one included, is a
    // design-data error and throws std::invalid_argument.
    static int ParseInt(std::string_view text);
    // A design decimal (CDesignNumber::Float), thrown on the same way.
    static float ParseFloat(std::string_view text);
};
