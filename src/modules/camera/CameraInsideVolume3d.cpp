/*
 * Limits the camera's own position, not the ground it shows, to the space between four planes. The
 * planes are built from marker objects when the base class initialises, and RefreshBounds replaces
 * the test that the base class uses to push the camera back.
 */
#include "modules/camera/CameraInsideVolume3d.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace modules::camera {

using platform::Vector3;

void CameraInsideVolume3d::InitializeInternal() {
    SetVolumePlanesFromTransforms({leftPlane, rightPlane, bottomPlane, topPlane});
}

void CameraInsideVolume3d::SetVolumePlanesFromTransforms(
    const std::vector<platform::Ref<platform::GameObject>>& transforms) {
    std::vector<platform::GameObject*> markers;
    for (const auto& marker : transforms) markers.push_back(marker.Get());
    // One missing marker drops all four planes, and RefreshBounds then reports no side.
    if (markers.size() < 4 || std::find(markers.begin(), markers.end(), nullptr) != markers.end()) {
        platform::Log::Error("#Camera# CameraInsideVolume3d " + name() +
                             " misses a plane marker; it is not bounded");
        volumePlanes_.clear();
        return;
    }
    const auto plane = [&](int index, Vector3 normal) {
        return platform::Plane::FromNormalAndPoint(normal.Normalized(),
                                                   markers[index]->transform().position());
    };
    const auto right = [&](int index) { return markers[index]->transform().rotation() * Vector3::Right(); };
    const auto forward = [&](int index) {
        return markers[index]->transform().rotation() * Vector3::Forward();
    };
    // The normals point out of the volume, so a positive distance means outside. An unrotated left
    // marker at x -10 has the normal (-1, 0, 0), and a camera at x -12 is 2 units beyond it.
    volumePlanes_ = {plane(LEFT, -right(0)), plane(RIGHT, right(1)), plane(DOWN, -forward(2)),
                     plane(UP, forward(3))};
}

int CameraInsideVolume3d::RefreshBounds() {
    if (volumePlanes_.size() < 4) return eSide::None;
    const Vector3 position = CameraPosition();
    int bits = eSide::None;
    if (volumePlanes_[LEFT].GetDistanceToPoint(position) > 0) bits |= eSide::Left;
    if (volumePlanes_[RIGHT].GetDistanceToPoint(position) > 0) bits |= eSide::Right;
    if (volumePlanes_[DOWN].GetDistanceToPoint(position) > 0) bits |= eSide::Down;
    if (volumePlanes_[UP].GetDistanceToPoint(position) > 0) bits |= eSide::Up;
    return bits;
}

}  // namespace modules::camera
