/*
 * Draws the UI of a frame through SDL, and only when it differs from the frame already in the
 * output. The scene is collected into graphics, their pixel placements and a list of skeletons and
 * effects; a signature over these decides whether to draw, and the extras are then slotted between
 * the graphics. Images, texts and extras end in a few small wrappers that pass each step to an
 * optional recorder and then to SDL. Cached textures and the state kept on each graphic carry work
 * over from frame to frame.
 */
#include "engine/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/sdl/DrawRecorder.h"
#include "engine/sdl/FrameSignature.h"
#include "engine/sdl/PlaceholderColor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// An absolute tolerance, used alike for local units, pixels, texture coordinates and matrix
// entries.
constexpr float kEps = 1e-4f;
constexpr float kSkeletonBox = 100;  // canvas units
constexpr int kBurstDots = 8;

// std::lround to an int, without the library call for the coordinates a frame has: a float is
// exact as a double and so is it plus a half, so truncating that rounds halves away from zero.
int roundi(float v) {
    // Written as a negation so that NaN takes this path too: casting NaN, or a value beyond the
    // range of int, straight to int is undefined.
    if (!(std::fabs(v) < 1e9f)) return static_cast<int>(std::lround(v));
    double d = v;
    return d >= 0 ? static_cast<int>(d + 0.5) : -static_cast<int>(-d + 0.5);
}

