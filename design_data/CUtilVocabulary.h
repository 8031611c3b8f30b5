#pragma once
// The game's small vocabulary, CUtil's share owned by the design data: currency item ids
// and their icons, quality letters and colours, stage-system names, chapters, the
// currency item tips, the skill-name cleaner, the stage-table reload and a two-level
// list parser.

#include <functional>
#include <glm/ext/vector_uint4_sized.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Object;
}

namespace platform {
struct Sprite;
}

namespace CUtil {

// ---- currency item ids (exact comparisons) ----
inline std::string GetGoldItemId() {
    return "100";
}
inline std::string GetExpItemId() {
    return "101";
}
inline std::string GetCoinItemId() {
    return "102";
}
inline std::string GetDiamondItemId() {
    return "103";
}
inline std::string GetVitStoneItemId() {
    return "104";
}
inline std::string GetSoulStoneItemId() {
    return "105";
}
inline std::string GetStarStoneItemId() {
    return "106";
}
inline std::string GetMasterExpItemId() {
    return "107";
}
inline bool IsGoldItem(std::string_view id) {
    return id == "100";
}
inline bool IsExpItem(std::string_view id) {
    return id == "101";
}
inline bool IsCoinItem(std::string_view id) {
    return id == "102";
}
inline bool IsDiamondItem(std::string_view id) {
    return id == "103";
}
inline bool IsVitStoneItem(std::string_view id) {
    return id == "104";
}
inline bool IsSoulStoneItem(std::string_view id) {
    return id == "105";
}
inline bool IsStarStoneItem(std::string_view id) {
    return id == "106";
}
inline bool IsMasterExpItem(std::string_view id) {
    return id == "107";
}
// A row of the card sheet / of the star-gem sheet has this key.
bool IsCardItem(const std::string& id);
bool IsCardStarItem(const std::string& id);
// A card's character picture: its row's Image when set, else "character_" + id.
std::shared_ptr<platform::Sprite> SafeGetCharacterImage(const std::string& cardDid);

// ---- icon sprites and inline text icons ----
inline std::string GetGoldItemSpriteName() {
    return "ui2_icon_coin";
}
inline std::string GetDiamondItemSpriteName() {
    return "ui2_icon_diamond_noshadow";
}
inline std::string GetVitStoneItemSpriteName() {
    return "ui2_icon_vitalitystone_noshadow";
}
inline std::string GetSoulStoneItemSpriteName() {
    return "ui2_icon_soulstone_noshadow";
}
inline std::string GetStarStoneItemSpriteName() {
    return "ui2_icon_xmangcoin";
}
inline std::string GetMasterExpItemSpriteName() {
    return "ui2_icon_exp";
}
inline std::string GetDiamondEmojiString() {
    return "<sprite=0>";
}
inline std::string GetGoldEmojiString() {
    return "<sprite=1>";
}
inline std::string GetVitStoneEmojiString() {
    return "<sprite=2>";
}
inline std::string GetSoulStoneEmojiString() {
    return "<sprite=3>";
}
inline std::string GetEnergyEmojiString() {
    return "<sprite=4>";
}
inline std::string GetXMangEmojiString() {
    return "<sprite=5>";
}
// The star-gem colour sprites, a new list (there is no sprite 5).
std::vector<std::string> GetCardStarSpriteNameList();

// ---- qualities and colours (8-bit, alpha 255) ----
// Quality 1..6 to "E", "D", "C", "B", "A", "S"; anything else "".
std::string GetQualityChar(int quality);
// The quality of a letter in any case; 0 for any other text.
int GetQuality(std::string_view letter);
// The letter's colour (any case); "" gives gray (118, 118, 118), other texts white.
glm::u8vec4 GetQualityCharColor(std::string_view letter);
glm::u8vec4 GetQualityCharColor(int quality);
// Glow of a drawn card by card quality 1..3; white otherwise.
glm::u8vec4 GetCardQualityGrowColor(int quality);
// Star-gem quality 1..5 to the quality palette; white otherwise.
glm::u8vec4 GetCardStarQualityColor(int quality);

// ---- names ----
// 1 "秘境探险" ... 7 "试炼"; 5 and any unknown system give "".
std::string GetSystemNameByIndex(int systemIndex);
// Element names 1..8; anything else "无".
std::string GetPropName(int prop);

// ---- chapters ----
// The part before "-" of a stage's display number, when it has exactly two parts; else 0.
// A chapter part that is no integer ends the operation.
int GetZSystemChapter(int gkaIndex);
int GetDZSystemChapter(int gkaIndex);
// The chapters of the next stages to play need the progress: player/CRewardManager.h.

// ---- currency item tips ----
// Shows a tip text beside a tapped object. The UI framework installs CUI::PopupTipsItem
// here; while empty (headless, no panel) the tips show nothing.
using PopupTipsItemFunc = std::function<void(platform::Object* target, const std::string& text)>;
extern PopupTipsItemFunc popupTipsItemHook;
void PopGoldItemTips(platform::Object* target);
void PopDiamondItemTips(platform::Object* target);
void PopVitStoneItemTips(platform::Object* target);
void PopSoulStoneItemTips(platform::Object* target);
void PopStarStoneItemTips(platform::Object* target);
void PopMasterExpItemTips(platform::Object* target);

// ---- texts ----
// Removes every "[x]" with any one character x other than a line break: 火球[2] -> 火球.
std::string ReplaceSkillName(std::string_view skillName);
// Clears and reads again the six stage sheets the balancing tools edit. The derived
// indexes are not rebuilt.
void ReLoadGkaXMLs();
// "a,b;c;" -> rows [a, b] and [c]: trailing ";" removed, rows at ";", fields at ",".
void MakeList(std::string_view text, std::vector<std::vector<std::string>>& list);

// ---- area, group and equipment tests (unused by the game) ----
inline bool IsCardBattleMap(std::string_view areaId) {
    return areaId.find("card_battle_map") != std::string_view::npos;
}
inline bool IsInMineMap(std::string_view areaId) {
    return areaId.find("mine_map") != std::string_view::npos;
}
bool IsTaskMonsterGroup(std::string_view groupId);
bool IsDynamicNpcGroup(std::string_view runtimeId);
inline bool IsWeapon(std::string_view type) {
    return type == "1" || type == "2" || type == "3";
}
bool IsEquipPuzzle(std::string_view itemDId);
std::string GetEquipDIdByPuzzleId(std::string_view itemDId);

}  // namespace CUtil
