/*
 * Exercises the template system end to end: XML is written into a test data folder, loaded by its
 * path without the extension, and the resulting nodes are compared with what the text asked for.
 * The component types below register during static initialisation, and TplPanel records its awake
 * and handler calls, so the tests can see when things ran and on which object. Several tests share
 * the shop template and clone, validate or nest it. Failed loads are judged by the captured log
 * and by the node count after one step.
 */
#include "engine/template/Templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/template/TemplateData.h"
#include "engine/template/TemplateEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/TestDataFolder.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

int g_awakes = 0;

class TplLabel : public Component {
  public:
    std::string text;
    float size = 0;
};

// A window-like component: scalars, references and handlers with and without an argument.
class TplPanel : public Component {
  public:
    int mCount = 0;
    Ref<Node> mTitle;
    Ref<TplLabel> mLabel;
    Ref<Node> mRoot;
    std::vector<Ref<Node>> mItems;
    std::vector<std::string> calls;
    // Starts at -1 so that three outcomes differ: -1 means awake() never ran, 0 that it ran before
    // the fields were set, and 3, for the shop, that it ran after.
    int countAtAwake = -1;
    bool labelAtAwake = false;

    // The argument in the XML is text and the parameter type decides its conversion, so keyBuy(3)
    // arrives as the int 3 and keyName gets the text itself.
    void keyBuy(int n) { calls.push_back("keyBuy:" + std::to_string(n)); }
    void keyClose() { calls.push_back("keyClose"); }
    void keyName(std::string s) { calls.push_back("keyName:" + s); }

  protected:
    void awake() override {
        ++g_awakes;
        countAtAwake = mCount;
        labelAtAwake = mLabel.alive();
    }
};

// A widget whose copies keep their listeners, the case a clone must not inherit.
class TplButton : public Component {
  public:
    std::vector<std::function<void()>> listeners;
    void click() {
        // Calls a copy, because a listener that adds or clears listeners would otherwise
        // invalidate the loop's iterators.
        auto copy = listeners;
        for (auto& l : copy) l();
    }
};

// No Registrar names this type, so a clone leaves it out with a warning and still copies the rest
// of the node.
class Unregistered : public Component {};

Registrar<TplLabel> regLabel("TplLabel", [](auto& t) {
    t.field("text", &TplLabel::text).field("size", &TplLabel::size);
});
Registrar<TplPanel> regPanel("TplPanel", [](auto& t) {
    t.field("mCount", &TplPanel::mCount)
        .field("mTitle", &TplPanel::mTitle)
        .field("mLabel", &TplPanel::mLabel)
        .field("mRoot", &TplPanel::mRoot)
        .field("mItems", &TplPanel::mItems)
        .handler("keyBuy", &TplPanel::keyBuy)
        .handler("keyClose", &TplPanel::keyClose)
        .handler("keyName", &TplPanel::keyName);
});
Registrar<TplButton> regButton("TplButton");
// The variable exists only to run this lambda during static initialisation, before main.
const bool regClick = [] {
    // The first function adds a listener, the second drops them all. A clone needs the second: its
    // copied listeners still call into the source, so they have to go when the copy gets its own.
    // The casts hold because both functions are registered under TplButton's own name.
    TemplateEvents::add(
        "TplButton", "onClick",
        [](Component& c, std::function<void()> fn) {
            static_cast<TplButton&>(c).listeners.push_back(std::move(fn));
        },
        [](Component& c) { static_cast<TplButton&>(c).listeners.clear(); });
    return true;
}();

class TemplatesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_awakes = 0;
    }
    testsupport::TestDataFolder data_;
    testsupport::LogCapture logged_{LogLevel::Warning};
};

// References are paths from the template's root: an empty path and "." both mean the root, and "|"
// separates list entries. Handler text is an optional path and "#", then type, dot, handler and an
// optional argument; without a path the root is the target, so the buttons reach the TplPanel two
// levels up. Names and arguments contain spaces, brackets and "#", which the splitting must cope
// with. The raw string needs its own delimiter, since a bracket followed by a quote, as after
// keyBuy(3, would end a plain one.
const char* kShop = R"xml(<Template>
  <Node name="UI_Shop" tag="Window" position="10,20">
    <TplPanel mCount="3" mTitle="Panel/Title (big)" mLabel="Panel/Title (big)" mRoot=""
              mItems="Panel|Panel/Title (big)|."/>
    <Node name="Panel">
      <Node name="Title (big)">
        <TplLabel text="Shop  " size="1.5"/>
      </Node>
      <Node name="Btn (1)" active="0">
        <TplButton onClick="TplPanel.keyBuy(3)"/>
      </Node>
      <Node name="Btn close">
        <TplButton onClick=".#TplPanel.keyClose"/>
      </Node>
      <Node name="Btn#name">
        <TplButton onClick="#TplPanel.keyName(red (#FF0000))"/>
      </Node>
    </Node>
  </Node>
