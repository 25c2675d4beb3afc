#pragma once

#include <string_view>
#include <vector>

#include "modules/camera/CameraBounds3d.h"

namespace modules::camera {

// The bounded camera whose own position is kept inside a box of four planes, placed by four markers,
// instead of keeping the view inside two corners. The box is built from the markers when the camera is
// initialised; until then, and without all four markers, the camera is not bounded.
class CameraInsideVolume3d : public platform::Cloneable<CameraInsideVolume3d, CameraBounds3d> {
  public:
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr int DOWN = 2;
    static constexpr int UP = 3;

    platform::Ref<platform::GameObject> leftPlane;
    platform::Ref<platform::GameObject> rightPlane;
    platform::Ref<platform::GameObject> topPlane;
    platform::Ref<platform::GameObject> bottomPlane;

    // Markers in the order left, right, bottom, top; the planes face out of the box. Missing markers
    // leave the box without planes.
    void SetVolumePlanesFromTransforms(const std::vector<platform::Ref<platform::GameObject>>& transforms);
    void SetVolumePlanes(std::vector<platform::Plane> planes) { volumePlanes_ = std::move(planes); }

    int RefreshBounds() override;

    static constexpr std::string_view kTypeName = "CameraInsideVolume3d";
    template <class V>
    void Describe(V& v) {
        CameraBounds3d::Describe(v);
        v("leftPlane", leftPlane);
        v("rightPlane", rightPlane);
        v("topPlane", topPlane);
        v("bottomPlane", bottomPlane);
    }

  protected:
    void InitializeInternal() override;
};

}  // namespace modules::camera
