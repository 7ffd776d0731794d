/*
 * Turns attributes of small XML tables into typed values and checks both the values and the
 * wording of the refusals. Most value rules share one parameterised test: a case names a rule, a
 * helper calls the matching reader method and renders the result as text, and the test compares
 * that text or looks for the error. The remaining tests build a document by hand or write a table
 * file into a data folder. They cover missing attributes, nested elements, attribute order, exact
 * float bits, the machine locale, splitting, and the rules for keys in ordered maps.
 */
#include "core/TableReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <functional>
#include <locale>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Culture.h"
#include "engine/base/Xml.h"
#include "support/TestDataFolder.h"

using zub::Common::RowReader;
using zub::Common::TableError;
using zub::Common::TableReader;

namespace {

// Reads attribute "v" of <Row v="..."/> with one of the value rules.
struct ValueCase {
    // Must be one of the names readWithRule compares against; any other name makes the case fail
    // there.
    const char* rule;
    const char* text;
    std::string expected;  // the value rendered by the case's reader; empty with an error
    const char* error;     // substring of the error text, or nullptr when the read succeeds
};

// The bar goes only between parts, so empty parts stay visible: {"a", "", "b"} gives "a||b" and
// {"a", ""} gives "a|". An empty list and a list with one empty text both give "".
std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "|" : "") + parts[i];
    return out;
}

template <class T>
std::string joinNumbers(const T& values) {
    std::vector<std::string> parts;
    // to_string writes six digits after the point for floats, which is why the float cases expect
    // "2.500000" for 2.5, while ints come out plain.
    for (auto v : values) parts.push_back(std::to_string(v));
    return join(parts);
}

