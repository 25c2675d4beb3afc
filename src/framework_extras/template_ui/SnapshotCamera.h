#pragma once

#include <memory>
#include <string_view>

#include "platform/camera/SceneCamera.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/RenderTexture.h"

namespace framework_extras::template_ui {

// An off-screen camera that renders into its texture (the screen size divided by the downsampling,
// halves rounded to even) for the frames of one exposure after each TakeSnapshot, at least one frame.
class SnapshotCamera : public platform::Cloneable<SnapshotCamera> {
  public:
    int resolutionDownsampling = 1;
    float exposureTime = 0;
    std::shared_ptr<platform::rendering::RenderTexture> targetTexture =
        std::make_shared<platform::rendering::RenderTexture>("Snapshot");

    void TakeSnapshot();
    bool isOpen() const { return open_; }
    const platform::Ref<platform::SceneCamera>& camera() const { return camera_; }

    // The texture side for a screen side: the quotient rounded to the nearest integer, halves to even.
    static int TextureSide(int screenSide, int downsampling);

    static constexpr std::string_view kTypeName = "SnapshotCamera";
    template <class V>
    void Describe(V& v) {
        v("resolutionDownsampling", resolutionDownsampling);
        v("exposureTime", exposureTime);
    }

  protected:
    void Awake() override;
    void Update() override;

  private:
    platform::Ref<platform::SceneCamera> camera_;
    float elapsed_ = 0;
    bool open_ = false;
    bool initialized_ = false;
};

}  // namespace framework_extras::template_ui
