// The current event's pieces as a round lays and finds them, from the event scheduler and the
// events' look table, without a card on screen.

#include "round/EventPieces.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/GameData.h"
#include "events/ActiveEventManager.h"
#include "support/LoadedState.h"

namespace {

// Checks what a round learns about the current event from three pieces of static state: the
// scheduler's active events, its curActive kind and the look table. That state outlives a test, so
// it is emptied both before and after each one.
class EventPiecesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::clearLoadedState();
        ActiveEventManager::clear();
    }
    void TearDown() override {
        ActiveEventManager::clear();
        testsupport::clearLoadedState();
    }
    static void lookRow(int kind, const std::string& piece) {
        // The row's own id and its key in the table are kept the same. A second call for a kind
        // replaces its row.
        auto row = std::make_shared<ActiveEventsUIData>();
        row->m_id = kind;
        row->m_gameItemIcon = piece;
        GameData::mActiveEventUIData[kind] = row;
    }
};

TEST_F(EventPiecesTest, TheCurrentEventGivesItsMarksAndItsPiecesPicture) {
    constexpr int kind = 3, other = 5;
    struct Case {
        const char* what;
        bool eventOn;
        bool hasLook;
        bool current;  // the event on is the current one
        std::optional<std::string> found;
        std::string markPicture;
    };
    const Case cases[] = {
        {"an event with its look row", true, true, true, "Sprite/Event/piece_3",
         "Sprite/Event/piece_3"},
        {"an event without a look row", true, false, true, std::nullopt, ""},
        {"an event that is not the current one", true, true, false, std::nullopt, ""},
        {"no event", false, true, true, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActiveEventManager::clear();
        GameData::mActiveEventUIData.clear();
        if (c.hasLook) lookRow(kind, "Sprite/Event/piece_3");
        // The other kind has a look row in all cases, so a lookup that ignored the current kind
        // would show up as piece_5.
        lookRow(other, "Sprite/Event/piece_5");
        if (c.eventOn)
            ActiveEventManager::addActiveEvent(kind,
                                               ActiveEvent(1, 2, 4, Open_Time, true, 10, kind));
        // When the event is not the current one, kind 3 is on while curActive is 5, a kind with a
        // look row but no active event.
        ActiveEventManager::curActive = c.current ? kind : other;

        const std::optional<eventPieces::Marks> marks = eventPieces::current();
        // Marks need only an active current event. Without a look row they still come, with an
        // empty picture, while foundPicture() gives nothing.
        ASSERT_EQ(marks.has_value(), c.eventOn && c.current);
        if (marks) {
            EXPECT_EQ(marks->minMark, 2);
            EXPECT_EQ(marks->maxMark, 4);
            EXPECT_EQ(marks->picture, c.markPicture);
        }
        EXPECT_EQ(eventPieces::foundPicture(), c.found);
    }
}

}  // namespace
