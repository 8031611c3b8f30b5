#pragma once
// Records: the game's saved classes, mapped field by field to a value tree (Tree.h) that
// is stored as CBOR.
//
// A record declares itself once, with its class name and one Reflect member that lists
// the stored fields by their saved names:
//
//   struct CCardData {
//       static constexpr const char* kRecordType = "CCardData";  // stored as "$type"
//
//       std::string cardDId;
//       int quality = 0;
//       int count = 0;
//       int pId = 0;
//       const CardRow* config = nullptr;  // not listed, so not stored
//
//       template <typename V>
//       void Reflect(V& v) {
//           v("cardDId", cardDId);
//           v("quality", quality);
//           v("count", count);
//           v("pId", pId);
//       }
//   };
//
// The same Reflect serves writing (which never changes the record) and reading. A saved
// name must not change once files exist: a renamed field reads as missing. A derived
// record lists its base's fields too (call Base::Reflect(v) first). Game code saves and
// loads records with SerializeHelper::ObjectToFile and FileToObject; WriteRecord and
// ReadRecord below are the in-memory forms.
//
// A record may also check the values it was read with (quality 0 to 5, at most six slots):
//
//       bool Validate() const { return quality >= 0 && quality <= 5; }
//
// Validate runs after the record's fields are read; false refuses the whole file.
//
// Field types: bool; integers and enums (range-checked on reading); float, double;
// std::string (UTF-8); std::vector<T>; platform::OrderedMap<K, V> (stored as a list of
// [key, value] pairs in iteration order and rebuilt in that order); std::optional<T>,
// std::unique_ptr<T>, std::shared_ptr<T> (null when empty); glm::vec3 (as {"x","y","z"},
// single precision); platform::DateTime (as 100 ns ticks of local time, Calendar.h);
// nested records.
// Every record, and every element type, is default-constructible.
//
// Reading is driven by the expected type, never by names in the file:
// - a record whose "$type" is not the expected class is refused;
// - members the record does not list are ignored;
// - fields the file lacks keep the value they have in a default-constructed record (for
//   a nested record field: the value the enclosing fresh record gives it);
// - a value of the wrong kind, or out of range for its field, refuses the whole file;
// - lists and maps are replaced whole; list items and map values start default-built.
// The top-level record also carries "$version", the format version.

#include <bit>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/serial/OrderedMap.h"
#include "platform/serial/Tree.h"
#include "platform/time/Calendar.h"

namespace platform::serial {

inline constexpr int kFormatVersion = 1;
inline constexpr const char* kTypeKey = "$type";
inline constexpr const char* kVersionKey = "$version";

// A class that declares itself as a record (see above).
template <typename T>
concept Record = requires {
    { T::kRecordType } -> std::convertible_to<std::string_view>;
};

// Why a tree does not fit the expected record; the path names the field ("cards[2].count").
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& why) : std::runtime_error(why) {}
    ReadError(std::string path, const std::string& why)
        : std::runtime_error(path + ": " + why), path_(std::move(path)), why_(why) {}
    // The same error seen from the enclosing value.
    ReadError Within(std::string_view segment) const {
        std::string path(segment);
        if (!path_.empty()) path += (path_.front() == '[' ? "" : ".") + path_;
        return ReadError(std::move(path), path_.empty() ? what() : why_);
    }

private:
    std::string path_, why_;
};

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOrderedMap : std::false_type {};
template <typename K, typename V, typename H>
struct IsOrderedMap<OrderedMap<K, V, H>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsOwningPtr : std::false_type {};
template <typename T>
struct IsOwningPtr<std::unique_ptr<T>> : std::true_type {};
template <typename T>
struct IsOwningPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
inline constexpr bool kAlwaysFalse = false;

}  // namespace detail

template <typename T>
Tree Encode(const T& value);
template <typename T>
void Decode(const Tree& tree, T& out);

// Handed to Reflect when writing: stores each listed field under its name.
class RecordWriter {
public:
    explicit RecordWriter(Tree& object) : object_(object) {}
    template <typename T>
    void operator()(std::string_view name, const T& field) {
        assert(!object_.contains(name) && "a field is listed twice");
        object_.emplace(std::string(name), Encode(field));
    }

private:
    Tree& object_;
};

