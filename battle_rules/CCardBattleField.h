/*
 * Holds one battle as a single object that owns both masters, the record queue and the computer
 * player, plus a helper that previews one skill's damage over many cells. A request enters through
 * DoAction, which checks side and turn, hands it to one handler and then tests for the end of the
 * battle. Lookups go from a side name to its master and from the master to a hero, and give null
 * when either step fails. The sides must therefore be created before anything asks for them, and
 * battleType must be set before cards are placed.
 */
#pragma once
// CCardBattleField: the state and the clock of one card battle: its kind, the two sides,
// the round and turn counters, whose turn runs, and whether the battle has started and
// ended; the actions that enter through DoAction, the queries of the presentation, the
// attack and damage rules and the result. Every visible step goes to the record queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_rules/FakeActionData.h"

// Declared only by name where this header needs pointers to them. A source file that creates,
// destroys or calls into one must include its full header.
class CCardBattleAction;
class CCardBattleAI;
class CCardBattleMaster;
class CCardBattleHeroData;
class CCardHeroData;
class CCardRewardData;

// The field is the sole owner of the masters and helpers through unique_ptr. Raw pointers returned
// by its getters are borrowed and end with the field, or earlier if the owned object is replaced.
class CCardBattleField {
public:
    using CardPtr = std::shared_ptr<CCardHeroData>;
    using HeroPtr = std::shared_ptr<CCardBattleHeroData>;
    using CardList = std::vector<CardPtr>;
    using HeroList = std::vector<HeroPtr>;
    using PosList = std::vector<FakeGridPositionPtr>;
    using BuffEntryList = std::vector<std::vector<std::string>>;
    using RewardList = std::vector<std::shared_ptr<CCardRewardData>>;
    using BattleWinCallback = std::function<void()>;
    using BattleFailCallback = std::function<void()>;

    // The hub's refreshes after rewards are paid; each does nothing while unset.
    static std::function<void()> updateTopBarHook;
    // Static, so one function serves every field in the program: assigning it replaces the
    // previous one for all battles, and it outlives the field that was running when it was set.
    static std::function<void()> updateMainStoryTitleHook;

    // Code outside the class should go through GetCardBattleAction, since this pointer stays null
    // until that first call.
    std::unique_ptr<CCardBattleAction> cardBattleAction;  // created on first use
    // The computer player is constructed with this field's address, so the field must stay where
    // it is for as long as the player exists.
    std::unique_ptr<CCardBattleAI> cardBattleAI;          // created on first use
    // 1 makes IsSpeedBattle true and 2 makes IsProBattle true; 0 and other values make both false.
    // PlaceCard also passes it to the position check, so it decides which cell numbers are
    // accepted.
    int battleType = 0;
    int battleSubType = 0;
    int gkaIndex = 0;
    // The last number handed out, not the next free one. It starts at 0, so the first card gets 1.
    int unqueCardId = 0;
    int roundIndex = 0;
    // Copied into the step record that RoundStepChangeCallBack queues, so raising it before that
    // answer is handled changes the turn the record names.
    int turnIndex = 0;
    // A side name, empty until it is set. An empty name shouldn't be taken for either side.
    std::string firstRoundTurn;
    // Holds a CardBattleRound value as a plain int, which is why PlaceCard casts the enum before
    // comparing. While it equals Ready, newly placed cards keep their Ready status instead of
    // going on to Idle.
    int roundStage = 0;
    // Stays a condition for turn actions through IsAllowAction: before it is true, no side may
    // place, switch, attack, upgrade or summon by request.
    bool isStart = false;
    // Once true, DoAction refuses every request, including revives, back damage and step answers,
    // which otherwise need no turn.
    bool isFinish = false;
    // False both for a lost battle and for one still running, so read it together with isFinish
    // before treating it as a defeat.
    bool isWin = false;
    // Null until the side is created. Lookups pass that null on, so callers must test the master
    // before using it.
    std::unique_ptr<CCardBattleMaster> blueBattleMaster;
    std::unique_ptr<CCardBattleMaster> redBattleMaster;
    // Empty unless someone assigns it. Calling an empty std::function throws
    // std::bad_function_call, so test it before the call; the failure callback below follows the
    // same rule.
    BattleWinCallback cbBattleWinFunc;
    BattleFailCallback cbBattleFailFunc;

