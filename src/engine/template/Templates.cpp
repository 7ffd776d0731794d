/*
 * Builds live node trees from TemplateData and copies existing trees. Builder works in passes: it
 * creates inactive nodes and sets plain fields, then resolves references, then binds events, and
 * activate finally wakes the top nodes; a problem in any pass destroys what was built. Cloner
 * follows a similar order, copying everything before it redirects references and listeners into
 * the copy. Checking a file uses the same Builder but ends in discard instead of activate, so it
 * reports the same problems as a real load.
 */
#include "engine/template/Templates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/template/TemplateData.h"
#include "engine/template/TemplateEvents.h"

namespace engine {

namespace {

// Greatest number of templates open inside one another; with 32 on the stack the next one is
// refused.
constexpr int kMaxNesting = 32;

// A handler bound to a widget's event by a template. It lives on the widget's node, so it goes
// with it, and a clone of the node gets its own copy bound to the copied widget.
class PersistentCall : public Component {
  public:
    // After Cloner has copied the component, source and target still name the originals until run
    // redirects them and calls bind.
    Ref<Component> source;
    std::string event;
    Ref<Component> target;
    // Kept as a name and looked up on every call, like the target's type.
    std::string handler;
    std::string argument;

    // Adds a listener to the source's event. It does nothing when the source is gone or its type
    // has no such event, and a second call would add a second listener.
    void bind() {
        Component* s = source.get();
        if (!s) return;
        const TemplateEvents::Event* ev = TemplateEvents::find(Registry::nameOf(*s), event);
        if (!ev || !ev->bind) return;
        // The listener holds a Ref and tests it on each event, because the widget may keep the
        // listener after this component is gone.
        Ref<PersistentCall> self(this);
        ev->bind(*s, [self] {
            if (PersistentCall* p = self.get()) p->fire();
        });
    }

    // A vanished target or an unknown handler makes the event pass without a call.
    void fire() const {
        Component* t = target.get();
        const TypeInfo* info = t ? Registry::of(*t) : nullptr;
        if (const HandlerSpec* h = info ? info->handler(handler) : nullptr) h->call(*t, argument);
    }
};

// Gives the first component whose registered type is exactly this one; a derived type does not
// match. type must not be null, since Registry::of gives null for unregistered components and
// those would then match.
Component* componentOfType(const Node* n, const TypeInfo* type) {
    for (Component* c : n->getComponents<Component>())
        if (Registry::of(*c) == type) return c;
    return nullptr;
}

// Paths below a template's root, or in a scene file from the name of one of its roots.
class PathResolver : public FieldResolver {
  public:
    // sceneRoots is null for a template. The vector is not copied and must outlive the resolver.
    PathResolver(Node* root, const std::vector<Node*>* sceneRoots)
        : root_(root), sceneRoots_(sceneRoots) {}

    // In a scene, "Panel/Title" is split into "Panel" and "Title". Roots may share a name, so each
    // root called "Panel" is tried until one holds "Title". An empty path in a scene gives null,
    // as there is no single root.
    Node* resolve(std::string_view path) override {
        if (path == ".") path = {};
        if (!sceneRoots_ || path.empty()) return root_ ? root_->find(path) : nullptr;
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (Node* r : *sceneRoots_)
            if (r->name() == first)
                if (Node* hit = r->find(rest)) return hit;
        return nullptr;
    }

  private:
    Node* root_;
    const std::vector<Node*>* sceneRoots_;
};

// Scalars never look a path up.
class NoPaths : public FieldResolver {
  public:
    Node* resolve(std::string_view) override { return nullptr; }
};

// Serves one build. After a successful build the caller ends with activate to keep the nodes or
// discard to destroy them; after a failed one nothing is staged any more.
class Builder {
  public:
    std::vector<std::string> problems;

    Node* buildTemplate(std::string_view path, Node* parent, const std::string& cloneSuffix) {
        auto data = TemplateData::load(path);
        if (data->isScene) {
            problems.push_back(data->file + ": a scene, not a template");
            return nullptr;
        }
        Node* root = instance(data, parent, std::nullopt, true, cloneSuffix);
        // finish runs even when root is null, because nodes made before the failure are staged and
        // have to be destroyed.
        return finish() ? root : nullptr;
    }

