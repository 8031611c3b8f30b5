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

#include <cassert>
#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/vec3.hpp>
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
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T>) {
        return Tree(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Tree(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Tree(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Tree(value);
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

// A top-level record as CBOR.
template <Record T>
std::vector<std::uint8_t> WriteRecord(const T& record) {
    return ToCbor(ToTree(record));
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
