#pragma once

// Templates and scenes as data.
//
// A template is an XML file under the data folder, "Prefabs/UI_ChooseCard" being
// data/Prefabs/UI_ChooseCard.xml:
//
//   <Template>
//     <Node name="UI_ChooseCard" active="1" tag="Untagged" position="0,0" scale="1" rotation="0">
//       <RectTransform anchorMin="0.5,0.5" anchorMax="0.5,0.5" sizeDelta="960,540"/>
//       <Image sprite="Sprite/bg"/>
//       <UI_ChooseCard mTitle="Panel/Title" mCount="3"/>
//       <Node name="Panel">
//         <Node name="Btn (1)">
//           <Button onClick="UI_ChooseCard.keyBuy(3)"/>
//         </Node>
//         <Instance template="Prefabs/uiPrefab/UI_Item" name="Item" position="0,-40"/>
//       </Node>
//     </Node>
//   </Template>
//
// - <Node>: name (default: the file name for a template's root, "Node" below it), active ("1",
//   "0", "true", "false"; default active), tag, position ("x,y[,z]", local), scale ("s" or
//   "x,y[,z]"), rotation (degrees about z). Children: components, <Node> and <Instance>, in order.
// - A component is an element named by its registered type name, or <Component type="...">.
//   Each attribute sets the field of that name from its text: numbers, "1"/"0"/"true"/"false",
//   texts, "x,y[,z]", colours "#RRGGBB[AA]" or "r,g,b[,a]", lists with "|" between items.
//   "enabled" switches the component off when the type has no field of that name.
// - Reference fields hold a node path below the file's root node ("" or "." is the root itself;
//   names may contain spaces and parentheses). A component reference takes the first component
//   of the field's type on that node. References are resolved once the whole tree exists.
// - Events of widgets (a Button's "onClick") name a handler "[path#]Type.handler[(argument)]":
//   the handler registered for the type, called on that type's component of the node at path
//   (default: the root), with the constant text argument (empty when none).
// - <Instance template="Prefabs/..."> places a copy of another template, named after that
//   template's root unless it has a name; its name, active, tag and placement attributes apply,
//   component elements inside it set fields on the copy's root (adding the component when the
//   root has none of that type) and <Node> children are added under it. Paths written in a file
//   are always relative to that file's root.
//
// A scene file has the root <Scene> and any number of root <Node>/<Instance> elements; there,
// reference paths start with the name of one of the file's roots ("Canvas/Title").
//
// Building is atomic: any problem (unknown type, field or handler, a bad value, a broken path, a
// missing or recursive template) is logged with file:line and nothing is left behind. Components
// wake once every field is set and every reference resolved.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Templates {
  public:
    // A copy of the template at path, named after it with "(Clone)" appended, under parent (at
    // the top of the scene without one). nullptr, with the problems logged, when it cannot be
    // built.
    static Node* instantiate(std::string_view path, Node* parent = nullptr);

    // A deep copy of original with its components (through their registered clone; components of
    // unregistered types are skipped with a warning), named original's name + "(Clone)".
    // References that point into original's subtree point into the copy's; others stay.
    static Node* clone(Node* original, Node* parent = nullptr);

    // Builds the roots of a scene file ("Scenes/Mission") at the top of the scene; empty when it
    // cannot be built (logged).
    static std::vector<Node*> loadSceneFile(std::string_view path);
    // Registers a scene whose builder loads that scene file.
    static void registerDataScene(std::string_view sceneName, std::string_view path);
    // Whether the data scene registered under sceneName builds without a problem (the problems
    // are logged); true for a scene that is not a data scene.
    static bool dataSceneBuilds(std::string_view sceneName);

    // Checks a template or scene file completely, by building it inactive (no component wakes)
    // and destroying it at the end of the frame. Adds "file:line: what" for every problem.
    static bool validate(std::string_view path, std::vector<std::string>& problems);
    // Builds a template or scene file the same way and hands its top nodes to look before they go.
    // False, with the problems added, when it cannot be built.
    static bool inspect(std::string_view path,
                        const std::function<void(const std::vector<Node*>&)>& look,
                        std::vector<std::string>& problems);

    // Forgets the parsed files (they are cached per data folder).
    static void clearCache();
};

}  // namespace engine