</Template>
)xml";

TEST_F(TemplatesTest, InstantiateBuildsTheTreeWithFieldsAndReferencesBeforeAwake) {
    data_.put("Prefabs/UI_Shop.xml", kShop);
    Node* parent = Node::create("Canvas");
    Node* shop = Templates::instantiate("Prefabs/UI_Shop", parent);
    ASSERT_NE(shop, nullptr) << logged_.joined();
    EXPECT_EQ(shop->name(), "UI_Shop(Clone)");
    EXPECT_EQ(shop->parent(), parent);
    EXPECT_EQ(shop->tag(), "Window");
    EXPECT_EQ(shop->localPosition(), Vec3(10, 20, 0));
    Node* title = shop->find("Panel/Title (big)");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponent<TplLabel>()->text, "Shop  ");
    EXPECT_FALSE(shop->find("Panel/Btn (1)")->activeSelf());
    EXPECT_TRUE(shop->activeInHierarchy());

    auto* panel = shop->getComponent<TplPanel>();
    EXPECT_EQ(panel->mCount, 3);
    EXPECT_EQ(panel->mTitle.get(), title);
    EXPECT_EQ(panel->mLabel.get(), title->getComponent<TplLabel>());
    EXPECT_EQ(panel->mRoot.get(), shop);
    ASSERT_EQ(panel->mItems.size(), 3u);
    EXPECT_EQ(panel->mItems[0].get(), shop->find("Panel"));
    EXPECT_EQ(panel->mItems[2].get(), shop);
    // Awake ran once, during instantiate, after every field and reference was set.
    EXPECT_EQ(g_awakes, 1);
    EXPECT_EQ(panel->countAtAwake, 3);
    EXPECT_TRUE(panel->labelAtAwake);
}

TEST_F(TemplatesTest, BoundHandlersFireWithTheirConstantArgument) {
    data_.put("Prefabs/UI_Shop.xml", kShop);
    Node* shop = Templates::instantiate("Prefabs/UI_Shop");
    ASSERT_NE(shop, nullptr) << logged_.joined();
    auto* panel = shop->getComponent<TplPanel>();
    shop->find("Panel/Btn (1)")->getComponent<TplButton>()->click();  // inactive: still bound
    shop->find("Panel/Btn close")->getComponent<TplButton>()->click();
    shop->find("Panel/Btn#name")->getComponent<TplButton>()->click();
    // The argument runs to the last closing bracket, so keyName gets "red (#FF0000)" with its
    // inner pair intact.
    EXPECT_EQ(panel->calls,
              (std::vector<std::string>{"keyBuy:3", "keyClose", "keyName:red (#FF0000)"}));
    // A destroyed target is never called.
    panel->destroy();
    steps(1);
    // No check can follow, since the panel that recorded the calls is gone; the click only has to
    // return without touching it.
    shop->find("Panel/Btn close")->getComponent<TplButton>()->click();
}