uint8_t byte(float v) {
    // Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, and values outside 0 to 1 are
    // clamped first.
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

Color desaturate(Color c) {
    // These are the Rec. 601 luma weights; they add up to 1, so white stays white.
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

SDL_Color sdlColor(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Packs 0xRRGGBB and leaves alpha out. Callers apply alpha by modulation, so a fading graphic
// keeps asking its cache for the same colour.
uint32_t rgbOf(Color c) {
    return (uint32_t{byte(c.r)} << 16) | (uint32_t{byte(c.g)} << 8) | uint32_t{byte(c.b)};
}

// A single quad whose texture coordinates span exactly its own bounds (0,0)-(1,1).
bool isPlainQuad(const UiMesh& m, float& minX, float& minY, float& maxX, float& maxY) {
    if (m.vertices.size() != 4 || m.indices.size() != 6) return false;
    minX = maxX = m.vertices[0].position.x;
    minY = maxY = m.vertices[0].position.y;
    for (const UiVertex& v : m.vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    for (const UiVertex& v : m.vertices) {
        // Each vertex has to sit on a corner of the bounds, with u growing along x and v along y.
        // A mirrored quad or one showing part of a picture fails and is drawn as a mesh.
        bool atMinX = std::fabs(v.position.x - minX) < kEps,
             atMaxX = std::fabs(v.position.x - maxX) < kEps;
        bool atMinY = std::fabs(v.position.y - minY) < kEps,
             atMaxY = std::fabs(v.position.y - maxY) < kEps;
        if (!(atMinX || atMaxX) || !(atMinY || atMaxY)) return false;
        if (std::fabs(v.uv.x - (atMinX ? 0.f : 1.f)) > kEps ||
            std::fabs(v.uv.y - (atMinY ? 0.f : 1.f)) > kEps)
            return false;
        // The rectangle path modulates a texture once as a whole, so the corners must share one
        // colour.
        if (!(v.color == m.vertices[0].color)) return false;
    }
    return true;
}

// The size (local units) of the whole rectangle a mesh's texture coordinates span, so that a
// partly filled placeholder keeps the corners of the full one.
Vec2 fullSizeOf(const UiMesh& m) {
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f, u0 = 1e30f, u1 = -1e30f, v0 = 1e30f,
          v1 = -1e30f;
    for (const UiVertex& v : m.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
        v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
    }
    // A bar 80 wide whose u runs from 0 to 0.4 gives 80 / 0.4 = 200, the width of the full bar.
    // Without a span in u or v, the mesh's own size is used.
    float du = u1 - u0, dv = v1 - v0;
    return {du > kEps ? (x1 - x0) / du : x1 - x0, dv > kEps ? (y1 - y0) / dv : y1 - y0};
}

// Keeps a texture side between 1 and 4096 pixels: 0.2 gives 1 and 9000 gives 4096.
int pixelCount(float v) {
    return std::clamp(roundi(v), 1, 4096);
}

}  // namespace

// toPixels negates y, so an upright node that is not mirrored has a positive a and a negative d.
bool Renderer::Affine::axisAligned() const {
    return std::fabs(b) < kEps && std::fabs(c) < kEps && a > 0 && d < 0;
}

// One glyph of a text as drawn: unscaled at whole pixels (sharpest), stretched to its quad, or
// as a quad of its own (turned, or shaded by corner).
struct Renderer::GlyphDraw {
    enum class How : uint8_t { Blit, Stretch, Quad };
    SDL_Texture* texture = nullptr;
    How how = How::Blit;
    uint8_t alpha = 255;  // Blit and Stretch: the fade of a glyph whose colour is baked in
    uint32_t quad = 0;    // Quad: its first vertex in the run's quads
    SDL_FRect box{};      // Blit: whole pixels; Stretch: where it goes
};

// A text's glyph draws and everything they were worked out from: while none of that changes,
// the next frame issues the same draws without looking a glyph up or placing a corner again.
struct Renderer::GlyphRun : Graphic::DrawState {
    uint64_t meshVersion = 0, layoutVersion = 0, glyphGeneration = 0;
    std::string font;
    int px = 0;
    float alpha = 0;
    bool grey = false, outline = false, valid = false;
    Color outlineColor;
    Vec2 outlineDistance;
    Affine xf;
    std::vector<GlyphDraw> draws;
    std::vector<SDL_Vertex> quads;

    // The stored boxes and vertex colours already contain alpha, grey and placement, so a change
    // in any of them needs a new layout. The generation is compared because the run points at
    // textures the glyph cache owns, which are gone once it bumps.
    bool holds(const Text& t, float a, bool g, const Affine& x, int size, uint64_t gen) const {
        return valid && meshVersion == t.meshVersion() && layoutVersion == t.layoutVersion() &&
               glyphGeneration == gen && px == size && alpha == a && grey == g && xf == x &&
               outline == t.outline && outlineColor == t.outlineColor &&
               outlineDistance == t.outlineDistance && font == t.font;
    }
};

// An image's picture, found by name once and kept while its sprite stays.
struct Renderer::ImageState : Graphic::DrawState {
    SpriteCache::Handle sprite;
};

Renderer::Renderer(SDL_Renderer* renderer) : sdl_(renderer), sprites_(renderer), glyphs_(renderer) {
    // Ids start at 1 and are not reused when a renderer is destroyed. Draw state on a graphic is
    // asked for by this id, because its handles and textures belong to the caches of one renderer.
    static uint64_t lastId = 0;
    id_ = ++lastId;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &outputW_, &outputH_);
    viewport_ = Letterbox::fit(outputW_, outputH_, Screen::referenceResolution());
}

Renderer::~Renderer() {
    // Label textures are created by this class and have no other owner. They must be destroyed
    // while the SDL renderer still exists, so that one has to outlive this object.
    for (auto& [key, label] : labels_)
        if (label.texture) SDL_DestroyTexture(label.texture);
}

void Renderer::setViewport(const Letterbox& viewport, int outputW, int outputH) {
    viewport_ = viewport;
    outputW_ = outputW, outputH_ = outputH;
    invalidate();  // a resized output lost its picture
}

// Collects first, since the signature is taken over the collected lists, and only then decides
// whether to draw. On a skipped frame shown_ keeps describing the picture still in the output.
void Renderer::onFrame(float) {
    drewLastFrame_ = false;
    if (!sdl_) return;
    RectTransform::FrozenLayout frozen;  // nothing resizes while the frame is drawn
    collect();
    // An unchanged frame is not drawn again: the output keeps the last one. Input always
    // redraws, so that nothing the player touches can wait on a missed change.
    FrameSignature signature;
    signature.addOutput(viewport_, outputW_, outputH_);
    for (const DrawItem& item : items_) signature.addItem(item);
    // Where skeletons and effects go among the graphics is worth working out only when one
    // of them shows.
    if (std::any_of(extras_.begin(), extras_.end(),
                    [](const Extra& e) { return FrameSignature::draws(*e.component); })) {
        // Also sorts the list, so the signature takes the extras in the order they will be drawn.
        placeExtras();
        for (const Extra& e : extras_) signature.addExtra(*e.component, e.batch ? e.before : 0);
    }
    // After invalidate() or render() shown_ is empty and equals no signature, so the frame is
    // drawn.
    if (shown_ == signature.value() && Input::frameEvents().empty()) return;
    // Does nothing if the signature already needed the slots.
    placeExtras();
    drawCollected();
    shown_ = signature.value();
    drewLastFrame_ = true;
    ++framesDrawn_;
}

// To be called whenever the output may no longer hold the last picture; otherwise an unchanged
// scene would not be drawn again.
void Renderer::invalidate() {
    shown_.reset();
}

// Builds the matrix from a node's local units to viewport pixels by following its origin and two
// unit axes into the world. The world's origin lands in the middle of the screen and y turns over:
// at scale factor 2 on an 800x600 screen, world (10, 20) becomes (400 + 20, 300 - 40) = (420,
// 260).
Renderer::Affine Renderer::toPixels(const Node* n) const {
    std::array<Vec3, 3> p{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}};
    n->localToWorld(p);  // one walk up the parents for the three
    Vec3 o = p[0], ex = p[1] - o, ey = p[2] - o;
    float f = Screen::scaleFactor();
    float halfW = Screen::width() * 0.5f, halfH = Screen::height() * 0.5f;
    return {ex.x * f, -ex.y * f, ey.x * f, -ey.y * f, o.x * f + halfW, halfH - o.y * f};
}

Renderer::ClipRect Renderer::toPixels(const Rect& world) const {
    Vec2 lo = Screen::worldToScreen({world.x, world.y});
    Vec2 hi = Screen::worldToScreen({world.x + world.w, world.y + world.h});
    float h = static_cast<float>(Screen::height());
    // Screen points count y from the bottom, so the upper edge becomes the smaller value: on a
    // screen 600 high, y from 100 to 250 turns into 350 to 500.
    return {lo.x, h - hi.y, hi.x, h - lo.y};
}

// Draws unconditionally, without comparing signatures or touching the counters that onFrame keeps.
void Renderer::render() {
    if (!sdl_) return;
    RectTransform::FrozenLayout frozen;  // nothing resizes while the frame is drawn
    collect();
    placeExtras();
    drawCollected();
    shown_.reset();  // what was drawn has no signature: the next frame draws again
}

// Fills items_ and, through the callback of the same walk, extras_. placements_[i] belongs to
// items_[i], so the two lists must be refilled together.
void Renderer::collect() {
    extras_.clear();
    UiDraw::collect(items_, [this](Node* n) { noteExtras(n); });
    // Each graphic's placement in pixels, worked out while the walk's nodes are still in the
    // processor's caches: drawing streams pixels through them.
    placements_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) placements_[i] = toPixels(items_[i].node);
    // The new extras have no slots yet; this lets placeExtras run once more.
    extrasPlaced_ = false;
}

