/*
 * Checks how records made of plain fields are stored as CBOR and as a tree, and how both forms are
 * read back. A record type lists its stored fields once in Reflect, and that list serves writing
 * and reading alike. Filled builds a sample with distinctive values and ExpectSame compares two
 * samples, while the tests for bad input start from a good tree or good bytes and spoil one thing
 * at a time. A failed read must leave the caller's record as it was.
 */
#include "platform/serial/Record.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace platform::serial {
namespace {

struct Gem {
    // The name stored under "$type", which reading compares before it accepts a tree.
    static constexpr const char* kRecordType = "Gem";
    std::string id;
    int count = 0;

    // Hands the visitor each name with a reference to its member, so the same list can fetch
    // values or fill them in. A member that is not passed here is not stored.
    template <typename V>
    void Reflect(V& v) {
        v("id", id);
        v("count", count);
    }
    // Reading refuses a Gem for which this is false, also when it is nested or sits in a map: a
    // count of 99 passes, while 100 and -1 do not.
    bool Validate() const { return count >= 0 && count <= 99; }
    friend bool operator==(const Gem&, const Gem&) = default;
};

// Stored as its number, so Pro becomes 2. Changing a number would change the meaning of data
// already written.
enum class Kind : int { Speed = 1, Pro = 2 };

// Several defaults are deliberately not zero or empty, such as gold 1000 and nested {"preset", 7}.
// A test can then tell a field that kept its default from one that was merely cleared.
struct Sample {
    static constexpr const char* kRecordType = "Sample";
    int gold = 1000;
    std::int64_t big = 0;
    float rate = 0.5f;
    double precise = 0;
    bool flag = false;
    std::string text = "默认";
    std::vector<int> list;
    std::vector<std::string> names;
    OrderedMap<std::string, Gem> gems;
    OrderedMap<int, Gem> slots;
    Gem nested{"preset", 7};
    std::optional<std::vector<int>> maybe;
    std::unique_ptr<Gem> owned;
    glm::vec3 pos{0, 0, 0};
    DateTime when;
    Kind kind = Kind::Speed;
    // Left out of Reflect, so it takes no part in storing.
    int notStored = 42;

    template <typename V>
    void Reflect(V& v) {
        v("gold", gold);
        v("big", big);
        v("rate", rate);
        v("precise", precise);
        v("flag", flag);
        v("text", text);
        v("list", list);
        v("names", names);
        v("gems", gems);
        v("slots", slots);
        v("nested", nested);
        v("maybe", maybe);
        v("owned", owned);
        v("pos", pos);
        v("when", when);
        v("kind", kind);
    }
};

// Each stored field gets a value other than its default, so a field that is skipped cannot pass
// unnoticed.
Sample Filled() {
    Sample s;
    s.gold = -7;
    s.big = 5'000'000'000LL;
    s.rate = 0.1f;
    s.precise = 1.0 / 3.0;
    s.flag = true;
    s.text = "新手引导";
    s.list = {3, 1, 2};
    s.names = {"", "b", "中"};
    // Keys go in out of sorted order, here and in slots, so that a map which sorts them would be
    // caught.
    s.gems["30002"] = {"30002", 2};
    s.gems["10001"] = {"10001", 1};
    // The key differs from the Gem's own id, so the key has to be stored by itself and cannot be
    // taken from the value.
    s.gems["引导"] = {"x", 0};
    s.slots[5] = {"10001", 1};
    s.slots[0] = {"10002", 1};
    s.nested = {"inner", 3};
    // A list that is present but empty, which must stay distinct from no list at all.
    s.maybe = std::vector<int>{};
    s.owned = std::make_unique<Gem>(Gem{"owned", 9});
    s.pos = {1.25f, -2.5f, 1e-7f};
    s.when = DateTime{2026, 12, 26, 23, 59, 58, 999};
    s.kind = Kind::Pro;
    s.notStored = 1;
    return s;
}

// Compares the stored fields only. The member notStored is left out because it does not travel
// with the record.
void ExpectSame(const Sample& a, const Sample& b) {
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.big, b.big);
    EXPECT_EQ(a.rate, b.rate);
    EXPECT_EQ(a.precise, b.precise);
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.list, b.list);
    EXPECT_EQ(a.names, b.names);
    EXPECT_EQ(a.gems, b.gems);
    EXPECT_EQ(a.slots, b.slots);
    EXPECT_EQ(a.nested, b.nested);
    EXPECT_EQ(a.maybe, b.maybe);
    // Leaves the function when just one side is null, so the dereference of both pointers below is
    // valid.
    ASSERT_EQ(a.owned == nullptr, b.owned == nullptr);
    if (a.owned) {
        EXPECT_EQ(*a.owned, *b.owned);
    }
    EXPECT_EQ(a.pos, b.pos);
    EXPECT_EQ(a.when, b.when);
    EXPECT_EQ(a.kind, b.kind);
}

