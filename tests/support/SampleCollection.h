#pragma once
// A starting collection for the screens that edit decks: cards of every type and grade,
// super heroes, the summoner and stage cards that the speed deck forbids, and enough
// copies to reach each of the deck's refusal codes (-1 full, -2 forbidden, -3 no copy
// left, -4 two of one card, -5 ten heroes). Granted as initial cards, so they are in the
// card history and carry no "new" dot.

#include "player/CCardMgr.h"
#include "player/CPlayerData.h"

namespace sample_collection {

struct Stack {
    const char* id;
    int quality;
    int count;
};

// Type and grade of each are the card table's.
inline constexpr Stack kStacks[] = {
    {"1001", 0, 3},  // front row, C: a third copy meets the two-copy limit
    {"1003", 0, 2},  // front row, B
    {"1006", 0, 1},  // front row, A: one copy, none left once it is in the deck
    {"1011", 0, 2},  // front row, A
    {"1011", 1, 1},  //   and upgraded once: one id on two stacks
    {"2001", 0, 2},  // back row, C
    {"2003", 0, 2},  // back row, B
    {"2009", 0, 1},  // back row, A
    {"2011", 0, 2},  // back row, A
    {"3001", 0, 3},  // magic, C
    {"3006", 0, 1},  // magic, B
    {"3009", 0, 2},  // magic, A
    {"3101", 0, 1},  // magic, A, an evolution
    {"5001", 0, 1},  // super hero: forbidden in the speed deck
    {"8001", 0, 1},  // summoner: forbidden in the speed deck
    {"1901", 0, 1},  // stage card: forbidden in the speed deck
    {"2905", 0, 1},  // stage card: forbidden in the speed deck
};

inline void Grant(CPlayerData& player) {
    for (const Stack& s : kStacks) player.GetCardMgr().AddCard(s.id, s.quality, s.count, true);
}

}  // namespace sample_collection
