#pragma once
// XML documents read whole into memory (pugixml). Names of elements and attributes are
// the qualified names as written ("ss:Worksheet", "ss:Index"), compared exactly.
//
// Safe for untrusted text: a DOCTYPE is skipped and never interpreted, so no external
// or internal entity is ever defined or expanded; only the five predefined entities and
// numeric character references are replaced. Failures come back as results.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace platform {

// A light view of one element (or the document root). Valid while its document lives.
// A default-made node is empty: every query on it answers empty.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return node_ != nullptr; }
    // The qualified name as written; "" for the document root or an empty node.
    std::string_view Name() const;

    // The first child element with exactly this qualified name, or an empty node.
    XmlNode Child(std::string_view name) const;
    // The first child element, whatever its name, or an empty node.
    XmlNode FirstChild() const;
    // The next sibling element, or an empty node.
    XmlNode NextSibling() const;
    // The next sibling element with exactly this name, or an empty node.
    XmlNode NextSibling(std::string_view name) const;

    // The value of the attribute with exactly this qualified name, when present.
    std::optional<std::string_view> Attribute(std::string_view name) const;

    // The whole text content: every text and CDATA piece below the element, in
    // document order, concatenated (formatted text with nested elements reads plain).
    std::string InnerText() const;

private:
    friend class XmlDocument;
    explicit XmlNode(void* node) : node_(node) {}
    void* node_ = nullptr;  // a pugi::xml_node_struct
};

struct XmlLoadResult {
    bool ok = false;
    std::string error;       // the parser's description, "" when ok
    std::size_t offset = 0;  // byte offset of the fault in the text
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // Parses the UTF-8 text (a leading byte-order mark is skipped), replacing any
    // earlier content. On failure the document is left empty.
    XmlLoadResult Load(std::string_view text);

    // The document node: its children are the top-level elements.
    XmlNode Root() const;

private:
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace platform
