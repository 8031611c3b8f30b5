#pragma once
// CCardBattlePosDefine: the static geometry of the card battle. The two grids (speed:
// 2 x 4, pro: 3 x 4), position ids and coordinates, neighbourhoods, and the 29 target
// ranges of the skill table: which cells a hero or magic card may aim at, and which
// cells an attack aimed at one cell hits, each with a damage mark.
//
// Coordinates are (x, y): x the row from 0, y the column from 0. Blue owns columns 0
// and 1 and faces higher y; red owns columns 2 and 3 and faces lower y. The grid cell
// records are shared by every list returned here and must never be changed; the
// lists themselves are always new. "None" results are empty optionals.

#include <array>
#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle_rules/FakeActionData.h"

class CCardBattlePosDefine {
public:
    enum class CardBattleRange {
        melee = 0,
        one = 1,
        two = 2,
        line = 3,
        weak_line = 4,
        through = 5,
        left = 6,
        right = 7,
        vert_line = 8,
        horse = 9,
        one_two = 10,
        two_horse = 11,
        melee_enemy = 12,
        front = 13,
        back = 14,
        any = 15,
        any_hero = 16,
        any_enemy = 17,
        any_enemy_hero = 18,
        any_self = 19,
        any_self_hero = 20,
        any_self_not = 21,
        enemy_master = 22,
        self_master = 23,
        all_enemy = 24,
        all_self = 25,
        all_self_not = 26,
        all = 27,
        self = 28,
    };
    static constexpr int kRangeCount = 29;

    using PosPtr = std::shared_ptr<const FakeGridPosition>;
    using PosList = std::vector<PosPtr>;
    using DeltaList = std::vector<FakeDeltaDamageData>;
    // One grid: rows of columns, a null entry being a hole.
    using Grid = std::vector<std::vector<PosPtr>>;

    // A cell list that shares none of its cells but one: each entry refers to a share that
    // outlives the list (a grid cell, a summoner record) or to the one record the list
    // keeps itself. The queries run by the computer player on every move read target
    // lists through it, so they build and drop no vector of shares per call.
    class CellRefs {
    public:
        // No list holds more: the largest grid has ten cells and no list repeats more
        // than one of them.
        static constexpr int kCapacity = 16;

        CellRefs() = default;
        CellRefs(const CellRefs&) = delete;  // may refer to its own record
        CellRefs& operator=(const CellRefs&) = delete;

        void Add(const PosPtr& cell) {
            assert(size_ < kCapacity);
            refs_[size_++] = &cell;
        }
        // The one record the list keeps a share of (the attacker's own, or a summoner cell
        // of a side the grid lacks).
        void AddOwned(PosPtr cell) {
            assert(!ownedUsed_);
            ownedUsed_ = true;
            owned_ = std::move(cell);
            Add(owned_);
        }
        void Clear() {
            size_ = 0;
            ownedUsed_ = false;
        }
        int size() const { return size_; }
        bool empty() const { return size_ == 0; }
        const PosPtr& operator[](int i) const { return *refs_[i]; }
        // Whether the list holds that very record.
        bool Holds(const FakeGridPosition* cell) const {
            for (int i = 0; i < size_; ++i) {
                if (refs_[i]->get() == cell) return true;
            }
            return false;
        }
        // Whether the list holds a cell of that side and id.
        bool HoldsCell(const FakeGridPosition* pos) const;
        PosList ToList() const;

    private:
        std::array<const PosPtr*, kCapacity> refs_;  // only the first size_ are set
        int size_ = 0;
        PosPtr owned_;
        bool ownedUsed_ = false;
    };

    static const std::vector<int> SpeedBattlePosIdList;  // 1, 2
    static const std::vector<int> ProBattlePosIdList;    // 1, 5, 3, 4, 2
    static constexpr int ProBattleMasterPosId = 5;

    // One entry of a hit list read in place: the hit cell (the grid's own record, or the
    // aimed cell passed in) and its damage mark.
    struct HitCell {
        const FakeGridPosition& pos;
        int deltaDamage;
    };
    // A hit list that copies no cell, for the damage of every attack; the aimed cell
    // passed in must outlive it.
    class HitCells {
    public:
        static constexpr int kCapacity = 16;  // the largest grid has ten cells

