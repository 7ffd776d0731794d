/*
 * Turns the XML text of a template or scene into a TemplateData tree and checks it against the
 * Registry and TemplateEvents on the way. load reads and caches a file, parse runs a Parser over
 * the text, and the Parser walks from nodes to components to attributes. Most mistakes are
 * recorded in problems and parsing goes on, so one pass can report several. Component types, field
 * names, events and handlers are checked here; component field texts and node paths stay text
 * until a tree is built, as they need real components and nodes.
 */
#include "engine/template/TemplateData.h"

#include <map>

#include "engine/base/Resources.h"
#include "engine/base/Xml.h"

namespace engine {

namespace {

bool isIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isIdentChar(char c) {
    return isIdentStart(c) || (c >= '0' && c <= '9');
}

// "Type.handler" or "Type.handler(argument)"; type names may hold '.' and ':' themselves.
bool parseCall(std::string_view s, HandlerBinding& out) {
    // The first '(' ends the name part, so the argument may hold dots and parentheses.
    // "Shop.buy(3)" has open = 8 and size 11, which gives substr(9, 1), the "3".
    size_t open = s.find('(');
    std::string_view head = s.substr(0, open);
    if (open != std::string_view::npos) {
        if (s.back() != ')') return false;
        out.argument = s.substr(open + 1, s.size() - open - 2);
    } else {
        out.argument.clear();
    }
    // The last dot splits the name, so "UI.Shop.buy" is type "UI.Shop" and handler "buy". The test
    // below also keeps both parts non-empty, which front() needs.
    size_t dot = head.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == head.size()) return false;
    std::string_view type = head.substr(0, dot), handler = head.substr(dot + 1);
    if (!isIdentStart(type.front()) || !isIdentStart(handler.front())) return false;
    for (char c : type)
        if (!isIdentChar(c) && c != '.' && c != ':') return false;
    for (char c : handler)
        if (!isIdentChar(c)) return false;
    out.type = type;
    out.handler = handler;
    return true;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string baseName(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Fills one TemplateData. A part that fails is left out or keeps a default value, so the result is
// fit for building only while problems is empty.
class Parser {
  public:
    explicit Parser(TemplateData& out) : out_(out) {}

    void document(std::string_view text) {
        XmlDocument doc;
        std::string error;
        if (!doc.parse(text, &error)) return problem(0, error);
        XmlElement root = doc.root();
        if (root.name() == "Scene") {
            out_.isScene = true;
        } else if (root.name() != "Template") {
            return problem(root.line(), "the root element must be <Template> or <Scene>");
        }
        for (auto& [name, value] : root.attributes())
            if (name != "name")
                problem(root.line(), "unknown attribute \"" + std::string(name) + "\"");
        for (const XmlElement& e : root.children()) {
            if (e.name() == "Node" || e.name() == "Instance")
                out_.roots.push_back(node(e));
            else
                problem(e.line(),
                        "expected <Node> or <Instance>, found <" + std::string(e.name()) + ">");
        }
        // A template is built from roots.front() with no further test, so one without a root has
        // to count as a problem. A scene may have any number of roots, including none.
        if (!out_.isScene && out_.roots.size() != 1)
            problem(root.line(), "a template has exactly one root <Node> or <Instance>");
    }

  private:
    void problem(int line, const std::string& what) {
        std::string text = out_.file;
        if (line > 0) {
            text += ':';
            text += std::to_string(line);
        }
        text += ": ";
        text += what;
        out_.problems.push_back(std::move(text));
    }

    TemplateData::NodeSpec node(const XmlElement& e) {
        TemplateData::NodeSpec n;
        n.line = e.line();
        bool instance = e.name() == "Instance";
        for (auto& [name, value] : e.attributes()) nodeAttribute(n, e, instance, name, value);
        if (instance && n.instanceOf.empty())
            problem(n.line, "<Instance> needs a template=\"Prefabs/...\" attribute");
        // Elements named Node or Instance become children; any other name is taken as a component.
        for (const XmlElement& c : e.children()) {
            if (c.name() == "Node" || c.name() == "Instance")
                n.children.push_back(node(c));
            else
                component(n, c);
        }
        return n;
    }

    // Values go into optionals, so the builder can tell an attribute that was not given from one
    // set to its default. On an Instance element, the template's own value then stays.
    void nodeAttribute(TemplateData::NodeSpec& n, const XmlElement& e, bool instance,
                       std::string_view name, std::string_view value) {
        std::string error;
        bool ok = true;
        if (name == "name") {
            n.name = value;
        } else if (name == "active") {
            bool active = true;
            ok = parseFieldBool(value, active, &error);
            n.active = active;
        } else if (name == "tag") {
            n.tag = value;
        } else if (name == "position") {
            // Two numbers are enough: "10,20" leaves z at 0.
            float f[3] = {0, 0, 0};
            ok = parseFieldFloats(value, f, 3, 2, &error);
            n.position = Vec3{f[0], f[1], f[2]};
        } else if (name == "scale") {
            // Without a comma the one number goes to all axes: "2" gives 2, 2, 2, while "2,3"
            // gives 2, 3, 1.
            float f[3] = {1, 1, 1};
            ok = parseFieldFloats(value, f, 3, 1, &error);
            if (value.find(',') == std::string_view::npos) f[1] = f[2] = f[0];  // uniform
            n.scale = Vec3{f[0], f[1], f[2]};
        } else if (name == "rotation") {
            double r = 0;
            ok = parseFieldFloat(value, r, &error);
            n.rotation = static_cast<float>(r);
        } else if (instance && name == "template") {
            n.instanceOf = value;
        } else {
            problem(e.line(), "unknown attribute \"" + std::string(name) + "\" of <" +
                                  std::string(e.name()) + ">");
        }
        if (!ok) problem(e.line(), "attribute \"" + std::string(name) + "\": " + error);
    }

    // The type comes from the element name, or from the type attribute of a Component element. An
    // unknown type, or one without a create function, drops the whole component before its
    // attributes are looked at.
    void component(TemplateData::NodeSpec& n, const XmlElement& e) {
        TemplateData::ComponentSpec c;
        c.line = e.line();
        bool generic = e.name() == "Component";
        std::string typeName(generic ? e.attributeOr("type", "") : std::string(e.name()));
        if (generic && typeName.empty()) return problem(c.line, "<Component> needs a type=\"...\"");
        c.type = Registry::find(typeName);
        if (!c.type) return problem(c.line, "unknown component type \"" + typeName + "\"");
        if (!c.type->create)
            return problem(c.line, "component type \"" + typeName + "\" cannot be created by name");
        for (auto& [name, value] : e.attributes()) {
            if (generic && name == "type") continue;
            componentAttribute(c, std::string(name), value);
        }
        for (const XmlElement& child : e.children())
            problem(child.line(), "<" + typeName + "> holds no elements (found <" +
                                      std::string(child.name()) + ">)");
        n.components.push_back(std::move(c));
    }

    void componentAttribute(TemplateData::ComponentSpec& c, const std::string& name,
                            std::string_view value) {
        const std::string& typeName = c.type->name;
        // Fields come first, then events, then the enabled switch, so a field or event called
        // "enabled" hides the switch. The field's text is stored without being parsed.
        if (c.type->field(name)) {
            c.fields.push_back({name, std::string(value)});
        } else if (const TemplateEvents::Event* ev = TemplateEvents::find(typeName, name)) {
            event(c, ev, value);
        } else if (name == "enabled") {
            std::string error;
            bool enabled = true;
            if (!parseFieldBool(value, enabled, &error)) problem(c.line, "enabled: " + error);
            c.enabled = enabled;
        } else {
            problem(c.line, "unknown field \"" + name + "\" of " + typeName);
        }
    }

    // The target type and its handler must both be registered by now. Whether the node at the path
    // exists and has that component shows only when the tree is built.
    void event(TemplateData::ComponentSpec& c, const TemplateEvents::Event* ev,
               std::string_view value) {
        TemplateData::Event bound;
        bound.event = ev;
        std::string error;
        if (!HandlerBinding::parse(value, bound.binding, &error))
            return problem(c.line, ev->name + ": " + error);
        const TypeInfo* target = Registry::find(bound.binding.type);
        if (!target)
            return problem(c.line,
                           ev->name + ": unknown component type \"" + bound.binding.type + "\"");
        if (!target->handler(bound.binding.handler))
            return problem(c.line, ev->name + ": " + bound.binding.type + " has no handler \"" +
                                       bound.binding.handler + "\"");
        c.events.push_back(std::move(bound));
    }

    TemplateData& out_;
};

std::map<std::string, std::shared_ptr<const TemplateData>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const TemplateData>, std::less<>> c;
    return c;
}

}  // namespace

bool HandlerBinding::parse(std::string_view text, HandlerBinding& out, std::string* error) {
    text = trim(text);
    // The path ends at a '#' followed by a call; names may hold '#' themselves, arguments too.
    if (parseCall(text, out)) {
        out.path.clear();
        return true;
    }
    // Each '#' is tried from the left. In "Item#2#Shop.buy" the rest "2#Shop.buy" fails because a
    // type cannot start with a digit; then "Shop.buy" fits and the path is "Item#2".
    for (size_t hash = text.find('#'); hash != std::string_view::npos;
         hash = text.find('#', hash + 1)) {
        if (parseCall(text.substr(hash + 1), out)) {
            out.path = text.substr(0, hash);
            return true;
        }
    }
    if (error)
        *error =
            "\"" + std::string(text) + "\" is not a handler (\"[path#]Type.handler[(argument)]\")";
    return false;
}

// Without a root name, "Prefabs/UI_ChooseCard" gives "UI_ChooseCard".
std::string TemplateData::name() const {
    if (!roots.empty() && roots.front().name) return *roots.front().name;
    return baseName(path);
}

// Gives data even for text that does not parse, so callers must look at problems.
std::shared_ptr<const TemplateData> TemplateData::parse(std::string_view path,
                                                        std::string_view text) {
    auto data = std::make_shared<TemplateData>();
    data->path = path;
    data->file = std::string(path) + ".xml";
    Parser(*data).document(text);
    return data;
}

std::shared_ptr<const TemplateData> TemplateData::load(std::string_view path) {
    // The data folder is part of the key, so the same path under another folder is a separate
    // entry.
    std::string key = Resources::dataDir().string() + '\n' + std::string(path);
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    std::optional<std::string> text;
    // A path that isSafePath refuses is reported as a missing file too.
    if (Resources::isSafePath(path)) text = Resources::loadFile(std::string(path) + ".xml");
    if (!text) {  // not cached: the file may appear later
        auto missing = std::make_shared<TemplateData>();
        missing->path = path;
        missing->file = std::string(path) + ".xml";
        missing->problems.push_back(missing->file + ": no such file under the data folder");
        return missing;
    }
    // A file with problems is cached as well, so a corrected one is read again only after
    // clearCache.
    std::shared_ptr<const TemplateData> data = parse(path, *text);
    cache().emplace(std::move(key), data);
    return data;
}

// Data still held through a shared_ptr, as by a build in progress, stays alive.
void TemplateData::clearCache() {
    cache().clear();
}

}  // namespace engine