// Calls the reader method that belongs to the rule and renders its result in the form the cases
// expect. A TableError is not caught here, so it reaches the test that asked for the value.
std::string readWithRule(const RowReader& row, const std::string& rule) {
    if (rule == "whole") return std::to_string(row.wholeNumber("v"));
    if (rule == "wholeOrZero") return std::to_string(row.wholeNumberOrZero("v"));
    if (rule == "decimal") return std::to_string(row.decimal("v"));
    if (rule == "text") return row.text("v");
    if (rule == "intList") return joinNumbers(row.intList("v"));
    if (rule == "floatList") return joinNumbers(row.floatList("v"));
    if (rule == "textList") return join(row.textList("v"));
    if (rule == "intArray6") return joinNumbers(row.intArray<6>("v"));
    if (rule == "textArray2") {
        auto a = row.textArray<2>("v");
        // Both elements are rendered even when the attribute fills only the first, so "a" comes
        // out as "a|".
        return join({a[0], a[1]});
    }
    if (rule == "range") {
        auto [lo, hi] = row.range("v");
        return std::to_string(lo) + "|" + std::to_string(hi);
    }
    if (rule == "pairs" || rule == "pairsOrZero") {
        // The two rules differ only in how an empty number inside a pair is taken: Error refuses
        // "11,", while Zero turns ",5" into 0:5. A group without its comma is refused under both.
        auto empty = rule == "pairs" ? RowReader::EmptyNumber::Error : RowReader::EmptyNumber::Zero;
        std::vector<std::string> parts;
        for (const auto& p : row.rewardPairs("v", empty))
            parts.push_back(std::to_string(p.m_id) + ":" + std::to_string(p.m_num));
        return join(parts);
    }
    if (rule == "rewardMap") {
        std::vector<std::string> parts;
        // A repeated id shows up once with its last count: "11,1;12,2;11,3" renders as
        // "11:3|12:2".
        for (const auto& [id, num] : row.rewardMap("v"))
            parts.push_back(std::to_string(id) + ":" + std::to_string(num));
        return join(parts);
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value still has
    // to be returned.
    ADD_FAILURE() << "unknown rule " << rule;
    return {};
}

class TableValueRules : public ::testing::TestWithParam<ValueCase> {};

TEST_P(TableValueRules, ReadsOrNamesTheAttribute) {
    const ValueCase& c = GetParam();
    engine::XmlDocument doc;
    // The text goes into the XML unescaped, so a case must not contain a double quote, "<" or "&";
    // otherwise the parse fails or the reader sees another value.
    std::string xml = std::string("<Root><Row v=\"") + c.text + "\"/></Root>";
    ASSERT_TRUE(doc.parse(xml));
    // The second argument is the place of the row; it opens each error message, before the
    // attribute name.
    RowReader row(doc.root().child("Row"), "table \"t\", row 1");
    if (c.error == nullptr) {
        EXPECT_EQ(readWithRule(row, c.rule), c.expected);
        return;
    }
    try {
        // The result is dropped because only the exception matters here. FAIL on the next line is
        // reached when nothing was thrown, and it leaves the test.
        readWithRule(row, c.rule);
        FAIL() << "no error for " << c.rule << " of \"" << c.text << "\"";
    } catch (const TableError& e) {
        std::string what = e.what();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message begins with this place.
        EXPECT_EQ(what.rfind("table \"t\", row 1, attribute \"v\": ", 0), 0u) << what;
        // A substring is enough, so a case may leave out the quoted value at the end of the
        // message.
        EXPECT_NE(what.find(c.error), std::string::npos) << what;
    }
}

// Each case lists rule, text, expected rendering and error. The int limits are tested from both
// sides: 2147483647 and -2147483648 are read, 2147483648 is refused. The message shows which check
// came first: "3" has too few parts for a range, while "3-" has two parts and fails on the empty
// number. Likewise "11,500;" ends in an empty group, which is refused as a pair before any number
// in it is read.
INSTANTIATE_TEST_SUITE_P(
    Table, TableValueRules,
    ::testing::Values(
        // whole numbers: blanks and a sign are accepted, nothing else
        ValueCase{"whole", " 42 ", "42", nullptr}, ValueCase{"whole", "-7", "-7", nullptr},
        ValueCase{"whole", "+3", "3", nullptr},
        ValueCase{"whole", "2147483647", "2147483647", nullptr},
        ValueCase{"whole", "", "", "not a whole number: \"\""},
        ValueCase{"whole", "1.5", "", "not a whole number: \"1.5\""},
        ValueCase{"whole", "2147483648", "", "not a whole number"},
        ValueCase{"whole", "12x", "", "not a whole number: \"12x\""},
        // plain digits take a quicker way: the same values and the same refusals
        ValueCase{"whole", "007", "7", nullptr}, ValueCase{"whole", "-0", "0", nullptr},
        ValueCase{"whole", "999999999", "999999999", nullptr},
        ValueCase{"whole", "-2147483648", "-2147483648", nullptr},
        ValueCase{"whole", "-", "", "not a whole number: \"-\""},
        ValueCase{"whole", "--5", "", "not a whole number"},
        ValueCase{"whole", "5-", "", "not a whole number: \"5-\""},
        ValueCase{"wholeOrZero", "", "0", nullptr}, ValueCase{"wholeOrZero", "9", "9", nullptr},
        ValueCase{"wholeOrZero", "x", "", "not a whole number"},
        // decimals
        ValueCase{"decimal", "1.5", "1.500000", nullptr},
        ValueCase{"decimal", "1.2.3", "", "not a decimal number: \"1.2.3\""},
        ValueCase{"decimal", ".", "", "not a decimal number: \".\""},
        ValueCase{"decimal", "-0.25", "-0.250000", nullptr},
        ValueCase{"decimal", "1,5", "", "not a decimal number: \"1,5\""},
        ValueCase{"decimal", "", "", "not a decimal number"},
        // texts are taken as written
        ValueCase{"text", "", "", nullptr}, ValueCase{"text", " a b ", " a b ", nullptr},
        // lists: number lists reject empty parts, text lists keep them
        ValueCase{"intList", "1,2,3", "1|2|3", nullptr}, ValueCase{"intList", "5", "5", nullptr},
        ValueCase{"intList", "", "", "not a whole number: \"\""},
        ValueCase{"intList", "1,2,", "", "not a whole number: \"\""},
        ValueCase{"intList", "1,,2", "", "not a whole number"},
        ValueCase{"floatList", "3,2.5,2", "3.000000|2.500000|2.000000", nullptr},
        ValueCase{"floatList", "3;2", "", "not a decimal number: \"3;2\""},
        ValueCase{"textList", "a,,b", "a||b", nullptr}, ValueCase{"textList", "", "", nullptr},
        // fixed-size arrays: fewer parts leave 0 or empty, more are an error
        ValueCase{"intArray6", "1,2,3,4,5", "1|2|3|4|5|0", nullptr},
        ValueCase{"intArray6", "1,2,3,4,5,6", "1|2|3|4|5|6", nullptr},
        ValueCase{"intArray6", "1,2,3,4,5,6,7", "", "more than 6 parts: \"1,2,3,4,5,6,7\""},
        ValueCase{"intArray6", "1,x", "", "not a whole number: \"x\""},
        ValueCase{"textArray2", "a", "a|", nullptr},
        ValueCase{"textArray2", "1/1/2024,2/1/2024", "1/1/2024|2/1/2024", nullptr},
        ValueCase{"textArray2", "a,b,c", "", "more than 2 parts"},
        // ranges need exactly two numbers
        ValueCase{"range", "3-6", "3|6", nullptr},
        ValueCase{"range", "3", "", "not a range \"min-max\": \"3\""},
        ValueCase{"range", "3-6-9", "", "not a range"},
        ValueCase{"range", "3-", "", "not a whole number: \"\""},
        // reward groups: an id and a count joined by ","
        ValueCase{"pairs", "11,500;12,3", "11:500|12:3", nullptr},
        ValueCase{"pairs", "-1,0;11,2", "-1:0|11:2", nullptr},
        ValueCase{"pairs", "11,5;x,1", "", "not a whole number: \"x\""},
        ValueCase{"pairs", "11,5;12", "", "not an id and a count: \"12\""},
        ValueCase{"pairsOrZero", "11,2;,3", "11:2|0:3", nullptr},
        ValueCase{"pairs", "11", "", "not an id and a count: \"11\""},
        ValueCase{"pairs", "11,500;", "", "not an id and a count: \"\""},
        ValueCase{"pairs", "11,", "", "not a whole number: \"\""},
        ValueCase{"pairs", "1,2,3", "", "not an id and a count"},
        ValueCase{"pairsOrZero", ",5;7,", "0:5|7:0", nullptr},
        ValueCase{"pairsOrZero", "", "", "not an id and a count"},
        ValueCase{"rewardMap", "11,1;12,2;11,3", "11:3|12:2", nullptr}));

// An empty text is a valid value, but an absent attribute is not, so even the text rules have to
// tell the two apart.
TEST(TableRowReader, MissingAttributeIsAnErrorEvenForTexts) {
    engine::XmlDocument doc;
    ASSERT_TRUE(doc.parse("<Root><Row other=\"1\"/></Root>"));
    RowReader row(doc.root().child("Row"), "table \"t\", row 4 (line 9)");
    // The lambdas have different types and return different things; std::function<void()> lets
    // them share one vector and discards what they return.
    for (auto read : std::vector<std::function<void()>>{
             [&] { row.text("name"); }, [&] { row.wholeNumber("name"); },
             [&] { row.textList("name"); }, [&] { row.intArray<2>("name"); }}) {
        try {
            read();
            FAIL() << "missing attribute accepted";
        } catch (const TableError& e) {
            EXPECT_STREQ(e.what(), "table \"t\", row 4 (line 9), attribute \"name\": missing");
        }
    }
}

TEST(TableRowReader, ChildrenCarryTheirOwnPlace) {
    engine::XmlDocument doc;
    ASSERT_TRUE(
        doc.parse("<Root>\n<Row>\n<Sub a=\"1\"/>\n<Other/>\n<Sub a=\"x\"/>\n</Row>\n</Root>"));
    RowReader row(doc.root().child("Row"), "table \"t\", row 1 (line 2)");
    // Other lies between the two Sub elements and is left out of both the list and the numbering,
    // so the element after it is "Sub" 2.
    auto subs = row.children("Sub");
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0].wholeNumber("a"), 1);
    try {
        subs[1].wholeNumber("a");
        FAIL();
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(),
                     "table \"t\", row 1 (line 2), \"Sub\" 2 (line 5), attribute \"a\": not a "
                     "whole number: \"x\"");
    }
}