void Renderer::drawCollected() {
    // SDL's clip and the remembered currentClip_ are reset together, or applyClip could take a
    // clip left from the last frame for the one in force.
    setViewportRect(nullptr);
    setClipRect(nullptr);
    currentClip_.reset();
    SDL_Color bars = sdlColor(kBars), bg = sdlColor(kBackground);
    // The background below writes every pixel of the viewport: the bars are only cleared where
    // the viewport leaves some of the output.
    bool barsShow = viewport_.x > 0 || viewport_.y > 0 || viewport_.x + viewport_.w < outputW_ ||
                    viewport_.y + viewport_.h < outputH_;
    if (barsShow) {
        setDrawColor(bars.r, bars.g, bars.b, 255);
        clearOutput();
    }
    SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    // From here on coordinates count from the viewport's top-left corner, which is what toPixels
    // produces.
    setViewportRect(&vp);

    // A screen-filling picture (a window's backdrop) would hide the background at once.
    if (!firstDrawHidesBackground()) {
        // The background replaces what the last frame left there, so nothing needs blending.
        setDrawBlend(SDL_BLENDMODE_NONE);
        setDrawColor(bg.r, bg.g, bg.b, 255);
        SDL_Rect all{0, 0, viewport_.w, viewport_.h};
        fillRect(all);
    }
    setDrawBlend(SDL_BLENDMODE_BLEND);

    size_t next = 0;
    // Extras outside every canvas are sorted to the front and come out beneath all graphics.
    for (; next < extras_.size() && !extras_[next].batch; ++next) drawExtra(extras_[next]);
    // Goes one step past the last graphic so that extras with before equal to items_.size() are
    // drawn too. An extra with before = 2 appears after items 0 and 1 and under item 2.
    for (size_t i = 0; i <= items_.size(); ++i) {
        for (; next < extras_.size() && extras_[next].before <= i; ++next) {
            // Removes the clip the previous graphic left behind; extras are drawn unclipped.
            applyClip(std::nullopt);
            drawExtra(extras_[next]);
        }
        if (i < items_.size()) drawItem(items_[i], placements_[i]);
    }
    applyClip(std::nullopt);
    // The frame is drawn: textures its caches dropped on the way may go now.
    sprites_.releaseRetired();
}

void Renderer::noteExtras(Node* n) {
    constexpr uint32_t kExtras = SkeletonAnimation::kKind | ParticleEffect::kKind;
    // The kinds are bits, so one test with both passes over nodes that hold neither.
    if (n->hasKind(kExtras))
        for (auto& c : n->components()) {
            if (!c->isKind(kExtras) || !c->isActiveAndEnabled()) continue;
            // Climbs to the canvas that sorts on its own, because placeExtras looks this pointer
            // up among the canvases of the items. It stays null outside every canvas.
            const Canvas* batch = Canvas::of(n);
            while (batch && !batch->sortsOnItsOwn()) batch = batch->parentCanvas();
            // The last value is the position in the walk, which settles ties when the list is
            // sorted.
            extras_.push_back({c.get(), batch, 0, extras_.size()});
        }
}

namespace {

// Counts the ancestors, so a root has depth 0.
int depthOf(const Node* n) {
    int d = 0;
    for (; n->parent(); n = n->parent()) ++d;
    return d;
}

// Whether a is b or comes before it in the scene (parents before children, siblings in order,
// the roots in the engine's order).
bool isOrPrecedes(const Node* a, const Node* b) {
    if (a == b) return true;
    // The deeper node is lifted to the depth of the other, then both climb together until they
    // share a parent. What remains are two siblings whose order settles the question for
    // everything below them.
    const Node *x = a, *y = b;
    int dx = depthOf(x), dy = depthOf(y);
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    if (x == y) return x == a;  // one holds the other, and the holder comes first
    while (x->parent() != y->parent()) x = x->parent(), y = y->parent();
    // Two roots share a null parent, so their order comes from the engine's list.
    const std::vector<Node*>& siblings =
        x->parent() ? x->parent()->children() : Engine::get().roots();
    for (const Node* s : siblings) {
        if (s == x) return true;
        if (s == y) return false;
    }
    return false;
}

}  // namespace

void Renderer::placeExtras() {
    // Runs at most once per collect(), because onFrame may ask for the slots both for the
    // signature and for drawing.
    if (extrasPlaced_ || extras_.empty()) return;
    extrasPlaced_ = true;
    batchRuns_.clear();
    // Groups neighbouring items of one canvas: canvases A, A, B become the runs A [0, 2) and B [2,
    // 3).
    for (size_t i = 0; i < items_.size(); ++i)
        if (batchRuns_.empty() || batchRuns_.back().canvas != items_[i].canvas)
            batchRuns_.push_back({items_[i].canvas, i, i + 1});
        else
            batchRuns_.back().end = i + 1;
    for (Extra& e : extras_) {
        if (!e.batch) continue;
        // After the last graphic of its batch that comes before it in the scene, else before
        // the batch's first graphic, else (a batch without graphics) at the end.
        auto run = std::find_if(batchRuns_.begin(), batchRuns_.end(),
                                [&](const BatchRun& r) { return r.canvas == e.batch; });
        if (run == batchRuns_.end()) {
            e.before = items_.size();
            continue;
        }
        const Node* at = e.component->node();
        // A binary search, which needs the run to be in scene order. With a run [4, 8) where items
        // 4 and 5 come before the extra, mid is 6, then 5, and lo ends at 6. A graphic on the
        // extra's own node counts as before it, so the extra is drawn over it.
        size_t lo = run->first, hi = run->end;  // the graphics in [first, lo) come before it
        while (lo < hi) {
            size_t mid = lo + (hi - lo) / 2;
            if (isOrPrecedes(items_[mid].node, at))
                lo = mid + 1;
            else
                hi = mid;
        }
        e.before = lo;  // the run's first graphic when none comes before it
    }
    // Outside every canvas first, then by the draw they go before; ties keep scene order.
    std::sort(extras_.begin(), extras_.end(), [](const Extra& x, const Extra& y) {
        if (!x.batch != !y.batch) return !x.batch;
        if (x.batch && x.before != y.before) return x.before < y.before;
        // std::sort does not keep the order of equal elements, so the walk position is compared
        // explicitly.
        return x.seq < y.seq;
    });
}

// Tells whether the first graphic alone covers the viewport with opaque pixels. Any doubt answers
// false, which costs one fill; a wrong true would leave parts of the last frame showing.
bool Renderer::firstDrawHidesBackground() {
    if (items_.empty()) return false;
    for (const Extra& e : extras_)
        if (!e.batch || e.before == 0) return false;  // drawn before it
    const DrawItem& item = items_.front();
    if (!item.visible || item.clipped || !item.graphic || !item.graphic->isKind(Image::kKind))
        return false;
    auto& img = static_cast<Image&>(*item.graphic);
    if (!sprites_.opaque(img.drawState<ImageState>(id_).sprite, img.sprite)) return false;
    SDL_Rect dst;
    float x0, x1;
    const UiMesh& m = img.mesh();
    if (!plainQuadRect(m, placements_.front(), dst, x0, x1)) return false;
    // An opaque picture still lets the background through when its vertex colour or group fades
    // it, so the combined alpha has to round to 255 as well.
    Color c = m.vertices[0].color * Color{1, 1, 1, item.groupAlpha};
    return byte(c.a) == 255 && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= viewport_.w &&
           dst.y + dst.h >= viewport_.h;
}

