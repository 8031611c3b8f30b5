#pragma once
// Weak handles to scene objects and components.
//
// Every tracked thing (object or component) holds a slot in one process-wide
// table; a handle is the slot index plus the generation it was issued for.
// Freeing a slot bumps its generation, so a handle to a destroyed target reads
// as empty. Copying a handle is free and testing it is one comparison.

#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

// Base of everything a handle can point at.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

private:
    uint32_t slot_;
    uint32_t generation_;
};

namespace detail {
// Answers the live target of (slot, generation), or null.
Tracked* LookupTracked(uint32_t slot, uint32_t generation);
}  // namespace detail

// A weak reference: empty when default-built or once its target is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {  // NOLINT: implicit like a pointer
        if (target) {
            slot_ = static_cast<const Tracked*>(target)->slot();
            generation_ = static_cast<const Tracked*>(target)->generation();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}  // NOLINT

    // The target, or null once it is destroyed.
    T* Get() const {
        Tracked* t = detail::LookupTracked(slot_, generation_);
        return t ? static_cast<T*>(t) : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Same slot and generation (both empty counts as equal).
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }
    void Reset() { slot_ = generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Number of live tracked things (for leak checks in tests).
std::size_t LiveTrackedCount();

}  // namespace platform