// "a" followed by the number.
std::string numbered(int i) {
    std::string name = "a";
    name += std::to_string(i);
    return name;
}

// A table's rows find their attributes in any order, however many an element has, while the
// elements nested in them are read in between.
TEST(TableRowReader, RowsOfATableFindEveryAttributeInAnyOrder) {
    testsupport::TestDataFolder folder;
    std::string wide = "<Row";
    // Attributes a0 to a39 each hold their own number, so a lookup that lands on the wrong
    // attribute shows up as a wrong value.
    for (int i = 0; i < 40; ++i) {
        wide += ' ';
        wide += numbered(i);
        wide += "=\"" + std::to_string(i) + '"';
    }
    // The two Sub elements list b and c in opposite order, so a position that fits the first does
    // not fit the second.
    wide += "><Sub b=\"1\" c=\"2\"/><Sub c=\"4\" b=\"3\"/></Row>";
    // The second row has only a0 and a39. There a39 is the second attribute instead of the
    // fortieth, so a position remembered from the first row would miss it.
    folder.put("t.xml", "<Root>" + wide + "<Row a0=\"100\" a39=\"139\"/></Root>");
    TableReader table("t", "t", "Root");
    std::vector<int> rowsRead;
    for (const RowReader& row : table.rows("Row")) {
        // True just for the first row, because rowsRead gets its entry at the end of the loop
        // body.
        const bool first = rowsRead.empty();
        // Backwards, forwards, the last ones past any list kept of the first, twice over.
        for (int i : {39, 0, 1, 38, 2, 39, 25, 24, 23, 0}) {
            // Of the listed numbers the short second row has only 0 and 39, so the others are
            // skipped for it.
            if (!first && i != 0 && i != 39) continue;
            // Values in the second row are raised by 100: a39 reads 39 in the first row and 139 in
            // the second, so a value taken from the wrong row is noticed.
            EXPECT_EQ(row.wholeNumber(numbered(i)), (first ? 0 : 100) + i) << i;
        }
        int sub = 0;
        for (const RowReader& el : row.eachChild("Sub")) {
            // For sub 0 and 1 this expects c = 2 and 4, and the next check expects b = 1 and 3. c
            // is asked for first although the first Sub lists b first.
            EXPECT_EQ(el.wholeNumber("c"), 2 + 2 * sub);
            EXPECT_EQ(el.wholeNumber("b"), 1 + 2 * sub);
            // The row keeps its place while its children are read.
            EXPECT_EQ(row.wholeNumber("a10"), 10);
            ++sub;
        }
        try {
            // One past the highest attribute of the wide row, and absent from the short one, so
            // the search has to end with an error in both.
            row.text("a40");
            FAIL() << "missing attribute accepted";
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find("attribute \"a40\": missing"), std::string::npos)
                << e.what();
        }
        // Reading a0 once more, after the nested elements and the failed lookup, shows that
        // neither disturbed the row.
        rowsRead.push_back(row.wholeNumber("a0"));
    }
    EXPECT_EQ(rowsRead, (std::vector<int>{0, 100}));
}