    // The constructor and destructor are defined in the source file, because destroying a
    // unique_ptr needs the complete helper types, which are only declared here. Defaulting them in
    // this header would break files that don't include those types.
    CCardBattleField();
    ~CCardBattleField();
    // Deleting the copy also keeps the compiler from supplying a move, so a field can't change its
    // address. The computer player depends on that, having been given a pointer to the field.
    CCardBattleField(const CCardBattleField&) = delete;
    CCardBattleField& operator=(const CCardBattleField&) = delete;

    // --- Creation of the sides ---
    std::unique_ptr<CCardBattleMaster> CreateMaster(const std::string& side,
                                                    const CardList& cardHeroList);
    void CreateBlueMaster(const CardList& cardHeroList, const BuffEntryList* buffList, int initHp);
    void CreateRedMaster(const CardList& cardHeroList, const BuffEntryList* buffList, int initHp);
    void SetBlueMaster(int masterHP, int initEnergy, int maxEnergy, int roundEnergy);
    void SetRedMaster(int masterHP, int initEnergy, int maxEnergy, int roundEnergy);
    int GetCardListHeroCount(const CardList& cardList);
    // Inline: every record and every computer turn asks for them.
    CCardBattleAction* GetCardBattleAction() {
        // The result is not null on either path: an existing queue is returned as it is, otherwise
        // one is built and stored first. Later calls therefore append to the same queue.
        return cardBattleAction ? cardBattleAction.get() : MakeCardBattleAction();
    }
    CCardBattleAI* GetCardBattleAI() {
        // Works like the queue getter, but the object built receives this field, so the call must
        // come from a field that is already constructed.
        return cardBattleAI ? cardBattleAI.get() : MakeCardBattleAI();
    }
    // The side's master; null before the side is made.
    CCardBattleMaster* GetMaster(CCardBattleDefine::BattleSide side) const {
        // Blue is tested by name and every other enum value falls through to red. A third side
        // would silently share red's master unless this choice is extended.
        return side == CCardBattleDefine::BattleSide::blue ? blueBattleMaster.get()
                                                           : redBattleMaster.get();
    }
    // The side of that name after lower-casing, or null.
    CCardBattleMaster* GetMasterBySide(const std::string& side) const {
        // An unknown name and a side not yet created both end as null, so one null test at the
        // caller covers the two cases.
        const auto which = CCardBattleDefine::SideOf(side);
        return which ? GetMaster(*which) : nullptr;
    }

    // --- Running the battle ---
    void BattleStart();
    bool NextTurn(const std::string& side);
    void EndAction(const std::string& side);
    // Defined inline below the class, because files that include only this header call it. Moving
    // the body into one source file would mean dropping the inline keyword as well.
    bool IsAllowAction(const std::string& side);
    bool IsAutoAction(const std::string& side);
    void InitAutoAction(const std::string& side, bool flag);
    void SetAutoAction(const std::string& side, bool flag);
    void Test();
    void Update() {}
    void MasterHeroInit();
    void RoundInit();
    void TurnStart(CCardBattleMaster* cardBattleMaster, bool isCheckAutoAction);
    bool TurnFinish(CCardBattleMaster* cardBattleMaster);
    bool IsRoundFinish();
    void RoundStart();
    void ResetRound();
    void CheckAllBuffValid();
    bool HeroAutoAction(const std::string& side);

