/*
 * Declares functions that make a tween for one property of an interface component. Each takes the
 * manager, the component, the value to end on and a duration, but no start value. The shared
 * tweener handed back is typed by what it moves: a float for alpha, a Vector2 for positions and
 * sizes, a Color for graphics.
 */
#pragma once

#include <memory>

#include "platform/tween/TweenManager.h"
#include "platform/values/Color.h"
#include "platform/values/Vector.h"

namespace platform::ui {

// The functions take these by reference, so the names are enough here and no component header has
// to be included.
class CanvasGroup;
class Graphic;
class LayoutElement;
class RectTransform;

// Tweens of interface elements. Each has the component as its target (TweenManager::Kill with the
// component's address) and as its lifetime. Scale tweens are transform tweens (tween::TweenScale).
std::shared_ptr<tween::ValueTweener<float>> TweenAlpha(tween::TweenManager& tweens, CanvasGroup& group,
                                                       float end, float duration);
std::shared_ptr<tween::ValueTweener<Vector2>> TweenAnchoredPosition(tween::TweenManager& tweens,
                                                                    RectTransform& rect, Vector2 end,
                                                                    float duration);
std::shared_ptr<tween::ValueTweener<Vector2>> TweenSizeDelta(tween::TweenManager& tweens, RectTransform& rect,
                                                             Vector2 end, float duration);
std::shared_ptr<tween::ValueTweener<Vector2>> TweenPreferredSize(tween::TweenManager& tweens,
                                                                 LayoutElement& element, Vector2 end,
                                                                 float duration);
std::shared_ptr<tween::ValueTweener<Color>> TweenColor(tween::TweenManager& tweens, Graphic& graphic,
                                                       Color end, float duration);

}  // namespace platform::ui
