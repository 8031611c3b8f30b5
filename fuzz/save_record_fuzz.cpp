// Fuzzes the reader of deciphered save records: any bytes must give either a record or a
// refusal, never a crash, and a record that was read must write and read back unchanged.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace {

using platform::OrderedMap;

struct FuzzStack {
    static constexpr const char* kRecordType = "FuzzStack";
    std::string cardDId;
    int quality = 0;
    int count = 1;
    std::vector<FuzzStack> inner;  // lets nesting run as deep as the input asks

    template <typename V>
    void Reflect(V& v) {
        v("cardDId", cardDId);
        v("quality", quality);
        v("count", count);
        v("inner", inner);
    }
};

enum class FuzzKind : std::uint8_t { A, B };

struct FuzzSlot {
    static constexpr const char* kRecordType = "FuzzSlot";
    int gold = 1000;
    std::int64_t big = 0;
    unsigned short small = 0;
    float rate = 0;
    double precise = 0;
    bool flag = false;
    FuzzKind kind = FuzzKind::A;
    std::string text;
    std::vector<int> openSystems;
    OrderedMap<std::string, FuzzStack> cards;
    OrderedMap<int, FuzzStack> slots;
    FuzzStack favourite;
    std::optional<std::vector<std::string>> names;
    std::unique_ptr<FuzzStack> owned;
    glm::vec3 pos{0, 0, 0};
    platform::DateTime when;

    template <typename V>
    void Reflect(V& v) {
        v("gold", gold);
        v("big", big);
        v("small", small);
        v("rate", rate);
        v("precise", precise);
        v("flag", flag);
        v("kind", kind);
        v("text", text);
        v("openSystems", openSystems);
        v("cards", cards);
        v("slots", slots);
        v("favourite", favourite);
        v("names", names);
        v("owned", owned);
        v("pos", pos);
        v("when", when);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace serial = platform::serial;
    FuzzSlot record;
    std::string error;
    if (!serial::ReadRecord(std::span(data, size), record, &error)) {
        if (error.empty()) std::abort();  // every refusal says why
        return 0;
    }
    const std::vector<std::uint8_t> once = serial::WriteRecord(record);
    FuzzSlot again;
    if (!serial::ReadRecord(once, again, &error)) std::abort();
    if (serial::WriteRecord(again) != once) std::abort();
    return 0;
}