    // --- Plain accessors ---
    bool IsSpeedBattle() const { return battleType == 1; }
    // Compares the same field as IsSpeedBattle with another number, so the two can't both be true;
    // a battle of type 0 is neither.
    bool IsProBattle() const { return battleType == 2; }
    int GetRoundCount() const { return roundIndex; }
    int GetTurnIndex() const { return turnIndex; }
    // Raises the counter and nothing else: no record is queued and no side starts or stops acting.
    void IncrTurnIndex() { ++turnIndex; }
    std::string GetFirstTurnMaster() const { return firstRoundTurn; }
    void SetFirstTurnMaster(const std::string& roundTurn) { firstRoundTurn = roundTurn; }
    void SetBattleType(int type) { battleType = type; }
    void SetBattleSubType(int subType) { battleSubType = subType; }
    void SetGkaIndex(int index) { gkaIndex = index; }
    // Increments first and returns the new value, so with unqueCardId at 7 the caller gets 8 and 8
    // is stored. Both sides draw from this one counter, so numbers don't repeat between them
    // within a battle.
    int IncrUnqueCardId() { return ++unqueCardId; }
    // Returns a name even when no side is acting, falling back to red. Use IsRoundTurnNow to ask
    // whether a particular side may really act.
    std::string GetRoundTurnSide();
    // Can be null when red is the fallback answer but its master has not been made.
    CCardBattleMaster* GetTurnMaster();
    bool IsRoundTurnNow(const std::string& side);
    bool IsBattleStart() const { return isStart; }
    bool IsBattleFinish() const { return isFinish; }
    bool IsBattleWin() const { return isWin; }

    // --- Actions ---
    bool DoAction(const FakeActionDataPtr& fakeActionData);
    // DoAction calls this and the other handlers through one member pointer type, so each must
    // keep this exact parameter and return type. A handler doesn't test the turn itself; calling
    // it directly skips that check.
    bool PlaceCard(const FakeActionDataPtr& fakeActionData);
    bool SwitchHero(const FakeActionDataPtr& fakeActionData);
    bool HeroUpgrade(const FakeActionDataPtr& fakeActionData);
    bool HeroSummon(const FakeActionDataPtr& fakeActionData);
    bool HeroRevive(const FakeActionDataPtr& fakeActionData);
    // Runs without a turn check, since a counterattack can belong to the side that isn't acting.
    bool HeroBackDamage(const FakeActionDataPtr& fakeActionData);
    // Also exempt from the turn check. True means only that the answer was accepted, as steps
    // other than 3 change nothing.
    bool RoundStepChangeCallBack(const FakeActionDataPtr& fakeActionData);
    void AddEndActionOper(const std::string& side);
    void AddErrorTipsOper(const std::string& side, int errorCode);
    void AddDrawCardOper(const std::string& side, int oper);

    // --- Queries: lookups and lists ---
    int GetCardGroupCount(const std::string& side);
    // Returns a reference, not a copy, so an edit by the caller changes the list itself, and
    // adding or removing cards while looping over it can invalidate the iterators.
    CardList& GetCardList(const std::string& side);
    HeroList& GetHeroList(const std::string& side);
    int GetHeroCount(const std::string& side);
    int GetHeroCountByDId(const std::string& cardDId, const std::string& side);
    CardPtr GetCard(const std::string& side, const std::string& cardId);
    CardPtr GetCard(const FakeCardParam& cardParam);
    // The GetHero overloads return a shared pointer, which keeps the hero alive while the caller
    // works, even if it leaves the field lists meanwhile. Use these rather than FindHero when an
    // action may kill or move the hero.
    HeroPtr GetHero(const std::string& side, int posId);
    HeroPtr GetHero(const FakeGridPosition* cardHeroPosParam);
    HeroPtr GetHero(const std::string& side, const std::string& heroId);
    HeroPtr GetHero(const FakeHeroParam& cardHeroParam);
    // GetHero without taking a share of the hero, for read-only scans; inline, as the rules
    // and the computer player ask them in every scan.
    CCardBattleHeroData* FindHero(const std::string& side, int posId);
    // The raw pointer from a FindHero call is borrowed: don't keep it past a change that could
    // release the hero.
    CCardBattleHeroData* FindHero(const FakeGridPosition* cardHeroPosParam);
    // Unlike the lookup by position, this one can return a dead hero, so a caller that needs a
    // living one must check its state.
    CCardBattleHeroData* FindHero(const std::string& side, const std::string& heroId);
    std::vector<std::vector<std::string>> GetHeroBuffList(const std::string& side,
                                                          const std::string& heroId);
    CCardBattlePosDefine::PosList GetCardOccupyPosList();
    std::shared_ptr<FakeMasterData> GetMasterData(const std::string& side);

