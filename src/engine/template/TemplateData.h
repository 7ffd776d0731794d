#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/template/Registry.h"
#include "engine/template/TemplateEvents.h"

namespace engine {

// A handler a template binds to an event: "[path#]Type.handler[(argument)]". The path (below the
// file's root; "" is the root itself) names the node whose component of the registered type
// receives the call; the argument is a constant text handed to the handler.
struct HandlerBinding {
    std::string path;
    std::string type;
    std::string handler;
    std::string argument;

    // False with *error set when the text does not have that shape.
    static bool parse(std::string_view text, HandlerBinding& out, std::string* error);
};

// The parsed, checked form of one template or scene file; see Templates.h for the format.
struct TemplateData {
    struct Value {
        std::string name;
        std::string text;
    };
    struct Event {
        const TemplateEvents::Event* event = nullptr;
        HandlerBinding binding;
    };
    struct ComponentSpec {
        int line = 0;
        const TypeInfo* type = nullptr;
        std::optional<bool> enabled;
        std::vector<Value> fields;  // attribute order
        std::vector<Event> events;
    };
    struct NodeSpec {
        int line = 0;
        std::string instanceOf;  // an <Instance>: the template's path
        std::optional<std::string> name;
        std::optional<bool> active;
        std::optional<std::string> tag;
        std::optional<Vec3> position, scale;
        std::optional<float> rotation;
        std::vector<ComponentSpec> components;
        std::vector<NodeSpec> children;
    };

    std::string path;  // "Prefabs/UI_ChooseCard"
    std::string file;  // "Prefabs/UI_ChooseCard.xml", for messages
    bool isScene = false;
    std::vector<NodeSpec> roots;        // a template has exactly one
    std::vector<std::string> problems;  // "file:line: what", empty when the file is sound

    // A template's name: its root node's name (the file name when the root has none).
    std::string name() const;

    // Cached per data folder; a missing file gives data with one problem.
    static std::shared_ptr<const TemplateData> load(std::string_view path);
    static std::shared_ptr<const TemplateData> parse(std::string_view path, std::string_view text);
    static void clearCache();
};

}  // namespace engine