    std::vector<Node*> buildScene(std::string_view path) {
        auto data = TemplateData::load(path);
        if (!data->problems.empty()) {
            fail(*data);
            return {};
        }
        if (!data->isScene) {
            problems.push_back(data->file + ": a template, not a scene (root <Scene> expected)");
            return {};
        }
        size_t scope = openScope(data);
        std::vector<Node*> roots;
        for (const auto& spec : data->roots)
            if (Node* n = node(spec, nullptr, scope, "Node", true)) roots.push_back(n);
        // The roots are filled in after all nodes exist, which is early enough because paths are
        // not resolved before finish.
        scopes_[scope].sceneRoots = roots;
        scopes_[scope].root = nullptr;
        if (!finish()) return {};
        return roots;
    }

    // Builds successfully or leaves nothing behind.
    bool finish() {
        // Fields come before events, and each pass runs only if nothing has failed so far. Both
        // happen while the top nodes are inactive, so components wake with their references and
        // listeners in place.
        if (problems.empty()) resolveReferences();
        if (problems.empty()) bindEvents();
        if (!problems.empty()) {
            for (auto& [n, active] : staged_)
                if (Ref<Node>(n).alive()) n->destroy();
            staged_.clear();
            return false;
        }
        return true;
    }

    // Gives every top node its declared activity: the components wake now.
    void activate() {
        auto staged = std::move(staged_);
        staged_.clear();
        // Top nodes wake in the order they were staged, so components of an earlier scene root run
        // while later roots are still inactive.
        for (auto& [n, active] : staged) n->setActive(active);
    }

    void discard() {
        for (auto& [n, active] : staged_) n->destroy();
        staged_.clear();
    }

  private:
    // One placed copy of a file. A template used twice gets two scopes, so its paths lead into its
    // own copy each time. data also keeps the parsed file alive, because the pending entries point
    // into it even if the cache is cleared.
    struct Scope {
        std::shared_ptr<const TemplateData> data;
        Node* root = nullptr;
        std::vector<Node*> sceneRoots;
    };
    struct PendingReference {
        Ref<Component> component;
        const FieldSpec* field;
        const std::string* text;
        // An index and not a pointer, since scopes_ may move its elements as it grows.
        size_t scope;
        int line;
    };
    struct PendingEvent {
        Ref<Component> source;
        const TemplateData::Event* event;
        size_t scope;
        int line;
    };

    void fail(const TemplateData& data) {
        problems.insert(problems.end(), data.problems.begin(), data.problems.end());
    }

    size_t openScope(std::shared_ptr<const TemplateData> data) {
        scopes_.push_back({std::move(data), nullptr, {}});
        return scopes_.size() - 1;
    }

    std::string at(size_t scope, int line) const {
        return scopes_[scope].data->file + ":" + std::to_string(line) + ": ";
    }

    // One copy of a template's root; name: the given one, else the template's name + suffix.
    Node* instance(const std::shared_ptr<const TemplateData>& data, Node* parent,
                   const std::optional<std::string>& name, bool stage, const std::string& suffix) {
        if (!data->problems.empty()) {
            fail(*data);
            return nullptr;
        }
        // stack_ holds the paths being built from the outside in. If A places B and B places A,
        // the stack is A, B when A comes up again, and the build stops there instead of recursing
        // forever.
        if (std::find(stack_.begin(), stack_.end(), data->path) != stack_.end() ||
            stack_.size() >= kMaxNesting) {
            problems.push_back(data->file + ": the template contains itself");
            return nullptr;
        }
        stack_.push_back(data->path);
        size_t scope = openScope(data);
        Node* root = node(data->roots.front(), parent, scope, data->name(), stage);
        // Set after the build so that it also replaces the name of a root that is itself an
        // instance. "UI_ChooseCard" becomes "UI_ChooseCard(Clone)" when instantiated directly,
        // while nested instances pass an empty suffix.
        if (root) root->setName(name ? *name : data->name() + suffix);
        scopes_[scope].root = root;
        stack_.pop_back();
        return root;
    }