    // --- Queries: placement, movement, skills, cards ---
    CCardBattlePosDefine::PosList GetCanPlaceGrids(const std::string& side,
                                                   const std::string& cardId);
    CCardBattlePosDefine::PosList GetCanPlaceGridsBySide(const std::string& side,
                                                         bool isMasterCard);
    // The cells GetCanPlaceGridsBySide lists for a hero card of the master's side, as bits
    // (every grid's cell numbers are below 32); that list is read from them.
    std::uint32_t GetFreeCellBits(const CCardBattleMaster& master) const;
    bool IsEnoughEnergyPlaceCard(CCardBattleMaster* cardBattleMaster);
    bool IsCardCanPlace(const std::string& side, const std::string& cardId);
    bool IsAnyCardCanPlace(const std::string& side);
    CCardBattlePosDefine::PosList GetCanSwitchGrids(const std::string& side,
                                                    const std::string& heroId);
    bool IsHeroCanMove(const std::string& side, const std::string& heroId);
    bool IsAnyHeroCanMove(const std::string& side);
    int IsHeroCanUseSkill(const std::string& side, const std::string& heroId,
                          const std::string& skillName, int usedEnergy);
    bool IsEnoughEneryUseSkill(const HeroPtr& battleHeroData, const std::string& skillName,
                               int skillLevel, int usedEnergy);
    bool IsEnoughEneryUseSkill(const std::string& side, const std::string& heroId,
                               const std::string& skillName);
    bool IsForbidUseSkill(const HeroPtr& battleHeroData, const std::string& skillName,
                          int skillLevel);
    CCardBattlePosDefine::PosList GetHeroCanAttackGrids(const std::string& side,
                                                        const std::string& heroId,
                                                        const std::string& skillName,
                                                        int skillLevel,
                                                        const std::string& assginSkillRange);
    bool IsHeroCanAttackGrid(const std::string& attackSide, int attackPos,
                             const std::string& defendSide, int defendPos,
                             const std::string& skillName, int skillLevel);
    // Returns an int where the two overloads below return bool, so adding or dropping the skill
    // name changes the result type as well as the question asked.
    int IsHeroCanAttack(const std::string& side, const std::string& heroId,
                        const std::string& skillName);
    bool IsHeroCanAttack(const std::string& side, const std::string& heroId);
    bool IsHeroCanAttack(const std::string& side, const std::string& heroId, int usedEnergy,
                         const std::string& assignSkillRange);
    bool IsAnyHeroCanAttack(const std::string& side);
    bool IsHeroCanUnderAttack(const std::string& side, const std::string& heroId);
    int IsCardCanUse(const std::string& side, const std::string& cardId);
    bool IsEnoughEneryUseSkillCard(const CardPtr& cardHeroData);
    CCardBattlePosDefine::PosList GetCardCanAttackGrids(const std::string& side,
                                                        const std::string& skillName,
                                                        int skillLevel);
    bool IsAnyCardCanUse(const std::string& side);
    bool IsCardProposeUse(const std::string& side, const std::string& cardId);
    bool IsAnyCardProposeUse(const std::string& side);
    CCardBattlePosDefine::PosList GetCanAttackGrids(const std::string& side,
                                                    const std::string& cardOrHeroId,
                                                    const std::string& skillName);
    bool IsAnyHeroCanAction(const std::string& side);
    std::vector<std::string> GetCanActionHeroList(const std::string& side);
    int GetHeroUpgradeEnergy(const std::string& side);
    int GetHeroUpgradeEnergy(CCardBattleMaster* cardBattleMaster);
    bool IsEnoughEnergyUpgradeCard(CCardBattleMaster* cardBattleMaster);