// Succeeds only for an upright quad showing its whole picture, and gives its place in whole
// pixels. x0 and x1 return the local left and right edges, from which drawImage works out pixels
// per unit. On failure the outputs must not be used.
bool Renderer::plainQuadRect(const UiMesh& m, const Affine& xf, SDL_Rect& dst, float& x0,
                             float& x1) {
    float y0, y1;
    if (m.indices.empty() || !xf.axisAligned() || !isPlainQuad(m, x0, y0, x1, y1)) return false;
    Vec2 tl = xf.apply({x0, y1, 0}), br = xf.apply({x1, y0, 0});
    // Rounds the edges and takes the size from them, so quads that share an edge leave neither gap
    // nor overlap: 10.4 to 20.6 becomes left 10 and width 11, and a neighbour starting at 20.6
    // begins at 21.
    int l = roundi(tl.x), t = roundi(tl.y);
    int r = roundi(br.x), b = roundi(br.y);
    dst = {l, t, r - l, b - t};
    return true;
}

std::optional<Renderer::ClipRect> Renderer::clipFor(const DrawItem& item) const {
    // Masks and scroll viewports, as UiDraw found them (hit testing uses the same clip).
    if (!item.clipped) return std::nullopt;
    return toPixels(item.clip);
}

void Renderer::applyClip(const std::optional<ClipRect>& clip) {
    auto same = [](const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->x0 == b->x0 && a->y0 == b->y0 && a->x1 == b->x1 && a->y1 == b->y1);
    };
    if (same(clip, currentClip_)) return;
    // Mirrors what SDL has in force, so clip changes between items have to go through this method.
    currentClip_ = clip;
    if (!clip) {
        setClipRect(nullptr);
        return;
    }
    int x0 = roundi(clip->x0), y0 = roundi(clip->y0);
    int x1 = roundi(clip->x1), y1 = roundi(clip->y1);
    // A clip turned inside out gets size 0 instead of a negative one.
    SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    setClipRect(&r);
}

// Graphics that cannot show are left before the clip is touched, which saves needless clip
// changes. A kind other than Image or Text draws nothing.
void Renderer::drawItem(const DrawItem& item, const Affine& xf) {
    if (!item.visible || item.groupAlpha <= 0 || !item.graphic) return;
    std::optional<ClipRect> clip = clipFor(item);
    if (clip && (clip->x1 - clip->x0 < 0.5f || clip->y1 - clip->y0 < 0.5f)) return;  // clipped away
    applyClip(clip);
    if (item.graphic->isKind(Image::kKind))
        drawImage(static_cast<Image&>(*item.graphic), xf, item.groupAlpha, item.grey);
    else if (item.graphic->isKind(Text::kKind))
        drawText(static_cast<Text&>(*item.graphic), xf, item.groupAlpha, item.grey);
}

void Renderer::drawExtra(const Extra& e) {
    // Extras do not pass through the item list, which carries a group alpha for each graphic, so
    // theirs is worked out here.
    float alpha = CanvasGroup::groupAlpha(e.component->node());
    if (alpha <= 0) return;
    if (e.component->isKind(SkeletonAnimation::kKind))
        drawSkeleton(static_cast<SkeletonAnimation&>(*e.component), alpha);
    else if (e.component->isKind(ParticleEffect::kKind))
        drawParticles(static_cast<ParticleEffect&>(*e.component), alpha);
}

// An upright quad is copied or filled as a rectangle; any other mesh goes to drawMesh with a
// texture stretched over it. On both paths a sprite with a picture uses that, a named sprite
// without one gets a rounded placeholder, and an empty name gives plain colour.
void Renderer::drawImage(Image& img, const Affine& xf, float alpha, bool grey) {
    const UiMesh& m = img.mesh();
    if (m.indices.empty()) return;
    Color tint{1, 1, 1, alpha};
    SpriteCache::Handle& sprite = img.drawState<ImageState>(id_).sprite;
    bool picture = sprites_.hasPicture(sprite, img.sprite);
    bool placeholder = !img.sprite.empty() && !picture;
    if (placeholder) {
        Color p = placeholderColor(img.sprite);
        tint = {p.r, p.g, p.b, alpha};
    }

    float x0, x1;
    if (SDL_Rect dst; plainQuadRect(m, xf, dst, x0, x1)) {
        // A quad thinner than a pixel can round to nothing, as 3.1 to 3.4 does.
        if (dst.w <= 0 || dst.h <= 0) return;
        Color c = m.vertices[0].color * tint;
        if (grey) c = desaturate(c);
        if (byte(c.a) == 0) return;  // invisible: its hit area is the event system's, not ours
        if (picture) {
            // Pixels per canvas unit: a sprite's border is in its own pixels, one per unit.
            float perUnit = x1 - x0 > kEps ? static_cast<float>(dst.w) / (x1 - x0) : 1.f;
            // Grey is asked of the cache because modulation only multiplies channels and cannot
            // take the colour out of a picture. The tint c was desaturated separately above.
            if (SDL_Texture* tex =
                    sprites_.scaled(sprite, img.sprite, grey, dst.w, dst.h, perUnit)) {
                modulate(tex, c);
                copy(tex, dst);
            }
        } else if (placeholder) {
            // The colour is baked into this texture, so only alpha is left to apply. On the mesh
            // path below it travels in the vertex colours instead.
            if (SDL_Texture* tex = sprites_.roundedRect(dst.w, dst.h, rgbOf(c))) {
                fade(tex, c.a);
                copy(tex, dst);
            }
        } else {
            SDL_Color sc = sdlColor(c);
            bool opaque = sc.a == 255;  // a plain fill is far cheaper than a blend
            if (opaque) setDrawBlend(SDL_BLENDMODE_NONE);
            setDrawColor(sc.r, sc.g, sc.b, sc.a);
            fillRect(dst);
            // Later shapes without a texture use this mode too: the rays fade out by vertex alpha
            // and need blending.
            if (opaque) setDrawBlend(SDL_BLENDMODE_BLEND);
        }
        return;
    }

    SDL_Texture* tex = nullptr;
    if (picture) {
        tex = sprites_.texture(sprite, img.sprite, grey);
    } else if (placeholder) {
        Vec2 full = fullSizeOf(m);
        // The lengths of the matrix columns are pixels per local unit along each axis, whatever
        // the rotation. A node scaled by 2 and turned by 90 degrees has a = 0 and b = -2, and
        // still gives 2.
        float sx = std::hypot(xf.a, xf.b), sy = std::hypot(xf.c, xf.d);
        tex = sprites_.roundedRect(pixelCount(full.x * sx), pixelCount(full.y * sy));
    }
    drawMesh(m, xf, tex, tint, grey);
}

