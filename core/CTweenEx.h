#pragma once
// CTweenEx: the registered handle of one engine tween. Made only by the
// CTweenSafe factories; it leaves the registry when its tween is killed.

#include <memory>
#include <string>

#include "platform/tween/Tween.h"

class CTweenEx;
using CTweenExPtr = std::shared_ptr<CTweenEx>;

class CTweenEx : public std::enable_shared_from_this<CTweenEx> {
public:
    std::string info;       // the kind of tween ("DOMove"), for diagnostics
    platform::TweenPtr tw;  // the wrapped tween

    // Sets the ease by its number (0 unset .. 35 in-out-flash).
    CTweenExPtr SetEase(int easeCode);
    // Loop type 0 sets only the count (keeping the default loop type); 1 yoyo and
    // 2 incremental set both. A count of -1 loops for ever.
    CTweenExPtr SetLoops(int count, int loopType);
};
