#pragma once
// The largest values the game's own rules give the saved counters. A record beyond them
// is refused on reading and before writing, and every increment stops at them, so no
// counter can overflow the arithmetic that adds to it (or to a sum of them).

#include <cstdint>

struct CSavedBounds {
    // Copies in one card or star-gem stack, and in one deck entry.
    static constexpr int kMaxStackCount = 99999;
    // Stacks of one collection and entries of one deck: with kMaxStackCount, any sum of
    // counts stays within 32 bits.
    static constexpr int kMaxStacks = 10000;
    static constexpr int kMaxDecks = 100;
    // Stage numbers of every stage line, so "last + 1" never overflows.
    static constexpr int kMaxStageIndex = 100000;
    // Entries of the progress list and of the reward pools (stage systems).
    static constexpr int kMaxStageSystems = 64;
    // History, guide and trial counters.
    static constexpr int kMaxCounter = 999999999;
    // Distinct guide keywords.
    static constexpr int kMaxGuides = 10000;

    // value + add held within [0, cap]; add may be negative.
    static constexpr int AddCapped(int value, int add, int cap) {
        const std::int64_t sum = static_cast<std::int64_t>(value) + add;
        return sum < 0 ? 0 : sum > cap ? cap : static_cast<int>(sum);
    }
    static constexpr bool Within(int value, int low, int high) {
        return value >= low && value <= high;
    }
};