    // Builds one node with everything below it. stage is true only for top nodes and is handed on
    // through instances, so the node that gets staged is the one finally created.
    Node* node(const TemplateData::NodeSpec& spec, Node* parent, size_t scope,
               const std::string& defaultName, bool stage) {
        Node* n = nullptr;
        bool isInstance = !spec.instanceOf.empty();
        if (isInstance) {
            auto nested = TemplateData::load(spec.instanceOf);
            if (nested->isScene) {
                problems.push_back(at(scope, spec.line) + "\"" + spec.instanceOf + "\" is a scene");
                return nullptr;
            }
            n = instance(nested, parent, spec.name, stage, "");
            if (!n) {
                // Added after the inner problems, so the messages lead from the cause outwards
                // through the files that place it.
                problems.push_back(at(scope, spec.line) + "cannot place \"" + spec.instanceOf +
                                   "\"");
                return nullptr;
            }
        } else {
            n = Node::create(spec.name.value_or(defaultName), parent);
            if (stage) stageNode(n, true);
        }
        // An instance's template is complete at this point, so the attributes given on the
        // instance override the template's own.
        place(n, spec);
        if (spec.active) declareActive(n, *spec.active);
        for (const auto& c : spec.components) component(*n, c, scope, isInstance);
        // Children written under an instance are added below the template's root, but they keep
        // the outer scope: their paths start at the outer file's root.
        for (const auto& child : spec.children) node(child, n, scope, "Node", false);
        return n;
    }

    void stageNode(Node* n, bool declared) {
        n->setActive(false);  // nothing wakes before the whole tree is configured
        staged_.emplace_back(n, declared);
    }

    // A staged node only has its wish recorded, because setActive(true) would wake it too early.
    // With nested instances the outermost declaration is written last and wins. Other nodes are
    // set directly, as they lie below an inactive top node.
    void declareActive(Node* n, bool active) {
        for (auto& [s, declared] : staged_)
            if (s == n) {
                declared = active;
                return;
            }
        n->setActive(active);
    }

    static void place(Node* n, const TemplateData::NodeSpec& spec) {
        if (spec.tag) n->setTag(*spec.tag);
        if (spec.position) n->setLocalPosition(*spec.position);
        if (spec.scale) n->setLocalScale(*spec.scale);
        if (spec.rotation) n->setLocalRotationZ(*spec.rotation);
    }

    // On an instance, reuse makes the spec configure the component the template already has, and a
    // new one is created only if there is none. On a plain node two specs of the same type give
    // two components.
    void component(Node& n, const TemplateData::ComponentSpec& spec, size_t scope, bool reuse) {
        Component* c = reuse ? componentOfType(&n, spec.type) : nullptr;
        if (!c) c = spec.type->create(n);
        if (!c) {
            problems.push_back(at(scope, spec.line) + "could not create " + spec.type->name);
            return;
        }
        if (spec.enabled) c->setEnabled(*spec.enabled);
        NoPaths none;
        for (const auto& v : spec.fields) {
            // Not null: the parser stores a field only after finding it in this same type.
            const FieldSpec* f = spec.type->field(v.name);
            // References wait until the whole tree exists, since the path may name a node built
            // later. An instance's entry is queued after those of its template, so it is set last
            // and wins.
            if (f->isReference) {
                references_.push_back({Ref<Component>(c), f, &v.text, scope, spec.line});
                continue;
            }
            std::string error;
            if (!f->set(*c, v.text, none, &error))
                problems.push_back(at(scope, spec.line) + spec.type->name + "." + v.name + ": " +
                                   error);
        }
        // Events add up: a handler bound on an instance is called besides those its template bound
        // to the same event.
        for (const auto& e : spec.events)
            events_.push_back({Ref<Component>(c), &e, scope, spec.line});
    }

    // The resolver may point into scopes_, so it must not be kept while further scopes are opened.
    PathResolver resolverFor(size_t scope) {
        const Scope& s = scopes_[scope];
        return PathResolver(s.root, s.data->isScene ? &s.sceneRoots : nullptr);
    }

