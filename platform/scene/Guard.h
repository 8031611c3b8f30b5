#pragma once
// Runs one callback so that a failure inside it is logged with the object's
// name and the frame goes on with the next callback.

#include <exception>
#include <string_view>
#include <utility>

namespace platform {

class Object;

namespace detail {
void ReportCallbackFailure(std::string_view what, const Object* object, const char* reason);
}

// Calls f(); answers false (after logging) when it throws.
template <typename F>
bool Guarded(std::string_view what, const Object* object, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        detail::ReportCallbackFailure(what, object, e.what());
    } catch (...) {
        detail::ReportCallbackFailure(what, object, "unknown failure");
    }
    return false;
}

}  // namespace platform