    // --- Result and rewards ---
    bool CheckBattleFinish();
    void BattleFinish(bool bVictory);
    // The shared pointer itself is passed by non-const reference, so the callee can put another
    // list in the caller's variable as well as change the existing one.
    void SendBattleReward(std::shared_ptr<RewardList>& listRewad);

    // --- Hero attack and damage ---
    bool HeroDoAttack(const FakeActionDataPtr& fakeActionData);
    FakeDamageList GetAttackPreDamage(const std::string& side1, const std::string& heroId1,
                                      const std::string& side2, const std::string& heroId2,
                                      const std::string& skillName);
    FakeDamageList GetAttackPreDamage(const FakeGridPosition* attackPosParam,
                                      const FakeGridPosition* defendPosParam,
                                      const std::string& skillName, int skillLevel);
    FakeDamageList GetHeroAttackDamageList(const FakeGridPosition* attackPosParam,
                                           const FakeGridPosition* defendPosParam,
                                           const std::string& skillName, int skillLevel,
                                           const std::string& assginSkillRange);
    // totalDamage is a non-const reference, so the caller's variable must be initialised before
    // the call and may differ after it.
    bool DoHeroDamage(const FakeGridPosition* attackPosParam,
                      const FakeGridPosition* defendPosParam, const std::string& skillName,
                      int skillLevel, const FakeActionDataPtr& fakeActionData, int& totalDamage,
                      const std::string& assginSkillRange, bool isFromBackDamage);
    void AddSkillBuffBeforeDamage(const FakeGridPosition* attackPosParam,
                                  const FakeGridPosition* defendPosParam,
                                  const std::string& skillName, int skillLevel,
                                  const std::string& assginSkillRange);
    bool AddSkillBuff(const std::string& attackSide, const std::string& attackCardId,
                      const std::string& skillName, int skillLevel,
                      const HeroPtr& defendBattleHeroData, int skillDamage, int effectiveTurn);
    void HeroSpecailStatusCheck(const HeroPtr& defendBattleHeroData, int damageType);
    void AfterHeroUnderAttack(CCardBattleMaster* defendCardBattleMaster,
                              const HeroPtr& defendBattleHeroData, int finalDamge, int damageType,
                              bool isFromBackDamage, const HeroPtr& attacker);
    void AfterHeroDead(CCardBattleMaster* defendCardBattleMaster,
                       const HeroPtr& defendBattleHeroData, const HeroPtr& attackBattleHeroData);

    // --- Magic cards ---
    bool CardDoAttack(const FakeActionDataPtr& fakeActionData);
    bool CardDoAttack(const std::string& side, const std::string& cardDId);
    bool CardDoAttack(const HeroPtr& battleHeroData, const std::string& cardDId);
    bool DoCardAttack(const CardPtr& attackCardHeroData, const FakeActionDataPtr& fakeActionData);
    FakeDamageList GetCardAttackDamageList(const CardPtr& attackCardHeroData,
                                           const FakeGridPosition* defendPosParam,
                                           const std::string& skillName, int skillLevel);
    bool DoCardDamage(const CardPtr& attackCardHeroData, const FakeGridPosition* defendPosParam,
                      const std::string& skillName, int skillLevel,
                      const FakeActionDataPtr& fakeActionData);
    bool AddMasterSkillBuff(const std::string& attackSide, const std::string& attackCardId,
                            const std::string& skillName, int skillLevel,
                            const FakeDamageList& dmgs);
    void ModifyHeroPassiveRange(const std::string& cardDId, const std::string& skillRange,
                                const std::string& side);

