#pragma once
// CDataTable: the stage-system numbers and the indexes derived from the loaded design
// tables (card names, qualities, draw pools, magic-card evolutions, star-gem names, the
// last playable stage of each line). Init builds them once in the deferred start-up
// step; afterwards they are read-only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/serial/OrderedMap.h"

class CDataTable {
public:
    CDataTable() {}

    // ---- stage systems ----
    static constexpr int ZSYSTEMINDEX = 1;     // main line
    static constexpr int QSYSTEMINDEX = 2;     // upgrade-material stages
    static constexpr int JSYSTEMINDEX = 3;     // evolution-material stages
    static constexpr int XSYSTEMINDEX = 4;     // big battle
    static constexpr int MSYSTEMINDEX = 5;     // reserved: no table, no screen
    static constexpr int DZSYSTEMINDEX = 6;    // 4v4 stage line
    static constexpr int DZMBSYSTEMINDEX = 7;  // daily trial (rewards only)
    static constexpr int TSYSTEMINDEX = 88;    // balancing tools' standard stages
    static constexpr int DSYSTEMINDEX = 89;    // balancing tools' stage designs

    static std::string version;

    // ---- indexes (filled by Init) ----
    static platform::OrderedMap<std::string, std::string> cardCnToCardDid;  // Name -> card id
    static platform::OrderedMap<std::string, int> cardQualityDict;          // card id -> Quality
    static platform::OrderedMap<int, std::vector<std::string>> cardQualityList;
    // Quality -> the drawable cards (Born "抽卡"), the card-draw pool.
    static platform::OrderedMap<int, std::vector<std::string>> cardQualityListForDrawCard;
    // Base magic-card id -> the id it evolves into.
    static platform::OrderedMap<std::string, std::string> cardEvoDict;
    // Star-gem DesignName -> star-gem id.
    static platform::OrderedMap<std::string, std::string> xmangCnToXMangDid;

    // First and last playable stage of systems 1, 2, 3, 4 and 6. A line whose first row
    // has no enemies has last index 0, so it offers no stage.
    static int32_t ZMINGKA_INDEX, ZMAXGKA_INDEX;
    static int32_t QMINGKA_INDEX, QMAXGKA_INDEX;
    static int32_t JMINGKA_INDEX, JMAXGKA_INDEX;
    static int32_t XMINGKA_INDEX, XMAXGKA_INDEX;
    static int32_t DZMINGKA_INDEX, DZMAXGKA_INDEX;

    // Builds every index, then runs the two designers' reports. Once per process; a
    // non-integer Quality or stage key ends it there.
    static void Init();

    // The card row's Name, or none without such a row.
    static std::optional<std::string> GetCardName(const std::string& cardDid);
    // The star-gem row's DesignName, or none.
    static std::optional<std::string> GetXMangName(const std::string& xmangDid);

    // Balancing tools: splits a star count into HP and attack stars by type "1" or "2";
    // anything else leaves (0, 0).
    static void SplitStar(const std::string& sType, int star, int& hpStar, int& atkStar);

    // Designers' reports, run by Init; they change nothing.
    static void Check_Card_XML_CardHeroSkill_XML();
    static void Check_Five_Coin_Balance();
    static void Check_Memo() {}

    // Tests only: empties every index and puts the stage indexes back to 1.
    static void ResetForTests();
};
