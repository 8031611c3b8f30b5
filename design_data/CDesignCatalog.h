#pragma once
// CDesignCatalog: every card and star gem that generated content may use, filed under
// fixed keywords (quality, row, kind, class; star gems by colour and quality), so that
// generators and the balancing tools can ask for, say, "中高级前排". Built at start-up
// after the derived indexes; read-only afterwards.

#include <string>
#include <vector>

#include "platform/serial/OrderedMap.h"

class CDesignCatalog {
public:
    // Keyword to design ids in filing order; the keywords keep their fixed order.
    static platform::OrderedMap<std::string, std::vector<std::string>> dict;

    // Empties the map, creates the 106 keyword lists, files cards and star gems and logs
    // the dump. May be run again.
    static void Init();
    static void CreateLists();
    static void ClassifyCards();
    static void ClassifyXMangs();

    // Appends the id to the keyword's list; an unknown keyword is logged and ignored.
    static void Push(const std::string& keyword, const std::string& id);
    // The catalogue's own list (callers only read it), or null for an unknown keyword.
    static const std::vector<std::string>* GetList(const std::string& keyword);
    static bool InCatalog(const std::string& keyword, const std::string& id);

    // The designers' listing: every keyword with the names of its ids.
    static std::string GetDumpString();
    static void Dump();
    // Average level-1 HP and attack of a keyword's cards; 0 and 0 for an empty list.
    static void CalcAvgHpAtk(const std::string& keyword, float& avgHp, float& avgAtk);
    static void DebugAnalyse();
};
