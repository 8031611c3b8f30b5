#include "battle_rules/CCardBattleAI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "battle_rules/CBattleDesign.h"
#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleFieldRules.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_rules/CCardHeroData.h"
#include "core/CUtil.h"
#include "platform/random/Random.h"

std::optional<float> CCardBattleAI::ParseDecimal(const std::string& text) {
    return CDesignNumber::Float(text);
}

namespace {

using SkillDefine = CCardBattleSkillDefine;

int ParseCost(const std::string& text) {
    return CBattleText::TryParseInt(text).value_or(0);
}

bool IsFrontCell(int posId) {
    return posId == 1 || posId == 3;
}

bool IsBackCell(int posId) {
    return posId == 2 || posId == 4;
}

// The hero on the side's cell 1 when it may step back to a free cell 2, else null.
CCardBattleHeroData* CanStepBack(const CCardBattleMaster& side) {
    CCardBattleHeroData* hero = side.FindFieldHero(1);
    const bool can = hero && hero->IsBackHero() && hero->IsAllowMove() && !side.FindFieldHero(2);
    return can ? hero : nullptr;
}

// Whether the hero's passives have it strike before it steps back.
bool StrikesBeforeSteppingBack(CCardBattleHeroData& hero) {
    const auto* row = hero.GetConfig();
    if (!row) return false;
    for (const auto& name : row->PassiveSkillConf) {
        const auto* passive = SkillDefine::GetCardSkillConfig(name, hero.level);
        if (passive && passive->BehaverType == "passive_use_skill_move_back") return true;
    }
    return false;
}

// Cell 1's hero steps back to make room when a front card waits.
bool StepBack(CCardBattleField& field, CCardBattleMaster& side, const CCardBattleHeroData& hero) {
    if (side.GetHandCardCountByType("1") < 1) return false;
    return field.DoAction(CCardBattleAction::CreateSwitchHeroOper(hero.side, 1, hero.side, 2));
}

// Candidates in rising point order, ties in their order: a hero has a few skills, so an
// insertion sort does it without the buffer std::stable_sort takes. Points that are not
// numbers (from broken weights) order no stable way, so they keep the library's sort.
template <class T, class PointOf>
void SortByPoint(std::vector<T>& candidates, PointOf pointOf) {
    const auto less = [&pointOf](const T& a, const T& b) { return pointOf(a) < pointOf(b); };
    const bool numbers = std::none_of(candidates.begin(), candidates.end(),
                                      [&pointOf](const T& a) { return std::isnan(pointOf(a)); });
    if (!numbers || candidates.size() > 8) {
        std::stable_sort(candidates.begin(), candidates.end(), less);
        return;
    }
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        T moving = std::move(candidates[i]);
        std::size_t j = i;
        for (; j > 0 && less(moving, candidates[j - 1]); --j) {
            candidates[j] = std::move(candidates[j - 1]);
        }
        candidates[j] = std::move(moving);
    }
}

// Cards the placement try puts down first: more total attributes, then the larger design
// id; cards alike keep their hand order.
bool PlacedBefore(const CCardHeroData& a, const CCardHeroData& b) {
    if (a.totalAttr() != b.totalAttr()) return a.totalAttr() > b.totalAttr();
    return a.cardDId > b.cardDId;
}

// The front ("1") and back ("2") cards the hand, stably sorted by PlacedBefore, would list
// first of their type; the hand is searched rather than copied and sorted on every try.
struct PlacementCards {
    CCardBattleAI::CardPtr front;
    CCardBattleAI::CardPtr back;
};

PlacementCards FirstToPlace(const std::vector<CCardBattleAI::CardPtr>& hand) {
    const CCardBattleAI::CardPtr* best[2] = {nullptr, nullptr};
    for (const auto& card : hand) {
        const std::string_view type = card->type();
        const int slot = type == "1" ? 0 : type == "2" ? 1 : -1;
        if (slot < 0) continue;
        if (!best[slot] || PlacedBefore(*card, **best[slot])) best[slot] = &card;
    }
    return {best[0] ? *best[0] : nullptr, best[1] ? *best[1] : nullptr};
}

