/*
 * Passes ease and loop settings to the wrapped tween, if there is one, and returns the same shared
 * handle so calls can be chained.
 */
#include "core/CTweenEx.h"

CTweenExPtr CTweenEx::SetEase(int easeCode) {
    if (tw) tw->SetEase(platform::EaseFromCode(easeCode));
    return shared_from_this();
}

CTweenExPtr CTweenEx::SetLoops(int count, int loopType) {
    if (tw) {
        if (loopType == 0) {
            tw->SetLoops(count);
        } else {
            tw->SetLoops(count, static_cast<platform::LoopType>(loopType));
        }
    }
    return shared_from_this();
}