    void resolveReferences() {
        for (const auto& r : references_) {
            Component* c = r.component.get();
            // A component that is gone by now is skipped without a message.
            if (!c) continue;
            PathResolver resolver = resolverFor(r.scope);
            std::string error;
            if (!r.field->set(*c, *r.text, resolver, &error))
                problems.push_back(at(r.scope, r.line) + std::string(Registry::nameOf(*c)) + "." +
                                   r.field->name + ": " + error);
        }
        references_.clear();
    }

    void bindEvents() {
        for (const auto& p : events_) {
            Component* source = p.source.get();
            if (!source) continue;
            const HandlerBinding& b = p.event->binding;
            PathResolver resolver = resolverFor(p.scope);
            Node* targetNode = resolver.resolve(b.path);
            const TypeInfo* type = Registry::find(b.type);
            // The type was found when the file was parsed, so a null target means that the node
            // lacks the component.
            Component* target = targetNode ? componentOfType(targetNode, type) : nullptr;
            std::string what = at(p.scope, p.line) + p.event->event->name + ": ";
            if (!targetNode) {
                problems.push_back(what + "no node at path \"" + b.path + "\"");
                continue;
            }
            if (!target) {
                problems.push_back(what + "node \"" + b.path + "\" has no " + b.type);
                continue;
            }
            auto* call = source->node()->addComponent<PersistentCall>();
            call->source = source;
            call->event = p.event->event->name;
            call->target = target;
            call->handler = b.handler;
            call->argument = b.argument;
            // Must come last, because bind reads source and event.
            call->bind();
        }
        events_.clear();
    }

    std::vector<Scope> scopes_;
    std::vector<std::string> stack_;
    std::vector<std::pair<Node*, bool>> staged_;
    std::vector<PendingReference> references_;
    std::vector<PendingEvent> events_;
};

void logProblems(const std::vector<std::string>& problems, std::string_view what) {
    for (const auto& p : problems) Log::error(p);
    Log::error(std::string(what));
}

// --- cloning ---

class Cloner {
  public:
    // Copies the tree, redirects its references, rebinds its events and wakes it last. Nothing can
    // be redirected before the whole tree is copied, since a field may refer to a node that is
    // copied later.
    Node* run(Node* original, Node* parent) {
        Node* copy = copyNode(original, parent, original->name() + "(Clone)", true);
        // An object outside the copied tree maps to itself, and null stays null. A reference to a
        // child therefore moves to the child's copy, while one to a shared manager elsewhere still
        // names that manager.
        auto remap = [this](Object* o) -> Object* {
            auto it = map_.find(o);
            return it == map_.end() ? o : it->second;
        };
        for (auto& [from, to] : components_)
            if (const TypeInfo* t = Registry::of(*to))
                for (auto& [name, f] : t->fields)
                    if (f.isReference && f.remap) f.remap(*to, remap);
        // The copies keep none of their originals' listeners; their own bindings follow.
        for (auto& [from, to] : components_)
            for (const TemplateEvents::Event* ev : TemplateEvents::of(Registry::nameOf(*to)))
                if (ev->clear) ev->clear(*to);
        // This has to follow the clearing above, which would drop the new listeners too. A call
        // whose target lies outside the tree keeps that target.
        for (auto& [from, to] : calls_) {
            to->source = static_cast<Component*>(remap(from->source.get()));
            to->target = static_cast<Component*>(remap(from->target.get()));
            to->bind();
        }
        copy->setActive(original->activeSelf());
        return copy;
    }

  private:
    Node* copyNode(Node* original, Node* parent, const std::string& name, bool top) {
        Node* n = Node::create(name, parent);
        // The top node stays inactive so that copied components do not wake while their references
        // still name the originals.
        n->setActive(top ? false : original->activeSelf());
        n->setTag(original->tag());
        n->setLocalPosition(original->localPosition());
        n->setLocalScale(original->localScale());
        n->setLocalRotationZ(original->localRotationZ());
        map_[original] = n;
        for (Component* c : original->getComponents<Component>()) copyComponent(*c, *n);
        for (Node* ch : original->children()) copyNode(ch, n, ch->name(), false);
        return n;
    }

