/*
 * Converts attribute texts to typed field values, picking the conversion at compile time from the
 * field's type. Each specialization offers the same three things: isReference, set() to fill the
 * field from text, and remap() to redirect the objects it points to. Plain values go through the
 * parseField functions and ignore the resolver; a Ref is looked up by node path. Lists build on
 * the traits of their element type, so a new element type needs only its own specialization.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

namespace engine {

class FieldResolver;
class Component;
Node* resolveFieldPath(FieldResolver& r, std::string_view path);
using RemapFnRef = const std::function<Object*(Object*)>&;

// How a template attribute text becomes a field value. Scalars parse the text; references resolve
// a node path ("" or "." is the template root) and, for components, take the node's first
// component of the field's type.
template <class V, class Enable = void>
struct FieldTraits;

bool parseFieldInt(std::string_view text, long long& out, std::string* error);
bool parseFieldFloat(std::string_view text, double& out, std::string* error);
bool parseFieldBool(std::string_view text, bool& out, std::string* error);
bool parseFieldFloats(std::string_view text, float* out, int count, int minCount,
                      std::string* error);

// bool is an integral type too, but is excluded here and has its own specialization that reads it
// with parseFieldBool.
template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static constexpr bool isReference = false;
    static bool parse(std::string_view t, V& v, std::string* e) {
        long long x = 0;
        // v is written only after the parse succeeds, so a bad text leaves the field's earlier
        // value in place.
        if (!parseFieldInt(t, x, e)) return false;
        v = static_cast<V>(x);
        return true;
    }
    // The resolver is unused, but the shared signature lets the list traits call any element type
    // alike.
    static bool set(V& v, std::string_view t, FieldResolver&, std::string* e) {
        return parse(t, v, e);
    }
    // A number refers to no object, so there is nothing to redirect. The empty body still has to
    // exist, because the list's remap() calls it for whatever element type it has.
    static void remap(V&, RemapFnRef) {}
};

// An enum is read as a number by the integer parser; the enumerators' names are not known here.
template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_enum_v<V>>> {
    static constexpr bool isReference = false;
    static bool set(V& v, std::string_view t, FieldResolver&, std::string* e) {
        long long x = 0;
        if (!parseFieldInt(t, x, e)) return false;
        v = static_cast<V>(x);
        return true;
    }
    static void remap(V&, RemapFnRef) {}
};

template <class V>
struct FieldTraits<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static constexpr bool isReference = false;
    static bool set(V& v, std::string_view t, FieldResolver&, std::string* e) {
        double x = 0;
        if (!parseFieldFloat(t, x, e)) return false;
        v = static_cast<V>(x);
        return true;
    }
    static void remap(V&, RemapFnRef) {}
};

template <>
struct FieldTraits<bool> {
    static constexpr bool isReference = false;
    static bool set(bool& v, std::string_view t, FieldResolver&, std::string* e) {
        return parseFieldBool(t, v, e);
    }
    static void remap(bool&, RemapFnRef) {}
};

// Takes any text as it is, empty included, and cannot fail. Inside a list an element cannot
// contain "|", which has already split the text.
template <>
struct FieldTraits<std::string> {
    static constexpr bool isReference = false;
    static bool set(std::string& v, std::string_view t, FieldResolver&, std::string*) {
        v = t;
        return true;
    }
    static void remap(std::string&, RemapFnRef) {}
};

// Count and minimum are the same, so two numbers are required.
template <>
struct FieldTraits<Vec2> {
    static constexpr bool isReference = false;
    static bool set(Vec2& v, std::string_view t, FieldResolver&, std::string* e) {
        float f[2] = {0, 0};
        if (!parseFieldFloats(t, f, 2, 2, e)) return false;
        v = {f[0], f[1]};
        return true;
    }
    static void remap(Vec2&, RemapFnRef) {}
};

template <>
struct FieldTraits<Vec3> {
    static constexpr bool isReference = false;
    static bool set(Vec3& v, std::string_view t, FieldResolver&, std::string* e) {
        // The minimum passed below is two, so z may be left out; the zeros give it a defined
        // value.
        float f[3] = {0, 0, 0};
        if (!parseFieldFloats(t, f, 3, 2, e)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static void remap(Vec3&, RemapFnRef) {}
};

// "#RRGGBB", "#RRGGBBAA" or "r,g,b[,a]" in 0..1.
bool parseFieldColor(std::string_view text, Color& out, std::string* error);
template <>
struct FieldTraits<Color> {
    static constexpr bool isReference = false;
    static bool set(Color& v, std::string_view t, FieldResolver&, std::string* e) {
        return parseFieldColor(t, v, e);
    }
    static void remap(Color&, RemapFnRef) {}
};

// A Ref can fail in two ways, with no node at the path or a node lacking the component, and each
// has its own message. The field is assigned only when the lookup has succeeded, and e may be
// null.
template <class C>
struct FieldTraits<Ref<C>> {
    static constexpr bool isReference = true;
    static bool set(Ref<C>& v, std::string_view t, FieldResolver& r, std::string* e) {
        Node* n = resolveFieldPath(r, t);
        if (!n) {
            if (e) *e = "no node at path \"" + std::string(t) + "\"";
            return false;
        }
        // Decided at compile time, so getComponent is never instantiated for Node itself.
        if constexpr (std::is_same_v<C, Node>) {
            v = n;
        } else {
            C* c = n->getComponent<C>();
            if (!c) {
                if (e) *e = "node \"" + std::string(t) + "\" has no component of the field's type";
                return false;
            }
            v = c;
        }
        return true;
    }
    static void remap(Ref<C>& v, RemapFnRef fn) {
        // An empty reference is skipped, so fn is never called with null. static_cast checks
        // nothing: for a C, fn must give back an object that really is a C.
        if (C* p = v.get()) v = static_cast<C*>(fn(p));
    }
};

// A list: parts separated by "|" (each part parsed as one element).
template <class E>
struct FieldTraits<std::vector<E>> {
    static constexpr bool isReference = FieldTraits<E>::isReference;
    static bool set(std::vector<E>& v, std::string_view t, FieldResolver& r, std::string* e) {
        // The text replaces the list's earlier contents. If a part fails, the elements before it
        // stay: with integers, "1|x" returns false and leaves 1 in v.
        v.clear();
        // An empty text means no elements, not one empty element. For a list of references this
        // differs from a single Ref, where "" is the template root; a list holding just the root
        // is written ".".
        if (t.empty()) return true;
        size_t start = 0;
        while (true) {
            size_t bar = t.find('|', start);
            // Empty parts are kept: "a||b" has three, and "a|" ends with an empty one that is
            // parsed like the others.
            std::string_view part =
                t.substr(start, bar == std::string_view::npos ? t.size() - start : bar - start);
            E item{};
            if (!FieldTraits<E>::set(item, part, r, e)) return false;
            v.push_back(std::move(item));
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        return true;
    }
    static void remap(std::vector<E>& v, RemapFnRef fn) {
        for (auto& item : v) FieldTraits<E>::remap(item, fn);
    }
};

}  // namespace engine
