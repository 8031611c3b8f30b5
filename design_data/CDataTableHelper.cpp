/*
 * Answers questions about stages, draws and rewards by reading rows from the design tables and the
 * indexes held by CDataTable, so CDataTable::Init has to run before name, quality, evolution or
 * pool lookups can find anything. Stage text flows from a table row through the section cutters to
 * Split, and each piece becomes a card or star-gem element once its name resolves to an id. Draws
 * roll a quality first and then pick an id of that quality, while currency columns are parsed into
 * CSheep bundles. Absent rows mostly give empty results, but a malformed number throws out of the
 * whole call.
 */
#include "design_data/CDataTableHelper.h"

#include <cmath>
#include <stdexcept>

#include "core/CDebug.h"
#include "core/CDesignNumber.h"
#include "core/CUtil.h"
#include "design_data/CCardDefine.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTable_DrawCardRate.h"
#include "design_data/CDataTable_ExchangeTable.h"
#include "design_data/CDesignTables.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

// ---- text helpers ----

std::vector<std::string> CDataTableHelper::Split(std::string_view text, char separator) {
    // The view covers the by-value parameter, which outlives the nested call; the pieces come back
    // as owned strings, so nothing refers to it afterwards.
    return Split(text, std::string_view(&separator, 1));
}

// The separator must not be empty: find would match at the same position again and the loop would
// never advance. With ',' the text "a,,b," gives "a", "", "b" and "", so callers that check the
// number of fields also count a trailing separator.
std::vector<std::string> CDataTableHelper::Split(std::string_view text,
                                                 std::string_view separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
}

// Nothing in this class catches the exception, so one bad number in a stage string loses the whole
// deck, not just its entry. Entries that are merely out of range are skipped by the list parsers
// instead.
int CDataTableHelper::ParseInt(std::string_view text) {
    const auto value = CDesignNumber::Int(text);
    if (!value) throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
    return *value;
}

float CDataTableHelper::ParseFloat(std::string_view text) {
    const auto value = CDesignNumber::Float(text);
    if (!value) throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return *value;
}

// ---- stage strings ----

std::optional<std::string> CDataTableHelper::CardNameToCardDid(const std::string& cardName) {
    if (const std::string* did = CDataTable::cardCnToCardDid.get(cardName)) return *did;
    CDebug::LogErrorFormat("卡片名称: {0} 不存在", cardName);
    return std::nullopt;
}

std::optional<std::string> CDataTableHelper::XMangNameToXMangDid(const std::string& xmangName) {
    if (const std::string* did = CDataTable::xmangCnToXMangDid.get(xmangName)) return *did;
    CDebug::LogErrorFormat("星芒名称: {0} 不存在", xmangName);
    return std::nullopt;
}

// Reduces a full stage text to its card part: "1-1#A,2,3|B,0,1|星芒:G" becomes "A,2,3|B,0,1".
// Cutting at both markers in turn works whichever section comes first. The label goes last, so a
// '#' inside a removed section is not mistaken for the end of the label.
std::vector<CCardElement> CDataTableHelper::GetGkaEnemyCardGroupByString(std::string_view text) {
    if (text.empty()) return {};
    if (const size_t at = text.find("|拥有"); at != std::string_view::npos)
        text = text.substr(0, at);
    if (const size_t at = text.find("|星芒:"); at != std::string_view::npos)
        text = text.substr(0, at);
    if (const size_t at = text.find('#'); at != std::string_view::npos) text = text.substr(at + 1);
    return StringToCardElementList(text);
}

namespace {

// What a battle can hold: a card's star level is its upgrade level (0 to 5), a card
// entry has at most a deck's cards, a star-gem entry at most the six star slots. A count
// past these is a typo that would stall building the battle's card list.
constexpr int kMaxCardStar = 5;
constexpr int kMaxCardCount = CCardDefine::PRO_CARD_GROUP_MAX + 1;
constexpr int kMaxStarGemCount = CCardDefine::STAR_SLOT_MAX;

// Reports to both logs, whose placeholder styles differ ({} and {0}). It does not skip anything
// itself; the caller still has to continue past the entry.
bool Refused(std::string_view entry, std::string_view why) {
    platform::LogError("stage string entry \"{}\" refused: {}", entry, why);
    CDebug::LogErrorFormat("stage string entry \"{0}\" refused: {1}", entry, why);
    return true;
}

}  // namespace

