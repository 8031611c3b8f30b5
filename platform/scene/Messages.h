#pragma once
// Operations invoked by name with one optional argument.
//
// A component class lists its name-callable operations once, in its .cpp:
//
//   // in the class:   PLATFORM_MESSAGES(CCardBattleA);
//   // in the .cpp:
//   PLATFORM_MESSAGE_TABLE(CCardBattleA, nullptr) {
//       return {{"OnExitCardBattle", &CCardBattleA::OnExitCardBattle},
//               {"ShowNumber", &CCardBattleA::ShowNumber}};   // void ShowNumber(int)
//   }
//
// The base argument of PLATFORM_MESSAGE_TABLE is the base class's table
// (&Base::StaticMessages()) or nullptr. An operation that takes no argument
// ignores the one sent; one that takes a value receives it when the sent value
// holds that type, else a default value (and a warning is logged).

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

struct MessageTable {
    using Handler = std::function<void(Component&, const std::any&)>;
    const MessageTable* base = nullptr;
    std::vector<std::pair<std::string, Handler>> entries;

    // The handler of this class or the nearest base class that has one.
    const Handler* Find(std::string_view name) const;
};

namespace detail {
void RegisterMessageName(std::string_view name);
void WarnMessageArgument(std::string_view name);
}  // namespace detail

// True when some class declares an operation of this name.
bool IsKnownMessage(std::string_view name);

// One entry of a class's table, made from a member function pointer.
template <typename C>
struct MessageBinding {
    std::string name;
    std::function<void(C&, const std::any&)> call;

    template <typename R>
    MessageBinding(const char* n, R (C::*f)()) : name(n) {
        call = [f](C& c, const std::any&) { (c.*f)(); };
    }
    template <typename R, typename A>
    MessageBinding(const char* n, R (C::*f)(A)) : name(n) {
        using V = std::remove_cvref_t<A>;
        std::string nm = n;
        call = [f, nm](C& c, const std::any& arg) {
            if constexpr (std::is_same_v<V, std::any>) {
                (c.*f)(arg);
            } else {
                if (const V* v = std::any_cast<V>(&arg)) {
                    (c.*f)(*v);
                } else {
                    if (arg.has_value()) detail::WarnMessageArgument(nm);
                    (c.*f)(V{});
                }
            }
        };
    }
};

template <typename C>
MessageTable MakeMessageTable(const MessageTable* base, std::vector<MessageBinding<C>> bindings) {
    MessageTable t;
    t.base = base;
    for (auto& b : bindings) {
        detail::RegisterMessageName(b.name);
        auto call = std::move(b.call);
        t.entries.emplace_back(std::move(b.name), [call](Component& c, const std::any& a) {
            call(static_cast<C&>(c), a);
        });
    }
    return t;
}

namespace detail {
struct MessageTableRegistrar {
    explicit MessageTableRegistrar(const MessageTable& (*get)()) { get(); }
};
}  // namespace detail

}  // namespace platform

#define PLATFORM_MESSAGES(Class)                                \
    const ::platform::MessageTable* Messages() const override { \
        return &StaticMessages();                               \
    }                                                           \
    static const ::platform::MessageTable& StaticMessages();    \
    /* NOLINTNEXTLINE(bugprone-macro-parentheses): Class names a type */ \
    static std::vector<::platform::MessageBinding<Class>> MessageBindings()

#define PLATFORM_MESSAGE_TABLE(Class, base)                                           \
    const ::platform::MessageTable& Class::StaticMessages() {                         \
        static const ::platform::MessageTable table =                                 \
            ::platform::MakeMessageTable<Class>(base, Class::MessageBindings());      \
        return table;                                                                 \
    }                                                                                 \
    static const ::platform::detail::MessageTableRegistrar Class##_message_registrar{ \
        &Class::StaticMessages};                                                      \
    /* NOLINTNEXTLINE(bugprone-macro-parentheses): Class names a type */              \
    std::vector<::platform::MessageBinding<Class>> Class::MessageBindings()
