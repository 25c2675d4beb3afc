#pragma once

#include <algorithm>
#include <limits>

#include "platform/values/Vector.h"

namespace platform {

// Critically damped spring smoothing from `current` toward `target`: reaches it in about `smoothTime`
// seconds without overshooting. `velocity` is the caller's running state, kept between calls.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = goal + (change + temp) * exp;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

// The same on a point; the overshoot test is taken along the whole step, not per axis.
inline Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = change.Magnitude();
    if (length > maxChange && length > 0) change = change * (maxChange / length);
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    Vector3 output = goal + (change + temp) * exp;
    if (Vector3::Dot(target - current, output - target) > 0) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : Vector3{};
    }
    return output;
}

}  // namespace platform
