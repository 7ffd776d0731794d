#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/template/FieldTraits.h"

namespace engine {

// Resolves the node paths that template fields refer to ("" is the template's root node,
// "Panel/Title" a path below it).
class FieldResolver {
  public:
    virtual ~FieldResolver() = default;
    virtual Node* resolve(std::string_view path) = 0;
};

using RemapFn = std::function<Object*(Object*)>;

struct FieldSpec {
    std::string name;
    bool isReference = false;
    // Sets the field from an attribute text; false with *error set when the text does not fit.
    std::function<bool(Component&, std::string_view text, FieldResolver&, std::string* error)> set;
    // After a clone: points references into the copied subtree.
    std::function<void(Component&, const RemapFn&)> remap;
};

struct HandlerSpec {
    std::string name;
    // Calls the handler with the constant argument a template bound to it (may be empty).
    std::function<void(Component&, std::string_view arg)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(Node&)> create;
    std::function<Component*(const Component&, Node&)> clone;
    std::map<std::string, FieldSpec, std::less<>> fields;
    std::map<std::string, HandlerSpec, std::less<>> handlers;

    const FieldSpec* field(std::string_view n) const;
    const HandlerSpec* handler(std::string_view n) const;
};

// Maps component type names to factories, fields and button handlers, so that templates and
// scenes written as data can create and configure game components.
class Registry {
  public:
    static TypeInfo& add(std::string name, std::type_index type);
    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* of(const Component& c);
    static std::string_view nameOf(const Component& c);
    static Component* create(std::string_view name, Node& node);
    static std::vector<const TypeInfo*> all();
    // Runs the registrations queued by Registrar objects (called on first use).
    static void ensureLoaded();
    static void queue(std::function<void()> registration);
};

// Fluent registration of one type.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Copies the fields and handlers of an already registered base type.
    template <class B>
    TypeBuilder& base() {
        Registry::ensureLoaded();
        for (const TypeInfo* t : Registry::all())
            if (t->type == std::type_index(typeid(B))) {
                for (auto& [k, f] : t->fields) info_.fields.emplace(k, f);
                for (auto& [k, h] : t->handlers) info_.handlers.emplace(k, h);
            }
        return *this;
    }

    template <class V, class C>
    TypeBuilder& field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldSpec f;
        f.name = name;
        f.isReference = FieldTraits<V>::isReference;
        f.set = [member](Component& c, std::string_view text, FieldResolver& r, std::string* err) {
            return FieldTraits<V>::set(static_cast<T&>(c).*member, text, r, err);
        };
        f.remap = [member](Component& c, const RemapFn& fn) {
            FieldTraits<V>::remap(static_cast<T&>(c).*member, fn);
        };
        info_.fields[name] = std::move(f);
        return *this;
    }

    template <class C>
    TypeBuilder& handler(std::string name, void (C::*fn)()) {
        info_.handlers[name] = {
            name, [fn](Component& c, std::string_view) { (static_cast<T&>(c).*fn)(); }};
        return *this;
    }
    template <class C>
    TypeBuilder& handler(std::string name, void (C::*fn)(int)) {
        info_.handlers[name] = {name, [fn](Component& c, std::string_view arg) {
                                    int v = 0;
                                    FieldTraits<int>::parse(arg, v, nullptr);
                                    (static_cast<T&>(c).*fn)(v);
                                }};
        return *this;
    }
    template <class C>
    TypeBuilder& handler(std::string name, void (C::*fn)(std::string)) {
        info_.handlers[name] = {name, [fn](Component& c, std::string_view arg) {
                                    (static_cast<T&>(c).*fn)(std::string(arg));
                                }};
        return *this;
    }
    template <class C>
    TypeBuilder& handler(std::string name, void (C::*fn)(const std::string&)) {
        info_.handlers[name] = {name, [fn](Component& c, std::string_view arg) {
                                    (static_cast<T&>(c).*fn)(std::string(arg));
                                }};
        return *this;
    }

  private:
    TypeInfo& info_;
};

// Put one of these at namespace scope in the type's .cpp:
//   static engine::Registrar<UI_Shop> reg("UI_Shop", [](auto& t) { t.field("mTitle",
//   &UI_Shop::mTitle); });
template <class T>
struct Registrar {
    Registrar(const char* name, std::function<void(TypeBuilder<T>&)> describe = {}) {
        Registry::queue([name, describe] {
            TypeInfo& info = Registry::add(name, typeid(T));
            if constexpr (std::is_default_constructible_v<T>)
                info.create = [](Node& n) -> Component* { return n.addComponent<T>(); };
            if constexpr (std::is_copy_constructible_v<T>)
                info.clone = [](const Component& src, Node& n) -> Component* {
                    return n.addComponent<T>(static_cast<const T&>(src));
                };
            TypeBuilder<T> b(info);
            if (describe) describe(b);
        });
    }
};

}  // namespace engine
