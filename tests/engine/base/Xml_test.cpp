/*
 * Checks the XML wrapper from both sides: how a well-formed text reads through element handles,
 * and which texts are refused and with what message. A document is parsed, from a copy or in
 * place, and then walked from its root; a lookup that finds nothing gives a false handle. A new
 * parse replaces what the document held, and a failed one leaves it without a root. Both ways of
 * parsing are held to the same values, line numbers and error texts.
 */
#include "engine/base/Xml.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using engine::XmlDocument;
using engine::XmlElement;

namespace {

// The declaration must follow the opening parenthesis directly, as nothing may stand before it.
// The expected line numbers below count from there, so inserting a line here shifts them.
constexpr const char* kLevels = R"(<?xml version="1.0" encoding="utf-8"?>
<Levels version="2">
  <Level id="1" name="first"/>
  <Other id="x"/>
  <Level id="2">
    <Reward>gold</Reward>
  </Level>
  <Level id="3" empty=""/>
</Levels>
)";

}  // namespace

TEST(Xml, ChildrenInDocumentOrder) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kLevels));
    XmlElement root = doc.root("Levels");
    ASSERT_TRUE(root);
    std::vector<XmlElement> levels = root.children("Level");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].attributeOr("id", ""), "1");
    EXPECT_EQ(levels[1].attributeOr("id", ""), "2");
    EXPECT_EQ(levels[2].attributeOr("id", ""), "3");
    // Only direct children count: three Level elements and Other, but not the Reward nested in the
    // second Level.
    EXPECT_EQ(root.children().size(), 4u);
    EXPECT_EQ(root.children()[1].name(), "Other");
    EXPECT_EQ(root.child("Level").attributeOr("name", ""), "first");
    EXPECT_EQ(levels[1].child("Reward").text(), "gold");
    EXPECT_FALSE(root.child("Missing"));
}

TEST(Xml, AttributePresence) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kLevels));
    XmlElement third = doc.root().children("Level")[2];
    EXPECT_TRUE(third.hasAttribute("empty"));
    // An attribute written as empty="" gives an optional that holds an empty string; a missing one
    // gives no value. Comparing the text alone would mix them up.
    ASSERT_TRUE(third.attribute("empty").has_value());
    EXPECT_EQ(*third.attribute("empty"), "");
    EXPECT_FALSE(third.hasAttribute("name"));
    EXPECT_FALSE(third.attribute("name").has_value());
    EXPECT_EQ(third.attributeOr("name", "none"), "none");
    auto attrs = doc.root().children("Level")[0].attributes();
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_EQ(attrs[0], (std::pair<std::string_view, std::string_view>{"id", "1"}));
    EXPECT_EQ(attrs[1], (std::pair<std::string_view, std::string_view>{"name", "first"}));
}

TEST(Xml, EmptyHandlesAreSafe) {
    XmlElement none;
    EXPECT_FALSE(none);
    // A lookup on an empty handle gives another empty result, so a chain of child() calls needs
    // just one check at its end.
    EXPECT_FALSE(none.child("a"));
    EXPECT_TRUE(none.children().empty());
    EXPECT_FALSE(none.attribute("a"));
    // Real lines count from 1, so 0 can stand for no position.
    EXPECT_EQ(none.line(), 0);
    EXPECT_EQ(none.text(), "");
}

TEST(Xml, RootByName) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kLevels));
    EXPECT_TRUE(doc.root("Levels"));
    // root(name) compares the name of the root itself and does not search below it, so Level is
    // not found although such elements exist.
    EXPECT_FALSE(doc.root("Level"));
}

TEST(Xml, LineNumbers) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kLevels));
    XmlElement root = doc.root();
    EXPECT_EQ(root.line(), 2);
    auto levels = root.children("Level");
    EXPECT_EQ(levels[0].line(), 3);
    EXPECT_EQ(levels[1].line(), 5);
    EXPECT_EQ(levels[1].child("Reward").line(), 6);
    EXPECT_EQ(levels[2].line(), 8);
}

TEST(Xml, HandlesSurviveDocumentMove) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kLevels));
    XmlElement level = doc.root().child("Level");
    // The handle was taken before the move, so the parsed nodes and the data behind line() must
    // keep their place in memory when the document object changes hands.
    XmlDocument moved = std::move(doc);
    EXPECT_EQ(level.attributeOr("name", ""), "first");
    EXPECT_EQ(level.line(), 3);
    EXPECT_TRUE(moved.root("Levels"));
}

