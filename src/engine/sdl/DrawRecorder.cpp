/*
 * Appends one Call per drawing request and reissues them in the same order on replay. Rectangles
 * are copied into the call, while textures are kept as plain pointers. Vertices and indices go
 * into two arrays shared by all geometry calls, each of which stores only its offsets and counts.
 * Replaying leaves the recording unchanged, so it can be repeated until clear().
 */
#include "engine/sdl/DrawRecorder.h"

namespace engine {

void DrawRecorder::clear() {
    // All three are emptied together, since the offsets in a geometry call mean something only
    // against the arrays it was recorded into.
    calls_.clear();
    vertices_.clear();
    indices_.clear();
}

DrawRecorder::Call DrawRecorder::rectCall(Op op, const SDL_Rect* r) {
    Call c;
    c.op = op;
    // Null is kept as a flag and a real rectangle as a copy, because the caller's rectangle may be
    // gone by the time of replay.
    c.hasRect = r != nullptr;
    if (r) c.rect = *r;
    return c;
}

void DrawRecorder::drawColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Call c;
    c.op = Op::DrawColor;
    c.colour = {r, g, b, a};
    calls_.push_back(c);
}

void DrawRecorder::drawBlend(SDL_BlendMode mode) {
    Call c;
    c.op = Op::DrawBlend;
    c.blend = mode;
    calls_.push_back(c);
}

void DrawRecorder::clearOutput() {
    Call c;
    c.op = Op::Clear;
    calls_.push_back(c);
}

void DrawRecorder::colorMod(SDL_Texture* t, uint8_t r, uint8_t g, uint8_t b) {
    Call c;
    c.op = Op::ColorMod;
    c.texture = t;
    // The 255 only fills the field; replay passes r, g and b for this operation.
    c.colour = {r, g, b, 255};
    calls_.push_back(c);
}

void DrawRecorder::alphaMod(SDL_Texture* t, uint8_t a) {
    Call c;
    c.op = Op::AlphaMod;
    c.texture = t;
    c.colour.a = a;
    calls_.push_back(c);
}

void DrawRecorder::copy(SDL_Texture* t, const SDL_Rect& dst) {
    Call c = rectCall(Op::Copy, &dst);
    c.texture = t;
    calls_.push_back(c);
}

void DrawRecorder::copy(SDL_Texture* t, const SDL_FRect& dst) {
    Call c;
    c.op = Op::CopyF;
    c.texture = t;
    c.frect = dst;
    calls_.push_back(c);
}

void DrawRecorder::geometry(SDL_Texture* t, const SDL_Vertex* v, int count, const int* indices,
                            int indexCount) {
    Call c;
    c.op = Op::Geometry;
    c.texture = t;
    // Taken before the append: with 4 vertices already stored, a quad gets first 4 and count 4,
    // and the array grows to 8.
    c.first = static_cast<uint32_t>(vertices_.size());
    c.count = static_cast<uint32_t>(count);
    vertices_.insert(vertices_.end(), v, v + count);
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    // Indices stay relative to the call's own first vertex, so they need no rebasing. Without them
    // indexCount stays 0 whatever was passed.
    if (indices) {
        c.indexCount = static_cast<uint32_t>(indexCount);
        indices_.insert(indices_.end(), indices, indices + indexCount);
    }
    calls_.push_back(c);
}

void DrawRecorder::replay(SDL_Renderer* renderer) const {
    // Order matters: draw colour, blend mode, clip and texture modulation persist in SDL and
    // affect the calls after them.
    for (const Call& c : calls_) {
        switch (c.op) {
            case Op::Viewport:
                SDL_RenderSetViewport(renderer, c.hasRect ? &c.rect : nullptr);
                break;
            case Op::ClipRect:
                SDL_RenderSetClipRect(renderer, c.hasRect ? &c.rect : nullptr);
                break;
            case Op::DrawColor:
                SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                break;
            case Op::DrawBlend:
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
                break;
            case Op::Clear:
                SDL_RenderClear(renderer);
                break;
            case Op::FillRect:
                SDL_RenderFillRect(renderer, &c.rect);
                break;
            case Op::ColorMod:
                SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
                break;
            case Op::AlphaMod:
                SDL_SetTextureAlphaMod(c.texture, c.colour.a);
                break;
            case Op::Copy:
                SDL_RenderCopy(renderer, c.texture, nullptr, &c.rect);
                break;
            case Op::CopyF:
                SDL_RenderCopyF(renderer, c.texture, nullptr, &c.frect);
                break;
            case Op::Geometry:
                // The pointers are formed here, not while recording, because a growing vector may
                // move its elements. An index count of 0 passes null, and SDL then takes the
                // vertices in sequence.
                SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.first,
                                   static_cast<int>(c.count),
                                   c.indexCount ? indices_.data() + c.firstIndex : nullptr,
                                   static_cast<int>(c.indexCount));
                break;
        }
    }
}

}  // namespace engine