void Renderer::drawMesh(const UiMesh& m, const Affine& xf, SDL_Texture* tex, Color tint,
                        bool grey) {
    // vertices_ is a scratch buffer shared with drawRays and drawTwinkle; its contents matter only
    // until the geometry call.
    vertices_.resize(m.vertices.size());
    bool visible = false;
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const UiVertex& v = m.vertices[i];
        Vec2 p = xf.apply(v.position);
        Color c = v.color * tint;
        if (grey) c = desaturate(c);
        // The mesh counts v from the bottom and SDL from the top, so 0.25 becomes 0.75.
        vertices_[i] = {{p.x, p.y}, sdlColor(c), {v.uv.x, 1 - v.uv.y}};
        visible = visible || vertices_[i].color.a != 0;
    }
    if (!visible) return;
    // Tint and fade are already in the vertex colours, so the texture itself gets neutral
    // modulation.
    if (tex) modulate(tex, Color::white());
    geometry(tex, vertices_.data(), static_cast<int>(vertices_.size()), m.indices.data(),
             static_cast<int>(m.indices.size()));
}

// Replays the draws stored on the text while holds() finds nothing changed. Otherwise layOutGlyphs
// both draws the text and records it, which is why nothing is issued after it.
void Renderer::drawText(Text& text, const Affine& xf, float alpha, bool grey) {
    const TextLayout& lay = text.layout();
    const UiMesh& m = text.mesh();
    if (std::min(lay.characters.size(), m.vertices.size() / 4) == 0) return;
    // Glyphs are rasterised at their size on screen: a font size of 20 at scale factor 1.5 gives
    // 30 pixels. The node's own scale is not included, so a scaled text has its glyphs stretched.
    int px = std::max(1, roundi(text.fontSize * Screen::scaleFactor()));
    GlyphRun& run = text.drawState<GlyphRun>(id_);
    if (!run.holds(text, alpha, grey, xf, px, glyphs_.generation())) {
        layOutGlyphs(run, text, alpha, grey, xf, px);
        return;
    }
    for (const GlyphDraw& g : run.draws) issue(g, run.quads);
}

// Looks up, places, draws and records each glyph. What the result depends on is copied into the
// run first, so that holds() can compare it with the next frame.
void Renderer::layOutGlyphs(GlyphRun& run, Text& text, float alpha, bool grey, const Affine& xf,
                            int px) {
    const TextLayout& lay = text.layout();
    const UiMesh& m = text.mesh();
    size_t count = std::min(lay.characters.size(), m.vertices.size() / 4);
    // Read before any glyph is looked up. If the cache starts over midway, its generation moves
    // past this value and the run ends up invalid, since its first draws point at textures that
    // are gone.
    const uint64_t generation = glyphs_.generation();
    run.meshVersion = text.meshVersion();
    run.layoutVersion = text.layoutVersion();
    run.font = text.font;
    run.px = px;
    run.alpha = alpha;
    run.grey = grey;
    run.outline = text.outline;
    run.outlineColor = text.outlineColor;
    run.outlineDistance = text.outlineDistance;
    run.xf = xf;
    run.draws.clear();
    run.quads.clear();
    GlyphCache::Face& face = glyphs_.face(text.font, px);

    // With an outline, four diagonal copies come first and the text itself goes last, at offset 0,
    // on top of them.
    std::array<Vec2, 5> offsets{};
    size_t passes = 1;
    if (text.outline) {
        Vec2 d = text.outlineDistance;
        offsets = {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}, Vec2{0, 0}};
        passes = 5;
    }
    const bool aligned = xf.axisAligned();
    static constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // UL, UR, LR, LL
    for (size_t pass = 0; pass < passes; ++pass) {
        // False for the last pass, which draws the text; without an outline that is the only pass.
        bool outlinePass = pass + 1 < passes;
        Vec3 off{offsets[pass].x, offsets[pass].y, 0};
        for (size_t i = 0; i < count; ++i) {
            const char32_t ch = lay.characters[i].ch;
            // Character i owns vertices 4i to 4i + 3, in the corner order of kUv.
            const UiVertex* q = &m.vertices[i * 4];
            std::array<Color, 4> cols;
            for (int k = 0; k < 4; ++k) {
                // The outline fades with its glyph: an outline alpha of 0.5 on a corner with alpha
                // 0.8 gives 0.4, before the group's alpha is applied.
                Color c = outlinePass
                              ? Color{text.outlineColor.r, text.outlineColor.g, text.outlineColor.b,
                                      text.outlineColor.a * q[k].color.a}
                              : q[k].color;
                c.a *= alpha;
                cols[static_cast<size_t>(k)] = grey ? desaturate(c) : c;
            }
            std::array<Vec2, 4> p;
            for (int k = 0; k < 4; ++k) p[static_cast<size_t>(k)] = xf.apply(q[k].position + off);
            bool uniform = cols[0] == cols[1] && cols[0] == cols[2] && cols[0] == cols[3];
            // The edges must be level and upright, with p[1] right of p[0] and p[3] below it. A
            // slanted or mirrored glyph fails and becomes a textured quad.
            bool rectQuad = std::fabs(p[0].y - p[1].y) < kEps &&
                            std::fabs(p[2].y - p[3].y) < kEps &&
                            std::fabs(p[0].x - p[3].x) < kEps &&
                            std::fabs(p[1].x - p[2].x) < kEps && p[1].x > p[0].x && p[3].y > p[0].y;
            GlyphDraw d;
            if (aligned && uniform && rectQuad) {
                // The colour is part of the lookup, leaving only alpha for the draw. g must be
                // read before the next lookup, which may start the cache over.
                const GlyphCache::Glyph& g = glyphs_.glyph(face, ch, rgbOf(cols[0]));
                if (!g.texture) continue;
                d.texture = g.texture;
                d.alpha = byte(cols[0].a);
                float w = p[1].x - p[0].x, h = p[3].y - p[0].y;
                // The leftover space is split evenly before rounding: a 10 pixel glyph in a quad
                // 10.6 wide at x = 20.4 goes to 20.4 + 0.3, rounded to 21.
                if (std::fabs(w - static_cast<float>(g.w)) < 1.5f &&
                    std::fabs(h - static_cast<float>(g.h)) < 1.5f) {
                    // Close to the glyph's own size: an unscaled blit keeps it sharp.
                    d.box = {
                        static_cast<float>(roundi(p[0].x + (w - static_cast<float>(g.w)) * 0.5f)),
                        static_cast<float>(roundi(p[0].y + (h - static_cast<float>(g.h)) * 0.5f)),
                        static_cast<float>(g.w), static_cast<float>(g.h)};
                } else {
                    // Here the box keeps its fractions, as the glyph is resampled anyway.
                    d.how = GlyphDraw::How::Stretch;
                    d.box = {p[0].x, p[0].y, w, h};
                }
            } else {
                // Looked up in the default white, because the corner colours come from the
                // vertices.
                const GlyphCache::Glyph& g = glyphs_.glyph(face, ch);
                if (!g.texture) continue;
                d.texture = g.texture;
                d.how = GlyphDraw::How::Quad;
                // Kept as an index, because run.quads may move in memory as it grows.
                d.quad = static_cast<uint32_t>(run.quads.size());
                for (size_t k = 0; k < 4; ++k)
                    run.quads.push_back({{p[k].x, p[k].y}, sdlColor(cols[k]), kUv[k]});
            }
            // Drawn at once: a glyph that fills the cache up drops the textures drawn before it.
            issue(d, run.quads);
            run.draws.push_back(d);
        }
    }
    run.glyphGeneration = generation;
    // When false, the next frame lays the text out again instead of replaying stale textures.
    run.valid = glyphs_.generation() == generation;
}

