/*
 * Keeps one callback with a copied parameter list and replays both on request, with one shared
 * helper storing them for both component types.
 */
#include "core/CCallbacker.h"

#include "platform/scene/Template.h"

namespace {
// A template because the two classes share no callback-holding base. A null list leaves the cached
// one empty, so no parameters linger from an earlier callback.
template <typename Self>
void Store(Self& self, typename Self::CallbackFunc func, const std::vector<std::any>* paramList) {
    self.cacheCallbackFunc = std::move(func);
    self.cacheCallbackParamList.clear();
    if (paramList) self.cacheCallbackParamList = *paramList;
}
}  // namespace

void CCallbacker::SetCallback(CallbackFunc func, const std::vector<std::any>* paramList) {
    Store(*this, std::move(func), paramList);
}

void CCallbacker::CallCallback(std::any callbackType) {
    // The list goes by reference, so changes the callback makes to it are seen by the next call.
    if (cacheCallbackFunc) cacheCallbackFunc(std::move(callbackType), cacheCallbackParamList);
}

void CCallbackerEx::SetCallback(CallbackFunc func, const std::vector<std::any>* paramList) {
    Store(*this, std::move(func), paramList);
}

void CCallbackerEx::CallCallback(std::any callbackType) {
    if (cacheCallbackFunc) cacheCallbackFunc(std::move(callbackType), cacheCallbackParamList);
}

PLATFORM_COMPONENT(CCallbackerEx, "CCallbackerEx");
