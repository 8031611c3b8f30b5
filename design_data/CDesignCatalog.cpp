/*
 * Files the ids of usable cards and star gems into one map of keyword lists and answers lookups
 * from it. Init runs its steps in a set order: the lists are made first, since Push only adds to a
 * list that exists, then the card and star-gem tables are walked in sheet order, so both must be
 * loaded by then. GetList, InCatalog, the dump and the averages read that same map, and a pointer
 * from GetList does not outlive the next Init.
 */
#include "design_data/CDesignCatalog.h"

#include <fmt/format.h>

#include "core/CDebug.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"

platform::OrderedMap<std::string, std::vector<std::string>> CDesignCatalog::dict;

namespace {

// Compared with the whole GkaOpt cell, so any other text there, even one extra space, leaves the
// row usable.
constexpr const char* kBarred = "关卡生成禁止";

// The 106 keywords, in catalogue order.
// clang-format off
constexpr const char* kKeywords[] = {
    // cards by quality
    "卡片", "高级卡片", "中级卡片", "低级卡片",
    // heroes
    "英雄", "高级英雄", "中级英雄", "低级英雄",
    // magic cards
    "魔法", "高级魔法", "中级魔法", "低级魔法", "中高级魔法",
    // rows
    "前排", "高级前排", "中级前排", "低级前排", "中高级前排",
    "后排", "高级后排", "中级后排", "低级后排", "中高级后排",
    // hero classes
    "坦克", "高级坦克", "中级坦克", "低级坦克",
    "战士", "高级战士", "中级战士", "低级战士",
    "游侠", "高级游侠", "中级游侠", "低级游侠",
    "法师", "高级法师", "中级法师", "低级法师",
    "辅助", "高级辅助", "中级辅助", "低级辅助",
    // magic classes, then their quality forms
    "伤害魔法", "治疗魔法", "护盾魔法", "增益魔法", "减益魔法", "战术魔法", "蓄能魔法",
    "高级伤害魔法", "中级伤害魔法", "低级伤害魔法",
    "高级治疗魔法", "中级治疗魔法", "低级治疗魔法",
    "高级护盾魔法", "中级护盾魔法", "低级护盾魔法",
    "高级增益魔法", "中级增益魔法", "低级增益魔法",
    "高级减益魔法", "中级减益魔法", "低级减益魔法",
    "高级战术魔法", "中级战术魔法", "低级战术魔法",
    "高级蓄能魔法", "中级蓄能魔法", "低级蓄能魔法",
    // star gems by colour and quality
    "红1", "红2", "红3", "红4", "红5",
    "黄1", "黄2", "黄3", "黄4", "黄5",
    "橙1", "橙2", "橙3", "橙4", "橙5",
    "绿1", "绿2", "绿3", "绿4", "绿5",
    "蓝1", "蓝2", "蓝3", "蓝4", "蓝5",
    "紫1", "紫2", "紫3", "紫4", "紫5",
    "白1", "白2", "白3", "白4", "白5",
};
// clang-format on
static_assert(std::size(kKeywords) == 106);

// Card quality 1..3 to its keyword prefix.
const char* QualityPrefix(int q) {
    // Any other quality gives null, and ClassifyCards then files the card nowhere.
    switch (q) {
        case 1:
            return "低级";
        case 2:
            return "中级";
        case 3:
            return "高级";
        default:
            return nullptr;
    }
}

// Star-gem Type to its colour; null for a Type without one.
const char* XMangColour(const std::string& type) {
    // Found by Type text, not by position: "5" is white and "6" is blue, so the codes do not
    // follow the order of the gem keywords.
    static const std::pair<const char*, const char*> kColours[] = {
        {"1", "红"}, {"2", "黄"}, {"3", "橙"}, {"4", "绿"}, {"6", "蓝"}, {"7", "紫"}, {"5", "白"},
    };
    for (const auto& [t, colour] : kColours)
        if (type == t) return colour;
    return nullptr;
}

}  // namespace

void CDesignCatalog::Init() {
    dict.clear();
    // Must come before the two classify steps: without its list, an id would be logged and dropped
    // by Push.
    CreateLists();
    ClassifyCards();
    ClassifyXMangs();
    Dump();
    CDebug::Log("CDesignCatalog Init successed.");
}

void CDesignCatalog::CreateLists() {
    for (const char* keyword : kKeywords) dict.try_emplace(keyword);
}