// The hand's first card of the design id, read in place.
const CCardBattleAI::CardPtr* FindHandCard(const CCardBattleMaster& side,
                                           const std::string& cardDId) {
    for (const auto& card : side.handCardList) {
        if (card->cardDId == cardDId) return &card;
    }
    return nullptr;
}

// ChooseAction over candidates in skill order, pointOf reading each one's point; the
// candidates are left reordered. A default T when none is chosen.
template <class T, class PointOf>
T ChooseAmong(CCardBattleHeroData& hero, std::vector<T>& candidates, PointOf pointOf) {
    if (candidates.empty()) return T{};
    if (candidates.size() == 1) return candidates.front();
    SortByPoint(candidates, pointOf);
    const float low = pointOf(candidates.front());
    const float high = pointOf(candidates.back());
    const float spread = high > 0.0f ? (high - low) / high : 0.0f;
    // The row is asked for once, as the copying accessor would; its numbers come from the
    // catalogue, or from its texts for a row the card sheet no longer holds.
    const CCardDesignDataDetail* row = hero.GetConfig();
    const CBattleDesign::CardRecord* card = row ? hero.CardEntry() : nullptr;
    float spreadLimit = 0.0f;
    if (card) {
        spreadLimit = card->weightSpread;
    } else if (row) {
        spreadLimit = CCardBattleAI::ParseDecimal(row->SkillWeightDValue).value_or(0.0f);
    }
    if (spread > spreadLimit * 0.01f) return candidates.back();

    if (card) {
        if (!card->randomRates.empty()) return CUtil::RandomGetItem(candidates, card->randomRates);
        return CUtil::RandomGetItem(candidates);
    }
    const std::vector<std::string>* ratio = hero.skillRandomRatio();
    if (ratio && !ratio->empty()) {
        std::vector<float> rates;
        for (const auto& text : *ratio)
            rates.push_back(CCardBattleAI::ParseDecimal(text).value_or(0.0f));
        return CUtil::RandomGetItem(candidates, rates);
    }
    return CUtil::RandomGetItem(candidates);
}

// The row GetCardCanAttackGrids(side, row->SkillName, card level) would read: the card's
// first row itself whenever that row carries the name it was found by.
const CCardHeroSkillDesignDataDetail* TargetRowOf(CCardHeroData& card,
                                                  const CCardHeroSkillDesignDataDetail* row) {
    const auto& names = card.GetSkillNameList();
    if (!names.empty() && names.front() == row->SkillName) return row;
    return SkillDefine::GetCardSkillConfig(row->SkillName, card.level);
}

FakeDamageList OneTarget(const CCardBattleField::HeroPtr& hero,
                         const CCardBattlePosDefine::PosPtr& cell) {
    auto entry = std::make_shared<FakeDamageData>();
    entry->side = hero->side;
    entry->heroId = hero->cardId;
    entry->pos = std::make_shared<FakeGridPosition>(*cell);
    entry->dmg = 0;
    return {entry};
}

// What one damage entry adds to a skill's point for the computer player; target is the
// hero the entry names.
int PointOfEntry(std::string_view type, const CCardBattleHeroData& attacker,
                 const CCardBattleHeroData& target, int dmg) {
    // The lengths compare first.
    if ((type == "normal_dmg" || type == "direct_dmg") && dmg > 0) {
        return dmg < target.hp ? dmg : 99999;
    }
    if (type == "heal" && dmg < 0) {
        return std::max(0, std::min(-dmg, target.GetTotalMaxHP() - target.hp));
    }
    if (type == "support") return attacker.GetTotalAtk();
    return 0;
}

// CalcActionPriorityPoint2 on plain entries, each holding the hero it reached.
int PointOfHits(const CCardBattleHeroData& attacker, const CCardHeroSkillDesignDataDetail* row,
                const CSkillDamagePreview::Hit* first, const CSkillDamagePreview::Hit* last) {
    if (!row) return 0;
    const std::string_view type = row->SkillDamageType;
    int point = 0;
    for (; first != last; ++first) point += PointOfEntry(type, attacker, *first->hero, first->dmg);
    return point;
}

}  // namespace

CCardBattleAI::CCardBattleAI(CCardBattleField* field) : cardBattleField(field) {}