void Renderer::issue(const GlyphDraw& g, const std::vector<SDL_Vertex>& quads) {
    // Two triangles over the corners: upper left, upper right, lower right, then lower right,
    // lower left, upper left.
    static constexpr int kQuad[6] = {0, 1, 2, 2, 3, 0};
    switch (g.how) {
        case GlyphDraw::How::Blit: {
            fade(g.texture, g.alpha);
            // The box holds whole numbers already, so the casts lose nothing.
            SDL_Rect dst{static_cast<int>(g.box.x), static_cast<int>(g.box.y),
                         static_cast<int>(g.box.w), static_cast<int>(g.box.h)};
            copy(g.texture, dst);
            break;
        }
        case GlyphDraw::How::Stretch:
            fade(g.texture, g.alpha);
            copy(g.texture, g.box);
            break;
        case GlyphDraw::How::Quad:
            modulate(g.texture, Color::white());
            geometry(g.texture, quads.data() + g.quad, 4, kQuad, 6);
            break;
    }
}

// Without the artist's skeletons, each reads as what it plays: a glow in a colour of its data,
// a slowly turning burst of gold rays, and a banner naming the current animation.
void Renderer::drawSkeleton(SkeletonAnimation& sk, float alpha) {
    // A mirrored node has a negative scale, so only its absolute value is used for sizes below.
    Vec3 s = sk.node()->lossyScale();
    float f = Screen::scaleFactor();
    Vec2 centre = Screen::worldToScreen(sk.node()->position().xy());
    // worldToScreen counts y from the bottom, while drawing counts it from the top.
    centre.y = static_cast<float>(Screen::height()) - centre.y;
    float w = kSkeletonBox * std::fabs(s.x) * f, h = kSkeletonBox * std::fabs(s.y) * f;
    float a = sk.color.a * alpha;
    if (a <= 0 || w < 1 || h < 1) return;
    Color c = placeholderColor(sk.dataPath) * sk.color;
    float d = std::max(w, h);
    // Layers go from back to front: the wide coloured glow, the rays, then a smaller white glow
    // over their inner ends.
    drawGlow(centre, d * 1.1f, {c.r, c.g, c.b, a});
    // The angle follows the track's time at 0.8 radians per unit, so the burst stands still when
    // that time does.
    drawRays(centre, d * 0.1f, d * 0.55f, 12, sk.trackTime(0) * 0.8f, {1, 0.85f, 0.3f, a * 0.5f});
    drawGlow(centre, d * 0.45f, {1, 1, 1, a * 0.7f});
    std::string name = sk.currentAnimation(0);
    // The banner sits below the centre, as pixel y grows downwards, and its text is asked for at
    // no less than 8 pixels.
    if (!name.empty())
        drawBanner(name, {centre.x, centre.y + h * 0.22f}, std::max(8.f, 14 * f * std::fabs(s.y)),
                   a);
}