void CDesignCatalog::ClassifyCards() {
    for (const auto& [id, row] : CCardDesignData::arrayDesignData) {
        // 1.
        if (row->GkaOpt == kBarred) continue;
        // 2.
        const int q = CDataTableHelper::GetCardQualityIndex(id);
        const char* prefix = QualityPrefix(q);
        if (!prefix) continue;
        const std::string p = prefix;
        // 3.
        Push("卡片", id);
        Push(p + "卡片", id);
        // 4.
        std::string rowKeyword;
        // Stays empty for magic cards, whose row keyword 魔法 already names the kind. A quality 3
        // card of Type "1" and Catalog "坦克" ends in nine lists: 卡片, 高级卡片, 前排, 高级前排, 英雄, 高级英雄,
        // 中高级前排, 坦克 and 高级坦克.
        std::string kind;
        if (row->Type == "1") {
            rowKeyword = "前排";
            kind = "英雄";
        } else if (row->Type == "2") {
            rowKeyword = "后排";
            kind = "英雄";
        } else if (row->Type == "3") {
            rowKeyword = "魔法";
        }
        // 5.
        Push(rowKeyword, id);
        Push(p + rowKeyword, id);
        // 6.
        if (!kind.empty()) {
            Push(kind, id);
            Push(p + kind, id);
        }
        // 7.
        if (q == 2 || q == 3) Push("中高级" + rowKeyword, id);
        // 8.
        if (row->Type == "1" || row->Type == "2" || row->Type == "3") {
            // Catalog is free sheet text: a class outside the keyword list makes both calls log an
            // error and file nothing.
            Push(row->Catalog, id);
            Push(p + row->Catalog, id);
        }
    }
}

void CDesignCatalog::ClassifyXMangs() {
    for (const auto& [id, row] : CCardStarDesignData::arrayDesignData) {
        const char* colour = XMangColour(row->Type);
        if (!colour || row->GkaOpt == kBarred) continue;
        // Type "6" with Quality "2" gives "蓝2"; a Quality outside 1 to 5 has no list and is
        // logged.
        Push(colour + row->Quality, id);
    }
}

void CDesignCatalog::Push(const std::string& keyword, const std::string& id) {
    std::vector<std::string>* list = dict.get(keyword);
    if (!list) {
        CDebug::LogErrorFormat("目录分类：设计与运算不符 keyword:{0}", keyword);
        return;
    }
    list->push_back(id);
}

const std::vector<std::string>* CDesignCatalog::GetList(const std::string& keyword) {
    return dict.get(keyword);
}

bool CDesignCatalog::InCatalog(const std::string& keyword, const std::string& id) {
    const std::vector<std::string>* list = dict.get(keyword);
    if (!list) return false;
    for (const std::string& entry : *list)
        if (entry == id) return true;
    return false;
}

std::string CDesignCatalog::GetDumpString() {
    std::string text = "【ID目录分类】>>>> 点击查看详情\n";
    for (const auto& [keyword, ids] : dict) {
        std::string names;
        for (const std::string& id : ids) {
            // Both kinds of id share this map and are told apart by number: 10000 and up is looked
            // up as a star gem, below it as a card.
            const auto name = CDataTableHelper::ParseInt(id) >= 10000 ? CDataTable::GetXMangName(id)
                                                                      : CDataTable::GetCardName(id);
            // An id without a name still leaves its comma in the listing.
            names += name.value_or("") + ",";
        }
        text += fmt::format("【{0}】{1}", keyword, names) + "\n";
    }
    return text;
}

void CDesignCatalog::Dump() {
    // Built only when it will be written: the listing names every filed id.
    if (CDebug::Enabled(CDebug::Channel::Info)) CDebug::Log(GetDumpString());
}

void CDesignCatalog::CalcAvgHpAtk(const std::string& keyword, float& avgHp, float& avgAtk) {
    // Set first, so that the early return for an unknown keyword also leaves defined results.
    avgHp = 0.0f;
    avgAtk = 0.0f;
    const std::vector<std::string>* ids = GetList(keyword);
    if (!ids || ids->empty()) return;
    long long hp = 0;
    long long atk = 0;
    for (const std::string& id : *ids) {
        const auto row = CCardDesignData::GetData(id);
        if (!row) continue;
        // AttrLv1 holds HP, then attack: "20,5" adds 20 and 5. With fewer than two pieces, at()
        // throws std::out_of_range.
        hp += CDataTableHelper::ParseInt(row->AttrLv1.at(0));
        atk += CDataTableHelper::ParseInt(row->AttrLv1.at(1));
    }
    const float n = static_cast<float>(ids->size());
    avgHp = static_cast<float>(hp) / n;
    avgAtk = static_cast<float>(atk) / n;
}

void CDesignCatalog::DebugAnalyse() {
    for (const char* keyword : {"前排", "后排", "坦克", "战士", "游侠", "法师", "辅助"}) {
        float hp = 0.0f;
        float atk = 0.0f;
        CalcAvgHpAtk(keyword, hp, atk);
        CDebug::LogFormat("{0} 平均HP:{1} 平均ATK:{2} 血攻比:{3}", keyword, hp, atk, hp / atk);
    }
}