std::shared_ptr<const CBattleDesign::CardPairs> CCardBattleAI::MakePairCardList() {
    return CBattleDesign::GetCardPairs();
}

// --- One action ---

bool CCardBattleAI::DoBattleAction(CCardBattleMaster* side, bool& isFinish) {
    isFinish = false;
    if (side && cardBattleField) {
        // The first try whose request the field accepts is the action. A try that fails
        // changes nothing, so the two step-back tries share one look at cells 1 and 2.
        if (DoSpecailPlaceCardAction(side)) return true;
        CCardBattleHeroData* stepper = CanStepBack(*side);
        if (DoSpecailHeroAttackAction(side, stepper) || DoMoveBackAction(side, stepper) ||
            DoPlaceCardAction(side) || DoCardAttackAction1(side) || DoHeroAttackAction(side) ||
            DoCardAttackAction2(side)) {
            return true;
        }
    }
    DoTurnFinishAction(side);
    isFinish = true;
    return false;
}

void CCardBattleAI::DoTurnFinishAction(CCardBattleMaster* side) {
    if (side && cardBattleField) {
        cardBattleField->GetCardBattleAction()->AddActionData(
            CCardBattleAction::CreateTurnFinishOper(side->side));
    }
}

// --- Placement ---

bool CCardBattleAI::DoSpecailPlaceCardAction(CCardBattleMaster* side) {
    if (!side || !cardBattleField) return false;
    return PlacePairedCard(side, cardBattleField->GetFreeCellBits(*side));
}

bool CCardBattleAI::PlacePairedCard(CCardBattleMaster* side, std::uint32_t freeBits) {
    CCardBattleField& field = *cardBattleField;
    if (!field.IsEnoughEnergyPlaceCard(side) || side->handCardList.empty()) return false;
    // No pair is looked for without a free cell: a grid's cell numbers all fit the bits.
    if (freeBits == 0) return false;
    CardPtr card;
    if (side->GetFieldCardCount() == 1) {
        const std::string* wanted = nullptr;
        for (const auto& hero : side->fieldCardList) {
            if (hero->IsDead()) continue;
            const auto partner = pPlaceCardArray.find(hero->cardDId);
            if (partner != pPlaceCardArray.end()) {
                wanted = &partner->second;
                break;
            }
        }
        if (!wanted || wanted->empty()) return false;
        if (const CardPtr* found = FindHandCard(*side, *wanted)) card = *found;
    } else {
        for (const auto& pair : pPlaceCardPairList) {
            if (pair.size() < 2) continue;
            const CardPtr* first = FindHandCard(*side, pair[0]);
            if (first && FindHandCard(*side, pair[1])) {
                card = *first;
                break;
            }
        }
    }
    if (!card) return false;
    const PosList freeCells = field.GetCanPlaceGridsBySide(side->side, false);
    if (freeCells.empty()) return false;
    return field.DoAction(
        CCardBattleAction::CreatePlaceCardOper(side->side, card->cardId, freeCells.front()->index));
}

bool CCardBattleAI::DoPlaceCardAction(CCardBattleMaster* side) {
    if (!side || !cardBattleField) return false;
    return PlaceStrongestCard(side, cardBattleField->GetFreeCellBits(*side));
}

bool CCardBattleAI::PlaceStrongestCard(CCardBattleMaster* side, std::uint32_t freeBits) {
    CCardBattleField& field = *cardBattleField;
    if (!field.IsEnoughEnergyPlaceCard(side) || side->handCardList.empty()) return false;
    // Only cells 1 to 4 are ever taken, the lower of a row first, so the free cells are read
    // as bits and each try's card is searched for in the hand.
    const auto lowerFree = [freeBits](int a, int b) {
        return (freeBits >> a & 1u) ? a : (freeBits >> b & 1u) ? b : 0;
    };
    const int frontId = lowerFree(1, 3);
    const int backId = lowerFree(2, 4);
    if (frontId == 0 && backId == 0) return false;
    const std::vector<CardPtr>& hand = side->handCardList;
    if (std::any_of(hand.begin(), hand.end(), [](const CardPtr& c) { return !c->config; })) {
        // A card without a row logs each time its type is asked: the sorted copy asks as
        // many times as it always did.
        return PlaceBySortedHand(side, field.GetCanPlaceGridsBySide(side->side, false));
    }
    const auto [frontCard, backCard] = FirstToPlace(hand);
    // A refused placement falls through to the next try, as the front-then-back helpers do.
    const auto place = [&field, side](int posId, const CardPtr& card) {
        if (posId == 0 || !card) return false;
        return field.DoAction(
            CCardBattleAction::CreatePlaceCardOper(side->side, card->cardId, posId));
    };
    return place(frontId, frontCard) || place(backId, backCard) ||
           place(frontId, frontCard ? frontCard : backCard) ||
           place(backId, backCard ? backCard : frontCard);
}

