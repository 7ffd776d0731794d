/*
 * Builds the mesh of a sprite or colour rectangle, whole or partly filled, and reads picture sizes
 * from PNG headers. populateMesh takes the rectangle from drawRect, which may shrink it to the
 * picture's aspect, and hands it to a plain quad, a cut quad or a radial fan. The shapes are
 * worked out in a unit square and stretched onto the rectangle last, by vertexAt. sameMeshInputs
 * records what the mesh depends on, so a field newly read by the build has to be added there too.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <typeinfo>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/template/Registry.h"

namespace engine {

std::span<const std::string_view> enumNames(ImageType) {
    static constexpr std::array<std::string_view, 2> names = {"Simple", "Filled"};
    return names;
}

std::span<const std::string_view> enumNames(FillMethod) {
    static constexpr std::array<std::string_view, 5> names = {"Horizontal", "Vertical", "Radial90",
                                                              "Radial180", "Radial360"};
    return names;
}

static Registrar<Image> reg("Image", [](auto& t) { describeImageFields(t); });

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The IHDR chunk follows the signature: length, "IHDR", width, height.
std::optional<Vec2> readPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static constexpr unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, h) ||
        std::string_view(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
        return std::nullopt;
    uint32_t w = bigEndian32(h + 16), hgt = bigEndian32(h + 20);
    // Zero is refused because drawRect divides by the height and by the aspect. A side of exactly
    // 65536 still passes.
    if (w == 0 || hgt == 0 || w > (1u << 16) || hgt > (1u << 16)) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(hgt)};
}

// One unit-square point gives both the position and the texture coordinate, so a partial fill cuts
// the picture instead of squeezing it.
UiVertex vertexAt(Rect r, Vec2 uv, Color c) {
    return {{r.x + uv.x * r.w, r.y + uv.y * r.h, 0}, c, uv};
}

struct RadialSetup {
    Vec2 pivot;      // in the unit square
    float startDeg;  // direction of the first edge of the fill
    float sweepDeg;  // full sweep at fillAmount 1
};

// An origin outside 0 to 3 is clamped. Example: Radial90 at origin 0, clockwise, starts at 45 + 45
// = 90 degrees (straight up) and sweeps 90 degrees down to the right; counter-clockwise it starts
// at 0 and sweeps up.
RadialSetup radialSetup(FillMethod m, int origin, bool clockwise) {
    int o = std::clamp(origin, 0, 3);
    float turn = clockwise ? 1.f : -1.f;  // the start lies this way (ccw) of the inward direction
    switch (m) {
        case FillMethod::Radial90: {
            static constexpr Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float inward[4] = {45, -45, -135, 135};
            return {corners[o], inward[o] + 45 * turn, 90};
        }
        case FillMethod::Radial180: {
            static constexpr Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float inward[4] = {90, 0, -90, 180};
            return {edges[o], inward[o] + 90 * turn, 180};
        }
        default: {
            static constexpr float start[4] = {-90, 0, 90, 180};
            return {{0.5f, 0.5f}, start[o], 360};
        }
    }
}

// Where a ray from p (inside the unit square) leaves it.
Vec2 exitPoint(Vec2 p, Vec2 dir) {
    // The nearest of the edges ahead wins. The 1e-7 limits matter for a pivot on an edge: the
    // cosine of 90 degrees comes out as a tiny non-zero number, which would otherwise give t = 0
    // and collapse the edge onto the pivot.
    float t = 1e30f;
    if (dir.x > 1e-7f) t = std::min(t, (1 - p.x) / dir.x);
    if (dir.x < -1e-7f) t = std::min(t, -p.x / dir.x);
    if (dir.y > 1e-7f) t = std::min(t, (1 - p.y) / dir.y);
    if (dir.y < -1e-7f) t = std::min(t, -p.y / dir.y);
    if (t > 1e29f) t = 0;
    return p + dir * t;
}

Vec2 direction(float deg) {
    return {std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)};
}

}  // namespace

std::optional<Vec2> Image::spriteSize(std::string_view path) {
    // Keyed by the sprite's own path so a frame never asks the file system; a sprite not
    // found is looked up again, since it may be written later.
    static std::filesystem::path cachedDir;
    static std::map<std::string, std::optional<Vec2>, std::less<>> cache;
    // The same sprite path can name another file once the data directory changes.
    if (cachedDir != Resources::dataDir()) {
        cache.clear();
        cachedDir = Resources::dataDir();
    }
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = Resources::spritePng(path);
    if (!file) return std::nullopt;
    // A file that exists but has no usable header is kept as an empty result, so it is not read
    // again until the data directory changes.
    return cache.emplace(std::string(path), readPngSize(*file)).first->second;
}

bool Image::setNativeSize() {
    if (sprite.empty()) return false;
    auto s = spriteSize(sprite);
    if (!s || !rectTransform()) return false;
    rectTransform()->setSize(*s);
    return true;
}

Rect Image::drawRect() const {
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    if (!preserveAspect || sprite.empty()) return r;
    auto s = spriteSize(sprite);
    if (!s || r.w == 0 || r.h == 0) return r;
    float aspect = s->x / s->y;
    // Too wide: keep the height and centre sideways. A 200 x 100 rectangle with a 64 x 64 picture
    // gives w = 100, moved right by 50.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) / 2, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

bool Image::sameMeshInputs() {
    // A type derived from this one builds its own mesh, from fields not listed here; a kept
    // aspect follows the sprite's file, which may appear later.
    if (typeid(*this) != typeid(Image) || (preserveAspect && !sprite.empty())) {
        // Forget the record, so that a later call cannot match inputs from before this build.
        meshInputs_.reset();
        return false;
    }
    MeshInputs now;
    now.color = color;
    now.rect = rectTransform() ? rectTransform()->rect() : Rect{};
    now.type = type;
    now.fillMethod = fillMethod;
    now.fillAmount = fillAmount;
    now.fillOrigin = fillOrigin;
    now.fillClockwise = fillClockwise;
    // An empty record equals nothing, so the first call asks for a build. The sprite's name is not
    // compared, since without a kept aspect it moves no vertex.
    if (meshInputs_ == now) return true;
    meshInputs_ = now;
    return false;
}

void Image::populateMesh(UiMesh& mesh) {
    Rect r = drawRect();
    if (type == ImageType::Simple) {
        mesh.addQuad(vertexAt(r, {0, 0}, color), vertexAt(r, {0, 1}, color),
                     vertexAt(r, {1, 1}, color), vertexAt(r, {1, 0}, color));
        return;
    }
    // Nothing filled leaves the mesh empty. The Simple type has returned by now and ignores
    // fillAmount.
    if (fillAmount <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical)
        addFilledLinear(mesh, r);
    else
        addFilledRadial(mesh, r);
}

// Example: Horizontal, origin 1, fillAmount 0.25 sets lo.x to 0.75, which keeps the right quarter.
void Image::addFilledLinear(UiMesh& mesh, Rect r) const {
    float f = std::min(fillAmount, 1.f);
    Vec2 lo{0, 0}, hi{1, 1};
    bool fromEnd = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        if (fromEnd)
            lo.x = 1 - f;
        else
            hi.x = f;
    } else {
        if (fromEnd)
            lo.y = 1 - f;
        else
            hi.y = f;
    }
    mesh.addQuad(vertexAt(r, lo, color), vertexAt(r, {lo.x, hi.y}, color), vertexAt(r, hi, color),
                 vertexAt(r, {hi.x, lo.y}, color));
}

// Example: Radial360, origin 0, clockwise, fillAmount 0.25 starts at -90 degrees and sweeps 90.
// The outline is (0.5, 0), the corner (0, 0) at offset 45, then (0, 0.5): two triangles covering
// the lower-left quarter.
void Image::addFilledRadial(UiMesh& mesh, Rect r) const {
    RadialSetup s = radialSetup(fillMethod, fillOrigin, fillClockwise);
    float sweep = std::min(fillAmount, 1.f) * s.sweepDeg;
    float sign = fillClockwise ? -1.f : 1.f;  // angles grow counter-clockwise
    // The swept part of the square's outline: its start, the corners inside the sweep, its end.
    std::vector<std::pair<float, Vec2>> outline;
    outline.push_back({0, exitPoint(s.pivot, direction(s.startDeg))});
    static constexpr Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (Vec2 c : corners) {
        Vec2 d = c - s.pivot;
        // A Radial90 pivot is itself a corner and has no direction from the pivot.
        if (d.length() < 1e-6f) continue;
        float deg = std::atan2(d.y, d.x) / kDeg2Rad;
        // Degrees from the start, measured along the sweep. The difference stays within 450 either
        // way, so adding 720 keeps fmod's argument positive and the result in 0 to 360.
        float offset = std::fmod((deg - s.startDeg) * sign + 720.f, 360.f);
        // A corner lying on either end of the sweep is left out, because the exit points already
        // supply it.
        if (offset > 1e-4f && offset < sweep - 1e-4f) outline.push_back({offset, c});
    }
    outline.push_back({sweep, exitPoint(s.pivot, direction(s.startDeg + sign * sweep))});
    // The corners were added in a fixed order; the fan needs them in sweep order.
    std::sort(outline.begin(), outline.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    int centre = mesh.addVertex(vertexAt(r, s.pivot, color));
    int prev = mesh.addVertex(vertexAt(r, outline[0].second, color));
    for (size_t i = 1; i < outline.size(); ++i) {
        int cur = mesh.addVertex(vertexAt(r, outline[i].second, color));
        mesh.addTriangle(centre, prev, cur);
        prev = cur;
    }
}

}  // namespace engine