// An entry has either three fields, name, star and count, or four, name, red, yellow and count.
// "A,3,2" is two cards at level 3, and "A,1,2,2" gives the same. Other shapes are dropped without
// a log, which is also how an empty text yields an empty list, since Split returns one empty piece
// for it.
std::vector<CCardElement> CDataTableHelper::StringToCardElementList(std::string_view cardPart) {
    std::vector<CCardElement> list;
    for (const std::string& entry : Split(cardPart, '|')) {
        const std::vector<std::string> f = Split(entry, ',');
        std::optional<std::string> did;
        int star = 0;
        int cnt = 0;
        if (f.size() == 3) {
            did = CardNameToCardDid(f[0]);
            star = ParseInt(f[1]);
            cnt = ParseInt(f[2]);
            if (star < 0 || star > kMaxCardStar) {
                Refused(entry, "star level out of range");
                continue;
            }
        } else if (f.size() == 4) {
            did = CardNameToCardDid(f[0]);
            const int red = ParseInt(f[1]);
            const int yellow = ParseInt(f[2]);
            cnt = ParseInt(f[3]);
            // Each field checked before the sum, which could otherwise overflow.
            if (red < 0 || yellow < 0 || red > kMaxCardStar || yellow > kMaxCardStar - red) {
                Refused(entry, "star level out of range");
                continue;
            }
            // Red and yellow only matter as a total from here on: 2 and 3 make level 5 and pass,
            // while 3 and 3 were refused above because 3 is more than 5 - 3.
            star = red + yellow;
        } else {
            continue;
        }
        if (cnt < 0 || cnt > kMaxCardCount) {
            Refused(entry, "card count out of range");
            continue;
        }
        // An unknown name was already logged by the lookup, so the entry is left out quietly here.
        // The numbers are parsed before this point, so a malformed one throws even when the name
        // is unknown.
        if (did) list.emplace_back(std::move(*did), star, cnt);
    }
    return list;
}

// Everything after the marker up to the end of the text is read as star gems, so this section has
// to be the last one in the string.
std::vector<CXMangElement> CDataTableHelper::GetGkaXMangEquipedNyString(std::string_view text) {
    const size_t at = text.find("|星芒:");
    if (at == std::string_view::npos) return {};
    return StringToXMangStringList(text.substr(at + std::string_view("|星芒:").size()));
}

std::vector<CXMangElement> CDataTableHelper::StringToXMangStringList(std::string_view starPart) {
    std::vector<CXMangElement> list;
    // Split would turn an empty text into one empty entry, which would then be logged as an
    // unknown star gem.
    if (starPart.empty()) return list;
    for (const std::string& entry : Split(starPart, '|')) {
        const std::vector<std::string> f = Split(entry, ',');
        if (f.size() == 2) {
            std::optional<std::string> did = XMangNameToXMangDid(f[0]);
            const int cnt = ParseInt(f[1]);
            if (cnt < 0 || cnt > kMaxStarGemCount) {
                Refused(entry, "star-gem count out of range");
                continue;
            }
            if (did) list.emplace_back(std::move(*did), cnt);
            continue;
        }
        // Any other shape is one design name counting 1.
        std::optional<std::string> did = XMangNameToXMangDid(entry);
        // The lookup has already logged the name; this second message ties it to the star-gem
        // section. An entry with three or more fields also ends up here, because it is looked up
        // whole, commas included.
        if (!did) {
            CDebug::LogErrorFormat("|星芒: 配置错误 \"{0}\"", entry);
            continue;
        }
        list.emplace_back(std::move(*did), 1);
    }
    return list;
}

std::optional<CCardMasterElement> CDataTableHelper::GetGkaEnemyMasterByString(
    std::string_view text) {
    const std::vector<std::string> f = Split(text, '|');
    // Split keeps empty pieces, so a trailing '|' makes a sixth field and the text is rejected,
    // while an empty field between two bars still counts towards the five.
    if (f.size() != 5) return std::nullopt;
    return CCardMasterElement(CUtil::SafeIntPaste(f[0], 1), CUtil::SafeIntPaste(f[1], 1),
                              CUtil::SafeIntPaste(f[2], 1), CUtil::SafeIntPaste(f[3], 1),
                              CUtil::SafeIntPaste(f[4], 1));
}

// ---- stages ----