bool CCardBattleAI::PlaceBySortedHand(CCardBattleMaster* side, PosList freeCells) {
    if (freeCells.empty()) return false;
    std::stable_sort(freeCells.begin(), freeCells.end(),
                     [](const PosPtr& a, const PosPtr& b) { return a->index < b->index; });
    std::vector<CardPtr> hand = side->handCardList;
    std::stable_sort(hand.begin(), hand.end(),
                     [](const CardPtr& a, const CardPtr& b) { return PlacedBefore(*a, *b); });
    return PlaceFrontCard(side, freeCells, hand, true) ||
           PlaceBackCard(side, freeCells, hand, true) ||
           PlaceFrontCard(side, freeCells, hand, false) ||
           PlaceBackCard(side, freeCells, hand, false);
}

bool CCardBattleAI::PlaceFrontCard(CCardBattleMaster*, const PosList& freeCells,
                                   const std::vector<CardPtr>& hand, bool onlyFront) {
    PosPtr cell = GetFrontPos(freeCells);
    if (!cell) return false;
    CardPtr card = GetFrontTypeCard(hand);
    if (!card && !onlyFront) card = GetBackTypeCard(hand);
    if (!card) return false;
    return cardBattleField->DoAction(
        CCardBattleAction::CreatePlaceCardOper(cell->side, card->cardId, cell->index));
}

bool CCardBattleAI::PlaceBackCard(CCardBattleMaster*, const PosList& freeCells,
                                  const std::vector<CardPtr>& hand, bool onlyBack) {
    PosPtr cell = GetBackPos(freeCells);
    if (!cell) return false;
    CardPtr card = GetBackTypeCard(hand);
    if (!card && !onlyBack) card = GetFrontTypeCard(hand);
    if (!card) return false;
    return cardBattleField->DoAction(
        CCardBattleAction::CreatePlaceCardOper(cell->side, card->cardId, cell->index));
}

CCardBattleAI::PosPtr CCardBattleAI::GetFrontPos(const PosList& freeCells) {
    for (const auto& cell : freeCells) {
        if (IsFrontCell(cell->index)) return cell;
    }
    return nullptr;
}

CCardBattleAI::PosPtr CCardBattleAI::GetBackPos(const PosList& freeCells) {
    for (const auto& cell : freeCells) {
        if (IsBackCell(cell->index)) return cell;
    }
    return nullptr;
}

CCardBattleAI::CardPtr CCardBattleAI::GetFrontTypeCard(const std::vector<CardPtr>& hand) {
    for (const auto& card : hand) {
        if (card->type() == "1") return card;
    }
    return nullptr;
}

CCardBattleAI::CardPtr CCardBattleAI::GetBackTypeCard(const std::vector<CardPtr>& hand) {
    for (const auto& card : hand) {
        if (card->type() == "2") return card;
    }
    return nullptr;
}

CCardBattleAI::CardPtr CCardBattleAI::GetHandCard(CCardBattleMaster* side,
                                                  const std::string& cardDId) {
    return side ? side->GetCardFromHandCardListByDId(cardDId) : nullptr;
}

// --- Moves ---

bool CCardBattleAI::DoSpecailHeroAttackAction(CCardBattleMaster* side) {
    return side && DoSpecailHeroAttackAction(side, CanStepBack(*side));
}

bool CCardBattleAI::DoSpecailHeroAttackAction(CCardBattleMaster* side,
                                              CCardBattleHeroData* stepper) {
    if (!side || !cardBattleField) return false;
    return stepper && StrikesBeforeSteppingBack(*stepper) && DoHeroAttackAction(side);
}

