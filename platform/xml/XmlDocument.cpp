/*
 * Parses XML text into a pugixml tree and lets callers walk it through small node views that skip
 * everything but elements. Load fills the tree, Root gives the entry point, and the lookups move
 * from there. Nodes and the string views they answer point into the document's memory, so a new
 * Load or the document's end invalidates them.
 */
#include "platform/xml/XmlDocument.h"

#include <pugixml.hpp>

namespace platform {
namespace {

// No parse_doctype: the DOCTYPE (and any entity it declares) is skipped unread. No
// parse_pi, no comments. Whitespace-only text is kept so that a value of spaces reads
// as written.
constexpr unsigned kParseFlags =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_ws_pcdata;

// The public header does not include pugixml, so node handles cross it as void*; these two
// functions are the only conversions.
pugi::xml_node Wrap(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}
void* Unwrap(pugi::xml_node node) {
    return node.internal_object();
}

bool IsElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}
bool IsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool NameIs(pugi::xml_node node, std::string_view name) {
    return IsElement(node) && std::string_view(node.name()) == name;
}

}  // namespace

std::string_view XmlNode::Name() const {
    if (!node_) return {};
    return Wrap(node_).name();
}

XmlNode XmlNode::Child(std::string_view name) const {
    if (!node_) return {};
    for (pugi::xml_node c = Wrap(node_).first_child(); c; c = c.next_sibling()) {
        if (NameIs(c, name)) return XmlNode(Unwrap(c));
    }
    return {};
}

XmlNode XmlNode::FirstChild() const {
    if (!node_) return {};
    for (pugi::xml_node c = Wrap(node_).first_child(); c; c = c.next_sibling()) {
        if (IsElement(c)) return XmlNode(Unwrap(c));
    }
    return {};
}

XmlNode XmlNode::NextSibling() const {
    if (!node_) return {};
    // Whitespace between tags is kept as text nodes, so the direct neighbour is often not an
    // element and must be stepped over.
    for (pugi::xml_node c = Wrap(node_).next_sibling(); c; c = c.next_sibling()) {
        if (IsElement(c)) return XmlNode(Unwrap(c));
    }
    return {};
}

XmlNode XmlNode::NextSibling(std::string_view name) const {
    if (!node_) return {};
    for (pugi::xml_node c = Wrap(node_).next_sibling(); c; c = c.next_sibling()) {
        if (NameIs(c, name)) return XmlNode(Unwrap(c));
    }
    return {};
}

// A present but empty attribute answers "", an absent one nullopt.
std::optional<std::string_view> XmlNode::Attribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    for (pugi::xml_attribute a = Wrap(node_).first_attribute(); a; a = a.next_attribute()) {
        if (std::string_view(a.name()) == name) return std::string_view(a.value());
    }
    return std::nullopt;
}

std::string XmlNode::InnerText() const {
    std::string out;
    if (!node_) return out;
    const pugi::xml_node top = Wrap(node_);
    // Most cells hold one plain text.
    const pugi::xml_node only = top.first_child();
    if (only && !only.next_sibling() && IsText(only)) return only.value();
    // Iterative walk: a deeply nested cell must not exhaust the stack.
    pugi::xml_node cur = top.first_child();
    // Depth-first walk: <c>a<b>x</b>d</c> visits a, enters b for x, climbs back to b and moves on
    // to d, giving "axd".
    while (cur) {
        if (IsText(cur)) out += cur.value();
        if (IsElement(cur) && cur.first_child()) {
            cur = cur.first_child();
            continue;
        }
        while (cur && !cur.next_sibling() && cur != top) cur = cur.parent();
        // Arriving back at top ends the walk before top's own siblings could be read.
        if (!cur || cur == top) break;
        cur = cur.next_sibling();
    }
    return out;
}

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
// Defaulted here because unique_ptr needs the complete pugi::xml_document to delete it.
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlLoadResult XmlDocument::Load(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    // A moved-from document has no tree, so Load makes a new one.
    if (!doc_) doc_ = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result parsed =
        doc_->load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    XmlLoadResult result;
    result.ok = static_cast<bool>(parsed);
    if (!result.ok) {
        result.error = parsed.description();
        result.offset = static_cast<std::size_t>(parsed.offset);
        // pugixml keeps what it parsed before the fault; the reset drops that partial tree.
        doc_->reset();
    }
    return result;
}

XmlNode XmlDocument::Root() const {
    if (!doc_) return {};
    // After a failed load this is still a non-empty node, only without children.
    return XmlNode(Unwrap(*doc_));
}

}  // namespace platform