namespace {

// Works for any table class with a static GetData keyed by the decimal index and a cardElements
// column. The text is copied out, so the result does not depend on the row staying alive.
template <typename Table>
std::optional<std::string> CardElementsOf(int gkaIndex) {
    const auto row = Table::GetData(std::to_string(gkaIndex));
    if (!row) return std::nullopt;
    return row->cardElements;
}

template <typename Table>
std::string IndexStringOf(int gkaIndex) {
    const std::string key = std::to_string(gkaIndex);
    const auto row = Table::GetData(key);
    // Callers also ask for the stage after the last one, which may have no row.
    return row ? row->gkaIndexString : key;
}

// The five currency columns, parsed strictly.
template <typename Row>
CSheep FiveCoins(const Row& row) {
    // The constructor arguments are positional and all integers, so swapping two of them would
    // still compile and credit the wrong currency.
    return CSheep(CDataTableHelper::ParseInt(row.diamond), CDataTableHelper::ParseInt(row.gold),
                  CDataTableHelper::ParseInt(row.vitStone),
                  CDataTableHelper::ParseInt(row.soulStone),
                  CDataTableHelper::ParseInt(row.xmangDiam));
}

// An absent row and a bad row differ: no row gives a default bundle, but a row with an empty or
// non-integer currency column throws.
template <typename Table>
CSheep FiveCoinsOfRow(int index) {
    const auto row = Table::GetData(std::to_string(index));
    return row ? FiveCoins(*row) : CSheep();
}

}  // namespace

// A new stage system needs a case here, in GetGkaIndexString and in GetGkaMaxIndex. One that is
// left out falls quietly into the default of each switch.
std::optional<std::string> CDataTableHelper::GetXMLCardElemets(int systemIndex, int gkaIndex) {
    switch (systemIndex) {
        case CDataTable::ZSYSTEMINDEX:
            return CardElementsOf<CZSystemGka>(gkaIndex);
        case CDataTable::QSYSTEMINDEX:
            return CardElementsOf<CQSystemGka>(gkaIndex);
        case CDataTable::JSYSTEMINDEX:
            return CardElementsOf<CJSystemGka>(gkaIndex);
        case CDataTable::XSYSTEMINDEX:
            return CardElementsOf<CXSystemGka>(gkaIndex);
        case CDataTable::DZSYSTEMINDEX:
            return CardElementsOf<CZSystem4v4Gka>(gkaIndex);
        case CDataTable::TSYSTEMINDEX:
            return CardElementsOf<CTSystemGka>(gkaIndex);
        case CDataTable::DSYSTEMINDEX:
            return CardElementsOf<CZSystemGkaDesign>(gkaIndex);
        default:
            return std::nullopt;
    }
}

// A missing stage becomes an empty text and so an empty deck; callers cannot tell it from a stage
// that has no enemies.
std::vector<CCardElement> CDataTableHelper::GetGkaEnemyCardGroup(int systemIndex, int gkaIndex) {
    return GetGkaEnemyCardGroupByString(GetXMLCardElemets(systemIndex, gkaIndex).value_or(""));
}

std::vector<CXMangElement> CDataTableHelper::GetGkaXMangEquiped(int systemIndex, int gkaIndex) {
    return GetGkaXMangEquipedNyString(GetXMLCardElemets(systemIndex, gkaIndex).value_or(""));
}

std::string CDataTableHelper::GetGkaEnemyBossDid(int systemIndex, int gkaIndex) {
    const std::vector<CCardElement> deck = GetGkaEnemyCardGroup(systemIndex, gkaIndex);
    // The boss is the first entry that survived parsing. If the first name in the text is unknown
    // or its numbers are refused, the next valid card takes its place.
    return deck.empty() ? "0" : deck.front().did;
}

std::optional<CCardMasterElement> CDataTableHelper::GetGkaEnemyMaster(int systemIndex,
                                                                      int gkaIndex) {
    if (systemIndex != CDataTable::DZSYSTEMINDEX) return std::nullopt;
    // The summoner sits in a table of its own under the same index as the stage. Its columns are
    // parsed strictly, unlike GetGkaEnemyMasterByString, where a bad field falls back to 1.
    const auto row = CZSystem4v4GkaMaster::GetData(std::to_string(gkaIndex));
    if (!row) return std::nullopt;
    const int hp = ParseInt(row->masterHpLevel);
    const int energy = ParseInt(row->masterEngryLevel);
    const int recover = ParseInt(row->masterEngryRecoverLevel);
    const int atk = ParseInt(row->masterAtkLevel);
    const int def = ParseInt(row->masterDefLevel);
    return CCardMasterElement(hp, energy, recover, atk, def);
}