bool CCardBattleAI::DoMoveBackAction(CCardBattleMaster* side) {
    return side && DoMoveBackAction(side, CanStepBack(*side));
}

bool CCardBattleAI::DoMoveBackAction(CCardBattleMaster* side, CCardBattleHeroData* stepper) {
    if (!side || !cardBattleField) return false;
    return stepper && StepBack(*cardBattleField, *side, *stepper);
}

bool CCardBattleAI::DoSwitchHeroAction(CCardBattleMaster*) {
    return false;
}

// --- Magic cards ---

CCardBattleAI::MagicCardSkill CCardBattleAI::MagicCardSkillOf(CCardHeroData& card) {
    MagicCardSkill skill;
    const CBattleDesign::SkillRecord* record = card.SkillRecordAt(0, card.level);
    if (!record) return skill;
    skill.row = &record->row;
    skill.rangeCard =
        record->Buff() == CCardBattleSkillDefine::CardBattleBuffType::hero_m_skill_range;
    skill.powerBuff = record->IsPowerBuff();
    skill.addPowerBuff = record->IsAddPowerBuff();
    skill.targetRow = TargetRowOf(card, skill.row);
    return skill;
}

bool CCardBattleAI::DoCardAttackAction1(CCardBattleMaster* side) {
    if (!side || !cardBattleField) return false;
    CCardBattleField& field = *cardBattleField;
    // The hand is read in place: up to the one card cast, the field is only asked.
    for (const auto& card : side->handCardList) {
        if (card->type() != "3") continue;
        const MagicCardSkill skill = MagicCardSkillOf(*card);
        const auto* row = skill.row;
        if (!row) continue;
        const bool rangeCard = skill.rangeCard;
        if (!rangeCard && !skill.powerBuff) continue;
        if (!field.IsEnoughEneryUseSkillCard(card)) continue;
        // The card's cells are read in place, on the row already found.
        CellRefs reach;
        CellRefs targets;
        if (!CardBattleFieldRules::CardAttackCells(field, side->side, skill.targetRow, reach,
                                                   targets)) {
            continue;
        }

        PosPtr chosen;
        HeroPtr chosenHero;
        if (rangeCard) {
            // A hero that has nobody in reach now, but would with the card's range.
            const int cost = ParseCost(row->SkillCost);
            for (int i = 0; i < targets.size(); ++i) {
                const PosPtr& cell = targets[i];
                HeroPtr hero = field.GetHero(cell.get());
                if (hero && !field.IsHeroCanAttack(hero->side, hero->cardId) &&
                    field.IsHeroCanAttack(hero->side, hero->cardId, cost, row->BehaverParam1)) {
                    chosen = cell;
                    chosenHero = hero;
                    break;
                }
            }
        } else if (skill.addPowerBuff) {
            // Power goes to a hero about to strike, a front-cell one first.
            PosPtr lastFront;
            HeroPtr lastFrontHero;
            for (int i = 0; i < targets.size(); ++i) {
                const PosPtr& cell = targets[i];
                HeroPtr hero = field.GetHero(cell.get());
                if (!hero || !field.IsHeroCanAttack(hero->side, hero->cardId)) continue;
                chosen = cell;
                chosenHero = hero;
                if (IsFrontCell(cell->index)) {
                    lastFront = cell;
                    lastFrontHero = hero;
                }
            }
            if (lastFront) {
                chosen = lastFront;
                chosenHero = lastFrontHero;
            }
        }
        if (!chosen) continue;
        return field.DoAction(CCardBattleAction::CreateCardDoAttackOper(
            side->side, card->cardId, OneTarget(chosenHero, chosen)));
    }
    return false;
}

