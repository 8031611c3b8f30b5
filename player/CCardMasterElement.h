#pragma once
// An enemy summoner: five attribute levels from stage data. Only the levels are here so
// far; the attribute values (GetHP, GetAtk, ...) join with the summoner rules.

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
};
