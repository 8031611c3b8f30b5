#include "battle_rules/CCardBattleAction.h"

#include <new>

#include "battle_rules/CCardBattleDefine.h"

namespace {

// Records and their payloads come and go by the hundred in every battle, in a handful of
// sizes: a freed block is kept on a short list per size on its thread and handed out again,
// which is cheaper than a trip through the general allocator.
template <std::size_t Size>
class BlockPool {
public:
    static void* Take() {
        if (Node* node = head) {
            head = node->next;
            --kept;
            return node;
        }
        return ::operator new(Size);
    }

    static void Give(void* block) noexcept {
        if (kept == kMaxKept) {
            ::operator delete(block);
            return;
        }
        if (!head) {
            static thread_local Drain drain;  // the thread's kept blocks go when it ends
            (void)drain;
        }
        head = ::new (block) Node{head};
        ++kept;
    }

private:
    struct Node {
        Node* next;
    };
    struct Drain {
        ~Drain() {
            while (Node* node = head) {
                head = node->next;
                ::operator delete(node);
            }
            kept = 0;
        }
    };
    static constexpr int kMaxKept = 512;
    // Plain values, so they stay usable until the thread is gone.
    static inline thread_local Node* head = nullptr;
    static inline thread_local int kept = 0;
};

// Builds a record's aggregate in place with braces, every member from its argument (plain
// make_shared would need parenthesised aggregate construction, which clang 14 lacks), in a
// block of the pool of its size.
template <typename T>
struct BraceAllocator {
    using value_type = T;
    BraceAllocator() = default;
    template <typename U>
    BraceAllocator(const BraceAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n == 1) return static_cast<T*>(BlockPool<sizeof(T)>::Take());
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1) return BlockPool<sizeof(T)>::Give(p);
        std::allocator<T>().deallocate(p, n);
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U{std::forward<Args>(args)...};
    }
    friend bool operator==(const BraceAllocator&, const BraceAllocator&) { return true; }
};

template <typename T, typename... Args>
std::shared_ptr<T> Make(Args&&... args) {
    return std::allocate_shared<T>(BraceAllocator<T>(), std::forward<Args>(args)...);
}

// The type is a constant, so its text is stored without a length scan, and the payload goes
// straight into its alternative of the value.
template <typename Payload>
inline FakeActionDataPtr Envelope(const std::string& side, const char* type, Payload&& payload) {
    return Make<FakeActionData>(side, type, std::forward<Payload>(payload));
}

}  // namespace

// --- The queue ---

std::optional<FakeActionList> CCardBattleAction::GetActionList() {
    FakeActionList batch;
    if (!TakeActionList(batch)) return std::nullopt;
    return batch;
}

bool CCardBattleAction::TakeActionList(FakeActionList& batch) {
    batch.clear();
    if (actionList.empty()) return false;
    batch.swap(actionList);
    if (batchObserver) batchObserver(batch);
    return true;
}

void CCardBattleAction::ClearActionList() {
    actionList.clear();
}

void CCardBattleAction::AddActionData(const FakeActionDataPtr& actionData) {
    if (actionData) actionList.push_back(actionData);
}

FakeActionDataPtr CCardBattleAction::Append(FakeActionDataPtr record) {
    AddActionData(record);
    return record;
}

// --- Builders ---
// Payloads are built with every member given where it matters, so no default is made only
// to be replaced and no text is assigned over an empty one.

FakeActionDataPtr CCardBattleAction::CreatePlaceCardOper(const std::string& side,
                                                         const std::string& cardId, int posId) {
    return Envelope(side, CCardBattleDefine::ACTION_PLACE_CARD,
                    Make<FakePlaceCardOper>(side, cardId, Make<FakeGridPosition>(side, posId)));
}

FakeActionDataPtr CCardBattleAction::CreateSwitchHeroOper(const std::string& side1, int posId1,
                                                          const std::string& side2, int posId2) {
    auto pos1 = Make<FakeGridPosition>(side1, posId1);
    auto pos2 = Make<FakeGridPosition>(side2, posId2);
    return Envelope(side1, CCardBattleDefine::ACTION_SWITCH_HERO,
                    Make<FakeSwitchHeroOper>(std::move(pos1), std::move(pos2)));
}

FakeActionDataPtr CCardBattleAction::CreateHeroDoAttackOper(
    const std::string& attackSide, const std::string& heroId, const std::string& skillName,
    FakeDamageList dmgs, bool isHit, const std::string& popSkillName,
    const std::shared_ptr<FakeSkillTipsList>& tips) {
    return Envelope(attackSide, CCardBattleDefine::ACTION_HERO_DO_ATTACK,
                    Make<FakeHeroDoAttackOper>(attackSide, heroId, skillName, popSkillName, isHit,
                                               std::move(dmgs), tips));
}