// Handed to Reflect when reading: fills each listed field the object holds.
class RecordReader {
public:
    explicit RecordReader(const Tree& object) : object_(object) {}
    template <typename T>
    void operator()(std::string_view name, T& field) {
        auto it = object_.find(name);
        if (it == object_.end()) return;
        try {
            Decode(*it, field);
        } catch (const ReadError& e) {
            throw e.Within(name);
        }
    }

private:
    const Tree& object_;
};

namespace detail {

template <Record T>
Tree EncodeRecord(const T& record, bool topLevel) {
    Tree object = Tree::object();
    object[kTypeKey] = std::string_view(T::kRecordType);
    if (topLevel) object[kVersionKey] = kFormatVersion;
    RecordWriter writer(object);
    // Reflect is one member for both directions; the writer only reads the fields.
    const_cast<T&>(record).Reflect(writer);
    return object;
}

template <Record T>
void DecodeRecord(const Tree& tree, T& out) {
    if (!tree.is_object()) throw ReadError("expected a record");
    auto type = tree.find(kTypeKey);
    if (type == tree.end() || !type->is_string() ||
        type->template get_ref<const std::string&>() != std::string_view(T::kRecordType)) {
        throw ReadError(std::string("expected a record of type ") + T::kRecordType);
    }
    RecordReader reader(tree);
    out.Reflect(reader);
    if constexpr (requires(const T& r) {
                      { r.Validate() } -> std::convertible_to<bool>;
                  }) {
        if (!out.Validate())
            throw ReadError(std::string("values out of range for ") + T::kRecordType);
    }
}

template <typename T>
void DecodeNumber(const Tree& tree, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!tree.is_boolean()) throw ReadError("expected true or false");
        out = tree.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!tree.is_number_integer()) throw ReadError("expected an integer");
        if (tree.is_number_unsigned()) {
            auto v = tree.get<std::uint64_t>();
            if (!std::in_range<T>(v)) throw ReadError("integer out of range");
            out = static_cast<T>(v);
        } else {
            auto v = tree.get<std::int64_t>();
            if (!std::in_range<T>(v)) throw ReadError("integer out of range");
            out = static_cast<T>(v);
        }
    } else {
        static_assert(std::is_floating_point_v<T>);
        if (!tree.is_number()) throw ReadError("expected a number");
        double v = tree.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(v) && std::fabs(v) > FLT_MAX) throw ReadError("number out of range");
        }
        out = static_cast<T>(v);
    }
}

}  // namespace detail

