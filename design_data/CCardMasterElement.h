#pragma once
// An enemy summoner: five attribute levels from stage data. Its values follow the
// player's rule over summoner "1": the init row plus the upgrade-table value of a level.

#include <cstdint>

class CCardMasterElement {
public:
    int32_t hpLv = 0;
    int32_t engryLv = 0;
    int32_t engryRecoverLv = 0;
    int32_t atkLv = 0;
    int32_t defLv = 0;

    CCardMasterElement(int32_t hpLv_, int32_t engryLv_, int32_t engryRecoverLv_, int32_t atkLv_,
                       int32_t defLv_)
        : hpLv(hpLv_),
          engryLv(engryLv_),
          engryRecoverLv(engryRecoverLv_),
          atkLv(atkLv_),
          defLv(defLv_) {}

    // Init row "1" (0 without it) + the upgrade-table value of the level (nothing added
    // without a row for it).
    double GetHP() const;
    double GetAtk() const;
    double GetDef() const;
    double GetEnergy() const;
    double GetEnergyRecover() const;
};