// Every decimal, plain or not, reads to the very float the culture's reading gives.
TEST(TableRowReader, DecimalsReadToTheCulturesFloat) {
    std::vector<std::string> texts = {
        "0",          "0.0",        "1",           "2.5",        "0.1",
        "0.30000001", "3.14159265", "16777217",    "1.00000005", "999999999999999",
        "1234567.8",  "0.000001",   "1.000000005", "1e3",        "-0.5",
        ".5",         "5.",         " 1.5",        "00.25",      "1234567890123456"};
    // With a fixed seed mt19937 yields the same sequence on every run, so a failing text can be
    // reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        std::string text = std::to_string(random() % 100000000);
        // Counts digits from the end and may equal the length, which means no point at all. For
        // "1234", 2 gives "12.34", 0 gives "1234." and 4 leaves the text as it is.
        const auto point = random() % (text.size() + 1);
        if (point < text.size()) text.insert(text.end() - static_cast<std::ptrdiff_t>(point), '.');
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        engine::XmlDocument doc;
        ASSERT_TRUE(doc.parse("<Root><Row v=\"" + text + "\"/></Root>"));
        RowReader row(doc.root().child("Row"), "row");
        float expected = 0;
        // What the culture's parser refuses, the reader has to refuse as well, so no list of valid
        // texts is kept here.
        if (!engine::culture::parseFloat(text, expected)) {
            EXPECT_THROW(row.decimal("v"), TableError) << text;
            continue;
        }
        // Comparing the bits is stricter than comparing floats: 0 and -0 are equal as floats but
        // differ here, and a result off by the last bit fails too.
        EXPECT_EQ(std::bit_cast<uint32_t>(row.decimal("v")), std::bit_cast<uint32_t>(expected))
            << text;
        // None of the texts contains a comma, so the list reading must give exactly one element
        // with the same value.
        EXPECT_EQ(row.floatList("v"), std::vector<float>{expected}) << text;
    }
}

