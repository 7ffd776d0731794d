/*
 * Checks the registry through which templates reach widgets: the registered types with their exact
 * field names, the text setters, the named events and cloning. The first test compares the whole
 * table; the later ones work on live components, writing fields through a small helper that takes
 * the same route by name. A change to a registered field name has to be matched in the table here.
 */
#include <set>

#include "UiTestSupport.h"
#include "engine/template/Registry.h"
#include "engine/template/TemplateEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Resolves every path to null. That is enough here because the fields set in these tests hold
// enums and numbers, not references to nodes.
struct NoPaths : FieldResolver {
    Node* resolve(std::string_view) override { return nullptr; }
};

// One expected registration: the type's name and the complete set of its fields.
struct TypeFields {
    const char* type;
    std::vector<const char*> fields;
};

// What templates may write; the template helper's notes list the same names.
TEST(WidgetRegistryTest, EveryWidgetTypeIsRegisteredWithItsFields) {
    // An entry must list all fields of its type, since a missing name fails as much as an extra
    // one. The order inside a list is free, and an empty list, as for RectMask2D, means the type
    // is registered without fields.
    const TypeFields table[] = {
        {"RectTransform", {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}},
        {"Canvas", {"sortingOrder", "overrideSorting", "renderMode"}},
        {"CanvasGroup", {"alpha", "interactable", "blocksRaycasts"}},
        {"Image",
         {"color", "raycastTarget", "grey", "sprite", "type", "fillMethod", "fillAmount",
          "fillOrigin", "fillClockwise", "preserveAspect"}},
        {"Text",
         {"color", "raycastTarget", "grey", "text", "font", "fontSize", "alignment", "lineSpacing",
          "richText", "horizontalOverflow", "verticalOverflow", "outline", "outlineColor",
          "outlineDistance"}},
        {"Button", {"interactable"}},
        {"Toggle", {"interactable", "isOn", "graphic", "group"}},
        {"ToggleGroup", {"allowSwitchOff"}},
        {"Slider",
         {"interactable", "value", "minValue", "maxValue", "wholeNumbers", "direction", "fillRect",
          "handleRect"}},
        {"ScrollRect",
         {"content", "viewport", "horizontal", "vertical", "movementType", "elasticity", "inertia",
          "decelerationRate"}},
        {"HorizontalLayoutGroup", {"padding", "spacing", "childAlignment"}},
        {"VerticalLayoutGroup", {"padding", "spacing", "childAlignment"}},
        {"GridLayoutGroup",
         {"padding", "cellSize", "spacing", "startCorner", "startAxis", "childAlignment",
          "constraint", "constraintCount"}},
        {"ContentSizeFitter", {"horizontalFit", "verticalFit"}},
        {"InputField", {"interactable", "text", "textComponent", "placeholder", "characterLimit"}},
        {"Mask", {"showMaskGraphic"}},
        {"RectMask2D", {}},
    };
    for (const TypeFields& t : table) {
        SCOPED_TRACE(t.type);
        const TypeInfo* info = Registry::find(t.type);
        // Stops the test at a missing type, because info is dereferenced below.
        ASSERT_NE(info, nullptr);
        // Both sides become sets, so the comparison ignores order and reports differences in
        // either direction.
        std::set<std::string> expected(t.fields.begin(), t.fields.end()), actual;
        for (auto& [name, spec] : info->fields) actual.insert(name);
        EXPECT_EQ(actual, expected);
        EXPECT_TRUE(info->create);
        EXPECT_TRUE(info->clone);
    }
    for (const char* e : {"Button.onClick", "Toggle.onValueChanged", "Slider.onValueChanged",
                          "ScrollRect.onValueChanged", "InputField.onEndEdit"}) {
        std::string s(e);
        // Splits the name at the dot: "Button.onClick" is looked up as type "Button" and event
        // "onClick".
        auto dot = s.find('.');
        EXPECT_NE(TemplateEvents::find(s.substr(0, dot), s.substr(dot + 1)), nullptr) << e;
    }
}

class WidgetFieldTest : public uitest::UiTest {
  protected:
    // Writes a field from text by name, as the registry offers it. False means an unregistered
    // type, an unknown field or a refused value; only the setter can fill in error, so the text
    // tells a refusal from the other two.
    bool set(Component& c, const char* field, const char* text, std::string* error = nullptr) {
        const TypeInfo* info = Registry::of(c);
        if (!info || !info->field(field)) return false;
        std::string ignored;
        return info->field(field)->set(c, text, resolver_, error ? error : &ignored);
    }
    NoPaths resolver_;
};

TEST_F(WidgetFieldTest, EnumsReadNamesOrIndicesAndRejectOthers) {
    Node* n = box("Img", canvas("Canvas"), {10, 10});
    Image* img = n->addComponent<Image>();
    EXPECT_TRUE(set(*img, "fillMethod", "Radial90"));
    EXPECT_EQ(img->fillMethod, FillMethod::Radial90);
    // A number is taken as the enum's index, and 1 is Vertical.
    EXPECT_TRUE(set(*img, "fillMethod", "1"));
    EXPECT_EQ(img->fillMethod, FillMethod::Vertical);
    std::string error;
    EXPECT_FALSE(set(*img, "fillMethod", "Diagonal", &error));
    // The message names the accepted values: Radial360 is in it although the input was "Diagonal".
    EXPECT_NE(error.find("Radial360"), std::string::npos);
    EXPECT_FALSE(set(*img, "type", "7"));
    // A refused text leaves the field as it was, here at the value set by index.
    EXPECT_EQ(img->fillMethod, FillMethod::Vertical);
    Text* t = box("T", n, {10, 10})->addComponent<Text>();
    EXPECT_TRUE(set(*t, "alignment", "MiddleCenter"));
    EXPECT_EQ(t->alignment, TextAnchor::MiddleCenter);
    auto* grid = box("G", n, {10, 10})->addComponent<GridLayoutGroup>();
    EXPECT_TRUE(set(*grid, "padding", "1,2,3,4"));
    EXPECT_EQ(grid->padding, (Padding{1, 2, 3, 4}));
    // Padding needs its four numbers; a single one is not spread over the sides.
    EXPECT_FALSE(set(*grid, "padding", "5"));
}

TEST_F(WidgetFieldTest, TemplateClickEventsBindAndClear) {
    Button* b = box("B", canvas("Canvas"), {10, 10})->addComponent<Button>();
    const auto* onClick = TemplateEvents::find("Button", "onClick");
    ASSERT_NE(onClick, nullptr);
    int clicks = 0;
    // The event takes the component as an argument, so one registered entry serves every button.
    // The click after clear must not count, which keeps the total at 1.
    onClick->bind(*b, [&] { ++clicks; });
    b->click();
    onClick->clear(*b);
    b->click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetFieldTest, ClonedWidgetsStartWithoutListeners) {
    Button* b = box("B", canvas("Canvas"), {10, 10})->addComponent<Button>();
    int clicks = 0;
    b->onClick.add([&] { ++clicks; });
    // Moved off its default so that the copy shows whether plain fields are carried over.
    b->interactable = false;
    Node* copyNode = Node::create("Copy");
    // The clone function adds the copy to the node it is given and returns it as a base pointer.
    // The cast below holds because the entry was looked up from a Button.
    Component* copy = Registry::of(*b)->clone(*b, *copyNode);
    auto* cb = static_cast<Button*>(copy);
    EXPECT_FALSE(cb->interactable);
    cb->click();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