    // --- Kill rewards, counters and buff-started attacks ---
    void AfterHeroAttack(CCardBattleMaster* attackCardBattleMaster,
                         const HeroPtr& attackBattleHeroData, const HeroPtr& defendBattleHeroData,
                         bool isFromBackDamage);
    void CheckAfterHeroDoAttack(CCardBattleMaster* attackCardBattleMaster,
                                const HeroPtr& attackBattleHeroData, const std::string& skillName,
                                int skillLevel, int oldHeroLevel, int totalDamage,
                                bool isFromBackDamage);
    // HeroUpgrade ignores the returned bool and queues its record regardless, so the conditions
    // have to be checked before this is called.
    bool HeroDoUpgrade(CCardBattleMaster* cardBattleMaster, const HeroPtr& battleHeroData);
    // supperCardId carries a result back: HeroSummon passes an empty string and, after success,
    // copies the value into the payload it queues.
    bool HeroDoSummon(CCardBattleMaster* cardBattleMaster, const HeroPtr& battleHeroData,
                      std::string& supperCardId);
    void HeroDoBackAttack(const HeroPtr& attackBattleHeroData, const HeroPtr& defendBattleHeroData);
    void HeroDoBackSkill(const HeroPtr& attackBattleHeroData, const HeroPtr& defendBattleHeroData,
                         const std::string& useSkillName, const std::string& popSkillName);
    // HeroBackDamage enters here with isFromBackDamage true, the attacker's own level as the skill
    // level and an empty assignSkillRange.
    bool HeroDoAttack(const HeroPtr& attackBattleHeroData, const FakeGridPosition* defendPosParam,
                      const std::string& useSkillName, int useSkillLevel,
                      const std::string& assignSkillRange, bool isFromBackDamage,
                      const std::string& popSkillName);
    bool HeroDoAttack(const HeroPtr& attackBattleHeroData, const std::string& useSkillName,
                      int useSkillLevel, const std::string& assignSkillRange,
                      bool isFromBackDamage);
    void DoHeroRoundPosDamage(const FakeGridPosition* attackPosParam,
                              const FakeGridPosition* defendPosParam, int damage);

private:
    // Builds a new queue unconditionally and destroys any earlier one along with its records, so
    // the getter calls it only when there is none. It is private to keep that rule.
    CCardBattleAction* MakeCardBattleAction();
    // Replacing an existing computer player would leave borrowed pointers to the old one dangling,
    // hence the getter's null test before this call.
    CCardBattleAI* MakeCardBattleAI();
};

// Inline: every action and every computer try asks them first.
inline bool CCardBattleField::IsRoundTurnNow(const std::string& side) {
    // An unknown or missing side answers false instead of failing, so a request with a bad side
    // name is refused like one made out of turn.
    CCardBattleMaster* master = GetMasterBySide(side);
    return master && master->IsStartAction();
}

// Needs all three: started, not finished, and this side acting. The two flags come first, so no
// master is looked up before the start or after the end.
inline bool CCardBattleField::IsAllowAction(const std::string& side) {
    return isStart && !isFinish && IsRoundTurnNow(side);
}

// Resolves the side first, then asks its master for the cell. An empty cell, a cell holding only a
// dead hero and an unknown side all give null.
inline CCardBattleHeroData* CCardBattleField::FindHero(const std::string& side, int posId) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master ? master->FindFieldHero(posId) : nullptr;  // a living hero only
}

// Accepts a null position and answers null, so callers can pass on an optional cell without
// testing it themselves.
inline CCardBattleHeroData* CCardBattleField::FindHero(const FakeGridPosition* cardHeroPosParam) {
    return cardHeroPosParam ? FindHero(cardHeroPosParam->side, cardHeroPosParam->index) : nullptr;
}

