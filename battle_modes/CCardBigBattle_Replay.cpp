/*
 * Builds the battle record step by step and prints it for developers. The three Add methods work
 * alike: GetRoundData finds or appends the round, a step is filled, and the round takes ownership
 * of it, so the order of calls is the order of playback. Whether a step has a list at all
 * separates draws and attacks from the result step. The print walks rounds and steps in that same
 * order and tells entry kinds apart by dynamic_cast.
 */
#include "battle_modes/CCardBigBattle_Replay.h"

#include <fmt/format.h>

#include <utility>

#include "battle_modes/CCardBigBattle_Logic.h"
#include "core/CDebug.h"
#include "design_data/CDataTable.h"

namespace {

// A missing card or a card without a name gives an empty text, so a print line is still complete.
std::string CardName(const CCardBigBattle_CardAttr* card) {
    if (!card) return {};
    return CDataTable::GetCardName(card->Did).value_or(std::string());
}

}  // namespace

// Rounds must be asked for in rising order without gaps, as the position is the number minus 1.
// With 3 rounds stored, 2 returns position 1, and 4 is appended at position 3, where later calls
// find it. The returned pointer survives growth of the vector, because the rounds are held by
// unique_ptr.
CCardBigBattle_Replay::RoundData* CCardBigBattle_Replay::GetRoundData(int iRound) {
    if (iRound < 1) return nullptr;
    const auto position = static_cast<std::size_t>(iRound - 1);
    if (position < roundDatas.size()) return roundDatas[position].get();
    auto round = std::make_unique<RoundData>();
    round->roundIndex = iRound;
    roundDatas.push_back(std::move(round));
    return roundDatas.back().get();
}

// A round number below 1 records nothing.
void CCardBigBattle_Replay::AddDrawCard(int iRound, int iSide, const CardList& cards) {
    RoundData* round = GetRoundData(iRound);
    if (!round) return;
    auto step = std::make_unique<SubRoundData>();
    step->roundIndex = iRound;
    step->iSide = iSide;
    step->action = CCardBigBattle_Logic::ACT_DRAW_CARD;
    // Makes the list present even if no card follows; an absent list is the mark of a result step.
    step->list.emplace();
    step->list->reserve(cards.size());
    for (CCardBigBattle_CardAttr* card : cards)
        step->list->push_back(std::make_unique<CardData>(card));
    round->subRoundDatas.push_back(std::move(step));
}

void CCardBigBattle_Replay::AddAttack(int iRound, int iSide, int iAction, ActionList ads) {
    RoundData* round = GetRoundData(iRound);
    if (!round) return;
    auto step = std::make_unique<SubRoundData>();
    step->roundIndex = iRound;
    step->iSide = iSide;
    step->action = iAction;
    step->list.emplace();
    step->list->reserve(ads.size());
    // Moved one by one because a vector of ActionData pointers does not convert to a vector of
    // TData pointers, while each single pointer does. The entries then belong to the step.
    for (auto& ad : ads) step->list->push_back(std::move(ad));
    round->subRoundDatas.push_back(std::move(step));
}

// The list is left absent on purpose: PrintSubRoundData stops after the heading line when it finds
// none.
void CCardBigBattle_Replay::AddWinLose(int iRound, int iSide) {
    RoundData* round = GetRoundData(iRound);
    if (!round) return;
    auto step = std::make_unique<SubRoundData>();
    step->roundIndex = iRound;
    step->iSide = iSide;
    step->action = CCardBigBattle_Logic::ACT_WINLOSE;
    round->subRoundDatas.push_back(std::move(step));
}

void CCardBigBattle_Replay::PlayWithDebugLog() const {
    // The whole print is information lines: skip the walk when they would be dropped.
    if (!CDebug::Enabled(CDebug::Channel::Info)) return;
    for (const auto& round : roundDatas) {
        for (const auto& step : round->subRoundDatas) PrintSubRoundData(*step);
    }
}

// Checks the gate itself, as it can be called without PlayWithDebugLog. A draw fits on one line
// with its card names; an attack gets a heading and then one line per hit.
void CCardBigBattle_Replay::PrintSubRoundData(const SubRoundData& data) const {
    if (!CDebug::Enabled(CDebug::Channel::Info)) return;
    if (data.action == CCardBigBattle_Logic::ACT_DRAW_CARD) {
        CDebug::Log(fmt::format("第{0}回合 {1} {2} {3}", data.roundIndex, SideString(data.iSide),
                                ActionString(data.action),
                                data.list ? CardListString(*data.list) : std::string()));
        return;
    }
    CDebug::Log(fmt::format("第{0}回合 {1} {2}", data.roundIndex, SideString(data.iSide),
                            ActionString(data.action)));
    if (!data.list) return;
    for (const auto& entry : *data.list) {
        if (const auto* ad = dynamic_cast<const ActionData*>(entry.get())) {
            CDebug::Log(ActionString(*ad));
        }
    }
}

std::string CCardBigBattle_Replay::SideString(int iSide) {
    switch (iSide) {
        case 0:
            return "我方";
        case 1:
            return "敌方";
        default:
            return "未知阵营";
    }
}

std::string CCardBigBattle_Replay::ActionString(int iAction) {
    switch (iAction) {
        case CCardBigBattle_Logic::ACT_DRAW_CARD:
            return "抽卡";
        case CCardBigBattle_Logic::ACT_MAGIC_ATTACK:
            return "魔法轰炸";
        case CCardBigBattle_Logic::ACT_MELEE_ATTACK:
            return "近战突击";
        case CCardBigBattle_Logic::ACT_RANGE_ATTACK:
            return "远程齐射";
        default:
            return "未知动作";
    }
}

std::string CCardBigBattle_Replay::CardListString(const TDataList& list) {
    std::string text;
    // A flag rather than a test for empty text, because a name can be empty: an unnamed card
    // followed by A gives "|A", so the number of cards stays readable.
    bool first = true;
    for (const auto& entry : list) {
        const auto* drawn = dynamic_cast<const CardData*>(entry.get());
        if (!drawn) continue;
        if (!first) text += '|';
        text += CardName(drawn->card);
        first = false;
    }
    return text;
}

// Health comes from the damage entry, since the card object shows its end state. An attack of 10
// on a target with 25 health that takes 10 prints "    A(atk:10)攻击B(hp:25)造成伤害10 ", ending in a
// space when there are no tags.
std::string CCardBigBattle_Replay::ActionString(const ActionData& ad) {
    return fmt::format("    {0}(atk:{1})攻击{2}(hp:{3})造成伤害{4}{5} {6}",
                       CardName(ad.atkData.card), ad.atkData.card ? ad.atkData.card->atk : 0,
                       CardName(ad.defData.card), ad.dmgData.hpBefore, ad.dmgData.dmg,
                       ad.deadData ? "(消灭)" : "", ad.dmgData.otherEffect);
}