// A number culture with a decimal comma, as on a German device.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(TableRowReader, DecimalsIgnoreTheMachineLocale) {
    std::locale previousCpp =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // A null argument only asks for the current name. It is copied into a string because a later
    // setlocale call may overwrite the returned buffer.
    std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    // The second name is tried only when the first is not installed. On failure setlocale returns
    // null and leaves the C locale unchanged.
    bool haveCLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                       std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    engine::XmlDocument doc;
    ASSERT_TRUE(doc.parse("<Root><Row a=\"1.5\" b=\"1,5\"/></Root>"));
    RowReader row(doc.root().child("Row"), "row");
    // Both readings happen while the comma locales are active; the results are kept and checked
    // after the locales are restored, so the test output is not formatted with them.
    float value = row.decimal("a");
    bool commaRejected = false;
    try {
        row.decimal("b");
    } catch (const TableError&) {
        commaRejected = true;
    }
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previousCpp);
    EXPECT_FLOAT_EQ(value, 1.5f);
    EXPECT_TRUE(commaRejected);
    // Without such a C locale the test still covers the C++ one, so this is logged and not counted
    // as a failure.
    if (!haveCLocale) GTEST_LOG_(INFO) << "no C locale with a decimal comma installed";
}

TEST(TableSplitParts, KeepsEveryPartLikeTheTablesAreWritten) {
    using zub::Common::splitParts;
    // There is one more part than there are separators, so an empty text still gives one part and
    // a lone comma gives two.
    EXPECT_EQ(splitParts("", ',').size(), 1u);
    EXPECT_EQ(splitParts("a,b", ',').size(), 2u);
    EXPECT_EQ(splitParts(",", ',').size(), 2u);
    // The closing semicolon leaves an empty last part.
    EXPECT_EQ(splitParts("a;b,c;", ';').back(), "");
}

// Key rules on their own.
TEST(TableKeyRules, AddRejectsARepeatedKeyAndKeepsTheFirstValue) {
    engine::XmlDocument doc;
    ASSERT_TRUE(doc.parse("<Root><Row/></Root>"));
    RowReader row(doc.root().child("Row"), "table \"t\", row 2");
    engine::OrderedMap<int, std::string> map;
    // The key comes from the argument. The row has no "id" attribute; that name and the row only
    // supply the place for the error message.
    zub::Common::addByKey(map, 4, std::string("first"), row, "id");
    try {
        zub::Common::addByKey(map, 4, std::string("second"), row, "id");
        FAIL();
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(), "table \"t\", row 2, attribute \"id\": repeated key 4");
    }
    // The refused call leaves the map as it was: the first value stays and no entry is added.
    EXPECT_EQ(map.at(4), "first");
    EXPECT_EQ(map.size(), 1u);
}

TEST(TableKeyRules, RowIndexAndGroupedFollowDocumentOrder) {
    engine::XmlDocument doc;
    ASSERT_TRUE(doc.parse("<Root><Row/></Root>"));
    RowReader row(doc.root().child("Row"), "row");
    engine::OrderedMap<int, char> byIndex;
    // The same row is passed each time, yet the keys are 0, 1 and 2, so the index follows the
    // additions and not the row's place in the document.
    for (char c : {'a', 'b', 'c'}) zub::Common::addByRowIndex(byIndex, c, row);
    EXPECT_EQ(byIndex.keys(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(byIndex.at(2), 'c');

    engine::OrderedMap<int, std::vector<char>> grouped;
    zub::Common::addToGroup(grouped, 5, 'x');
    zub::Common::addToGroup(grouped, 2, 'y');
    zub::Common::addToGroup(grouped, 5, 'z');
    // Groups stand in the order in which their key was first used, not sorted, so 5 comes before
    // 2. The later 'z' joins the existing group 5 and does not move it.
    EXPECT_EQ(grouped.keys(), (std::vector<int>{5, 2}));
    EXPECT_EQ(grouped.at(5), (std::vector<char>{'x', 'z'}));
}

}  // namespace