FakeActionDataPtr CCardBattleAction::CreateHeroBackDamageOper(const std::string& attackSide,
                                                              const std::string& heroId,
                                                              const std::string& skillName,
                                                              const FakeDamageList& dmgs,
                                                              const std::string& popSkillName) {
    return Envelope(
        attackSide, CCardBattleDefine::ACTION_HERO_BACK_DAMAGE,
        Make<FakeHeroDoAttackOper>(attackSide, heroId, skillName, popSkillName, true, dmgs));
}

FakeActionDataPtr CCardBattleAction::CreateCardDoAttackOper(const std::string& attackSide,
                                                            const std::string& cardId,
                                                            const FakeDamageList& dmgs) {
    return Envelope(attackSide, CCardBattleDefine::ACTION_CARD_DO_ATTACK,
                    Make<FakeCardDoAttackOper>(attackSide, cardId, dmgs));
}

FakeActionDataPtr CCardBattleAction::CreateCardDoAttackNoCardOper(const std::string& attackSide,
                                                                  const std::string& cardDId,
                                                                  const FakeDamageList& dmgs) {
    return Envelope(attackSide, CCardBattleDefine::ACTION_CARD_DO_ATTACK_NO_CARD,
                    Make<FakeCardDoAttackOper>(attackSide, cardDId, dmgs));
}

FakeActionDataPtr CCardBattleAction::CreateTurnFinishOper(const std::string& side) {
    return Envelope(side, CCardBattleDefine::ACTION_TURN_FINISH, std::monostate{});
}

FakeActionDataPtr CCardBattleAction::CreateEndActionOper(const std::string& side) {
    return Envelope(side, CCardBattleDefine::ACTION_END_ACTION, std::monostate{});
}

FakeActionDataPtr CCardBattleAction::CreateDrawCardOper(const std::string& side, int oper) {
    return Envelope(side, CCardBattleDefine::ACTION_DRAW_CARD, Make<FakeDrawCardData>(oper));
}

FakeActionDataPtr CCardBattleAction::CreateHeroUpgradeOper(const std::string& side,
                                                           const std::string& heroId) {
    return Envelope(side, CCardBattleDefine::ACTION_HERO_UPGRADE,
                    Make<FakeHeroUpgradeOper>(side, heroId, false));
}

FakeActionDataPtr CCardBattleAction::CreateHeroUpgradeOper(
    const std::shared_ptr<FakeHeroUpgradeOper>& payload) {
    return Envelope(payload ? payload->side : std::string(), CCardBattleDefine::ACTION_HERO_UPGRADE,
                    payload);
}

FakeActionDataPtr CCardBattleAction::CreateHeroSummonOper(const std::string& side,
                                                          const std::string& heroId,
                                                          const std::string& supperCardId) {
    return Envelope(side, CCardBattleDefine::ACTION_HERO_SUMMON,
                    Make<FakeHeroSummonOper>(side, heroId, supperCardId, false));
}

FakeActionDataPtr CCardBattleAction::CreateHeroSummonOper(
    const std::shared_ptr<FakeHeroSummonOper>& payload) {
    return Envelope(payload ? payload->side : std::string(), CCardBattleDefine::ACTION_HERO_SUMMON,
                    payload);
}

FakeActionDataPtr CCardBattleAction::CreateBattleResultOper(
    const std::string& winSide, const std::shared_ptr<RewardList>& rewards) {
    return Envelope(winSide, CCardBattleDefine::ACTION_BATTLE_RESULT, Make<FakeRewards>(rewards));
}

FakeActionDataPtr CCardBattleAction::CreateHeroReviveOper(const std::string& side,
                                                          const std::string& heroId,
                                                          const std::string& passiveSkillName) {
    return Envelope(side, CCardBattleDefine::ACTION_HERO_REVIVE,
                    Make<FakeHeroReviveOper>(side, heroId, passiveSkillName));
}

FakeActionDataPtr CCardBattleAction::CreateRoundStepChangeOper(const std::string& side, int round,
                                                               int step) {
    return Envelope(side, CCardBattleDefine::ACTION_ROUND_STEP_CHANGE,
                    Make<FakeRoundStepData>(side, round, step));
}