        void Add(const FakeGridPosition& pos, int mark) {
            assert(size_ < kCapacity);
            cells_[size_] = &pos;
            marks_[size_] = mark;
            ++size_;
        }
        void Clear() { size_ = 0; }
        int size() const { return size_; }
        bool empty() const { return size_ == 0; }
        HitCell operator[](int i) const { return HitCell{*cells_[i], marks_[i]}; }
        DeltaList ToList() const;

        class Iterator {
        public:
            Iterator(const HitCells* list, int i) : list_(list), i_(i) {}
            HitCell operator*() const { return (*list_)[i_]; }
            Iterator& operator++() {
                ++i_;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return i_ != other.i_; }

        private:
            const HitCells* list_;
            int i_;
        };
        Iterator begin() const { return Iterator(this, 0); }
        Iterator end() const { return Iterator(this, size_); }

    private:
        std::array<const FakeGridPosition*, kCapacity> cells_;  // only the first size_ are set
        std::array<int, kCapacity> marks_;
        int size_ = 0;
    };

    // Range names: the member of that name, or none for a text naming no range.
    static std::optional<CardBattleRange> RangeFromName(std::string_view name);
    static const char* RangeName(CardBattleRange range);
    // For CUtil::StringToEnum.
    friend bool TryParseEnum(std::string_view text, CardBattleRange& value) {
        const auto parsed = RangeFromName(text);
        if (parsed) value = *parsed;
        return parsed.has_value();
    }

    // --- Id lists and simple conversions ---
    static const std::vector<int>& GetBattlePosIdListConfig(int battleType);
    static int GetBattlePosIdCountConfig(int battleType);
    static std::string GetOppSie(const std::string& side);
    static bool IsExistPosId(int battleType, int posId);
    // The rotation order without the summoner cell, wrapping around; 0 for other ids.
    static int GetNextPosId(int battleType, int posId);
    static int GetPrevPosId(int battleType, int posId);
    static FakeGridPositionPtr GetFrontPos(int battleType, const FakeGridPosition* pos);
    static FakeGridPositionPtr GetBackPos(int battleType, const FakeGridPosition* pos);
    // The cell GetFrontPos names, as the grid's own record; null when there is none or
    // the grid lacks it (GetFrontPos still names a cell for a side the grid does not know).
    static const PosPtr* FindFrontCell(int battleType, const std::string& side, int posId);

    // --- Neighbourhoods ---
    static std::optional<PosList> GetRoundPosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetCanSwitchPosList(int battleType, const FakeGridPosition* pos);

    // --- Target lists ---
    // occupied: the field's occupied cells, read only by line and weak_line.
    static std::optional<PosList> GetHeroCanAttackPosList(int battleType, const PosPtr& attackPos,
                                                          const std::string& skillRange,
                                                          const PosList* occupied);
    static std::optional<PosList> GetHeroCanAttackPosList(int battleType, const std::string& side,
                                                          int posId, const std::string& skillRange,
                                                          const PosList* occupied);
    // The list GetHeroCanAttackPosList gives, into cells (emptied first); false for none.
    static bool CollectHeroCanAttackCells(int battleType, const PosPtr& attackPos,
                                          CardBattleRange range, const PosList* occupied,
                                          CellRefs& cells);
    // Whether the list of that range reads the occupied cells at all (only pro lines do),
    // so a caller builds the occupied list only then.
    static bool IsRangeReadOccupied(int battleType, CardBattleRange range);
    static bool IsHeroCanAttackPosId(int battleType, const PosPtr& attackPos,
                                     const FakeGridPosition* defendPos,
                                     const std::string& skillRange, const PosList* occupied);
    static std::optional<PosList> GetCardCanAttackPosList(int battleType, const std::string& side,
                                                          const std::string& skillRange);
    static bool CollectCardCanAttackCells(int battleType, const std::string& side,
                                          CardBattleRange range, CellRefs& cells);
    static bool IsCardCanAttackPosId(int battleType, const std::string& side,
                                     const FakeGridPosition* defendPos,
                                     const std::string& skillRange);

