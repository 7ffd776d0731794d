/*
 * Checks the log of JSON lines that the desktop analytics sink writes: escaping, line layout,
 * choice of file, failed writes and the size bound. Most tests call the sink and then compare the
 * raw text of the file, so key order and number format are fixed too. The clock is pinned during
 * the file tests because each line carries the time. The escaping tests call the static jsonString
 * directly and touch no file.
 */
#include "engine/host/DesktopAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Binary mode keeps a stray carriage return in the line, where a comparison will notice it. A file
// that can't be opened gives an empty list.
std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DesktopAnalyticsTest : public ::testing::Test {
  protected:
    TempDir dir;
    // As UTC this moment is 1704164645 in Unix seconds, the number the expected lines contain.
    void SetUp() override { Clock::setFixed(DateTime::ymd(2024, 1, 2, 3, 4, 5)); }
    void TearDown() override { Clock::useSystem(); }
};

}  // namespace

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
    // The case with control characters passes its length of 3, since a string made from the bare
    // literal would stop at the leading zero byte. 0x7F and well-formed multibyte text come
    // through unescaped.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"plain text/with slash", R"("plain text/with slash")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\path", R"("C:\\path")"},
        {"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
        {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"\x7F", "\"\x7F\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(DesktopAnalytics::jsonString(text), json);
}

TEST(JsonString, ReplacesBrokenUtf8) {
    // U+FFFD in UTF-8. In these cases each bad byte gets a replacement of its own, so the
    // three-byte surrogate gives three of them, while a good character after a bad byte, such as
    // "(", is kept.
    const std::string fffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF", fffd},                                   // never a UTF-8 byte
        {"a\xC3", "a" + fffd},                            // cut short
        {"\xC3(", fffd + "("},                            // bad continuation
        {"\xC0\xAF", fffd + fffd},                        // overlong "/"
        {"\xED\xA0\x80", fffd + fffd + fffd},             // a surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // above U+10FFFF
    };
    for (const auto& [text, inner] : cases)
        EXPECT_EQ(DesktopAnalytics::jsonString(text), "\"" + inner + "\"");
}

TEST_F(DesktopAnalyticsTest, EachCallIsOneJsonLine) {
    DesktopAnalytics sink(dir.path() / "a.jsonl");
    sink.init("0123456789ABCDEF0123456789ABCDEF", "store.example.com");
    sink.event("tap_loginFB", 0, {{"param", "1"}});
    // The line break inside the message has to come out as \n in the text, or one record would
    // spread over two lines of the file.
    sink.event("ErrorMessage", 0.5, {{"msg", "at Foo()\n at \"Bar\"\\x"}, {"b", "2"}});
    sink.attributionEvent("af_login", {{"af_achievement_id", "1"}});
    sink.attributionToken("ab12cd");
    sink.pauseSession();
    const std::string t = R"({"time":1704164645,"kind":)";
    EXPECT_EQ(
        readLines(dir.path() / "a.jsonl"),
        (std::vector<std::string>{
            t + R"("init","appId":"0123456789ABCDEF0123456789ABCDEF","channel":"store.example.com"})",
            t + R"("event","name":"tap_loginFB","value":0,"params":{"param":"1"}})",
            t + R"("event","name":"ErrorMessage","value":0.5,"params":{"msg":"at Foo()\n at \"Bar\"\\x","b":"2"}})",
            t + R"("attribution","name":"af_login","values":{"af_achievement_id":"1"}})",
            t + R"("token","token":"ab12cd"})",
            t + R"("pause"})",
        }));
}

TEST_F(DesktopAnalyticsTest, WritesIntoTheUserFolderAndAppends) {
    Files::setUserDir(dir.path());
    {
        // The inner block destroys this sink before the next one is made, so the second event has
        // to be added to an existing file and not replace it.
        DesktopAnalytics sink;
        EXPECT_EQ(sink.file(), dir.path() / "analytics.jsonl");
        sink.event("one", 0, {});
    }
    DesktopAnalytics().event("two", 0, {});
    Files::setUserDir({});  // back to the default
    auto lines = readLines(dir.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("name":"one","value":0,"params":{})"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("name":"two")"), std::string::npos);
}

TEST_F(DesktopAnalyticsTest, UnwritableFileDoesNotThrow) {
    DesktopAnalytics sink(dir.path() / "missing-folder" / "a.jsonl");
    // The test does not create the parent folder. The second call checks that the state left by
    // the first attempt doesn't make a later one throw.
    EXPECT_NO_THROW(sink.event("lost", 0, {}));
    EXPECT_NO_THROW(sink.event("lost again", 0, {}));
}

TEST_F(DesktopAnalyticsTest, FileStaysBoundedAndKeepsOneOlderFile) {
    const std::filesystem::path file = dir.path() / DesktopAnalytics::kFileName;
    // A line here is a little over 70 bytes, so five fit into 400 and the 30 events, about 2200
    // bytes in all, force several changes of file.
    DesktopAnalytics sink(file, 400);
    for (int i = 0; i < 30; ++i) sink.event("tap_" + std::to_string(i), i, {});
    const std::filesystem::path older = file.string() + ".1";
    EXPECT_LE(std::filesystem::file_size(file), 400u);
    EXPECT_LE(std::filesystem::file_size(older), 400u);
    std::vector<std::string> lines = readLines(file);
    ASSERT_FALSE(lines.empty());
    // The sink is still alive here, so the newest line must reach the file without waiting for the
    // destructor.
    EXPECT_NE(lines.back().find("\"tap_29\""), std::string::npos);
    // A line cut by the change of file would not end in a brace.
    for (const std::string& line : readLines(older)) EXPECT_EQ(line.back(), '}') << line;
    EXPECT_FALSE(Files::exists(file.string() + ".2"));
}
