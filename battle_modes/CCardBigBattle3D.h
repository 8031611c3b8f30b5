#pragma once
// CCardBigBattle3D: the star-sky board behind the big battle's view; its two star layers
// turn slowly for ever. CCardBigBattle2D_XingKongBackground marks the sky's background.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CCardBigBattle;
class CSequenceMgrEx;

class CCardBigBattle3D : public platform::Component {
public:
    static constexpr const char* kStar1 = "xingkongstar1";
    static constexpr const char* kStar2 = "xingkongstar2";

    platform::Handle<CCardBigBattle> pBigBattle;
    platform::Handle<CSequenceMgrEx> seqMgr;

    // Obsolete (logs "不要用了"): a copy of a random "template_rect" child every 2 s.
    void RandomElc();
    // Obsolete: the copy drifts across the board for 30 s and goes.
    void RandomAppear(platform::Object* go);

protected:
    void OnStart() override;
};

class CCardBigBattle2D_XingKongBackground : public platform::Component {};
