#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

// Shortcuts for a node's transform. Each tween targets the node: it dies with it and is found
// by isTweening(node) / kill(node). Angles are degrees about z, never wrapped, so 720 turns
// twice.
Tween moveLocal(Node* node, Vec3 end, float duration);
Tween moveLocalX(Node* node, float x, float duration);
Tween moveLocalY(Node* node, float y, float duration);
Tween moveBy(Node* node, Vec3 offset, float duration);  // local, relative
Tween move(Node* node, Vec3 worldEnd, float duration);
Tween moveX(Node* node, float worldX, float duration);
Tween moveY(Node* node, float worldY, float duration);

Tween scale(Node* node, Vec3 end, float duration);
Tween scale(Node* node, float uniform, float duration);  // every axis
Tween scaleX(Node* node, float x, float duration);
Tween scaleY(Node* node, float y, float duration);

Tween rotateZ(Node* node, float degrees, float duration);  // to this local angle
Tween rotateBy(Node* node, float degrees, float duration);

// Shakes the local position in x and y about where it is when the shake starts, and ends back
// there. vibrato: swings per second; randomness 0..180: how far each swing's direction may
// stray from the opposite of the last; fadeOut: the swings shrink to nothing. Ease: Linear.
Tween shakePosition(Node* node, float duration, Vec2 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween shakePosition(Node* node, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
// The same for the local z angle: swings alternate in sign, and randomness lets each one fall
// short of the full strength, by up to all of it at 90 degrees and beyond.
Tween shakeRotation(Node* node, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// Along a Catmull-Rom curve in world space from where the node is when the tween starts
// through worldPoints (a first point on the start is skipped), by length along the curve.
Tween path(Node* node, std::vector<Vec3> worldPoints, float duration, int resolution = 10);

}  // namespace engine::Tweens