bool CCardBattleAI::DoCardAttackAction2(CCardBattleMaster* side) {
    if (!side || !cardBattleField) return false;
    CCardBattleField& field = *cardBattleField;
    // The hand is read in place: up to the one card cast, the field is only asked.
    for (const auto& card : side->handCardList) {
        if (card->type() != "3") continue;
        const MagicCardSkill skill = MagicCardSkillOf(*card);
        const auto* row = skill.row;
        if (!row || !field.IsEnoughEneryUseSkillCard(card)) continue;
        if (skill.rangeCard || skill.addPowerBuff) continue;
        const std::string& behaver = row->BehaverType;
        // The card's cells are read in place, on the row already found.
        CellRefs reach;
        CellRefs targets;
        if (!CardBattleFieldRules::CardAttackCells(field, side->side, skill.targetRow, reach,
                                                   targets)) {
            continue;
        }

        const std::string& name = row->SkillName;
        auto first = [&](auto&& keep) -> PosPtr {
            for (int i = 0; i < targets.size(); ++i) {
                const PosPtr& cell = targets[i];
                HeroPtr hero = field.GetHero(cell.get());
                if (keep(cell, hero)) return cell;
            }
            return nullptr;
        };
        PosPtr chosen;
        if (SkillDefine::IsShieldBuff(behaver)) {
            chosen =
                first([](const PosPtr& cell, const HeroPtr&) { return IsFrontCell(cell->index); });
            if (!chosen) chosen = targets[0];
        } else if (SkillDefine::IsHealSkill(name, 1)) {
            chosen = first([](const PosPtr&, const HeroPtr& hero) {
                return hero && hero->hp < hero->GetTotalMaxHP();
            });
        } else if (SkillDefine::IsAttackSkill(name, 1)) {
            if (SkillDefine::IsAllTargetSkill(name, 1)) {
                const std::string other = CCardBattlePosDefine::GetOppSie(side->side);
                chosen = first([&](const PosPtr&, const HeroPtr& hero) {
                    return hero && hero->side == other;
                });
            } else {
                chosen = first([](const PosPtr&, const HeroPtr& hero) { return hero != nullptr; });
            }
        } else if (behaver == "hero_escape") {
            chosen = first([&](const PosPtr&, const HeroPtr& hero) {
                return hero && hero->hp <= 1 &&
                       field.IsHeroCanUnderAttack(hero->side, hero->cardId);
            });
        } else {
            chosen = targets[0];
        }
        if (!chosen) continue;
        HeroPtr hero = field.GetHero(chosen.get());
        if (!hero) continue;
        return field.DoAction(CCardBattleAction::CreateCardDoAttackOper(side->side, card->cardId,
                                                                        OneTarget(hero, chosen)));
    }
    return false;
}

// --- Hero attacks ---

bool CCardBattleAI::DoHeroAttackAction(CCardBattleMaster* side) {
    if (!side || !cardBattleField) return false;
    auto group = [](CCardBattleHeroData& hero) {
        if (hero.IsMasterHero()) return 0;
        if (hero.IsFrontHero()) return 1;
        return 2;
    };
    // The summoner first, then front and back heroes, each group in field order. Weighing
    // a hero only queries the field, so the side's list is walked in place, not copied,
    // and each hero's group is read once (a side holds a handful of heroes).
    const std::vector<HeroPtr>& heroes = side->fieldCardList;
    constexpr std::size_t kKnownGroups = 16;
    std::array<int, kKnownGroups> groups{};
    for (std::size_t i = 0; i < heroes.size() && i < kKnownGroups; ++i)
        groups[i] = group(*heroes[i]);
    for (int wanted = 0; wanted < 3; ++wanted) {
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            const HeroPtr& hero = heroes[i];
            const int heroGroup = i < kKnownGroups ? groups[i] : group(*hero);
            if (heroGroup != wanted || !hero->IsAllowAttack()) continue;
            if (side->aiLevel == 2) {
                // The weighing chooser's list goes straight into the request, with no
                // action record made to carry it.
                const WeighedSkill* chosen = WeighSkills(side, hero);
                if (!chosen) continue;
                FakeDamageList list = DrawnList(*chosen);
                if (list.empty()) continue;
                return cardBattleField->DoAction(CCardBattleAction::CreateHeroDoAttackOper(
                    side->side, hero->cardId, *chosen->name, std::move(list), true, "", nullptr));
            }
            AIActionPtr action = GetAttackAction(side, hero);
            if (!action || !action->listAttackDamage || action->listAttackDamage->empty()) {
                continue;
            }
            return cardBattleField->DoAction(CCardBattleAction::CreateHeroDoAttackOper(
                side->side, hero->cardId, action->useSkillName,
                std::move(*action->listAttackDamage), true, "", nullptr));
        }
    }
    return false;
}