// One value of any supported field type, as a tree.
template <typename T>
Tree Encode(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> ||
                  std::is_same_v<T, std::string>) {
        return Tree(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Tree(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Tree(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        Tree v = Tree::object();
        v["x"] = value.x;
        v["y"] = value.y;
        v["z"] = value.z;
        return v;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        Tree v = Tree::object();
        v["ticks"] = Calendar::ToTicks(value);
        v["kind"] = "local";
        return v;
    } else if constexpr (detail::IsVector<T>::value) {
        Tree list = Tree::array();
        list.get_ref<Tree::array_t&>().reserve(value.size());
        for (const auto& item : value) list.push_back(Encode(item));
        return list;
    } else if constexpr (detail::IsOrderedMap<T>::value) {
        Tree list = Tree::array();
        list.get_ref<Tree::array_t&>().reserve(value.size());
        for (const auto& [k, v] : value) {
            Tree pair = Tree::array();
            pair.push_back(Encode(k));
            pair.push_back(Encode(v));
            list.push_back(std::move(pair));
        }
        return list;
    } else if constexpr (detail::IsOptional<T>::value || detail::IsOwningPtr<T>::value) {
        return value ? Encode(*value) : Tree(nullptr);
    } else if constexpr (Record<T>) {
        return detail::EncodeRecord(value, false);
    } else {
        static_assert(detail::kAlwaysFalse<T>, "not a storable field type");
    }
}

// Fills `out` from a tree; throws ReadError when the tree does not fit.
template <typename T>
void Decode(const Tree& tree, T& out) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        detail::DecodeNumber(tree, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        detail::DecodeNumber(tree, raw);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!tree.is_string()) throw ReadError("expected a text");
        out = tree.get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        if (!tree.is_object()) throw ReadError("expected a vector");
        RecordReader reader(tree);
        reader("x", out.x);
        reader("y", out.y);
        reader("z", out.z);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!tree.is_object()) throw ReadError("expected a date-time");
        auto kind = tree.find("kind");
        if (kind != tree.end() && (!kind->is_string() || *kind != "local")) {
            throw ReadError("expected a local date-time");
        }
        auto ticks = tree.find("ticks");
        if (ticks == tree.end()) throw ReadError("a date-time without ticks");
        std::int64_t v = 0;
        detail::DecodeNumber(*ticks, v);
        if (v < 0 || v > Calendar::kMaxTicks) throw ReadError("date-time out of range");
        out = Calendar::FromTicks(v);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!tree.is_array()) throw ReadError("expected a list");
        T result;
        result.reserve(tree.size());
        for (std::size_t i = 0; i < tree.size(); ++i) {
            typename T::value_type item{};
            try {
                Decode(tree[i], item);
            } catch (const ReadError& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
            result.push_back(std::move(item));
        }
        out = std::move(result);
    } else if constexpr (detail::IsOrderedMap<T>::value) {
        if (!tree.is_array()) throw ReadError("expected a map");
        T result;
        for (std::size_t i = 0; i < tree.size(); ++i) {
            const Tree& pair = tree[i];
            try {
                if (!pair.is_array() || pair.size() != 2)
                    throw ReadError("expected a key and a value");
                typename T::key_type key{};
                typename T::mapped_type value{};
                Decode(pair[0], key);
                Decode(pair[1], value);
                if (!result.try_emplace(key, std::move(value)).second) {
                    throw ReadError("a key appears twice");
                }
            } catch (const ReadError& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
        }
        out = std::move(result);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (tree.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            Decode(tree, value);
            out = std::move(value);
        }
    } else if constexpr (detail::IsOwningPtr<T>::value) {
        if (tree.is_null()) {
            out.reset();
        } else {
            auto value = std::make_unique<typename T::element_type>();
            Decode(tree, *value);
            out = std::move(value);
        }
    } else if constexpr (Record<T>) {
        detail::DecodeRecord(tree, out);
    } else {
        static_assert(detail::kAlwaysFalse<T>, "not a storable field type");
    }
}

// ---- CBOR straight from the fields ----

namespace detail {

// Appends CBOR items in exactly the encoding ToCbor gives the same values in tree form
// (shortest heads, floats as single precision when that is exact), so a record is written
// without building its tree.
class CborOut {
public:
    std::vector<std::uint8_t> bytes;

