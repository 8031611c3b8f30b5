/*
 * Checks the XML reader on spreadsheet-like input, entity handling, broken text and extreme depth.
 * Each test loads text into an XmlDocument, checks the result and walks from Root through XmlNode
 * handles. A handle may be empty and then answers with empty values, so look-ups can be chained
 * without testing each step. A failed load must leave no nodes behind.
 */
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// The prefixed worksheet comes first on purpose: a look-up that ignored prefixes would return it
// for "Worksheet" instead of the sheet named "first". The cell says index 3 although it is the
// first in its row, so position and attribute cannot be confused.
constexpr std::string_view kSheet = R"(<?xml version="1.0"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
 <DocumentProperties><Author>a</Author></DocumentProperties>
 <ss:Worksheet ss:Name="prefixed"/>
 <Worksheet ss:Name="first"><Table>
  <Row><Cell ss:Index="3"><Data ss:Type="String">x</Data></Cell></Row>
 </Table></Worksheet>
 <Worksheet ss:Name="second"/>
</Workbook>)";

TEST(XmlDocument, FindsChildrenAndAttributesByQualifiedName) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Load(kSheet).ok);
    XmlNode book = doc.Root().Child("Workbook");
    ASSERT_TRUE(book);
    EXPECT_EQ(book.Name(), "Workbook");
    // "ss:Worksheet" and "Worksheet" are different names, even in the same namespace.
    XmlNode prefixed = book.Child("ss:Worksheet");
    ASSERT_TRUE(prefixed);
    EXPECT_EQ(prefixed.Attribute("ss:Name").value_or(""), "prefixed");
    XmlNode sheet = book.Child("Worksheet");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet.Attribute("ss:Name").value_or(""), "first");
    // Attribute names are matched with their prefix too, so "Name" does not find "ss:Name".
    EXPECT_FALSE(sheet.Attribute("Name"));
    XmlNode next = sheet.NextSibling("Worksheet");
    ASSERT_TRUE(next);
    EXPECT_EQ(next.Attribute("ss:Name").value_or(""), "second");
    // Without a name, NextSibling takes any element; the line break after the last worksheet does
    // not count as one.
    EXPECT_FALSE(next.NextSibling());

    XmlNode cell = sheet.Child("Table").Child("Row").FirstChild();
    EXPECT_EQ(cell.Name(), "Cell");
    EXPECT_EQ(cell.Attribute("ss:Index").value_or(""), "3");
    EXPECT_EQ(cell.Child("Data").InnerText(), "x");
    EXPECT_FALSE(book.Child("workbook"));  // case matters
}

TEST(XmlDocument, InnerTextConcatenatesNestedTextAndKeepsSpaces) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Load("<a><Data>  <B>one<I>two</I></B> <![CDATA[<three>]]>&amp;&#x4e00;</Data>"
                         "<Empty/></a>")
                    .ok);
    XmlNode data = doc.Root().Child("a").Child("Data");
    // The pieces are joined in document order: two leading spaces, "one", the nested "two", the
    // single space between elements, the CDATA text with its brackets intact, then the decoded
    // references. &#x4e00; becomes the three UTF-8 bytes E4 B8 80. Text made only of spaces is
    // kept.
    EXPECT_EQ(data.InnerText(), "  onetwo <three>&\xE4\xB8\x80");
    EXPECT_EQ(doc.Root().Child("a").Child("Empty").InnerText(), "");
}

// This is what makes chains such as Child("Table").Child("Row") possible: a missing step gives an
// empty node, and every further call on it stays empty instead of failing.
TEST(XmlDocument, EmptyNodesAnswerEmpty) {
    XmlNode none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Name(), "");
    EXPECT_FALSE(none.Child("x"));
    EXPECT_FALSE(none.FirstChild());
    EXPECT_FALSE(none.NextSibling());
    EXPECT_FALSE(none.Attribute("x"));
    EXPECT_EQ(none.InnerText(), "");
}

// The three bytes EF BB BF before the first tag are the UTF-8 byte order mark; they must neither
// fail the load nor end up in the text.
TEST(XmlDocument, SkipsByteOrderMark) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Load("\xEF\xBB\xBF<r>v</r>").ok);
    EXPECT_EQ(doc.Root().Child("r").InnerText(), "v");
}

TEST(XmlDocument, DoctypeEntitiesAreNeverExpanded) {
    // An internal entity, an external one and the classic expansion bomb: none of them
    // may be defined from the DOCTYPE; their references stay unexpanded text or fail.
    const std::string internal = "<!DOCTYPE r [<!ENTITY e \"expanded\">]><r>&e;</r>";
    const std::string external =
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>";
    // Fully expanded, c would hold 8 * 8 * 10 = 640 letters; each further level would multiply
    // that by eight.
    const std::string bomb =
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><r>&c;</r>";
    for (const std::string& text : {internal, external, bomb}) {
        XmlDocument doc;
        XmlLoadResult r = doc.Load(text);
        // Refusing the text is as good an outcome as loading it with the references left as they
        // are, so only a successful load is looked into.
        if (!r.ok) continue;
        std::string value = doc.Root().Child("r").InnerText();
        EXPECT_EQ(value.find("expanded"), std::string::npos) << text;
        // The password file of a Unix system usually begins with "root:", so finding it would mean
        // the external file had been read.
        EXPECT_EQ(value.find("root:"), std::string::npos) << text;
        EXPECT_EQ(value.find("aaaa"), std::string::npos) << text;
        // The DOCTYPE itself is not kept as a node.
        EXPECT_EQ(doc.Root().FirstChild().Name(), "r");
    }
}

TEST(XmlDocument, UndeclaredEntityStaysText) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Load("<a>&bad;</a>").ok);
    EXPECT_EQ(doc.Root().Child("a").InnerText(), "&bad;");
}

TEST(XmlDocument, MalformedTextFailsAndLeavesTheDocumentEmpty) {
    const char* cases[] = {"", "   ", "<a>", "<a></b>", "text", "<a><b></a>", "<a/><b/>x<"};
    for (const char* text : cases) {
        XmlDocument doc;
        // A good document is loaded first, so the empty root checked below proves that a failed
        // load also drops the earlier content. The last case has complete elements before its
        // error, and those must not remain either.
        ASSERT_TRUE(doc.Load("<ok/>").ok);
        XmlLoadResult r = doc.Load(text);
        EXPECT_FALSE(r.ok) << '"' << text << '"';
        EXPECT_FALSE(r.error.empty()) << text;
        EXPECT_FALSE(doc.Root().FirstChild()) << text;
    }
}

// With 200000 open elements, a parser, text walk or destructor that called itself once per level
// could run out of call stack. InnerText starts at the outermost element, so it has to go down
// through every level to reach "deep".
TEST(XmlDocument, DeepNestingIsReadWithoutRecursion) {
    std::string text;
    constexpr int kDepth = 200000;
    for (int i = 0; i < kDepth; ++i) text += "<b>";
    text += "deep";
    for (int i = 0; i < kDepth; ++i) text += "</b>";
    XmlDocument doc;
    ASSERT_TRUE(doc.Load(text).ok);
    EXPECT_EQ(doc.Root().Child("b").InnerText(), "deep");
}

}  // namespace
}  // namespace platform
