/*
 * Checks that CustomButton raises its own press and release events after the matching button
 * events, and that a template can bind them to methods of a component. Pointer input is fed at the
 * screen centre and followed by one frame, in which the events are delivered. The template test
 * reads its XML from a temporary data folder that the fixture removes again.
 */
#include "core/CustomButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/Input.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/ui/Image.h"
#include "support/UiTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Records what a template bound to the button's events.
class PressProbe : public engine::Component {
  public:
    std::vector<std::string> calls;
    void down() { calls.push_back("down"); }
    void up() { calls.push_back("up"); }
    void click() { calls.push_back("click"); }
};

// Registered during static initialisation, before a template is read. The names given here are the
// ones the XML uses: the tag PressProbe, and "down" in "PressProbe.down".
engine::Registrar<PressProbe> probeReg("PressProbe", [](auto& t) {
    t.handler("down", &PressProbe::down);
    t.handler("up", &PressProbe::up);
    t.handler("click", &PressProbe::click);
});

class CustomButtonTest : public uitest::UiTest {
  protected:
    void TearDown() override {
        UiTest::TearDown();
        // dir_ is set only by useTemplate; while it is empty, the data folder was never switched
        // and must be left alone. The cache is cleared so that later tests do not get templates of
        // the deleted folder.
        if (!dir_.empty()) {
            engine::Resources::setDataDir(previous_);
            engine::Templates::clearCache();
            fs::remove_all(dir_);
        }
    }
    void useTemplate(const std::string& xml) {
        std::string pattern = (fs::temp_directory_path() / "custom_button_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "Prefabs");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a template is loaded.
        std::ofstream(dir_ / "Prefabs" / "PressPanel.xml") << xml;
        previous_ = engine::Resources::dataDir();
        engine::Resources::setDataDir(dir_);
        engine::Templates::clearCache();
    }
    // Screen centre: where a node at the canvas origin is.
    void press() {
        // The centre of a 960 by 540 screen. A 100 by 100 button there spans 430 to 530 across and
        // 220 to 320 in height.
        engine::Input::feedPointerPress({480, 270});
        steps(1);
    }
    void release() {
        engine::Input::feedPointerRelease({480, 270});
        steps(1);
    }

    fs::path dir_, previous_;
};

TEST_F(CustomButtonTest, ReportsPressAndReleaseAfterTheButtonsOwnHandling) {
    engine::Node* n = rectNode("btn", canvasNode, {100, 100})->node();
    n->addComponent<engine::Image>();
    auto* b = n->addComponent<CustomButton>();
    std::vector<std::string> calls;
    b->onPress.add([&] { calls.push_back("press"); });
    b->onPointDown.add([&] { calls.push_back("pointDown"); });
    b->onRelease.add([&] { calls.push_back("release"); });
    b->onPointUp.add([&] { calls.push_back("pointUp"); });
    b->onClick.add([&] { calls.push_back("click"); });
    press();
    // No click yet: it comes with the release, after pointUp.
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "pointDown"}));
    release();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"press", "pointDown", "release", "pointUp", "click"}));
}

TEST_F(CustomButtonTest, TemplatesBindThePressEvents) {
    useTemplate(R"(<Template>
  <Node name="PressPanel">
    <RectTransform sizeDelta="100,100"/>
    <PressProbe/>
    <Image/>
    <CustomButton onPointDown="PressProbe.down" onPointUp="PressProbe.up" onClick="PressProbe.click"/>
  </Node>
</Template>)");
    engine::Node* panel = engine::Templates::instantiate("Prefabs/PressPanel", canvasNode);
    ASSERT_NE(panel, nullptr);
    auto* probe = panel->getComponent<PressProbe>();
    press();
    release();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "up", "click"}));
}

}  // namespace