std::string CDataTableHelper::GetGkaIndexString(int systemIndex, int gkaIndex) {
    switch (systemIndex) {
        case CDataTable::ZSYSTEMINDEX:
            return IndexStringOf<CZSystemGka>(gkaIndex);
        case CDataTable::QSYSTEMINDEX:
            return IndexStringOf<CQSystemGka>(gkaIndex);
        case CDataTable::JSYSTEMINDEX:
            return IndexStringOf<CJSystemGka>(gkaIndex);
        case CDataTable::XSYSTEMINDEX:
            return IndexStringOf<CXSystemGka>(gkaIndex);
        case CDataTable::DZSYSTEMINDEX:
            return IndexStringOf<CZSystem4v4Gka>(gkaIndex);
        default:
            return std::to_string(gkaIndex);
    }
}

// ---- index lookups ----

int CDataTableHelper::GetGkaMaxIndex(int systemIndex) {
    switch (systemIndex) {
        case CDataTable::ZSYSTEMINDEX:
            return CDataTable::ZMAXGKA_INDEX;
        case CDataTable::QSYSTEMINDEX:
            return CDataTable::QMAXGKA_INDEX;
        case CDataTable::JSYSTEMINDEX:
            return CDataTable::JMAXGKA_INDEX;
        case CDataTable::XSYSTEMINDEX:
            return CDataTable::XMAXGKA_INDEX;
        case CDataTable::DZSYSTEMINDEX:
            return CDataTable::DZMAXGKA_INDEX;
        default:
            return 1;
    }
}

int CDataTableHelper::GetCardQualityIndex(const std::string& cardDid) {
    const int* q = CDataTable::cardQualityDict.get(cardDid);
    return q ? *q : 0;
}

std::optional<std::string> CDataTableHelper::GetCardEvoCardDid(const std::string& cardDid) {
    if (const std::string* evo = CDataTable::cardEvoDict.get(cardDid)) return *evo;
    return std::nullopt;
}

// ---- draws ----

std::string CDataTableHelper::RandomDrawCard() {
    // The roll is a whole percentage from 0 to 99. With rates of 0.7, 0.25 and 0.05, for example,
    // a = 80 gives 0.8, which passes the first sum of 0.7 and falls under the second of 0.95, so
    // the quality is 2.
    const int a = platform::Random::Range(0, 100);
    const float roll = static_cast<float>(a) / 100.0f;
    const std::vector<float>& rate = CDataTable_DrawCardRate::dat;
    int quality = 0;
    float sum = 0.0f;
    // Qualities index the rate table directly, starting at 1, so it needs at least four entries
    // and entry 0 is not read. Rates that add up to less than 1 leave the highest rolls at quality
    // 0.
    for (int q = 1; q <= 3; ++q) {
        sum += rate[static_cast<size_t>(q)];
        if (roll < sum) {
            quality = q;
            break;
        }
    }
    if (quality == 0) CDebug::LogErrorFormat("qualityIndex=={0}", 0);
    CDebug::LogFormat("抽卡,随机值是{0} 品质{1}", a, quality);
    return RandomOneCardDid(quality);
}

std::string CDataTableHelper::RandomOneCardDid(int quality) {
    const std::vector<std::string>* pool = CDataTable::cardQualityListForDrawCard.get(quality);
    // The design data gives every quality a drawable card; without one the draw is empty
    // rather than out of range.
    if (!pool || pool->empty()) return "";
    // The integer Range excludes its upper bound, so passing the pool size reaches each index and
    // never one past the end.
    return (*pool)[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(pool->size())))];
}