TEST_F(TemplatesTest, CloneCopiesTheSubtreeAndPointsReferencesAndHandlersIntoTheCopy) {
    data_.put("Prefabs/UI_Shop.xml", kShop);
    Node* shop = Templates::instantiate("Prefabs/UI_Shop");
    ASSERT_NE(shop, nullptr) << logged_.joined();
    Node* outside = Node::create("Outside");
    auto* panel = shop->getComponent<TplPanel>();
    // Changed after loading: the clone must take the live values, a count of 7 and a fourth item,
    // not the file's count of 3 and three items.
    panel->mItems.push_back(outside);
    panel->mCount = 7;
    shop->find("Panel")->addComponent<Unregistered>();
    Node* holder = Node::create("Holder");

    Node* copy = Templates::clone(shop, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "UI_Shop(Clone)(Clone)");
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->tag(), "Window");
    EXPECT_FALSE(copy->find("Panel/Btn (1)")->activeSelf());
    EXPECT_TRUE(logged_.contains("unregistered"));
    EXPECT_EQ(copy->find("Panel")->getComponent<Unregistered>(), nullptr);

    auto* copied = copy->getComponent<TplPanel>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, panel);
    EXPECT_EQ(copied->mCount, 7);
    // References into the source subtree are redirected to the matching node or component of the
    // copy; a plain member copy would still point at the source.
    EXPECT_EQ(copied->mTitle.get(), copy->find("Panel/Title (big)"));
    EXPECT_EQ(copied->mLabel.get(), copy->find("Panel/Title (big)")->getComponent<TplLabel>());
    EXPECT_EQ(copied->mRoot.get(), copy);
    ASSERT_EQ(copied->mItems.size(), 4u);
    EXPECT_EQ(copied->mItems[0].get(), copy->find("Panel"));
    EXPECT_EQ(copied->mItems[3].get(), outside);  // outside the subtree: kept

    // Both buttons are clicked in turn, so a listener left over from the source would show up as
    // an extra call or as one on the wrong panel.
    copy->find("Panel/Btn (1)")->getComponent<TplButton>()->click();
    EXPECT_EQ(copied->calls, std::vector<std::string>{"keyBuy:3"});
    EXPECT_TRUE(panel->calls.empty());
    shop->find("Panel/Btn (1)")->getComponent<TplButton>()->click();
    EXPECT_EQ(panel->calls, std::vector<std::string>{"keyBuy:3"});
    EXPECT_EQ(copied->calls.size(), 1u);
}

TEST_F(TemplatesTest, CloneOfAPlainNodeKeepsPlacementAndActivity) {
    Node* a = Node::create("Piece (3)");
    a->setLocalPosition({1, 2, 3});
    a->setLocalScale({2, 2, 1});
    // An angle beyond a full turn is kept as given: the clone must read 450, not 90.
    a->setLocalRotationZ(450);
    Node* child = Node::create("inner", a);
    child->setActive(false);
    child->addComponent<TplLabel>()->text = "x";
    a->setActive(false);
    Node* b = Templates::clone(a);
    EXPECT_EQ(b->name(), "Piece (3)(Clone)");
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(b->localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(b->localRotationZ(), 450);
    ASSERT_NE(b->find("inner"), nullptr);
    EXPECT_FALSE(b->find("inner")->activeSelf());
    EXPECT_EQ(b->find("inner")->getComponent<TplLabel>()->text, "x");
    EXPECT_EQ(Templates::clone(nullptr), nullptr);
}

TEST_F(TemplatesTest, InstancesNestOtherTemplatesWithTheirOwnPaths) {
    data_.put("Prefabs/uiPrefab/Item (x).xml", R"xml(<Template>
  <Node name="Item">
    <TplPanel mTitle="Label" mCount="1"/>
    <Node name="Label"><TplLabel text="item"/></Node>
  </Node>
</Template>)xml");
    // The outer file can reach into an instance, as "Row (2)/Label" does, using the name given
    // here. The first instance has no name attribute and keeps "Item" from its own file. Elements
    // inside an Instance apply to the nested root: a component type it already has is overridden,
    // a new type is added, and a Node becomes a further child.
    data_.put("Prefabs/List.xml", R"xml(<Template>
  <Node>
    <TplPanel mTitle="Row (2)/Label" mItems="Row (1)|Row (2)"/>
    <Instance template="Prefabs/uiPrefab/Item (x)"/>
    <Instance template="Prefabs/uiPrefab/Item (x)" name="Row (1)" active="0"/>
    <Instance template="Prefabs/uiPrefab/Item (x)" name="Row (2)" position="0,-40">
      <TplPanel mCount="9"/>
      <TplLabel text="added"/>
      <Node name="Extra"/>
    </Instance>
  </Node>
</Template>)xml");
    Node* list = Templates::instantiate("Prefabs/List");
    ASSERT_NE(list, nullptr) << logged_.joined();
    EXPECT_EQ(list->name(), "List(Clone)");  // the root's name defaults to the file's
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(0)->name(), "Item");
    Node* row1 = list->find("Row (1)");
    Node* row2 = list->find("Row (2)");
    ASSERT_TRUE(row1 && row2);
    EXPECT_FALSE(row1->activeSelf());
    EXPECT_EQ(row2->localPosition(), Vec3(0, -40, 0));
    // Overrides set fields on the nested root's component; new types are added.
    EXPECT_EQ(row2->getComponents<TplPanel>().size(), 1u);
    // The count is 9 instead of the nested file's 1, while mTitle, checked below, keeps that
    // file's value: an override leaves the fields it does not name alone.
    EXPECT_EQ(row2->getComponent<TplPanel>()->mCount, 9);
    EXPECT_EQ(row2->getComponent<TplLabel>()->text, "added");
    EXPECT_NE(row2->find("Extra"), nullptr);
    // Each file's paths start at its own root.
    EXPECT_EQ(row2->getComponent<TplPanel>()->mTitle.get(), row2->find("Label"));
    auto* outer = list->getComponent<TplPanel>();
    EXPECT_EQ(outer->mTitle.get(), row2->find("Label"));
    ASSERT_EQ(outer->mItems.size(), 2u);
    EXPECT_EQ(outer->mItems[0].get(), row1);
}

