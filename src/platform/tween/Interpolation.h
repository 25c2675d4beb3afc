#pragma once

#include "platform/values/Color.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform::tween {

// Values between (and, for t outside 0..1, beyond) a and b. Whole numbers round to the nearest;
// rotations take the shorter arc.
float Interpolate(float a, float b, float t);
int Interpolate(int a, int b, float t);
Vector2 Interpolate(Vector2 a, Vector2 b, float t);
Vector3 Interpolate(Vector3 a, Vector3 b, float t);
Color Interpolate(Color a, Color b, float t);
Quaternion Interpolate(Quaternion a, Quaternion b, float t);

// The angle in degrees between two rotations (0..180).
float AngleBetween(Quaternion a, Quaternion b);

}  // namespace platform::tween
