/*
 * Drives a message dialog through its whole life on simulated time: it is shown, it settles at
 * full size, its exit button is clicked, it closes, calls back and is destroyed. The waits between
 * the steps matter, since the checks pin down when in that sequence the callback comes.
 */
#include "player/MessageDialog.h"

#include <gtest/gtest.h>

#include "engine/base/Resources.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/UiTestSupport.h"

namespace {

class MessageDialogTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Templates::clearCache();
    }
    // Returns null when the node is missing, so a test can assert on it before clicking.
    static engine::Button* button(MessageDialog* d) {
        engine::Node* n = d->node()->find("Canvas/buyMessage/bg/btnExit");
        return n ? n->getComponent<engine::Button>() : nullptr;
    }
};

TEST_F(MessageDialogTest, ShowsItsTextAndCallsBackOnceAfterClosing) {
    MessageDialog* dialog =
        MessageDialog::showDialog("Sorry,the Video is not available. Please try again later.");
    ASSERT_NE(dialog, nullptr);
    int closed = 0;
    dialog->m_closeBack = [&] { ++closed; };
    // The Ref does not keep the dialog alive; it turns false once the dialog is destroyed, which
    // is how the tests see the end.
    engine::Ref<MessageDialog> ref(dialog);
    run(0.6);
    engine::Node* text = dialog->node()->find("Canvas/buyMessage/bg/bg_2/Text");
    EXPECT_EQ(text->getComponent<engine::Text>()->text,
              "Sorry,the Video is not available. Please try again later.");
    engine::Node* bg = dialog->node()->find("Canvas/buyMessage/bg");
    EXPECT_FLOAT_EQ(bg->localScale().x, 1.0f);

    ASSERT_NE(button(dialog), nullptr);
    button(dialog)->click();
    steps(2);
    button(dialog)->click();  // a second tap while closing changes nothing
    run(0.4);
    // Closing takes time: about 0.4 seconds after the click the callback has not run and the
    // dialog still exists; 0.2 seconds later it has run exactly once.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(ref);
    run(0.2);
    EXPECT_EQ(closed, 1);
    steps(1);
    EXPECT_FALSE(ref);
}

TEST_F(MessageDialogTest, ClosesWithoutACallbackWhenNoneWasSet) {
    MessageDialog* dialog = MessageDialog::showDialog("Hello");
    ASSERT_NE(dialog, nullptr);
    engine::Ref<MessageDialog> ref(dialog);
    // The click comes one step after showing, without waiting for the dialog to settle.
    steps(1);
    button(dialog)->click();
    run(0.6);
    EXPECT_FALSE(ref);
}

}  // namespace