CSheep CDataTableHelper::RandomExchangeXMangDiamToOther(int v) {
    static const int kCurrencies[] = {CSheep::SHEEP_DIAMOND, CSheep::SHEEP_GOLD, CSheep::SHEEP_VIT,
                                      CSheep::SHEEP_SOUL};
    static const float kMultipliers[] = {0.4f, 0.8f, 1.2f, 1.6f, 2.0f};
    // The weights line up by position with kCurrencies: diamond 4, gold 33, vit 32 and soul 31 out
    // of 100. Reordering one list means reordering the other.
    const int c = CUtil::RandomIndexByWeights(std::vector<int>{4, 33, 32, 31});
    const int currency = kCurrencies[c < 0 ? 0 : c];
    // The multipliers average out at 1: 0.4*0.3 + 0.8*0.25 + 1.2*0.2 + 1.6*0.15 + 2.0*0.1 = 1.0.
    // Changing a weight or a multiplier alone therefore shifts the mean payout away from the
    // price.
    int m = CUtil::RandomIndexByWeights(std::vector<float>{0.3f, 0.25f, 0.2f, 0.15f, 0.1f}, false);
    // A roll equal to the total weight finds no position; it belongs to the last one.
    if (m < 0) m = 4;
    const float multiplier = kMultipliers[m];
    // The rate is units of the currency per diamond, the same table SheepDiamondValue divides by.
    // At v = 100, multiplier 2.0 and 10 gold per diamond, the payout is 2000 gold.
    const float rate = CDataTable_ExchangeTable::dat[static_cast<size_t>(currency)];
    const float product = (multiplier * static_cast<float>(v)) * rate;
    CDebug::LogFormat("{0}*{1}*{2}=={3}", v, multiplier, rate, product);
    CSheep sheep;
    sheep.Add(currency, static_cast<int32_t>(std::floor(product)));
    return sheep;
}

CSheep CDataTableHelper::PlayerDrawXMang(int v) {
    const float r = platform::Random::Range(0.0f, 1.0f);
    // About one draw in ten tries for a star gem; the others, and a try that finds no gem, go on
    // to the currency exchange below.
    if (r < 0.1f) {
        const int q = ParseInt(RandomOneXMangQuality());
        std::string did = RandomOneDidByXMangQuality(q);
        // No star gem of that quality may be drawn: pay the price's worth instead of
        // crediting a star gem without an id.
        if (!did.empty()) {
            CSheep sheep;
            sheep.xmangs = std::vector<CXMangElement>{CXMangElement(std::move(did), 1)};
            return sheep;
        }
    }
    return RandomExchangeXMangDiamToOther(v);
}

// Builds running totals of calcValue2 over rows 1 to 5 and takes the first total above the roll.
// Weights of 40, 30, 15, 10 and 5 give 40, 70, 85, 95 and 100, so a roll of 72 lands on "3". A
// missing row throws, because leaving it out would shift the later qualities down by one.
std::string CDataTableHelper::RandomOneXMangQuality() {
    std::vector<int> sums;
    int sum = 0;
    for (int q = 1; q <= 5; ++q) {
        const auto row = CDecomposeXMang::GetData(std::to_string(q));
        if (!row) throw std::invalid_argument("decompose_xmang has no row " + std::to_string(q));
        sum += ParseInt(row->calcValue2);
        sums.push_back(sum);
    }
    // A wrong total is only logged and the draw goes on. Below 100, rolls at or above the total
    // return "0"; above 100, the last qualities lose part or all of their chance.
    if (sum != 100) CDebug::LogError("几率相加不是100,请检查配置");
    const int b = platform::Random::Range(0, 100);
    for (size_t i = 0; i < sums.size(); ++i)
        if (sums[i] > b) return std::to_string(i + 1);
    return "0";
}

std::string CDataTableHelper::RandomOneDidByXMangQuality(int quality) {
    const auto* rows = CCardStarDesignData::GetListByIndex(std::to_string(quality));
    if (!rows) return "";
    std::vector<std::string> allowed;
    // Rows marked with this GkaOpt value are filtered out before the roll, so the remaining gems
    // keep equal chances.
    for (const auto& row : *rows)
        if (row->GkaOpt != "关卡生成禁止") allowed.push_back(row->CardStarId);
    if (allowed.empty()) return "";
    return allowed[static_cast<size_t>(
        platform::Random::Range(0, static_cast<int>(allowed.size())))];
}

