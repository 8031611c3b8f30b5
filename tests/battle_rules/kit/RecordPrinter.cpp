/*
 * Turns battle action records into text that tests can compare. RecordsText walks a list and hands
 * each non-null record to RecordText, which prints the type and side and then the fields of the
 * payload it finds. Damages, Tip and PosOrNone format the nested parts. A missing position, tip
 * list or reward list is written as a word rather than left out.
 */
#include "tests/battle_rules/kit/RecordPrinter.h"

#include <sstream>

#include "tests/battle_rules/kit/BattleTestKit.h"

namespace battle_test {

namespace {

std::string PosOrNone(const FakeGridPositionPtr& pos) {
    return pos ? CellName(*pos) : "none";
}

std::string Damages(const FakeDamageList& dmgs) {
    std::ostringstream out;
    out << "[";
    for (size_t i = 0; i < dmgs.size(); ++i) {
        const auto& d = dmgs[i];
        // The separator comes before the null test, so a null entry keeps its place: a null
        // followed by a real entry prints as "[null; blue#...". An empty list gives "[]".
        if (i) out << "; ";
        if (!d) {
            out << "null";
            continue;
        }
        out << d->side << "#" << d->heroId << "@" << PosOrNone(d->pos) << " dmg=" << d->dmg
            << " reduce=" << d->dmgReduce << " dodge=" << d->isDodge << " hits=";
        for (size_t h = 0; h < d->hits.size(); ++h) {
            const auto& hit = d->hits[h];
            if (h) out << ",";
            // A critical hit of 3 with 1 reduced, no leech and no dodge prints as (3/1/0/crit/-).
            out << "(" << hit->hitDmg << "/" << hit->hitDmgReduce << "/" << hit->hitLeech << "/"
                << (hit->isHitCrit ? "crit" : "-") << "/" << (hit->isHitDodge ? "dodge" : "-")
                << ")";
        }
    }
    out << "]";
    return out.str();
}

std::string Tip(const FakeSkillTipsData& t) {
    std::ostringstream out;
    out << t.side << "#" << t.heroId << "@" << t.posId << " '" << t.tips << "' kind=" << t.tipsType;
    return out.str();
}

}  // namespace

std::string RecordText(const FakeActionData& record) {
    std::ostringstream out;
    out << record.type << " " << record.side;
    // The first payload type that matches picks the branch; a record that matches none keeps just
    // its type and side. Each p stays in scope in the else branches after it, so every branch
    // declares its own p to hide the null one.
    if (auto p = record.GetValue<FakePlaceCardOper>()) {
        out << " side=" << p->side << " card=" << p->cardId << " pos=" << PosOrNone(p->pos);
    } else if (auto p = record.GetValue<FakeSwitchHeroOper>()) {
        out << " from=" << PosOrNone(p->pos1) << " to=" << PosOrNone(p->pos2);
    } else if (auto p = record.GetValue<FakeHeroDoAttackOper>()) {
        out << " side=" << p->side << " hero=" << p->heroId << " skill=" << p->skillName
            << " pop=" << p->popSkillName << " hit=" << p->isHit << " tips=";
        // A null tip list prints "none" and an empty one "[]", so a test can tell them apart.
        if (!p->tips) {
            out << "none";
        } else {
            out << "[";
            for (size_t i = 0; i < p->tips->size(); ++i) {
                if (i) out << "; ";
                out << Tip(*(*p->tips)[i]);
            }
            out << "]";
        }
        out << " dmgs=" << Damages(p->dmgs);
    } else if (auto p = record.GetValue<FakeCardDoAttackOper>()) {
        out << " side=" << p->side << " card=" << p->cardId << " dmgs=" << Damages(p->dmgs);
    } else if (auto p = record.GetValue<FakeDrawCardData>()) {
        out << " oper=" << p->oper;
    } else if (auto p = record.GetValue<FakeHeroUpgradeOper>()) {
        out << " side=" << p->side << " hero=" << p->heroId << " confirm=" << p->isConfirm;
    } else if (auto p = record.GetValue<FakeHeroSummonOper>()) {
        out << " side=" << p->side << " hero=" << p->heroId << " super=" << p->supperCardId
            << " confirm=" << p->isConfirm;
    } else if (auto p = record.GetValue<FakeHeroReviveOper>()) {
        out << " side=" << p->side << " hero=" << p->heroId << " passive=" << p->passiveSkillName;
    } else if (auto p = record.GetValue<FakeRoundStepData>()) {
        out << " side=" << p->side << " round=" << p->round << " step=" << p->step;
    } else if (auto p = record.GetValue<FakeErrorTipsData>()) {
        out << " code=" << p->errorCode;
    } else if (auto p = record.GetValue<FakeSkillTipsData>()) {
        out << " " << Tip(*p);
    } else if (auto p = record.GetValue<FakeRewards>()) {
        out << " rewards=";
        // Rewards appear as a count, not item by item: an empty list prints 0.
        if (p->rewards) {
            out << p->rewards->size();
        } else {
            out << "none";
        }
    }
    return out.str();
}

std::string RecordsText(const FakeActionList& records) {
    std::string text;
    for (const auto& record : records) {
        // A null record still takes a line, so line positions match list positions.
        text += record ? RecordText(*record) : "null";
        text += '\n';
    }
    return text;
}

}  // namespace battle_test