CCardBattleAI::AIActionPtr CCardBattleAI::GetAttackAction(CCardBattleMaster* side,
                                                          const HeroPtr& hero) {
    if (!side || !hero) return nullptr;
    return side->aiLevel == 2 ? GetAttackAction2(side, hero) : GetAttackAction1(side, hero);
}

CCardBattleAI::AIActionPtr CCardBattleAI::GetAttackAction1(CCardBattleMaster* side,
                                                           const HeroPtr& hero) {
    CCardBattleField& field = *cardBattleField;
    const std::vector<std::string>& names = hero->GetSkillNameList();
    for (const auto& name : names) {
        if (field.IsHeroCanAttack(side->side, hero->cardId, name) != 0) continue;
        const PosList grids =
            field.GetHeroCanAttackGrids(side->side, hero->cardId, name, hero->level, "");
        if (grids.empty()) continue;
        const PosPtr target = CUtil::RandomGetItem(grids);
        auto action = std::make_shared<AIAction>();
        action->useSkillName = name;
        action->useSkillLevel = hero->level;
        const FakeGridPosition from(hero->side, hero->posId);
        action->listAttackDamage = std::make_shared<FakeDamageList>(
            field.GetAttackPreDamage(&from, target.get(), name, hero->level));
        return action;
    }
    return nullptr;
}

const CCardBattleAI::WeighedSkill* CCardBattleAI::WeighSkills(CCardBattleMaster* side,
                                                              const HeroPtr& hero) {
    CCardBattleField& field = *cardBattleField;
    const std::vector<std::string>& names = hero->GetSkillNameList();
    const CCardDesignDataDetail* cardRow = hero->GetConfig();
    const CBattleDesign::CardRecord* card = cardRow ? hero->CardEntry() : nullptr;
    const FakeGridPosition from(hero->side, hero->posId);
    // The field's queries would find these again for every skill and cell.
    CCardBattleHeroData* attacker = field.FindHero(side->side, hero->cardId);
    CCardBattleHeroData* heroAtCell = field.FindHero(&from);
    CCardBattlePosDefine::CellRefs reach;
    CCardBattlePosDefine::CellRefs grids;
    WeighingScratch& w = weighing;
    w.skills.clear();
    w.drawnHits.clear();
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        // A skill the engine would refuse (spent, silenced, barred, short of energy)
        // would waste the whole try, so only usable skills are weighed.
        const auto* record = hero->SkillRecordAt(i, hero->level);
        const auto* row = record ? &record->row : nullptr;
        if (CardBattleFieldRules::HeroCanUseSkill(field, side->side, attacker, record, 0) != 0)
            continue;
        if (!CardBattleFieldRules::HeroAttackCells(field, attacker, record, name, "", reach,
                                                   grids)) continue;
        float weight = row && std::string_view(row->SkillDamageType) == "support" ? 0.5f : 1.0f;
        if (card) {
            if (i < card->skillWeights.size() && card->skillWeights[i]) {
                weight = *card->skillWeights[i];
            }
        } else if (cardRow && i < cardRow->SkillWeightRatio.size()) {
            if (auto parsed = ParseDecimal(cardRow->SkillWeightRatio[i])) weight = *parsed;
        }
        // Every cell is scored from plain entries; only the cells tied for the best point
        // keep theirs until one is drawn.
        float best = 0.0f;
        w.hits.clear();
        w.tiedStarts.clear();
        const CSkillDamagePreview preview(field, heroAtCell, &from, record, name, hero->level);
        for (int c = 0; c < grids.size(); ++c) {
            std::size_t first = w.hits.size();
            preview.AppendHitsOf(grids[c].get(), w.hits);
            const float point =
                weight * static_cast<float>(PointOfHits(*hero, row, w.hits.data() + first,
                                                        w.hits.data() + w.hits.size()));
            if (c == 0 || best < point) {
                best = point;
                w.hits.erase(w.hits.begin(), w.hits.begin() + static_cast<std::ptrdiff_t>(first));
                w.tiedStarts.clear();
                first = 0;
            }
            if (point == best) {
                w.tiedStarts.push_back(first);
            } else {
                w.hits.resize(first);
            }
        }
        // The same single draw as CUtil::RandomGetItem over the tied cells.
        const auto drawn = static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(w.tiedStarts.size())));
        WeighedSkill skill{&name, best, w.drawnHits.size(), w.drawnHits.size()};
        // No cell ties only when a broken weight makes every point no number.
        if (drawn < w.tiedStarts.size()) {
            const std::size_t end =
                drawn + 1 < w.tiedStarts.size() ? w.tiedStarts[drawn + 1] : w.hits.size();
            w.drawnHits.insert(w.drawnHits.end(),
                               w.hits.begin() + static_cast<std::ptrdiff_t>(w.tiedStarts[drawn]),
                               w.hits.begin() + static_cast<std::ptrdiff_t>(end));
            skill.last = w.drawnHits.size();
        }
        w.skills.push_back(skill);
    }
    if (w.skills.empty()) return nullptr;
    // The skills are chosen among plainly; a list is built only for the one chosen.
    w.order.clear();
    for (const WeighedSkill& skill : w.skills) w.order.push_back(&skill);
    return ChooseAmong(*hero, w.order, [](const WeighedSkill* s) { return s->point; });
}