// A burst of twinkles flying out and fading, round a glow that fades with them.
void Renderer::drawParticles(ParticleEffect& fx, float alpha) {
    if (!fx.isPlaying()) return;
    // Progress from 0 to 1; an effect without a positive duration stays at 0, its brightest and
    // smallest state.
    float t = fx.duration > 0 ? std::clamp(fx.time() / fx.duration, 0.f, 1.f) : 0.f;
    float f = Screen::scaleFactor();
    Vec3 s = fx.node()->lossyScale();
    float scale = std::max(std::fabs(s.x), std::fabs(s.y)) * f;
    Vec2 centre = Screen::worldToScreen(fx.node()->position().xy());
    centre.y = static_cast<float>(Screen::height()) - centre.y;
    float fade = (1 - t) * alpha;
    drawGlow(centre, (30 + 40 * t) * scale, {1, 0.85f, 0.35f, fade * 0.8f});
    // The dots move from 8 to 48 units away while they shrink. Halfway through, at t = 0.5, they
    // are 28 units out with radius 5.5 and half the brightness.
    float radius = (8 + 40 * t) * scale;
    for (int i = 0; i < kBurstDots; ++i) {
        // Spreads the dots evenly round the circle and turns the whole ring a little as it grows.
        float ang = 2 * kPi * static_cast<float>(i) / kBurstDots + t * 0.6f;
        Vec2 p{centre.x + std::cos(ang) * radius, centre.y + std::sin(ang) * radius};
        Color col = i % 2 ? Color{1, 1, 1, fade} : Color{1, 0.82f, 0.25f, fade};
        drawTwinkle(p, (7 - 3 * t) * scale, ang, col);
    }
}

void Renderer::drawGlow(Vec2 centre, float diameter, Color color) {
    int d = pixelCount(diameter);
    SDL_Texture* tex = sprites_.glow(d);
    if (!tex || color.a <= 0) return;
    // The glow takes its colour by modulation, so the cache needs one texture per size and not one
    // per colour.
    modulate(tex, color);
    SDL_Rect dst{roundi(centre.x - d * 0.5f), roundi(centre.y - d * 0.5f), d, d};
    copy(tex, dst);
}

void Renderer::drawRays(Vec2 centre, float inner, float outer, int rays, float angle, Color color) {
    if (color.a <= 0 || rays <= 0) return;
    // The clear end keeps the colour and loses only alpha, so a ray fades out without darkening.
    SDL_Color solid = sdlColor(color), clear = solid;
    clear.a = 0;
    vertices_.clear();
    // Half the angle of a ray's outer end, 45% of half the spacing. Twelve rays lie 30 degrees
    // apart, so this is 6.75 degrees and each ray opens to 13.5.
    const float half = kPi / static_cast<float>(rays) * 0.45f;
    for (int i = 0; i < rays; ++i) {
        float a = angle + 2 * kPi * static_cast<float>(i) / static_cast<float>(rays);
        auto at = [&](float r, float ang) {
            return SDL_FPoint{centre.x + std::cos(ang) * r, centre.y + std::sin(ang) * r};
        };
        // Two triangles form each ray, narrow and solid at the inner radius, wide and clear at the
        // outer one.
        vertices_.push_back({at(inner, a - half * 0.3f), solid, {0, 0}});
        vertices_.push_back({at(outer, a - half), clear, {0, 0}});
        vertices_.push_back({at(outer, a + half), clear, {0, 0}});
        vertices_.push_back({at(inner, a - half * 0.3f), solid, {0, 0}});
        vertices_.push_back({at(outer, a + half), clear, {0, 0}});
        vertices_.push_back({at(inner, a + half * 0.3f), solid, {0, 0}});
    }
    geometry(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Renderer::drawTwinkle(Vec2 centre, float r, float angle, Color color) {
    if (color.a <= 0 || r < 0.5f) return;
    SDL_Color c = sdlColor(color);
    vertices_.clear();
    for (int i = 0; i < 8; ++i) {
        auto point = [&](int k) {
            // Even steps lie at the full radius and odd ones at 0.28 of it, 45 degrees apart,
            // which makes a star with four points.
            float rr = k % 2 == 0 ? r : r * 0.28f;
            float a = angle + static_cast<float>(k) * kPi / 4;
            return SDL_FPoint{centre.x + std::cos(a) * rr, centre.y + std::sin(a) * rr};
        };
        vertices_.push_back({{centre.x, centre.y}, c, {0, 0}});
        vertices_.push_back({point(i), c, {0, 0}});
        // The remainder leads the last triangle back to the first point, closing the star exactly.
        vertices_.push_back({point((i + 1) % 8), c, {0, 0}});
    }
    geometry(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

// A gold-rimmed indigo ribbon with the text in the display face.
void Renderer::drawBanner(std::string_view text, Vec2 centre, float pixelSize, float alpha) {
    // Measuring also creates the label that drawLabel uses below. If the text cannot be rendered
    // the size is 0 and no empty ribbon is drawn.
    Vec2 size = labelSize(text, pixelSize);
    if (size.x <= 0) return;
    int w = pixelCount(size.x + pixelSize * 1.4f), h = pixelCount(size.y + pixelSize * 0.5f);
    auto box = [&](int bw, int bh, uint32_t rgb) {
        if (SDL_Texture* tex = sprites_.roundedRect(bw, bh, rgb)) {
            fade(tex, alpha);
            SDL_Rect dst{roundi(centre.x - bw * 0.5f), roundi(centre.y - bh * 0.5f), bw, bh};
            copy(tex, dst);
        }
    };
    // Two pixels larger on each side, so what stays visible round the second box is the rim.
    box(w + 4, h + 4, 0xFFC531);
    box(w, h, 0x4B26B4);
    drawLabel(text, centre, pixelSize, {1, 1, 1, alpha});
}

// Finds or makes the texture of a whole text at one size. A failed attempt is stored with a null
// texture, so it is not repeated for each frame. The returned reference does not survive a later
// call that clears a full cache.
const Renderer::Label& Renderer::label(std::string_view text, int px) {
    auto key = std::make_pair(std::string(text), px);
    auto it = labels_.find(key);
    if (it != labels_.end()) return it->second;
    if (labels_.size() >= kMaxLabels) {
        // The entries hold raw pointers, so their textures have to be destroyed before the map is
        // cleared.
        for (auto& [k, l] : labels_)
            if (l.texture) SDL_DestroyTexture(l.texture);
        labels_.clear();
    }
    Label made;
    GlyphCache::Face& face = glyphs_.face(std::string(Fonts::kDisplay), px);
    if (face.font) {
        // Rendered in white so that drawLabel can give it any colour by modulation.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(face.font, key.first.c_str(),
                                                    SDL_Color{255, 255, 255, 255})) {
            made.texture = SDL_CreateTextureFromSurface(sdl_, s);
            if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            made.w = s->w, made.h = s->h;
            SDL_FreeSurface(s);
        }
    }
    return labels_.emplace(std::move(key), made).first->second;
}

Vec2 Renderer::labelSize(std::string_view text, float pixelSize) {
    if (text.empty()) return {0, 0};
    // drawLabel clamps in the same way; the two must agree, or a banner would be measured from a
    // different label than the one drawn.
    const Label& l = label(text, std::clamp(roundi(pixelSize), 6, 256));
    if (!l.texture) return {0, 0};
    return {static_cast<float>(l.w), static_cast<float>(l.h)};
}

void Renderer::drawLabel(std::string_view text, Vec2 centre, float pixelSize, Color color) {
    const Label& l = label(text, std::clamp(roundi(pixelSize), 6, 256));
    if (!l.texture) return;
    modulate(l.texture, color);
    SDL_Rect dst{roundi(centre.x - l.w * 0.5f), roundi(centre.y - l.h * 0.5f), l.w, l.h};
    copy(l.texture, dst);
}

// A null rectangle means the whole output. This and the following wrappers tell the recorder first
// and SDL second, so a recording holds the steps in drawing order; a draw sent straight to SDL
// would be missing from it.
void Renderer::setViewportRect(const SDL_Rect* r) {
    if (recorder_) recorder_->viewport(r);
    SDL_RenderSetViewport(sdl_, r);
}

void Renderer::setClipRect(const SDL_Rect* r) {
    if (recorder_) recorder_->clipRect(r);
    SDL_RenderSetClipRect(sdl_, r);
}

void Renderer::setDrawColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (recorder_) recorder_->drawColor(r, g, b, a);
    SDL_SetRenderDrawColor(sdl_, r, g, b, a);
}

void Renderer::setDrawBlend(int mode) {
    auto m = static_cast<SDL_BlendMode>(mode);
    if (recorder_) recorder_->drawBlend(m);
    SDL_SetRenderDrawBlendMode(sdl_, m);
}

void Renderer::clearOutput() {
    if (recorder_) recorder_->clearOutput();
    // SDL clears the whole target whatever the viewport, so the bars on both sides are covered.
    SDL_RenderClear(sdl_);
}

void Renderer::fillRect(const SDL_Rect& r) {
    if (recorder_) recorder_->fillRect(r);
    SDL_RenderFillRect(sdl_, &r);
}

void Renderer::fade(SDL_Texture* t, float a) {
    fade(t, byte(a));
}

// Modulation stays on a texture between draws, so the colour is set back to white in case
// modulate() tinted it before.
void Renderer::fade(SDL_Texture* t, uint8_t a) {
    if (recorder_) {
        recorder_->colorMod(t, 255, 255, 255);
        recorder_->alphaMod(t, a);
    }
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, a);
}

