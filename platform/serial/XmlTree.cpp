/*
 * Turns a value tree into indented XML text and back, using pugixml for the markup itself. Writing
 * recurses over the tree and appends one element per value to a document, which is then saved into
 * a string. Reading checks the byte size, lets pugixml parse the text, then walks the elements
 * recursively to rebuild the tree. The first failure ends that walk, and its message reaches the
 * caller through `error`.
 */
#include "platform/serial/XmlTree.h"

#include <fmt/format.h>

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

namespace platform::serial {
namespace {

// `name` is null for the root and for list items; only object members pass their key. Limits are
// not checked here, only when reading.
void Write(const Tree& value, pugi::xml_node parent, const std::string* name) {
    const char* kind = "null";
    switch (value.type()) {
        case Tree::value_t::boolean:
            kind = "bool";
            break;
        case Tree::value_t::number_integer:
        case Tree::value_t::number_unsigned:
            kind = "int";
            break;
        case Tree::value_t::number_float:
            kind = "float";
            break;
        case Tree::value_t::string:
            kind = "text";
            break;
        case Tree::value_t::array:
            kind = "list";
            break;
        case Tree::value_t::object:
            kind = "object";
            break;
        default:
            break;  // null; byte strings never occur in records
    }
    pugi::xml_node node = parent.append_child(kind);
    if (name) node.append_attribute("name").set_value(name->c_str());
    switch (value.type()) {
        case Tree::value_t::boolean:
            node.text().set(value.get<bool>() ? "true" : "false");
            break;
        // Signed and unsigned integers share the element <int> but are converted through their own
        // type, so 18446744073709551615 is not forced through int64_t.
        case Tree::value_t::number_integer:
            node.text().set(std::to_string(value.get<std::int64_t>()).c_str());
            break;
        case Tree::value_t::number_unsigned:
            node.text().set(std::to_string(value.get<std::uint64_t>()).c_str());
            break;
        case Tree::value_t::number_float:
            // The element's name, not its digits, marks the value as a float, so a whole number
            // such as 2.0 does not come back as an integer.
            node.text().set(fmt::format("{}", value.get<double>()).c_str());
            break;
        case Tree::value_t::string:
            node.append_child(pugi::node_pcdata)
                .set_value(value.get_ref<const std::string&>().c_str());
            break;
        case Tree::value_t::array:
            for (const Tree& item : value) Write(item, node, nullptr);
            break;
        case Tree::value_t::object:
            for (const auto& [key, item] : value.items()) Write(item, node, &key);
            break;
        default:
            break;
    }
}

// Holds the state of one walk: the running value count and the first error. A second document
// needs a new Reader, or it would start with the old count and message.
class Reader {
public:
    Reader(const Limits& limits) : limits_(limits) {}

    // `depth` is the level of `node` itself, 1 for the root. On false, `out` may hold a half-built
    // value, which callers must drop.
    bool Read(pugi::xml_node node, std::size_t depth, Tree& out) {
        // Containers count too: a list of three ints uses four values.
        if (++values_ > limits_.maxValues) return Fail("too many values");
        const std::string_view kind = node.name();
        // Gives "" when the element holds no text, so <text/> reads as an empty string while an
        // empty <int/> is refused below.
        const char* text = node.child_value();
        if (kind == "null") {
            out = nullptr;
        } else if (kind == "bool") {
            if (std::strcmp(text, "true") == 0) {
                out = true;
            } else if (std::strcmp(text, "false") == 0) {
                out = false;
            } else {
                return Fail("bad bool");
            }
        } else if (kind == "int") {
            const std::string_view s(text);
            const char* end = s.data() + s.size();
            // The sign picks the type: "-5" becomes int64_t, "5" becomes uint64_t, even if it was
            // written from a signed value. Together they cover INT64_MIN to UINT64_MAX; anything
            // beyond sets r.ec, and leftovers as in "12x" leave r.ptr short of the end.
            if (!s.empty() && s.front() == '-') {
                std::int64_t v = 0;
                auto r = std::from_chars(s.data(), end, v);
                if (r.ec != std::errc() || r.ptr != end) return Fail("bad int");
                out = v;
            } else {
                std::uint64_t v = 0;
                auto r = std::from_chars(s.data(), end, v);
                if (s.empty() || r.ec != std::errc() || r.ptr != end) return Fail("bad int");
                out = v;
            }
        } else if (kind == "float") {
            const std::string_view s(text);
            double v = 0;
            auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
                return Fail("bad float");
            }
            out = v;
        } else if (kind == "text") {
            std::string value = text;
            if (value.size() > limits_.maxStringBytes) return Fail("a text is too long");
            if (!IsValidUtf8(value)) return Fail("a text is not UTF-8");
            out = std::move(value);
        } else if (kind == "list" || kind == "object") {
            // Only containers are held to the depth limit. With maxDepth 32, an int inside the
            // 32nd nested list passes at depth 33, but another list there is refused.
            if (depth > limits_.maxDepth) return Fail("nested too deeply");
            const bool isObject = kind == "object";
            out = isObject ? Tree::object() : Tree::array();
            const std::size_t limit = isObject ? limits_.maxMembers : limits_.maxElements;
            std::size_t count = 0;
            for (pugi::xml_node child : node.children()) {
                // Stray text between elements is neither counted nor kept.
                if (child.type() != pugi::node_element) continue;
                // Checked before the child is read, so with maxMembers 256 the 257th member fails
                // without being parsed into a value.
                if (++count > limit) return Fail("too many items");
                Tree item;
                if (!Read(child, depth + 1, item)) return false;
                if (!isObject) {
                    out.push_back(std::move(item));
                    continue;
                }
                pugi::xml_attribute name = child.attribute("name");
                if (!name) return Fail("a member without a name");
                std::string key = name.value();
                if (!IsValidUtf8(key)) return Fail("a name is not UTF-8");
                // Must come before the emplace, which leaves an existing key alone and would
                // silently lose the second value. The lookup scans the members one by one, so
                // maxMembers also bounds its cost.
                if (out.contains(key)) return Fail(fmt::format("duplicate member \"{}\"", key));
                out.get_ref<Tree::object_t&>().emplace(key, std::move(item));
            }
        } else {
            return Fail(fmt::format("unknown element <{}>", kind));
        }
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    // Keeps the first reason and answers false, so a caller can fail and return in one statement.
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    // A reference: the limits must outlive the Reader.
    const Limits& limits_;
    std::size_t values_ = 0;
    std::string error_;
};

}  // namespace

std::string ToXml(const Tree& tree) {
    pugi::xml_document doc;
    Write(tree, doc, nullptr);
    struct Out : pugi::xml_writer {
        std::string text;
        // pugixml may hand over the output in several pieces, so each one is appended.
        void write(const void* data, std::size_t size) override {
            text.append(static_cast<const char*>(data), size);
        }
    } out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.text;
}

std::optional<Tree> FromXml(std::string_view xml, const Limits& limits, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Tree> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // pugixml builds the whole document before Reader can count anything, so this is the one limit
    // that applies to that stage.
    if (xml.size() > limits.maxBytes) return fail("too large");
    pugi::xml_document doc;
    // Keep texts exactly: a text that is only white space is still a value.
    auto parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                        pugi::encoding_utf8);
    if (!parsed) return fail(parsed.description());
    pugi::xml_node root = doc.document_element();
    if (!root) return fail("no document element");
    Reader reader(limits);
    Tree tree;
    if (!reader.Read(root, 1, tree)) return fail(reader.Error());
    return tree;
}

}  // namespace platform::serial
