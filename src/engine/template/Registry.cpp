/*
 * Keeps the table of registered component types and turns attribute text into field values.
 * Registrations are queued as functions and run in batches by ensureLoaded, which find and of call
 * before they look anything up. The table and the queue live in one function-local object behind
 * reg(), so queueing works from constructors of static objects in other source files, whatever
 * their order. The parse functions share one contract: false on a misfit, with the message written
 * when error is not null.
 */
#include "engine/template/Registry.h"

#include <memory>
#include <unordered_map>

#include "engine/base/Culture.h"

namespace engine {

namespace {
// types owns the records and the two maps only point at them. The unique_ptr keeps a record at its
// address while the vector grows, so pointers given out by find, of and add stay valid.
struct RegistryState {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::vector<std::function<void()>> queued;
    bool loading = false;
};
RegistryState& reg() {
    static RegistryState s;
    return s;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

const FieldSpec* TypeInfo::field(std::string_view n) const {
    auto it = fields.find(n);
    return it == fields.end() ? nullptr : &it->second;
}

const HandlerSpec* TypeInfo::handler(std::string_view n) const {
    auto it = handlers.find(n);
    return it == handlers.end() ? nullptr : &it->second;
}

void Registry::queue(std::function<void()> registration) {
    reg().queued.push_back(std::move(registration));
}

void Registry::ensureLoaded() {
    RegistryState& r = reg();
    // A registration that calls ensureLoaded again, as TypeBuilder::base does, returns here at
    // once; the outer loop picks up whatever was queued meanwhile.
    if (r.loading) return;
    r.loading = true;
    // Registrations may queue more (a base registered from a derived type's describe).
    while (!r.queued.empty()) {
        // The batch is moved out first, because a registration that queues another would otherwise
        // grow the vector being iterated.
        auto batch = std::move(r.queued);
        r.queued.clear();
        for (auto& fn : batch) fn();
    }
    r.loading = false;
}

TypeInfo& Registry::add(std::string name, std::type_index type) {
    RegistryState& r = reg();
    auto found = r.byName.find(name);
    // A repeated name gives back the first record with its type unchanged, so the second
    // registration adds to that record.
    if (found != r.byName.end()) return *found->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    r.types.push_back(std::move(info));
    r.byName[name] = raw;
    r.byType[type] = raw;
    return *raw;
}

const TypeInfo* Registry::find(std::string_view name) {
    ensureLoaded();
    auto it = reg().byName.find(name);
    return it == reg().byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::of(const Component& c) {
    ensureLoaded();
    // typeid gives the dynamic type, so a class derived from a registered one is not found unless
    // it is registered itself.
    auto it = reg().byType.find(std::type_index(typeid(c)));
    return it == reg().byType.end() ? nullptr : it->second;
}

std::string_view Registry::nameOf(const Component& c) {
    const TypeInfo* t = of(c);
    return t ? std::string_view(t->name) : std::string_view();
}

Component* Registry::create(std::string_view name, Node& node) {
    const TypeInfo* t = find(name);
    if (!t || !t->create) return nullptr;
    return t->create(node);
}

// Lists what has been added so far, in that order, without running the queue itself.
std::vector<const TypeInfo*> Registry::all() {
    std::vector<const TypeInfo*> out;
    for (auto& t : reg().types) out.push_back(t.get());
    return out;
}

Node* resolveFieldPath(FieldResolver& r, std::string_view path) {
    path = trim(path);
    if (path == ".") path = {};
    return r.resolve(path);
}

bool parseFieldInt(std::string_view text, long long& out, std::string* error) {
    int64_t v = 0;
    if (!culture::parseInt64(text, v)) {
        if (error) *error = "not a whole number: \"" + std::string(text) + "\"";
        return false;
    }
    out = v;
    return true;
}

bool parseFieldFloat(std::string_view text, double& out, std::string* error) {
    if (!culture::parseDouble(text, out)) {
        if (error) *error = "not a number: \"" + std::string(text) + "\"";
        return false;
    }
    return true;
}

bool parseFieldBool(std::string_view text, bool& out, std::string* error) {
    text = trim(text);
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    if (error) *error = "not a boolean: \"" + std::string(text) + "\"";
    return false;
}

// Splits at commas and writes at most count values. Entries without a number keep what the caller
// put there: "1,2" with count 3 and minCount 2 leaves out[2] alone. Numbers read before a failure
// are already written.
bool parseFieldFloats(std::string_view text, float* out, int count, int minCount,
                      std::string* error) {
    int n = 0;
    size_t start = 0;
    // The <= gives a trailing comma its own empty piece. After the last piece start is size + 1,
    // which ends the loop.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        if (n >= count) {
            if (error) *error = "too many numbers in \"" + std::string(text) + "\"";
            return false;
        }
        double v = 0;
        if (!parseFieldFloat(text.substr(start, comma - start), v, error)) return false;
        out[n++] = static_cast<float>(v);
        start = comma + 1;
    }
    if (n < minCount) {
        if (error) *error = "too few numbers in \"" + std::string(text) + "\"";
        return false;
    }
    return true;
}

bool parseFieldColor(std::string_view text, Color& out, std::string* error) {
    text = trim(text);
    if (!text.empty() && text.front() == '#') {
        std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            if (error) *error = "not a colour: \"" + std::string(text) + "\"";
            return false;
        }
        uint8_t c[4] = {255, 255, 255, 255};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            unsigned v = 0;
            for (size_t k = 0; k < 2; ++k) {
                char ch = hex[i * 2 + k];
                int d = (ch >= '0' && ch <= '9')   ? ch - '0'
                        : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                        : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                   : -1;
                if (d < 0) {
                    if (error) *error = "not a colour: \"" + std::string(text) + "\"";
                    return false;
                }
                // Two digits make one byte: "80" gives 8 * 16 + 0 = 128. With six digits c[3]
                // stays 255.
                v = v * 16 + static_cast<unsigned>(d);
            }
            c[i] = static_cast<uint8_t>(v);
        }
        out = Color::rgb8(c[0], c[1], c[2], c[3]);
        return true;
    }
    float f[4] = {1, 1, 1, 1};
    if (!parseFieldFloats(text, f, 4, 3, error)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace engine