// Every text here is not well-formed XML 1.0 (or declares a document type, which is refused);
// most of them pugixml alone would read.
TEST(Xml, TextsThatAreNotWellFormedAreRefusedWithLineAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        const char* where;   // "line L, column C"
        const char* reason;  // part of the reason
    };
    // Columns count from 1. In <b v="1<2"/> the stray '<' is the 8th character and is reported
    // there, while a repeated attribute is reported at column 15, just behind its closing quote.
    const Case cases[] = {
        {"mismatched tag", "<a>\n  <b>\n</a>\n", "line 3, column 5", "tag mismatch"},
        {"unclosed element", "<a>\n<b/>\n", "line 3, column 1", "Premature end of data"},
        {"empty text", "", "line 1, column 1", "no element found"},
        {"junk", "\x01\x02 not xml", "line 1, column 1", "Start tag expected"},
        {"'<' inside an attribute value", "<a>\n<b v=\"1<2\"/>\n</a>", "line 2, column 8",
         "Unescaped '<' not allowed in attributes values"},
        {"attribute written twice", "<a>\n<b v=\"1\" v=\"2\"/>\n</a>", "line 2, column 15",
         "Attribute v redefined"},
        {"bare '&'", "<a>\n<b v=\"salt & pepper\"/>\n</a>", "line 2, column 13",
         "xmlParseEntityRef: no name"},
        {"bare '&' in text", "<a>fish & chips</a>", "line 1, column 10",
         "xmlParseEntityRef: no name"},
        {"undefined entity", "<a>\n<b v=\"a&nbsp;b\"/>\n</a>", "line 2, column 14",
         "Entity 'nbsp' not defined"},
        {"control character", "<a>\n<b v=\"x\x01y\"/>\n</a>", "line 2, column 8",
         "invalid character in attribute value"},
        {"control character by reference", "<a>\n<b v=\"x&#1;y\"/>\n</a>", "line 2, column 12",
         "invalid xmlChar value 1"},
        {"text after the root element", "<a/>\ntrailing", "line 2, column 1",
         "Extra content at the end of the document"},
        {"second root element", "<a/>\n<b/>\n", "line 2, column 1",
         "Extra content at the end of the document"},
        {"declaration not at the start", "\n<?xml version=\"1.0\"?><a/>", "line 2, column 6",
         "XML declaration allowed only at the start"},
        {"unquoted attribute value", "<a v=1/>", "line 1, column 6", "\" or ' expected"},
        {"not UTF-8", "<a>\xff</a>", "line 1, column 4", "not proper UTF-8"},
        {"document type declaration", "<!DOCTYPE a [<!ENTITY e \"x\">]>\n<a>&e;</a>",
         "line 1, column 13", "document type declarations are not accepted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlDocument doc;
        // Gives the document a root first, so that the missing root below proves that the failed
        // parse removed it.
        ASSERT_TRUE(doc.parse("<x/>"));
        std::string error;
        EXPECT_FALSE(doc.parse(c.text, &error));
        EXPECT_FALSE(doc.root());
        // rfind() with position 0 returns 0 only if the message begins with this text, so the
        // position must open the message and be followed by a colon.
        EXPECT_EQ(error.rfind(std::string(c.where) + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        std::string inPlace;
        ASSERT_TRUE(doc.parseInPlace("<x/>"));
        EXPECT_FALSE(doc.parseInPlace(c.text, &inPlace));
        EXPECT_FALSE(doc.root());
        // Both ways of parsing must report the same text, position included.
        EXPECT_EQ(inPlace, error);
    }
}

TEST(Xml, WellFormedEdgesStillRead) {
    // A namespace prefix that is not declared breaks no rule of XML 1.0.
    XmlDocument doc;
    std::string error;
    // A byte order mark may precede the declaration, unlike the newline in the refused table
    // above, and comments may stand on either side of the root. Inside CDATA a bare '<' or '&' is
    // plain text.
    ASSERT_TRUE(doc.parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- a comment -->\n<a v=\"&lt;&amp;&#233;&#x41;\" x:y=\"1\">x<![CDATA[<&]]></a>\n"
        "<!-- trailing comment -->\n",
        &error))
        << error;
    // The four references decode in turn to '<', '&', U+00E9 and 'A'.
    EXPECT_EQ(doc.root("a").attribute("v"), "<&\u00e9A");
}

TEST(Xml, FailedParseClearsEarlierDocument) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse("<a/>"));
    EXPECT_FALSE(doc.parse("<a>"));
    EXPECT_FALSE(doc.root());
    // A failed parse does not spoil the object; the same document can read the next text.
    EXPECT_TRUE(doc.parse("<b/>"));
    EXPECT_TRUE(doc.root("b"));
}

// A text parsed where it lies reads as a copied one: decoded values, line numbers, and handles
// that outlive a move of the document that keeps the text.
TEST(Xml, ParsedInPlaceReadsAsCopied) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse("<old/>"));
    std::string text = std::string(kLevels) + "<!-- &amp; -->";
    // The attribute goes into an existing line and adds no newline, so the line numbers expected
    // for kLevels still hold.
    text.insert(text.find("name=\"first\""), "v=\"&lt;&amp;&#233;\" ");
    ASSERT_TRUE(doc.parseInPlace(text));
    XmlElement root = doc.root("Levels");
    ASSERT_TRUE(root);
    auto levels = root.children("Level");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].attribute("v"), "<&\u00e9");
    // The 15 characters of v before this attribute decode to 4 bytes, and the shortening must not
    // disturb what follows in the same text.
    EXPECT_EQ(levels[0].attributeOr("name", ""), "first");
    EXPECT_EQ(levels[1].child("Reward").text(), "gold");
    EXPECT_EQ(levels[2].attribute("empty"), "");
    EXPECT_EQ(levels[1].child("Reward").line(), 6);

    // The document keeps the text that the handles read from, so that text must stay at its
    // address when ownership passes on.
    XmlDocument moved = std::move(doc);
    EXPECT_EQ(levels[0].attributeOr("name", ""), "first");
    EXPECT_EQ(levels[2].line(), 8);
    ASSERT_TRUE(moved.parse("<b/>"));  // a copied text after one kept in place
    EXPECT_TRUE(moved.root("b"));
    // Going back to in-place parsing on the same object shows that either kind of parse can follow
    // the other.
    ASSERT_TRUE(moved.parseInPlace("<c/>"));
    EXPECT_TRUE(moved.root("c"));
}