FakeDamageList CCardBattleAI::DrawnList(const WeighedSkill& skill) {
    const CSkillDamagePreview::Hits& drawn = weighing.drawnHits;
    return CSkillDamagePreview::ListOf(drawn.data() + skill.first, drawn.data() + skill.last);
}

CCardBattleAI::AIActionPtr CCardBattleAI::GetAttackAction2(CCardBattleMaster* side,
                                                           const HeroPtr& hero) {
    const WeighedSkill* chosen = WeighSkills(side, hero);
    if (!chosen) return nullptr;
    auto action = std::make_shared<AIAction>();
    action->useSkillName = *chosen->name;
    action->useSkillLevel = hero->level;
    action->priorityPoint = chosen->point;
    action->listAttackDamage = std::make_shared<FakeDamageList>(DrawnList(*chosen));
    return action;
}

int CCardBattleAI::CalcActionPriorityPoint(const HeroPtr&, const FakeDamageList& dmgs) {
    int point = 0;
    for (const auto& entry : dmgs) {
        CCardBattleHeroData* hero = cardBattleField->FindHero(entry->side, entry->heroId);
        if (!hero) continue;
        if (IsFrontCell(hero->posId)) point += 1;
        if (entry->dmg >= 0) {
            point += entry->dmg < hero->hp ? entry->dmg : std::max(hero->hp - entry->dmg + 5, 3);
        } else if (!hero->upGradeFlag) {
            point += 2 * std::max(0, std::min(-entry->dmg, hero->GetTotalMaxHP() - hero->hp));
        }
    }
    return point;
}

int CCardBattleAI::CalcActionPriorityPoint2(const HeroPtr& hero, const std::string& skillName,
                                            const FakeDamageList& dmgs) {
    const auto* row = hero ? SkillDefine::GetCardSkillConfig(skillName, hero->level) : nullptr;
    return CalcActionPriorityPoint2(hero, row, dmgs);
}

int CCardBattleAI::CalcActionPriorityPoint2(const HeroPtr& hero,
                                            const CCardHeroSkillDesignDataDetail* row,
                                            const FakeDamageList& dmgs) {
    if (!row || !hero) return 0;
    const std::string_view type = row->SkillDamageType;
    int point = 0;
    for (const auto& entry : dmgs) {
        const CCardBattleHeroData* target = cardBattleField->FindHero(entry->side, entry->heroId);
        if (target) point += PointOfEntry(type, *hero, *target, entry->dmg);
    }
    return point;
}

CCardBattleAI::AIActionPtr CCardBattleAI::ChooseAction(const HeroPtr& hero,
                                                       std::vector<AIActionPtr> actions) {
    if (actions.empty()) return nullptr;
    return ChooseAmong(*hero, actions, [](const AIActionPtr& a) { return a->priorityPoint; });
}
