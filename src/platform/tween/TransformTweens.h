#pragma once

#include <memory>
#include <vector>

#include "platform/tween/PathTweener.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweener.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform {
class GameObject;
}

namespace platform::tween {

// Tweens of an object's transform. Each has the transform as its target (TweenManager::Kill with
// &object.transform()) and the object as its lifetime: once the object is destroyed the tween is killed.
std::shared_ptr<ValueTweener<Vector3>> TweenPosition(TweenManager& tweens, GameObject& object, Vector3 end,
                                                     float duration);
std::shared_ptr<ValueTweener<Vector3>> TweenLocalPosition(TweenManager& tweens, GameObject& object,
                                                          Vector3 end, float duration);
std::shared_ptr<ValueTweener<Vector3>> TweenScale(TweenManager& tweens, GameObject& object, Vector3 end,
                                                  float duration);
// World rotation, along the shorter arc.
std::shared_ptr<ValueTweener<Quaternion>> TweenRotation(TweenManager& tweens, GameObject& object,
                                                        Quaternion end, float duration);
std::shared_ptr<ValueTweener<Quaternion>> TweenLocalRotation(TweenManager& tweens, GameObject& object,
                                                             Quaternion end, float duration);
// World position through the waypoints.
std::shared_ptr<PathTweener> TweenPath(TweenManager& tweens, GameObject& object,
                                       std::vector<Vector3> waypoints, float duration);

}  // namespace platform::tween