void Renderer::modulate(SDL_Texture* t, Color c) {
    if (recorder_) {
        recorder_->colorMod(t, byte(c.r), byte(c.g), byte(c.b));
        recorder_->alphaMod(t, byte(c.a));
    }
    SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(t, byte(c.a));
}

void Renderer::copy(SDL_Texture* t, const SDL_Rect& dst) {
    if (recorder_) recorder_->copy(t, dst);
    SDL_RenderCopy(sdl_, t, nullptr, &dst);
}

// Takes fractional coordinates, for glyphs stretched to a quad that does not lie on whole pixels.
void Renderer::copy(SDL_Texture* t, const SDL_FRect& dst) {
    if (recorder_) recorder_->copy(t, dst);
    SDL_RenderCopyF(sdl_, t, nullptr, &dst);
}

// Without a texture the vertex colours alone are drawn; without indices each three vertices in
// turn form a triangle.
void Renderer::geometry(SDL_Texture* t, const SDL_Vertex* v, int count, const int* indices,
                        int indexCount) {
    if (recorder_) recorder_->geometry(t, v, count, indices, indexCount);
    SDL_RenderGeometry(sdl_, t, v, count, indices, indexCount);
}

bool Renderer::savePng(const std::string& path, std::string* error) const {
    auto fail = [&](const std::string& what) {
        // SDL_image reports through SDL's error string as well, so this covers failures of both.
        if (error) *error = what + ": " + SDL_GetError();
        return false;
    };
    if (!sdl_ || outputW_ <= 0 || outputH_ <= 0) return fail("nothing to save");
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return fail("cannot make the picture");
    SDL_Rect vp;
    SDL_RenderGetViewport(sdl_, &vp);
    // Widens the viewport so that the bars are read too, and puts the old one back afterwards,
    // because later drawing depends on it.
    SDL_RenderSetViewport(sdl_, nullptr);
    int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    SDL_RenderSetViewport(sdl_, &vp);
    // The file is written only if the pixels were read, and rc tells the two failures apart below.
    bool ok = rc == 0 && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) {
        if (error)
            *error =
                (rc == 0 ? "cannot write " + path + ": " : std::string("cannot read the frame: ")) +
                SDL_GetError();
    }
    SDL_FreeSurface(s);
    return ok;
}

// Reads back one pixel at a point given as Input gives it, with y up from the canvas corner. A
// point on the bars still has a colour; one outside the output, or a failed read, gives no value.
std::optional<Color> Renderer::pixel(Vec2 screenPoint) const {
    if (!sdl_) return std::nullopt;
    Vec2 w = viewport_.screenToWindow(screenPoint);
    // floor, not a plain cast: -0.3 becomes -1 and is rejected, where a cast would give 0 and read
    // the edge pixel.
    int x = static_cast<int>(std::floor(w.x)), y = static_cast<int>(std::floor(w.y));
    if (x < 0 || y < 0 || x >= outputW_ || y >= outputH_) return std::nullopt;
    SDL_Rect vp;
    SDL_RenderGetViewport(sdl_, &vp);
    SDL_RenderSetViewport(sdl_, nullptr);
    uint32_t argb = 0;
    SDL_Rect one{x, y, 1, 1};
    int rc = SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    SDL_RenderSetViewport(sdl_, &vp);
    if (rc != 0) return std::nullopt;
    return Color::rgb8(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                       static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24));
}

}  // namespace engine
