#include "engine/base/Xml.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using engine::XmlDocument;
using engine::XmlElement;

namespace {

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
    EXPECT_FALSE(none.child("a"));
    EXPECT_TRUE(none.children().empty());
    EXPECT_FALSE(none.attribute("a"));
    EXPECT_EQ(none.line(), 0);
    EXPECT_EQ(none.text(), "");
}

TEST(Xml, RootByName) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(kLevels));
    EXPECT_TRUE(doc.root("Levels"));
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
    XmlDocument moved = std::move(doc);
    EXPECT_EQ(level.attributeOr("name", ""), "first");
    EXPECT_EQ(level.line(), 3);
    EXPECT_TRUE(moved.root("Levels"));
}

TEST(Xml, BadXmlGivesErrorWithLine) {
    struct Case {
        const char* what;
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"mismatched tag", "<a>\n  <b>\n</a>\n", 3},
        {"unclosed", "<a>\n<b/>\n", 2},
        {"empty text", "", 1},
        {"junk", "\x01\x02 not xml", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlDocument doc;
        std::string error;
        EXPECT_FALSE(doc.parse(c.text, &error));
        EXPECT_FALSE(doc.root());
        EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << error;
        EXPECT_GT(error.size(), 8u) << error;
    }
}

TEST(Xml, FailedParseClearsEarlierDocument) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse("<a/>"));
    EXPECT_FALSE(doc.parse("<a>"));
    EXPECT_FALSE(doc.root());
    EXPECT_TRUE(doc.parse("<b/>"));
    EXPECT_TRUE(doc.root("b"));
}
