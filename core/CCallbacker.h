#pragma once
// Component base holding one callback and a cached parameter list. Panels,
// clickers, the resource cache and the audio component derive from it.

#include <any>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

class CCallbacker : public platform::Component {
public:
    // Callback type object (e.g. a loaded resource's key) and the cached parameters.
    using CallbackFunc = std::function<void(std::any callbackType, std::vector<std::any>& params)>;

    std::vector<std::any> cacheCallbackParamList;
    CallbackFunc cacheCallbackFunc;

    // Stores func (may be empty) and copies paramList's items into the cached list.
    void SetCallback(CallbackFunc func, const std::vector<std::any>* paramList);
    void SetCallback(CallbackFunc func, const std::vector<std::any>& paramList) {
        SetCallback(std::move(func), &paramList);
    }
    // Calls the stored callback with the component's own list; no-op without one.
    void CallCallback(std::any callbackType);
};

// The same over its own delegate type; nothing derives from it.
class CCallbackerEx : public platform::Component {
public:
    using CallbackFunc = std::function<void(std::any callbackType, std::vector<std::any>& params)>;

    std::vector<std::any> cacheCallbackParamList;
    CallbackFunc cacheCallbackFunc;

    void SetCallback(CallbackFunc func, const std::vector<std::any>* paramList);
    void CallCallback(std::any callbackType);
};
