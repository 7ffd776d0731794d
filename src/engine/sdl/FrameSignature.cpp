/*
 * Folds the inputs of drawing into a running 64-bit hash. Each public function breaks its object
 * into words and feeds them to mixIn(), whose result depends on their order, so values compare
 * only between frames fed in the same sequence. The numbers 1 to 4 mark image, text, skeleton and
 * particle effect, keeping their fields apart.
 */
#include "engine/sdl/FrameSignature.h"

#include <cstring>

#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Screen.h"
#include "engine/sdl/Letterbox.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"

namespace engine {

namespace {

// One round of a 64-bit mix (a multiply-rotate-multiply, as fast hashes use): every bit of the
// word reaches every bit of the state.
uint64_t mixIn(uint64_t h, uint64_t w) {
    // Odd multipliers, rotations and xor can all be undone, so from the same state two different
    // words always lead to different states.
    w *= 0x87c37b91114253d5ull;
    w = (w << 31) | (w >> 33);
    w *= 0x4cf5ad432745937full;
    h ^= w;
    h = (h << 27) | (h >> 37);
    return h * 5 + 0x52dce729;
}

}  // namespace

void FrameSignature::add(uint64_t word) {
    h_ = mixIn(h_, word);
}

void FrameSignature::add(float v) {
    uint32_t bits;
    // Hashes the bit pattern, not the value: 0.0 and -0.0 compare equal but count as different
    // here.
    std::memcpy(&bits, &v, sizeof bits);
    add(uint64_t{bits});
}

void FrameSignature::add(std::string_view s) {
    // The length goes first, so "ab" then "c" differs from "a" then "bc", and the zero padding of
    // the last word is not mistaken for text.
    add(uint64_t{s.size()});
    addBytes(s.data(), s.size());
}

void FrameSignature::addBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Eight bytes at a time, copied with memcpy because the data need not be aligned. Eleven bytes
    // make one full word and one holding the last 3 plus zeros.
    for (; size >= 8; p += 8, size -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        add(w);
    }
    if (size > 0) {
        uint64_t w = 0;
        std::memcpy(&w, p, size);
        add(w);
    }
}

void FrameSignature::addOutput(const Letterbox& viewport, int outputW, int outputH) {
    add(uint64_t(uint32_t(viewport.x)) << 32 | uint32_t(viewport.y));
    add(uint64_t(uint32_t(viewport.w)) << 32 | uint32_t(viewport.h));
    // Two numbers share a word. Going through uint32_t keeps a negative lower one from spreading
    // its sign bits over the upper half.
    add(uint64_t(uint32_t(outputW)) << 32 | uint32_t(outputH));
    add(Screen::scaleFactor());
}

void FrameSignature::addPlacement(const Node& node) {
    for (float v : node.worldMatrix()) add(v);
}

void FrameSignature::addItem(const DrawItem& item) {
    // Added before the early return, so hiding an item still changes the result. Visible and
    // clipped but not grey gives 1 + 4 = 5.
    add(uint64_t{item.visible} | uint64_t{item.grey} << 1 | uint64_t{item.clipped} << 2);
    if (!item.visible || item.groupAlpha <= 0 || !item.graphic) return;  // draws nothing
    for (const Vec3& c : item.corners) add(c);
    add(item.color);
    add(item.groupAlpha);
    // The rectangle counts only while clipping is on; otherwise a change to it would alter the
    // value with no effect on the picture.
    if (item.clipped) add(item.clip.x), add(item.clip.y), add(item.clip.w), add(item.clip.h);
    Graphic& g = *item.graphic;
    addPlacement(*g.node());
    g.mesh();  // built as drawing it would; its version stands for its content
    add(g.meshVersion());
    if (g.isKind(Image::kKind)) {
        add(uint64_t{1});
        add(static_cast<Image&>(g).sprite);
    } else if (g.isKind(Text::kKind)) {
        auto& text = static_cast<Text&>(g);
        add(uint64_t{2});
        add(text.font);
        add(uint64_t(uint32_t(text.fontSize)) | uint64_t{text.outline} << 32);
        add(text.outlineColor);
        add(text.outlineDistance.x), add(text.outlineDistance.y);
        // The mesh's version does not tell characters of the same shape apart; a layout's does.
        add(text.layoutVersion());
    }
}

bool FrameSignature::draws(const Component& component) {
    // As the renderer draws them: what is faded out or not playing draws nothing, whatever it
    // does meanwhile.
    if (component.isKind(SkeletonAnimation::kKind)) {
        if (static_cast<const SkeletonAnimation&>(component).color.a <= 0) return false;
    } else if (component.isKind(ParticleEffect::kKind)) {
        if (!static_cast<const ParticleEffect&>(component).isPlaying()) return false;
    } else {
        return false;
    }
    return CanvasGroup::groupAlpha(component.node()) > 0;
}

void FrameSignature::addExtra(Component& component, size_t before) {
    // The same test callers can make themselves, so passing in a stopped or faded-out effect
    // leaves the value as it was.
    if (!draws(component)) return;
    const Node& node = *component.node();
    const float alpha = CanvasGroup::groupAlpha(&node);
    if (component.isKind(SkeletonAnimation::kKind)) {
        auto& sk = static_cast<SkeletonAnimation&>(component);
        add(uint64_t{3});
        add(sk.dataPath);
        add(sk.color);
        // Track 0's time and animation name stand for the pose; no bones or vertices are hashed.
        add(sk.trackTime(0));
        add(sk.currentAnimationName(0));
    } else if (component.isKind(ParticleEffect::kKind)) {
        auto& fx = static_cast<ParticleEffect&>(component);
        add(uint64_t{4});
        add(fx.time());
        add(fx.duration);
    }
    // The place in the draw order counts too: the same effect moved from before item 3 to before
    // item 5 may be covered differently.
    add(uint64_t{before});
    add(alpha);
    add(node.position());
    add(node.lossyScale());
}

}  // namespace engine