inline CCardBattleHeroData* CCardBattleField::FindHero(const std::string& side,
                                                       const std::string& heroId) {
    CCardBattleMaster* master = GetMasterBySide(side);
    // Both id lookups below need the master, so a missing side ends the search here.
    if (!master) return nullptr;
    // The living are searched first, so a dead hero is returned only when no living one matches
    // the id.
    if (CCardBattleHeroData* hero = master->FindFieldHero(heroId)) return hero;
    // Keeps a hero reachable by id after death; null here means the id is in neither list.
    return master->FindDeadFieldHero(heroId);
}

// The damage lists of one attacker's skill aimed at one cell after another, each the same as
// GetAttackPreDamage gives: what does not depend on the aimed cell is worked out once. The
// field must not change while the preview is in use.
class CSkillDamagePreview {
public:
    // attacker is the hero at attackPosParam, record the skill's record at skillLevel.
    CSkillDamagePreview(CCardBattleField& field, CCardBattleHeroData* attacker,
                        const FakeGridPosition* attackPosParam,
                        const CBattleDesign::SkillRecord* record, const std::string& skillName,
                        int skillLevel);
    // Not copyable: the object holds a reference and borrowed pointers tied to one field and one
    // attacker, and is meant for a short run of aims.
    CSkillDamagePreview(const CSkillDamagePreview&) = delete;
    CSkillDamagePreview& operator=(const CSkillDamagePreview&) = delete;

    // Const, so aiming at one cell leaves nothing behind in the object that could alter the next
    // answer. The cells can be tried in any order.
    FakeDamageList Of(const FakeGridPosition* defendPosParam) const;

    // One entry of Of's list read plainly: the hero reached, its cell and what it takes.
    struct Hit {
        // Borrowed from the field without a share, so a Hit must not outlive the hero or be kept
        // across changes to the field.
        CCardBattleHeroData* hero = nullptr;
        // Stored by value, so the entry stays readable after the position passed in has gone.
        FakeGridPosition pos;
        int dmg = 0;
        int dmgReduce = 0;
    };
    using Hits = std::vector<Hit>;
    // Of's entries in Of's order appended to hits, with no share built: the computer
    // player scores every aimed cell but keeps few lists.
    void AppendHitsOf(const FakeGridPosition* defendPosParam, Hits& hits) const;
    // The list Of gives, from the entries it was read into.
    static FakeDamageList ListOf(const Hit* first, const Hit* last);

    // What every aimed cell shares.
    struct Shared {
        CCardBattleHeroData* attacker = nullptr;
        const FakeGridPosition* attackPos = nullptr;
        // An empty optional marks a range name that wasn't recognised, which is different from a
        // known range that reaches no cell. Test it before reading the value.
        std::optional<CCardBattlePosDefine::CardBattleRange> range;  // none: no known name
        int totalAtk = 0;
        CCardBattleSkillDefine::CardBattleDamageType damageType{};
        bool levelDamage = false;
        bool dispel = false;
        bool softenedAll = false;
    };

private:
    // Works out what every aimed cell shares; false when that would write a log line.
    bool Share(CCardBattleHeroData* attacker, const CBattleDesign::SkillRecord& record);

    // A reference, so the field must outlive the preview. Nothing here notices a change to the
    // field: values worked out once would simply go stale.
    CCardBattleField& field;
    // A plain pointer that owns nothing, so the position it refers to must stay alive while it is
    // used.
    const FakeGridPosition* attackPosParam;
    std::string skillName;  // kept for the whole path only, whose log lines name it
    int skillLevel;
    // Belongs to the design data, not to this object; null is one of the two cases that make every
    // list empty.
    const CBattleDesign::SkillRecord* record = nullptr;
    bool empty = false;   // no attacker or no record: every list is empty, nothing is logged
    // Starts false, so the slower whole path is the default and the shared values count only once
    // this is true.
    bool shared = false;  // false: each aim takes the whole path, its error lines included
    FakeGridPosition ownPos;
    // Meaningful only while shared is true; until then it holds just its defaults, such as a total
    // attack of 0.
    Shared values;
};