    // --- Hit lists ---
    static std::optional<DeltaList> GetHeroAttackPosList(int battleType,
                                                         const FakeGridPosition* attackPos,
                                                         const FakeGridPosition* defendPos,
                                                         const std::string& skillRange);
    // The list GetHeroAttackPosList gives, into cells (emptied first); false for none.
    static bool CollectHeroAttackCells(int battleType, const FakeGridPosition* attackPos,
                                       const FakeGridPosition* defendPos,
                                       std::string_view skillRange, HitCells& cells);
    // The same for a range already read (none: a name of no range).
    static bool CollectHeroAttackCells(int battleType, const FakeGridPosition* attackPos,
                                       const FakeGridPosition* defendPos,
                                       const std::optional<CardBattleRange>& range,
                                       HitCells& cells);
    static std::optional<DeltaList> GetCardAttackPosList(int battleType, const std::string& side,
                                                         const FakeGridPosition* defendPos,
                                                         const std::string& skillRange);

    // --- Grid access (the building blocks of the lists above) ---
    static const Grid* GetBattlePosList(int battleType);
    // [x, y] of the first cell in grid order with that side and id.
    static std::optional<std::pair<int, int>> GetPosBySideAndPosId(int battleType,
                                                                   std::string_view side,
                                                                   int posId);
    static PosPtr GetPosParam(int battleType, int x, int y);
    static PosPtr GetPosParam(int battleType, const std::string& side, int posId);
    // The grid's own share of that cell, or null; for callers that keep no share.
    static const PosPtr* FindPosParam(int battleType, std::string_view side, int posId);
    static double GetDistance(int x1, int y1, int x2, int y2);

    static std::optional<PosList> GetMeleePosList(int battleType, const FakeGridPosition* pos,
                                                  int minDis, int maxDis);
    static std::optional<PosList> GetMeleeEnemyPosList(int battleType, const FakeGridPosition* pos,
                                                       int minDis, int maxDis);
    static std::optional<PosList> GetOnePosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetTwoPosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetOneTwoPosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetTwoHorsePosList(int battleType, const FakeGridPosition* pos);
    static PosList GetLinePosList(int battleType, const FakeGridPosition* pos,
                                  const PosList* occupied);
    static PosList GetWeakLinePosList(int battleType, const FakeGridPosition* pos,
                                      const PosList* occupied);
    // Whether the blocking cell of a pro line from (side, posId) is occupied.
    static bool IsOccupyLinePosition(const std::string& side, int posId, const PosList* occupied);
    static std::optional<PosList> GetThroughPosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetLeftPosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetRightPosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetHorsePosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetVertLinePosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetAnyPosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetFrontPosList(int battleType, const FakeGridPosition* pos);
    static std::optional<PosList> GetBackPosList(int battleType, const FakeGridPosition* pos);
    // The any-family. Hero form (pos given): none when pos is not on the grid; the
    // card form (pos null) names the target side through cardSide.
    // targetSide: 0 both sides, 1 the own side, 2 the other side.
    static std::optional<PosList> GetAnyHeroPosList(int battleType, const FakeGridPosition* pos,
                                                    const std::string& cardSide, bool withMaster,
                                                    int targetSide, bool includeSelf);
    static PosList GetEnemyMasterPosList(const std::string& side);
    static PosList GetSelfMasterPosList(const std::string& side);

    static DeltaList GetDefaultAttackPosList(const FakeGridPosition* defendPos);
    static std::optional<DeltaList> GetWeakLineAttackPosList(int battleType,
                                                             const FakeGridPosition* attackPos,
                                                             const FakeGridPosition* defendPos);
    static std::optional<DeltaList> GetThroughAttackPosList(int battleType,
                                                            const FakeGridPosition* attackPos,
                                                            const FakeGridPosition* defendPos);
    static std::optional<DeltaList> GetVertLineAttackPosList(int battleType,
                                                             const FakeGridPosition* defendPos);
    // Every cell of a side ("" for both sides), mark 0.
    static DeltaList GetAllAttackPosList(int battleType, const std::string& side);
    static std::optional<DeltaList> GetAllNotMeAttackPosList(int battleType,
                                                             const FakeGridPosition* attackPos);

private:
    static void InitSpeedBattlePos(Grid& grid);
    static void InitProBattlePos(Grid& grid);
};