    void Null() { bytes.push_back(0xF6); }
    void Bool(bool v) { bytes.push_back(v ? 0xF5 : 0xF4); }
    void Unsigned(std::uint64_t v) { Head(0x00, v); }
    void Int(std::int64_t v) {
        if (v >= 0) {
            Head(0x00, static_cast<std::uint64_t>(v));
        } else {
            Head(0x20, static_cast<std::uint64_t>(-1 - v));
        }
    }
    void Float(double v) {
        if (std::isnan(v)) {
            Append({0xF9, 0x7E, 0x00});
        } else if (std::isinf(v)) {
            Append({0xF9, static_cast<std::uint8_t>(v > 0 ? 0x7C : 0xFC), 0x00});
        } else if (v >= -FLT_MAX && v <= FLT_MAX &&
                   static_cast<double>(static_cast<float>(v)) == v) {
            bytes.push_back(0xFA);
            Big(std::bit_cast<std::uint32_t>(static_cast<float>(v)), 4);
        } else {
            bytes.push_back(0xFB);
            Big(std::bit_cast<std::uint64_t>(v), 8);
        }
    }
    void Text(std::string_view text) {
        Head(0x60, text.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    void List(std::size_t size) { Head(0x80, size); }
    void Map(std::size_t size) { Head(0xA0, size); }

private:
    void Head(std::uint8_t major, std::uint64_t n) {
        if (n <= 0x17) {
            bytes.push_back(static_cast<std::uint8_t>(major | n));
        } else if (n <= 0xFF) {
            bytes.push_back(major | 0x18);
            Big(n, 1);
        } else if (n <= 0xFFFF) {
            bytes.push_back(major | 0x19);
            Big(n, 2);
        } else if (n <= 0xFFFFFFFFu) {
            bytes.push_back(major | 0x1A);
            Big(n, 4);
        } else {
            bytes.push_back(major | 0x1B);
            Big(n, 8);
        }
    }
    void Big(std::uint64_t n, int width) {
        for (int i = width - 1; i >= 0; --i) bytes.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    }
    void Append(std::initializer_list<std::uint8_t> items) {
        bytes.insert(bytes.end(), items.begin(), items.end());
    }
};

template <typename T>
void EncodeTo(CborOut& out, const T& value);

struct FieldCounter {
    std::size_t count = 0;
    template <typename T>
    void operator()(std::string_view, const T&) {
        ++count;
    }
};

class CborFieldWriter {
public:
    explicit CborFieldWriter(CborOut& out) : out_(out) {}
    template <typename T>
    void operator()(std::string_view name, const T& field) {
        out_.Text(name);
        EncodeTo(out_, field);
    }

private:
    CborOut& out_;
};

template <Record T>
void EncodeRecordTo(CborOut& out, const T& record, bool topLevel) {
    // Reflect is one member for both directions; these visitors only read the fields.
    T& fields = const_cast<T&>(record);
    FieldCounter counter;
    fields.Reflect(counter);
    out.Map(counter.count + (topLevel ? 2 : 1));
    out.Text(kTypeKey);
    out.Text(T::kRecordType);
    if (topLevel) {
        out.Text(kVersionKey);
        out.Int(kFormatVersion);
    }
    CborFieldWriter writer(out);
    fields.Reflect(writer);
}

// The same values Encode puts in the tree, written as CBOR.
template <typename T>
void EncodeTo(CborOut& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.Unsigned(value);
    } else if constexpr (std::is_enum_v<T>) {
        EncodeTo(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Float(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.Text(value);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        out.Map(3);
        out.Text("x");
        out.Float(value.x);
        out.Text("y");
        out.Float(value.y);
        out.Text("z");
        out.Float(value.z);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out.Map(2);
        out.Text("ticks");
        out.Int(Calendar::ToTicks(value));
        out.Text("kind");
        out.Text("local");
    } else if constexpr (IsVector<T>::value) {
        out.List(value.size());
        for (const auto& item : value) EncodeTo(out, item);
    } else if constexpr (IsOrderedMap<T>::value) {
        out.List(value.size());
        for (const auto& [k, v] : value) {
            out.List(2);
            EncodeTo(out, k);
            EncodeTo(out, v);
        }
    } else if constexpr (IsOptional<T>::value || IsOwningPtr<T>::value) {
        if (value) {
            EncodeTo(out, *value);
        } else {
            out.Null();
        }
    } else if constexpr (Record<T>) {
        EncodeRecordTo(out, value, false);
    } else {
        static_assert(kAlwaysFalse<T>, "not a storable field type");
    }
}

}  // namespace detail

// ---- whole records ----

// The tree of a top-level record: "$type", "$version", then the listed fields.
template <Record T>
Tree ToTree(const T& record) {
    return detail::EncodeRecord(record, true);
}

// Reads a top-level record. On success replaces `out` whole; on failure leaves it as it
// was and, when `error` is given, says why.
template <Record T>
bool FromTree(const Tree& tree, T& out, std::string* error = nullptr) {
    try {
        if (tree.is_object()) {
            auto version = tree.find(kVersionKey);
            if (version == tree.end() || !version->is_number_integer() ||
                version->get<std::int64_t>() < 1 || version->get<std::int64_t>() > kFormatVersion) {
                throw ReadError("unknown format version");
            }
        }
        T fresh{};
        Decode(tree, fresh);
        out = std::move(fresh);
        return true;
    } catch (const ReadError& e) {
        if (error) *error = e.what();
        return false;
    }
}

// A top-level record as CBOR: the bytes ToCbor(ToTree(record)) gives, written straight
// from the fields.
template <Record T>
std::vector<std::uint8_t> WriteRecord(const T& record) {
    detail::CborOut out;
    detail::EncodeRecordTo(out, record, true);
    // Debug builds check the two forms agree (a field listed twice would not).
    assert(out.bytes == ToCbor(ToTree(record)));
    return std::move(out.bytes);
}

// Reads a top-level record from CBOR within `limits`; see FromTree.
template <Record T>
bool ReadRecord(std::span<const std::uint8_t> bytes, T& out, std::string* error = nullptr,
                const Limits& limits = {}) {
    auto tree = FromCbor(bytes, limits, error);
    if (!tree) return false;
    return FromTree(*tree, out, error);
}

}  // namespace platform::serial
