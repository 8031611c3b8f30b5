/*
 * Maps small codes of the design data (qualities, systems, elements, item ids) to names, colours
 * and sprites, and takes apart short texts. Most look-ups answer an unknown code with a neutral
 * value rather than an error. The tip functions build a rich-text message and hand it to
 * popupTipsItemHook, the one piece of mutable state defined here. Quality letters have a single
 * source, GetQualityChar, which GetQuality searches in reverse and the letter colours build on.
 */
#include "design_data/CUtilVocabulary.h"

#include <fmt/format.h>

#include <cctype>

#include "core/CDebug.h"
#include "core/CResources.h"
#include "design_data/CColorConf.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignData.h"
#include "design_data/CDesignTables.h"

namespace CUtil {

namespace {

constexpr glm::u8vec4 kWhite{255, 255, 255, 255};

std::string Upper(std::string_view s) {
    std::string u(s);
    // The cast to unsigned char is required: toupper is undefined for the negative values a plain
    // char can hold in UTF-8 text.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Byte length of the UTF-8 sequence that starts with lead byte c.
size_t SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

size_t CodePointCount(std::string_view s) {
    // A sequence cut off at the end of the text still counts as one, since the index just steps
    // past the end.
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

// A display number of "3-12" gives 3; one with no dash, or with two, gives 0 before anything is
// parsed.
int ChapterOf(int systemIndex, int gkaIndex) {
    const std::vector<std::string> parts =
        CDataTableHelper::Split(CDataTableHelper::GetGkaIndexString(systemIndex, gkaIndex), '-');
    if (parts.size() != 2) return 0;
    return CDataTableHelper::ParseInt(parts[0]);
}

void PopTips(platform::Object* target, const std::string& text) {
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (popupTipsItemHook) popupTipsItemHook(target, text);
}

}  // namespace

PopupTipsItemFunc popupTipsItemHook;

std::vector<std::string> GetCardStarSpriteNameList() {
    return {"ui2_xingmang_color1", "ui2_xingmang_color2", "ui2_xingmang_color3",
            "ui2_xingmang_color4", "ui2_xingmang_color6", "ui2_xingmang_color7"};
}

std::string GetQualityChar(int quality) {
    switch (quality) {
        case 1:
            return "E";
        case 2:
            return "D";
        case 3:
            return "C";
        case 4:
            return "B";
        case 5:
            return "A";
        case 6:
            return "S";
        default:
            return "";
    }
}

int GetQuality(std::string_view letter) {
    const std::string u = Upper(letter);
    // Only qualities 1 to 6 are tried, so the "" that GetQualityChar gives for other numbers is
    // never matched and an empty letter yields 0. "s" is raised to "S" and yields 6.
    for (int q = 1; q <= 6; ++q)
        if (u == GetQualityChar(q)) return q;
    return 0;
}

glm::u8vec4 GetQualityCharColor(std::string_view letter) {
    // This test has to come first: GetQuality gives 0 for the empty text as for an unknown one,
    // and the switch would turn it white instead of gray.
    if (letter.empty()) return {118, 118, 118, 255};
    switch (GetQuality(letter)) {
        case 1:
            return {255, 255, 255, 255};
        case 2:
            return {30, 255, 0, 255};
        case 3:
            return {0, 129, 255, 255};
        case 4:
            return {198, 30, 255, 255};
        case 5:
            return {255, 128, 0, 255};
        case 6:
            return {255, 30, 0, 255};
        default:
            return kWhite;
    }
}

// Goes through the letter, so a quality outside 1..6 becomes "" and ends up gray, not white as an
// unknown letter does.
glm::u8vec4 GetQualityCharColor(int quality) {
    return GetQualityCharColor(GetQualityChar(quality));
}

// Quality 1 starts at the C colour here, at D in GetCardStarQualityColor and at E in
// GetQualityChar; the three scales are separate and their numbers can't be exchanged.
glm::u8vec4 GetCardQualityGrowColor(int quality) {
    switch (quality) {
        case 1:
            return CColorConf::growColorC;
        case 2:
            return CColorConf::growColorB;
        case 3:
            return CColorConf::growColorA;
        default:
            return kWhite;
    }
}

glm::u8vec4 GetCardStarQualityColor(int quality) {
    switch (quality) {
        case 1:
            return CColorConf::qualityColorD;
        case 2:
            return CColorConf::qualityColorC;
        case 3:
            return CColorConf::qualityColorB;
        case 4:
            return CColorConf::qualityColorA;
        case 5:
            return CColorConf::qualityColorS;
        default:
            return kWhite;
    }
}

std::string GetSystemNameByIndex(int systemIndex) {
    switch (systemIndex) {
        case CDataTable::ZSYSTEMINDEX:
            return "秘境探险";
        case CDataTable::QSYSTEMINDEX:
            return "异界之门";
        case CDataTable::JSYSTEMINDEX:
            return "法力裂隙";
        case CDataTable::XSYSTEMINDEX:
            return "星空大乱斗";
        case CDataTable::DZSYSTEMINDEX:
            return "大秘境探险";
        case CDataTable::DZMBSYSTEMINDEX:
            return "试炼";
        default:
            return "";
    }
}

std::string GetPropName(int prop) {
    static const char* const kNames[] = {"风", "炎", "冰", "水", "土", "雷", "暗", "圣"};
    // Keeps prop - 1 within the eight entries of kNames; a new element needs both the array and
    // this bound changed.
    if (prop < 1 || prop > 8) return "无";
    return kNames[prop - 1];
}

int GetZSystemChapter(int gkaIndex) {
    return ChapterOf(CDataTable::ZSYSTEMINDEX, gkaIndex);
}

int GetDZSystemChapter(int gkaIndex) {
    return ChapterOf(CDataTable::DZSYSTEMINDEX, gkaIndex);
}

bool IsCardItem(const std::string& id) {
    return CCardDesignData::GetData(id) != nullptr;
}

bool IsCardStarItem(const std::string& id) {
    return CCardStarDesignData::GetData(id) != nullptr;
}

std::shared_ptr<platform::Sprite> SafeGetCharacterImage(const std::string& cardDid) {
    auto row = CCardDesignData::GetData(cardDid);
    // A row with an empty Image is treated like a missing row, and both fall back to the name
    // built from the id.
    if (row && !row->Image.empty()) return CResources::SafeGetSprite(row->Image);
    return CResources::SafeGetSprite("character_" + cardDid);
}

void ReLoadGkaXMLs() {
    CDesignData::ReLoadGkaXMLs();
}

void PopGoldItemTips(platform::Object* target) {
    PopTips(target,
            "<color=#FF8A00>金币</"
            "color>可用于强化英雄卡片、进阶魔法卡片。\n\n金币可以通过通关关卡获得。");
}

void PopDiamondItemTips(platform::Object* target) {
    PopTips(target, "<color=#FF8A00>钻石</color>可用于召唤卡片。\n\n钻石可以通过通关关卡获得。");
}

void PopVitStoneItemTips(platform::Object* target) {
    // The stage name is filled in from GetSystemNameByIndex, so renaming a system there changes
    // the tip as well.
    PopTips(target, fmt::format("<color=#FF8A00>活力石</color>可用于强化英雄卡片。\n\n"
                                "活力石可以通过通关「{0}」获得。",
                                GetSystemNameByIndex(CDataTable::QSYSTEMINDEX)));
}

void PopSoulStoneItemTips(platform::Object* target) {
    PopTips(target, fmt::format("<color=#FF8A00>灵魂石</color>可用于进阶魔法卡片。\n\n"
                                "灵魂石可以通过通关「{0}」获得。",
                                GetSystemNameByIndex(CDataTable::JSYSTEMINDEX)));
}

void PopStarStoneItemTips(platform::Object* target) {
    PopTips(target, fmt::format("<color=#FF8A00>星芒币</color>可用于占星获得星芒。\n\n"
                                "星芒币可以通过通关「{0}」获得。",
                                GetSystemNameByIndex(CDataTable::XSYSTEMINDEX)));
}

void PopMasterExpItemTips(platform::Object* target) {
    PopTips(target, fmt::format("<color=#FF8A00>召唤师经验</color>可用于升级召唤师。\n\n"
                                "召唤师经验可以通过通关「{0}」，挑战「{1}」获得。",
                                GetSystemNameByIndex(CDataTable::DZSYSTEMINDEX),
                                GetSystemNameByIndex(CDataTable::DZMBSYSTEMINDEX)));
}

std::string ReplaceSkillName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        if (name[i] == '[' && i + 1 < name.size() && name[i + 1] != '\n') {
            // The bracketed character may take several bytes, so the closing bracket is sought
            // after its whole sequence: in "[火]" that is 3 bytes on. "[12]" stays, because the
            // byte after "1" is not "]".
            const size_t len = SequenceLength(static_cast<unsigned char>(name[i + 1]));
            const size_t close = i + 1 + len;
            if (close < name.size() && name[close] == ']') {
                i = close + 1;
                continue;
            }
        }
        // An unmatched "[" is copied like other text and the scan resumes at the next byte, so
        // "[[2]" becomes "[". Copying by bytes keeps longer characters whole, as no byte inside a
        // UTF-8 sequence equals "[".
        out += name[i++];
    }
    return out;
}

void MakeList(std::string_view text, std::vector<std::vector<std::string>>& list) {
    // The list is emptied before the text is read, so text must not view a string held in that
    // list. A text of semicolons alone leaves it empty.
    list.clear();
    while (!text.empty() && text.back() == ';') text.remove_suffix(1);
    if (text.empty()) return;
    for (const std::string& row : CDataTableHelper::Split(text, ';'))
        list.push_back(CDataTableHelper::Split(row, ','));
}

bool IsTaskMonsterGroup(std::string_view groupId) {
    return Upper(groupId).find("TASK") != std::string::npos;
}

// The mark may stand anywhere and in any case: "npc_dy_3" matches.
bool IsDynamicNpcGroup(std::string_view runtimeId) {
    return Upper(runtimeId).find("DY_") != std::string::npos;
}

bool IsEquipPuzzle(std::string_view itemDId) {
    if (itemDId.empty()) {
        CDebug::LogError("IsEquipPuzzle error, itemDId is empty");
        return false;
    }
    // Length is counted in characters, not bytes, and must be at least 4: "1200" passes, "100"
    // does not.
    return CodePointCount(itemDId) > 3 && itemDId.ends_with("00");
}

// Drops the last two bytes whatever they are, so "1200" gives "12". It does not check for the "00"
// ending; IsEquipPuzzle is the test for that.
std::string GetEquipDIdByPuzzleId(std::string_view itemDId) {
    if (itemDId.size() < 2) return "";
    return std::string(itemDId.substr(0, itemDId.size() - 2));
}

}  // namespace CUtil