// WriteRecord writes CBOR straight from the fields; its bytes are those of the tree form at
// every head width and float form.
TEST(Record, WritesTheBytesOfTheTreeFormAtEveryWidth) {
    struct Case {
        const char* what;
        // Captureless lambdas convert to this plain function pointer, so the table needs no
        // std::function.
        void (*change)(Sample&);
    };
    const Case cases[] = {
        {"defaults", [](Sample&) {}},
        {"filled", [](Sample&) {}},
        {"integers at each head width",
         [](Sample& s) {
             // CBOR holds 0 to 23 in the head byte itself, then uses one more byte up to 255, two
             // up to 65535 and four beyond. A negative n is stored as -1 - n, so -24 becomes 23
             // and still fits in the head, -25 becomes 24 and needs a byte, -257 becomes 256 and
             // needs two, and -65537 becomes 65536 and needs four.
             s.list = {0, 23, 24, 255, 256, 65535, 65536, -1, -24, -25, -256, -257, -65537,
                       std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
             s.big = std::numeric_limits<std::int64_t>::min();
             s.gold = std::numeric_limits<int>::max();
         }},
        {"largest 64-bit value", [](Sample& s) { s.big = std::numeric_limits<std::int64_t>::max(); }},
        {"floats exact and not in single precision",
         [](Sample& s) {
             // The double 0.1 changes when narrowed to single precision, so it needs the
             // eight-byte form.
             s.precise = 0.1;
             s.rate = -0.0f;
             s.pos = {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                      std::numeric_limits<float>::quiet_NaN()};
         }},
        {"doubles past single range", [](Sample& s) { s.precise = 1e300; }},
        {"infinities",
         [](Sample& s) {
             s.precise = -std::numeric_limits<double>::infinity();
             s.rate = std::numeric_limits<float>::infinity();
         }},
        {"texts and lists at each length",
         [](Sample& s) {
             // Lengths follow the same steps as integers: 23 fits in the head, 24 and 255 take one
             // more byte, 256 takes two and 70000 takes four. The list of 300 items does the same
             // for an element count.
             s.text = std::string(23, 'a');
             s.names = {std::string(24, 'b'), std::string(255, 'c'), std::string(256, 'd'),
                        std::string(70000, 'e')};
             s.list.assign(300, 5);
             // Filled already has slots 5 and 0, so these two are overwritten and 22 are added.
             // That makes 24 entries, the first count that no longer fits in the head byte.
             for (int i = 0; i < 24; ++i) s.slots[i] = {"g" + std::to_string(i), i};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The view makes this a comparison of text, where two const char pointers would compare
        // addresses.
        Sample s = std::string_view(c.what) == "defaults" ? Sample{} : Filled();
        c.change(s);
        // Compares bytes rather than records, because the case with a NaN would never be equal to
        // itself by value.
        EXPECT_EQ(WriteRecord(s), ToCbor(ToTree(s)));
    }
}

TEST(Record, RoundTripsEveryFieldKindThroughCbor) {
    const Sample in = Filled();
    std::vector<std::uint8_t> cbor = WriteRecord(in);
    Sample out;
    std::string error;
    ASSERT_TRUE(ReadRecord(cbor, out, &error)) << error;
    ExpectSame(in, out);
    EXPECT_EQ(out.notStored, 42) << "unlisted fields come from the fresh record";

    // Map order survives even where it differs from key order.
    std::vector<std::string> keys;
    for (const auto& [k, v] : out.gems) keys.push_back(k);
    // Sorted keys would put "10001" ahead of "30002".
    EXPECT_EQ(keys, (std::vector<std::string>{"30002", "10001", "引导"}));
    EXPECT_EQ(out.slots.begin()->first, 5);

    // Empty and null values come back as such.
    Sample empty;
    // Starts out filled, so the empty list, the missing optional and the null pointer have to
    // replace real values to pass.
    Sample back = Filled();
    ASSERT_TRUE(ReadRecord(WriteRecord(empty), back));
    ExpectSame(empty, back);
    EXPECT_FALSE(back.maybe.has_value());
    EXPECT_EQ(back.owned, nullptr);
}

TEST(Record, TreeNamesTheClassAndEveryField) {
    Tree t = ToTree(Filled());
    ASSERT_TRUE(t.is_object());
    // Walks the first two members by hand, because "$type" and then "$version" must come before
    // the fields.
    auto it = t.begin();
    EXPECT_EQ(it.key(), "$type");
    EXPECT_EQ(*it, "Sample");
    ++it;
    EXPECT_EQ(it.key(), "$version");
    EXPECT_EQ(*it, kFormatVersion);
    for (const char* field : {"gold", "big", "rate", "gems", "nested", "pos", "when", "kind"}) {
        EXPECT_TRUE(t.contains(field)) << field;
    }
    EXPECT_FALSE(t.contains("notStored"));
    EXPECT_EQ(t["pos"], (Tree{{"x", 1.25f}, {"y", -2.5f}, {"z", 1e-7f}}));
    EXPECT_EQ(t["when"]["ticks"], Calendar::ToTicks(DateTime{2026, 12, 26, 23, 59, 58, 999}));
    EXPECT_EQ(t["when"]["kind"], "local");
    EXPECT_EQ(t["nested"]["$type"], "Gem");
    // The version is written once, on the outermost record, while the type name is repeated on
    // nested ones.
    EXPECT_FALSE(t["nested"].contains("$version"));
    // A map is stored as a list of [key, value] pairs, so [0][0] is the first key and [0][1] the
    // Gem that belongs to it. A list keeps the order and allows keys that are not text.
    EXPECT_EQ(t["gems"][0][0], "30002");
    EXPECT_EQ(t["gems"][0][1]["count"], 2);
    EXPECT_EQ(t["kind"], 2);
    EXPECT_TRUE(t["owned"].is_object());
    EXPECT_TRUE(ToTree(Sample{})["owned"].is_null());
}

TEST(Record, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    Tree t = ToTree(Filled());
    t.erase("gold");
    t.erase("text");
    // Filled set nested to {"inner", 3}. With the id gone, the tree still supplies the count 3,
    // while the id falls back to "preset" from Sample's initialiser and not to Gem's own empty
    // text.
    t["nested"].erase("id");
    // Only y falls back, to the 0 in Sample's initialiser; x and z still come from the tree.
    t["pos"].erase("y");
    t["futureField"] = Tree::array({1, 2});
    t["nested"]["extra"] = "ignored";
    Sample out;
    out.gold = 5;  // a caller's value is not what fills a missing field
    std::string error;
    ASSERT_TRUE(FromTree(t, out, &error)) << error;
    EXPECT_EQ(out.gold, 1000);
    EXPECT_EQ(out.text, "默认");
    EXPECT_EQ(out.nested, (Gem{"preset", 3})) << "the enclosing fresh record's value stays";
    EXPECT_EQ(out.pos, glm::vec3(1.25f, 0.0f, 1e-7f));
    EXPECT_EQ(out.list, (std::vector<int>{3, 1, 2}));
}

TEST(Record, RefusesTreesThatDoNotFitAndKeepsTheRecord) {
    struct Case {
        const char* what;
        void (*change)(Tree&);
        const char* path;  // expected in the message
    };
    // Each row spoils one thing in a valid tree. Indexes follow Filled's insertion order, so
    // gems[2] is the third entry, and giving it the key "30002" repeats that of gems[0]. The
    // limits are missed by as little as possible where it matters: 1 shifted by 63 is one more
    // than the largest signed 64-bit value, and the late ticks are one past kMaxTicks.
    const Case cases[] = {
        {"foreign record", [](Tree& t) { t["$type"] = "CCharData"; }, "type Sample"},
        {"no type", [](Tree& t) { t.erase("$type"); }, "type Sample"},
        {"newer version", [](Tree& t) { t["$version"] = kFormatVersion + 1; }, "version"},
        {"no version", [](Tree& t) { t.erase("$version"); }, "version"},
        {"not a record", [](Tree& t) { t = Tree::array({1}); }, "record"},
        {"nested foreign", [](Tree& t) { t["nested"]["$type"] = "Sample"; }, "nested"},
        {"text for int", [](Tree& t) { t["gold"] = "1000"; }, "gold"},
        {"float for int", [](Tree& t) { t["gold"] = 1.5; }, "gold"},
        {"int too big", [](Tree& t) { t["gold"] = 1LL << 40; }, "gold"},
        {"unsigned too big", [](Tree& t) { t["big"] = std::uint64_t(1) << 63; }, "big"},
        {"float too big", [](Tree& t) { t["rate"] = 1e300; }, "rate"},
        {"int for bool", [](Tree& t) { t["flag"] = 1; }, "flag"},
        {"null text", [](Tree& t) { t["text"] = nullptr; }, "text"},
        {"bad list item", [](Tree& t) { t["list"][1] = "x"; }, "list[1]"},
        {"map not pairs", [](Tree& t) { t["gems"][1] = Tree::array({"k"}); }, "gems[1]"},
        {"map duplicate", [](Tree& t) { t["gems"][2][0] = "30002"; }, "gems[2]"},
        {"map value", [](Tree& t) { t["gems"][0][1]["count"] = "2"; }, "gems[0].count"},
        {"map key", [](Tree& t) { t["slots"][0][0] = "5"; }, "slots[0]"},
        {"negative ticks", [](Tree& t) { t["when"]["ticks"] = -1; }, "when"},
        {"ticks too late", [](Tree& t) { t["when"]["ticks"] = Calendar::kMaxTicks + 1; }, "when"},
        {"utc date-time", [](Tree& t) { t["when"]["kind"] = "utc"; }, "when"},
        {"vector not object",
         [](Tree& t) {
             t["pos"] = Tree::array({1, 2, 3});
         },
         "pos"},
        {"vector member", [](Tree& t) { t["pos"]["x"] = "1"; }, "pos.x"},
        {"invalid nested", [](Tree& t) { t["nested"]["count"] = 100; },
         "nested: values out of range for Gem"},
        {"invalid in map", [](Tree& t) { t["gems"][1][1]["count"] = -1; },
         "gems[1]: values out of range"},
    };
    for (const Case& c : cases) {
        Tree t = ToTree(Filled());
        c.change(t);
        Sample out;
        // Marks the record so that any change shows. Since gold comes first in Reflect, reading
        // straight into out would already have turned 77 into -7 when a later field failed.
        out.gold = 77;
        out.gems["mine"] = {"mine", 1};
        std::string error;
        EXPECT_FALSE(FromTree(t, out, &error)) << c.what;
        // The message has to say where the fault is, including the index or member inside a list,
        // map or nested record.
        EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(out.gold, 77) << c.what;
        EXPECT_EQ(out.gems.size(), 1u) << c.what;
    }
}

TEST(Record, CorruptCborIsRefused) {
    std::vector<std::uint8_t> cbor = WriteRecord(Filled());
    Sample out;
    out.gold = 77;
    // Nothing at all, a lone first byte, half of the data, and all but the last byte.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, cbor.size() / 2, cbor.size() - 1}) {
        std::vector<std::uint8_t> part(cbor.begin(), cbor.begin() + cut);
        EXPECT_FALSE(ReadRecord(part, out)) << cut;
    }
    Limits tight;
    // One byte less than the data needs, so bytes that are otherwise good are refused for their
    // size alone.
    tight.maxBytes = cbor.size() - 1;
    std::string error;
    EXPECT_FALSE(ReadRecord(cbor, out, &error, tight));
    EXPECT_EQ(out.gold, 77);
}

}  // namespace
}  // namespace platform::serial