    void copyComponent(Component& c, Node& n) {
        // Handled before the registry lookup, because this type is not registered and would be
        // reported as left out. These copies go to calls_, not components_, since they are
        // redirected without field specs.
        if (auto* call = dynamic_cast<PersistentCall*>(&c)) {
            auto* copy = n.addComponent<PersistentCall>(*call);
            calls_.emplace_back(call, copy);
            map_[&c] = copy;
            return;
        }
        const TypeInfo* t = Registry::of(c);
        if (!t || !t->clone) {
            Log::warning(
                "clone of \"" + n.name() + "\": " +
                (t ? "a " + t->name + " cannot be copied" : "a component of an unregistered type") +
                "; left out");
            return;
        }
        // The clone function uses the type's copy constructor, so reference fields are redirected
        // later by run.
        Component* copy = t->clone(c, n);
        map_[&c] = copy;
        components_.emplace_back(&c, copy);
    }

    std::unordered_map<Object*, Object*> map_;
    std::vector<std::pair<Component*, Component*>> components_;
    std::vector<std::pair<PersistentCall*, PersistentCall*>> calls_;
};

}  // namespace

// Gives null after logging when anything failed; otherwise the components have been woken before
// the root is returned.
Node* Templates::instantiate(std::string_view path, Node* parent) {
    Builder b;
    Node* root = b.buildTemplate(path, parent, "(Clone)");
    if (!root) {
        logProblems(b.problems, "template \"" + std::string(path) + "\" not instantiated");
        return nullptr;
    }
    b.activate();
    return root;
}

Node* Templates::clone(Node* original, Node* parent) {
    if (!original) return nullptr;
    return Cloner().run(original, parent);
}

// An empty result can mean a failed load or a scene without roots; failures are also logged.
std::vector<Node*> Templates::loadSceneFile(std::string_view path) {
    Builder b;
    std::vector<Node*> roots = b.buildScene(path);
    if (!b.problems.empty()) {
        logProblems(b.problems, "scene file \"" + std::string(path) + "\" not loaded");
        return {};
    }
    b.activate();
    return roots;
}

namespace {
std::map<std::string, std::string, std::less<>>& dataScenePaths() {
    static std::map<std::string, std::string, std::less<>> paths;
    return paths;
}
}  // namespace

void Templates::registerDataScene(std::string_view sceneName, std::string_view path) {
    dataScenePaths()[std::string(sceneName)] = std::string(path);
    // The function keeps its own copy of the path, because the view may be gone when the scene is
    // loaded.
    SceneManager::registerScene(sceneName, [p = std::string(path)] { loadSceneFile(p); });
}

// Names that were not registered with a scene file give true, as there is no file to check. For
// the others this makes a full trial build.
bool Templates::dataSceneBuilds(std::string_view sceneName) {
    auto found = dataScenePaths().find(sceneName);
    if (found == dataScenePaths().end()) return true;
    std::vector<std::string> problems;
    if (validate(found->second, problems)) return true;
    logProblems(problems, "scene file \"" + found->second + "\" cannot be built");
    return false;
}

// Builds the tree and throws it away without waking it, though components are created and their
// fields set. The result counts only this build's problems, not those already in the caller's
// list.
bool Templates::validate(std::string_view path, std::vector<std::string>& problems) {
    auto data = TemplateData::load(path);
    Builder b;
    if (data->isScene)
        b.buildScene(path);
    else
        b.buildTemplate(path, nullptr, "(Clone)");
    b.discard();
    problems.insert(problems.end(), b.problems.begin(), b.problems.end());
    return b.problems.empty();
}

// look sees fully configured but inactive top nodes and must not keep them, as discard destroys
// them right after. It is not called when there are problems, and a scene without roots gives it
// an empty list.
bool Templates::inspect(std::string_view path,
                        const std::function<void(const std::vector<Node*>&)>& look,
                        std::vector<std::string>& problems) {
    auto data = TemplateData::load(path);
    Builder b;
    std::vector<Node*> roots;
    if (data->isScene) {
        roots = b.buildScene(path);
    } else if (Node* root = b.buildTemplate(path, nullptr, "(Clone)")) {
        roots.push_back(root);
    }
    if (b.problems.empty()) look(roots);
    b.discard();
    problems.insert(problems.end(), b.problems.begin(), b.problems.end());
    return b.problems.empty();
}

void Templates::clearCache() {
    TemplateData::clearCache();
}

}  // namespace engine
