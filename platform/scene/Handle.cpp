#include "platform/scene/Handle.h"

namespace platform {
namespace {

struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
    std::vector<uint32_t> free;
    std::size_t live = 0;
};

// Never destroyed: objects may outlive every other static at exit.
SlotTable& Table() {
    static SlotTable* table = new SlotTable;
    return *table;
}

}  // namespace

Tracked::Tracked() {
    SlotTable& t = Table();
    if (t.free.empty()) {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
    }
    t.slots[slot_].target = this;
    generation_ = t.slots[slot_].generation;
    ++t.live;
}

Tracked::~Tracked() {
    SlotTable& t = Table();
    Slot& s = t.slots[slot_];
    s.target = nullptr;
    if (++s.generation == 0) s.generation = 1;  // generation 0 never matches a live slot
    t.free.push_back(slot_);
    --t.live;
}

namespace detail {
Tracked* LookupTracked(uint32_t slot, uint32_t generation) {
    const SlotTable& t = Table();
    if (slot == 0 || slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.target : nullptr;
}
}  // namespace detail

std::size_t LiveTrackedCount() {
    return Table().live;
}

}  // namespace platform