struct BadCase {
    const char* what;
    const char* text;
    const char* expected;  // part of the logged problem
};

TEST_F(TemplatesTest, ProblemsAreLoggedWithFileAndLineAndLeaveNothingBehind) {
    // Includes itself, so without a recursion check loading it would never end.
    data_.put("Prefabs/Loop.xml",
              R"xml(<Template><Node><Instance template="Prefabs/Loop"/></Node></Template>)xml");
    // Line numbers count the newlines in each text: the unknown field has a blank line before it
    // and is reported at 4 rather than 3. For the attribute written twice the column is just past
    // the second one, which ends at 23, so 24 is reported. A missing or recursive instance is
    // reported under the nested file's name, not under Bad.xml.
    const BadCase cases[] = {
        {"unknown type", "<Template>\n<Node>\n<NoSuchType/>\n</Node></Template>",
         "Prefabs/Bad.xml:3: unknown component type \"NoSuchType\""},
        {"unknown field", "<Template>\n<Node>\n\n<TplLabel colour=\"1\"/>\n</Node></Template>",
         "Prefabs/Bad.xml:4: unknown field \"colour\" of TplLabel"},
        {"bad value", "<Template>\n<Node>\n<TplLabel size=\"big\"/>\n</Node></Template>",
         "Prefabs/Bad.xml:3: TplLabel.size: not a number"},
        {"broken path", "<Template>\n<Node>\n<TplPanel mTitle=\"Panel/Nope\"/>\n</Node></Template>",
         "Prefabs/Bad.xml:3: TplPanel.mTitle: no node at path \"Panel/Nope\""},
        {"component missing", "<Template>\n<Node>\n<TplPanel mLabel=\"\"/>\n</Node></Template>",
         "Prefabs/Bad.xml:3: TplPanel.mLabel: node \"\" has no component"},
        {"unknown handler",
         "<Template>\n<Node><TplPanel/>\n<TplButton "
         "onClick=\"TplPanel.keySell(1)\"/>\n</Node></Template>",
         "Prefabs/Bad.xml:3: onClick: TplPanel has no handler \"keySell\""},
        {"handler of unknown type",
         "<Template>\n<Node>\n<TplButton onClick=\"Nope.key\"/></Node></Template>",
         "Prefabs/Bad.xml:3: onClick: unknown component type \"Nope\""},
        {"handler target missing",
         "<Template>\n<Node>\n<Node name=\"b\">\n<TplButton onClick=\"b#TplPanel.keyClose\"/>"
         "</Node></Node></Template>",
         "Prefabs/Bad.xml:4: onClick: node \"b\" has no TplPanel"},
        {"handler text", "<Template>\n<Node>\n<TplButton onClick=\"keyClose\"/></Node></Template>",
         "Prefabs/Bad.xml:3: onClick: \"keyClose\" is not a handler"},
        {"bad node attribute", "<Template>\n<Node active=\"maybe\"/></Template>",
         "Prefabs/Bad.xml:2: attribute \"active\": not a boolean"},
        {"unknown node attribute", "<Template>\n<Node colour=\"1\"/></Template>",
         "Prefabs/Bad.xml:2: unknown attribute \"colour\" of <Node>"},
        {"two roots", "<Template>\n<Node/><Node/></Template>",
         "Prefabs/Bad.xml:1: a template has exactly one root"},
        {"wrong root", "<Prefab/>", "Prefabs/Bad.xml:1: the root element must be"},
        {"broken xml", "<Template>\n<Node>\n</Template>", "Prefabs/Bad.xml: line 3"},
        {"attribute written twice", "<Template>\n<Node name=\"a\" name=\"b\"/></Template>",
         "Prefabs/Bad.xml: line 2, column 24: Attribute name redefined"},
        {"undefined entity", "<Template>\n<Node name=\"a&nbsp;b\"/></Template>",
         "Prefabs/Bad.xml: line 2, column 20: Entity 'nbsp' not defined"},
        {"second root", "<Template>\n<Node/></Template>\n<Template/>",
         "Prefabs/Bad.xml: line 3, column 1: Extra content at the end of the document"},
        {"missing instance",
         "<Template>\n<Node>\n<Instance template=\"Prefabs/None\"/></Node></Template>",
         "Prefabs/None.xml: no such file"},
        {"recursion", "<Template>\n<Node>\n<Instance template=\"Prefabs/Loop\"/></Node></Template>",
         "Prefabs/Loop.xml: the template contains itself"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Bad.xml gets a new text in each case under the same path, so a cached version of the
        // last one must go first. The log is cleared too, or an earlier message could satisfy the
        // check.
        Templates::clearCache();
        data_.put("Prefabs/Bad.xml", c.text);
        logged_.clear();
        EXPECT_EQ(Templates::instantiate("Prefabs/Bad"), nullptr);
        EXPECT_TRUE(logged_.contains(c.expected)) << logged_.joined();
        std::vector<std::string> problems;
        EXPECT_FALSE(Templates::validate("Prefabs/Bad", problems));
        EXPECT_FALSE(problems.empty());
        // After a step no node may remain, so a load that failed halfway must have removed what it
        // had built.
        steps(1);
        EXPECT_EQ(Engine::get().nodeCount(), 0u);
    }
    EXPECT_EQ(g_awakes, 0);
    logged_.clear();
    EXPECT_EQ(Templates::instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(logged_.contains("Prefabs/Missing.xml: no such file")) << logged_.joined();
}

TEST_F(TemplatesTest, ValidateBuildsWithoutWakingAndCleansUp) {
    data_.put("Prefabs/UI_Shop.xml", kShop);
    std::vector<std::string> problems;
    // The shop has a TplPanel, yet g_awakes stays 0: validate resolves fields and references,
    // stops short of awake() and drops the tree.
    EXPECT_TRUE(Templates::validate("Prefabs/UI_Shop", problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(g_awakes, 0);
    steps(1);
    EXPECT_EQ(Engine::get().nodeCount(), 0u);
}

TEST_F(TemplatesTest, SceneFilesBuildSeveralRootsAndRegisterAsScenes) {
    data_.put("Prefabs/UI_Shop.xml", kShop);
    // A scene can hold several roots, so its paths begin with a root's name, as in "Canvas/Title",
    // even from a component on Canvas itself. The nested shop still starts its paths at its own
    // root.
    data_.put("Scenes/Mission.xml", R"xml(<Scene>
  <Node name="Main Camera"><TplLabel text="cam"/></Node>
  <Node name="Canvas">
    <Node name="Title"/>
    <TplPanel mTitle="Canvas/Title" mItems="Main Camera|Canvas"/>
    <Instance template="Prefabs/UI_Shop" name="Shop"/>
  </Node>
</Scene>)xml");
    std::vector<Node*> roots = Templates::loadSceneFile("Scenes/Mission");
    ASSERT_EQ(roots.size(), 2u) << logged_.joined();
    EXPECT_EQ(roots[0]->name(), "Main Camera");
    auto* panel = roots[1]->getComponent<TplPanel>();
    EXPECT_EQ(panel->mTitle.get(), roots[1]->find("Title"));
    EXPECT_EQ(panel->mItems[0].get(), roots[0]);
    EXPECT_EQ(g_awakes, 2);  // the scene's panel and the shop's
    // Inside the nested template its own paths hold.
    Node* shop = Node::findInScene("Canvas/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getComponent<TplPanel>()->mTitle.get(), shop->find("Panel/Title (big)"));

    EXPECT_TRUE(Templates::loadSceneFile("Prefabs/UI_Shop").empty());  // not a scene
    EXPECT_TRUE(logged_.contains("a template, not a scene"));

    // Removes the nodes built above, so the lookups below can only find those the registered scene
    // makes. The pointers roots, panel and shop must not be used from here on.
    Engine::reset();
    Templates::registerDataScene("TplMission", "Scenes/Mission");
    SceneManager::loadScene("TplMission");
    steps(1);
    EXPECT_NE(Node::findInScene("Canvas/Title"), nullptr);
    EXPECT_NE(Node::findInScene("Main Camera"), nullptr);
    SceneManager::clearForTests();
}

TEST_F(TemplatesTest, WidgetButtonsCallTheirBoundHandler) {
    // Uses the engine's own Button in place of TplButton, so this covers the engine's click
    // binding. The last two digits of the colour are alpha: 80 in hex is 128, giving 128 / 255 or
    // about 0.5.
    data_.put("Prefabs/UI_Buy.xml", R"xml(<Template>
  <Node name="UI_Buy">
    <TplPanel/>
    <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
    <Node name="Btn">
      <RectTransform sizeDelta="200,50"/>
      <Image sprite="Sprite/btn" color="#FF000080"/>
      <Button onClick="TplPanel.keyBuy(12)"/>
    </Node>
  </Node>
</Template>)xml");
    Node* win = Templates::instantiate("Prefabs/UI_Buy");
    ASSERT_NE(win, nullptr) << logged_.joined();
    EXPECT_EQ(win->find("Btn")->getComponent<RectTransform>()->sizeDelta, Vec2(200, 50));
    EXPECT_FLOAT_EQ(win->find("Btn")->getComponent<Image>()->color.a, 128 / 255.f);
    win->find("Btn")->getComponent<Button>()->click();
    EXPECT_EQ(win->getComponent<TplPanel>()->calls, std::vector<std::string>{"keyBuy:12"});
    Node* copy = Templates::clone(win);
    copy->getComponent<TplPanel>()->calls.clear();  // copied with the panel
    copy->find("Btn")->getComponent<Button>()->click();
    EXPECT_EQ(copy->getComponent<TplPanel>()->calls, std::vector<std::string>{"keyBuy:12"});
    EXPECT_EQ(win->getComponent<TplPanel>()->calls.size(), 1u);
}

TEST(HandlerBindingTest, ParsesPathTypeHandlerAndArgument) {
    struct Case {
        const char* text;
        const char* path;
        const char* type;
        const char* handler;
        const char* argument;
    };
    // The path ends at the last "#" before the argument, and the type at the last dot before the
    // handler: a#b#zub.UI.close() splits into path a#b, type zub.UI and handler close. A "#"
    // inside the brackets belongs to the argument, outer spaces are dropped, and missing or empty
    // brackets both give an empty argument. Commas do not split it: "a,b" stays one text.
    const Case cases[] = {
        {"UI_ChooseCard.keyBuy(3)", "", "UI_ChooseCard", "keyBuy", "3"},
        {"UI_ChooseCard.keyBuy", "", "UI_ChooseCard", "keyBuy", ""},
        {"Panel/Btn (1)#UI_X.keyItem(a,b)", "Panel/Btn (1)", "UI_X", "keyItem", "a,b"},
        {"a#b#zub.UI.close()", "a#b", "zub.UI", "close", ""},
        {" T.h(#FF0000) ", "", "T", "h", "#FF0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HandlerBinding b;
        ASSERT_TRUE(HandlerBinding::parse(c.text, b, nullptr));
        EXPECT_EQ(b.path, c.path);
        EXPECT_EQ(b.type, c.type);
        EXPECT_EQ(b.handler, c.handler);
        EXPECT_EQ(b.argument, c.argument);
    }
    // Besides the empty text these lack a dot, a handler or a type, leave a bracket open, have
    // nothing after the path, or carry extra text after the handler. A refusal must also fill in
    // the error.
    for (const char* bad : {"", "keyBuy", "T.", ".h", "T.h(3", "p#", "T.h x"}) {
        HandlerBinding b;
        std::string error;
        EXPECT_FALSE(HandlerBinding::parse(bad, b, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
