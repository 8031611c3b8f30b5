#pragma once
// How action records are made: MakeFake builds a shared record from its members in order.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

// Builds a record's aggregate in place with braces, every member from its argument in order
// (plain make_shared would need parenthesised aggregate construction, which clang 14 lacks).
// The blocks come from the general allocator.
template <typename T>
struct FakeAllocator {
    using value_type = T;
    FakeAllocator() = default;
    template <typename U>
    FakeAllocator(const FakeAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U{std::forward<Args>(args)...};
    }
    friend bool operator==(const FakeAllocator&, const FakeAllocator&) { return true; }
};

// A shared record of type T made from its members in order; members left out keep their
// defaults.
template <typename T, typename... Args>
std::shared_ptr<T> MakeFake(Args&&... args) {
    return std::allocate_shared<T>(FakeAllocator<T>(), std::forward<Args>(args)...);
}