FakeActionDataPtr CCardBattleAction::CreateErrorTipsOper(const std::string& side, int errorCode) {
    return Envelope(side, CCardBattleDefine::ACTION_ERROR_TIPS, Make<FakeErrorTipsData>(errorCode));
}

FakeActionDataPtr CCardBattleAction::CreateSkillTipsOper(const std::string& side,
                                                         const std::string& heroId, int posId,
                                                         const std::string& tips, int tipsType) {
    return Envelope(side, CCardBattleDefine::ACTION_SKILL_TIPS,
                    CreateSkillTipsData(side, heroId, posId, tips, tipsType));
}

FakeSkillTipsDataPtr CCardBattleAction::CreateSkillTipsData(const std::string& side,
                                                            const std::string& heroId, int posId,
                                                            const std::string& tips, int tipsType) {
    return Make<FakeSkillTipsData>(side, heroId, posId, tips, tipsType);
}

// --- Appending builders ---

FakeActionDataPtr CCardBattleAction::AddEndActionOper(const std::string& side) {
    return Append(CreateEndActionOper(side));
}

FakeActionDataPtr CCardBattleAction::AddPlaceCardOper(const std::string& side,
                                                      const std::string& cardId, int posId) {
    return Append(CreatePlaceCardOper(side, cardId, posId));
}

FakeActionDataPtr CCardBattleAction::AddSwitchHeroOper(const std::string& side1, int posId1,
                                                       const std::string& side2, int posId2) {
    return Append(CreateSwitchHeroOper(side1, posId1, side2, posId2));
}

FakeActionDataPtr CCardBattleAction::AddDrawCardOper(const std::string& side, int oper) {
    return Append(CreateDrawCardOper(side, oper));
}

FakeActionDataPtr CCardBattleAction::AddHeroUpgradeOper(const std::string& side,
                                                        const std::string& heroId) {
    return Append(CreateHeroUpgradeOper(side, heroId));
}

FakeActionDataPtr CCardBattleAction::AddHeroUpgradeOper(
    const std::shared_ptr<FakeHeroUpgradeOper>& payload) {
    return Append(CreateHeroUpgradeOper(payload));
}

FakeActionDataPtr CCardBattleAction::AddHeroSummonOper(const std::string& side,
                                                       const std::string& heroId,
                                                       const std::string& supperCardId) {
    return Append(CreateHeroSummonOper(side, heroId, supperCardId));
}

FakeActionDataPtr CCardBattleAction::AddHeroSummonOper(
    const std::shared_ptr<FakeHeroSummonOper>& payload) {
    return Append(CreateHeroSummonOper(payload));
}

FakeActionDataPtr CCardBattleAction::AddBattleResultOper(
    const std::string& winSide, const std::shared_ptr<RewardList>& rewards) {
    return Append(CreateBattleResultOper(winSide, rewards));
}

FakeActionDataPtr CCardBattleAction::AddHeroReviveOper(const std::string& side,
                                                       const std::string& heroId,
                                                       const std::string& passiveSkillName) {
    return Append(CreateHeroReviveOper(side, heroId, passiveSkillName));
}

FakeActionDataPtr CCardBattleAction::AddHeroDoAttackOper(
    const std::string& attackSide, const std::string& heroId, const std::string& skillName,
    const FakeDamageList& dmgs, bool isHit, const std::string& popSkillName,
    const std::shared_ptr<FakeSkillTipsList>& tips) {
    return Append(
        CreateHeroDoAttackOper(attackSide, heroId, skillName, dmgs, isHit, popSkillName, tips));
}

FakeActionDataPtr CCardBattleAction::AddHeroBackDamageOper(const std::string& attackSide,
                                                           const std::string& heroId,
                                                           const std::string& skillName,
                                                           const FakeDamageList& dmgs,
                                                           const std::string& popSkillName) {
    return Append(CreateHeroBackDamageOper(attackSide, heroId, skillName, dmgs, popSkillName));
}

FakeActionDataPtr CCardBattleAction::AddRoundStepChangeOper(const std::string& side, int round,
                                                            int step) {
    return Append(CreateRoundStepChangeOper(side, round, step));
}

FakeActionDataPtr CCardBattleAction::AddErrorTipsOper(const std::string& side, int errorCode) {
    return Append(CreateErrorTipsOper(side, errorCode));
}

FakeActionDataPtr CCardBattleAction::AddSkillTipsOper(const std::string& side,
                                                      const std::string& heroId, int posId,
                                                      const std::string& tips, int tipsType) {
    return Append(CreateSkillTipsOper(side, heroId, posId, tips, tipsType));
}