std::optional<std::string> CDataTableHelper::RandomDropXMangWithXMangDiam(int v) {
    const float r1 = platform::Random::Range(0.0f, 1.0f);
    // With v = 600 the chance is 600 / 3000, or 20 percent. A v of zero or less never drops
    // anything.
    if (!(r1 < static_cast<float>(v) / 3000.0f)) return std::nullopt;
    // Listed from quality 5 down to 1, which is why the index is turned round with 5 - i. A roll
    // of 0.12 passes 0.05 and stops at 0.15 with i = 1, giving quality 4.
    static const float kQualityRates[] = {0.05f, 0.1f, 0.2f, 0.3f, 0.35f};
    const float r2 = platform::Random::Range(0.0f, 1.0f);
    int quality = 0;
    float sum = 0.0f;
    for (int i = 0; i < 5; ++i) {
        sum += kQualityRates[i];
        if (sum > r2) {
            quality = 5 - i;
            break;
        }
    }
    // Reached when the top roll is not below the rounded float total; that counts as no drop.
    if (quality == 0) return std::nullopt;
    const auto* rows = CCardStarDesignData::GetListByIndex(std::to_string(quality));
    if (!rows || rows->empty()) return std::nullopt;
    return (*rows)[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(rows->size())))]
        ->CardStarId;
}

std::vector<std::string> CDataTableHelper::RandomDropXMangStone(int gkaIndex) {
    const auto row = CXSystemGka::GetData(std::to_string(gkaIndex));
    if (!row) return {};
    // The whole row is converted although only xmangDiam is used, so a bad value in another
    // currency column throws here too.
    const CSheep sheep = XmlRowToSheep(*row);
    if (auto did = RandomDropXMangWithXMangDiam(sheep.xmangDiam)) return {std::move(*did)};
    return {};
}

// ---- bundles from rows ----

CSheep CDataTableHelper::GetStrengthenSpendSheep(int step) {
    return FiveCoinsOfRow<CQSystemSpend>(step);
}

CSheep CDataTableHelper::GetAdvanceSpendSheep(int index) {
    return FiveCoinsOfRow<CJSystemSpend>(index);
}

CSheep CDataTableHelper::DecomposeCard(int cardQuality) {
    return FiveCoinsOfRow<CDecomposeCard>(cardQuality);
}

CSheep CDataTableHelper::DecomposeXMang(int xmangQuality) {
    return FiveCoinsOfRow<CDecomposeXMang>(xmangQuality);
}

// Only this overload fills in cards: otherRewards uses the same grammar as an enemy deck, so its
// names, levels and counts pass the same checks.
CSheep CDataTableHelper::XmlRowToSheep(const CZSystemGkaDetail& row) {
    CSheep sheep = FiveCoins(row);
    sheep.cards = GetGkaEnemyCardGroupByString(row.otherRewards);
    return sheep;
}

CSheep CDataTableHelper::XmlRowToSheep(const CQSystemGkaDetail& row) {
    return FiveCoins(row);
}

CSheep CDataTableHelper::XmlRowToSheep(const CJSystemGkaDetail& row) {
    return FiveCoins(row);
}

CSheep CDataTableHelper::XmlRowToSheep(const CXSystemGkaDetail& row) {
    return FiveCoins(row);
}

// ---- values ----

CSheep CDataTableHelper::XMangDiamToDiamond(const CSheep& sheep) {
    CDebug::LogError("被废弃的 XMangDiamToDiamond");
    // No conversion takes place: the caller gets an unchanged copy, and each call logs an error.
    return CSheep(sheep);
}

int CDataTableHelper::SheepDiamondValue(const CSheep& sheep) {
    const std::vector<float>& ex = CDataTable_ExchangeTable::dat;
    auto part = [&](int32_t amount, int index) {
        return static_cast<int>(static_cast<float>(amount) / ex[static_cast<size_t>(index)]);
    };
    // Each currency is truncated by itself before the sum. At 10 gold, 4 vitStone and 3 soulStone
    // per diamond, 19 gold, 3 vitStone and 2 soulStone are worth 1 + 0 + 0 = 1. Cards and star
    // gems in the bundle are not counted.
    return sheep.diamond + part(sheep.gold, CSheep::SHEEP_GOLD) +
           part(sheep.vitStone, CSheep::SHEEP_VIT) + sheep.xmangDiam +
           part(sheep.soulStone, CSheep::SHEEP_SOUL);
}

// Reads the same row that supplies the draw weight in calcValue2 and the currencies paid by
// DecomposeXMang, so an edit to that row can affect all three.
int CDataTableHelper::XMangDiamondValue(int xmangQuality) {
    const auto row = CDecomposeXMang::GetData(std::to_string(xmangQuality));
    return row ? ParseInt(row->calcValue1) : 0;
}
