/*
 * Converts trees to CBOR and back, and checks text for UTF-8. When reading, the library's parser
 * walks the bytes once and calls the builder for each item; a callback that returns false stops
 * the parse. The builder tests each limit before it stores the value concerned and keeps the
 * reason for a refusal, which FromCbor hands back as an empty result and a message. The limits
 * apply to reading only; writing takes the tree as it is.
 */
#include "platform/serial/Tree.h"

#include <fmt/format.h>

namespace platform::serial {
namespace {

// Builds the tree from parser events, refusing anything past the limits at the moment it
// arrives, so a deep or huge input is never materialised.
class BoundedBuilder {
public:
    using number_integer_t = Tree::number_integer_t;
    using number_unsigned_t = Tree::number_unsigned_t;
    using number_float_t = Tree::number_float_t;
    using string_t = Tree::string_t;
    using binary_t = Tree::binary_t;

    explicit BoundedBuilder(const Limits& limits) : limits_(limits) {}

    bool null() { return Add(Tree(nullptr)); }
    bool boolean(bool v) { return Add(Tree(v)); }
    bool number_integer(number_integer_t v) { return Add(Tree(v)); }
    bool number_unsigned(number_unsigned_t v) { return Add(Tree(v)); }
    bool number_float(number_float_t v, const string_t&) { return Add(Tree(v)); }
    bool string(string_t& v) {
        if (!CheckText(v)) return false;
        return Add(Tree(std::move(v)));
    }
    bool binary(binary_t&) { return Fail("byte strings are not used"); }

    // The parser passes -1 when the input gives no length up front. Such an object is bounded only
    // by the count in key(), while a declared length is refused before any member is read.
    bool start_object(std::size_t declared) {
        if (declared != static_cast<std::size_t>(-1) && declared > limits_.maxMembers) {
            return Fail(fmt::format("an object declares {} members", declared));
        }
        return Open(Tree::object());
    }
    bool key(string_t& k) {
        if (!CheckText(k)) return false;
        Tree& top = *stack_.back();
        if (top.size() >= limits_.maxMembers) return Fail("too many members in an object");
        // Must be caught here: emplace in Place keeps the existing entry, so a repeated name would
        // silently lose its second value.
        if (top.contains(k)) return Fail(fmt::format("duplicate member \"{}\"", k));
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t declared) {
        if (declared != static_cast<std::size_t>(-1) && declared > limits_.maxElements) {
            return Fail(fmt::format("a list declares {} items", declared));
        }
        return Open(Tree::array());
    }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        return Fail(fmt::format("malformed at byte {}: {}", position, e.what()));
    }

    Tree& Root() { return root_; }
    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string why) {
        // The first reason wins, so a later, more general failure cannot hide it.
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    bool CheckText(const string_t& text) {
        if (text.size() > limits_.maxStringBytes) return Fail("a text is too long");
        if (!IsValidUtf8(text)) return Fail("a text is not UTF-8");
        return true;
    }
    // Places a value where the parser stands; the address of the placed value.
    Tree* Place(Tree&& value) {
        // Containers count as values too, but member names do not: [1, 2] uses three.
        if (++values_ > limits_.maxValues) {
            Fail("too many values");
            return nullptr;
        }
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Tree& top = *stack_.back();
        if (top.is_array()) {
            if (top.size() >= limits_.maxElements) {
                Fail("too many items in a list");
                return nullptr;
            }
            top.push_back(std::move(value));
            return &top.back();
        }
        auto [it, added] =
            top.get_ref<Tree::object_t&>().emplace(key_, std::move(value));
        return &it->second;
    }
    bool Add(Tree&& value) { return Place(std::move(value)) != nullptr; }
    bool Open(Tree&& container) {
        // Only open containers count towards depth. With maxDepth 2, [[1]] passes and [[[1]]] is
        // refused at the third bracket.
        if (stack_.size() >= limits_.maxDepth) return Fail("nested too deeply");
        Tree* placed = Place(std::move(container));
        if (!placed) return false;
        stack_.push_back(placed);
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    const Limits& limits_;
    Tree root_;
    // The open containers, outermost first. The pointers stay good because only the innermost
    // container grows: if its storage moves, the items moved are already closed and no longer
    // listed here.
    std::vector<Tree*> stack_;
    // The name awaiting its value. One is enough even for nested objects, since Open places a
    // container under its name before any inner key arrives.
    std::string key_;
    std::size_t values_ = 0;
    std::string error_;
};

}  // namespace

std::vector<std::uint8_t> ToCbor(const Tree& tree) {
    return Tree::to_cbor(tree);
}

// `error` is written only on failure and may be null.
std::optional<Tree> FromCbor(std::span<const std::uint8_t> bytes, const Limits& limits,
                             std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Tree> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.size() > limits.maxBytes) {
        return fail(
            fmt::format("{} bytes is more than the {} allowed", bytes.size(), limits.maxBytes));
    }
    if (bytes.empty()) return fail("no data");
    BoundedBuilder builder(limits);
    bool ok = false;
    try {
        // Strict mode also refuses bytes left over after the first complete item.
        ok = Tree::sax_parse(bytes.begin(), bytes.end(), &builder, Tree::input_format_t::cbor,
                             /*strict=*/true);
    } catch (const std::exception& e) {
        // The parser reports through parse_error; anything thrown is still a bad input.
        return fail(e.what());
    }
    if (!ok) return fail(builder.Error().empty() ? "malformed data" : builder.Error());
    return std::move(builder.Root());
}

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        std::uint32_t cp;
        if ((c & 0xe0) == 0xc0) {
            extra = 1;
            cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The count includes the lead byte, so a sequence cut short by the end of the text is
        // refused before p[i] could read past it.
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3f);
        }
        // Smallest code point allowed for each number of extra bytes, which refuses overlong
        // forms: C0 80 decodes to 0, below 0x80. E2 82 AC gives 0x20AC, above 0x800, and passes.
        // Surrogates are refused as well.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        p += extra + 1;
    }
    return true;
}

}  // namespace platform::serial
