#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/GlyphCache.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/UiDraw.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

class Canvas;
class DrawRecorder;
class Image;
class Text;
class RectTransform;
class SkeletonAnimation;
class ParticleEffect;
struct UiMesh;

// Draws the scene as the player sees it, in the interface's draw order (UiDraw: canvases by
// sorting order, then sibling order), after skeletons and effects outside any canvas. Canvas
// groups fade what is below them, masks and scroll views clip, sprites without a picture become
// rounded placeholders in a colour of their name. Runs as the Engine's render phase.
class Renderer : public FrameSystem {
  public:
    static constexpr Color kBackground = Color::rgb8(20, 14, 60);  // behind the canvas: "night"
    static constexpr Color kBars = Color::rgb8(0, 0, 0);           // the letterbox bars

    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where the canvas goes in the output (window or surface) of outputW x outputH pixels.
    void setViewport(const Letterbox& viewport, int outputW, int outputH);
    const Letterbox& viewport() const { return viewport_; }

    // Clears the output and draws every visible node.
    void render();
    // Writes the output as PNG.
    bool savePng(const std::string& path, std::string* error) const;
    // The output pixel at a screen point (pixels from the canvas area's lower-left, y up);
    // nullopt outside the output.
    std::optional<Color> pixel(Vec2 screenPoint) const;

    // While set, every frame drawn also appends its SDL calls to the recorder (nullptr: none).
    void setRecorder(DrawRecorder* recorder) { recorder_ = recorder; }

    SpriteCache& sprites() { return sprites_; }
    GlyphCache& glyphs() { return glyphs_; }

    // Draws the frame unless it would show exactly what the output already shows.
    void onFrame(float dt) override;
    // Whether the last onFrame drew (false: the output still holds the frame before).
    bool drewLastFrame() const { return drewLastFrame_; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    // The next frame draws whatever it shows (the output's picture was lost: exposed, resized).
    void invalidate();

  private:
    struct Affine {  // local space to viewport pixels (y down)
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vec2 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        bool axisAligned() const;
        bool operator==(const Affine&) const = default;
    };
    struct ClipRect {
        float x0, y0, x1, y1;  // viewport pixels
    };
    // A skeleton or particle effect: not a graphic, so it is slotted into the graphics' order
    // by its place in the scene.
    struct Extra {
        Component* component;
        const Canvas* batch;  // nullptr: outside every canvas
        size_t before = 0;    // draws before this draw item
        size_t seq = 0;       // its place in the scene walk, for ties
    };

    void collect();  // this frame's graphics and extras, in scene order (placeExtras sorts them)
    void drawCollected();
    Affine toPixels(const Node* n) const;
    ClipRect toPixels(const Rect& world) const;
    // Notes the skeletons and effects of one active node (the collection's walk shows each).
    void noteExtras(Node* n);
    void placeExtras();
    std::optional<ClipRect> clipFor(const DrawItem& item) const;
    void applyClip(const std::optional<ClipRect>& clip);
    void drawItem(const DrawItem& item, const Affine& xf);
    // Whether the frame's first draw covers the whole viewport with opaque pixels.
    bool firstDrawHidesBackground();
    // Where a mesh that is one plain quad lands (viewport pixels) under a transform that keeps
    // it a rectangle; false for any other mesh or transform.
    static bool plainQuadRect(const UiMesh& m, const Affine& xf, SDL_Rect& dst, float& x0,
                              float& x1);
    void drawExtra(const Extra& e);

    void drawImage(Image& img, const Affine& xf, float alpha, bool grey);
    void drawText(Text& text, const Affine& xf, float alpha, bool grey);
    struct GlyphDraw;
    struct GlyphRun;
    struct ImageState;
    // Works the text's glyph draws out into run, drawing each as it goes.
    void layOutGlyphs(GlyphRun& run, Text& text, float alpha, bool grey, const Affine& xf, int px);
    void issue(const GlyphDraw& g, const std::vector<SDL_Vertex>& quads);
    void drawSkeleton(SkeletonAnimation& sk, float alpha);
    void drawParticles(ParticleEffect& fx, float alpha);
    void drawMesh(const UiMesh& mesh, const Affine& xf, SDL_Texture* tex, Color tint, bool grey);
    // The label's size in pixels; nothing is drawn when it is empty or no font opens.
    Vec2 labelSize(std::string_view text, float pixelSize);
    void drawLabel(std::string_view text, Vec2 centre, float pixelSize, Color color);
    void drawGlow(Vec2 centre, float diameter, Color color);
    // Rays from inner to outer radius, fading outwards, turned by angle (radians).
    void drawRays(Vec2 centre, float inner, float outer, int rays, float angle, Color color);
    // A four-pointed twinkle of radius r.
    void drawTwinkle(Vec2 centre, float r, float angle, Color color);
    void drawBanner(std::string_view text, Vec2 centre, float pixelSize, float alpha);

    // The SDL calls of a frame, each passed on to the recorder when one is set.
    void setViewportRect(const SDL_Rect* r);
    void setClipRect(const SDL_Rect* r);
    void setDrawColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void setDrawBlend(int mode);
    void clearOutput();
    void fillRect(const SDL_Rect& r);
    // Only the alpha: the texture has its colour baked in.
    void fade(SDL_Texture* t, float a);
    void fade(SDL_Texture* t, uint8_t a);
    void modulate(SDL_Texture* t, Color c);
    void copy(SDL_Texture* t, const SDL_Rect& dst);
    void copy(SDL_Texture* t, const SDL_FRect& dst);
    void geometry(SDL_Texture* t, const SDL_Vertex* v, int count, const int* indices,
                  int indexCount);

    SDL_Renderer* sdl_;
    DrawRecorder* recorder_ = nullptr;
    Letterbox viewport_;
    int outputW_ = 0, outputH_ = 0;
    SpriteCache sprites_;
    GlyphCache glyphs_;
    std::vector<DrawItem> items_;     // this frame's graphics, in order
    std::vector<Affine> placements_;  // each one's node space to pixels
    std::vector<Extra> extras_;
    bool extrasPlaced_ = false;      // placeExtras ran on this frame's collection
    std::optional<uint64_t> shown_;  // the signature of what the output shows, when known
    bool drewLastFrame_ = false;
    uint64_t framesDrawn_ = 0;
    // The draw items of one canvas's batch, which are always one run of them in scene order.
    struct BatchRun {
        const Canvas* canvas;
        size_t first, end;
    };
    std::vector<BatchRun> batchRuns_;   // scratch of placeExtras
    std::vector<SDL_Vertex> vertices_;  // scratch
    std::optional<ClipRect> currentClip_;
    // This renderer's mark on what it keeps on the graphics it draws (unique among renderers).
    uint64_t id_ = 0;
    struct Label {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    const Label& label(std::string_view text, int px);
    static constexpr size_t kMaxLabels = 256;
    std::map<std::pair<std::string, int>, Label> labels_;  // skeleton placeholders' names
};

}  // namespace engine
