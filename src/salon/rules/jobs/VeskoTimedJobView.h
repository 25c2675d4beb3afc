#pragma once

#include <string_view>

#include "modules/timedjobs/Secondary/ITimedJobView.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/Renderer.h"

namespace salon::rules {

// The bar over a person running a timed job: its renderer's own material fills with the progress
// ("_Fill", 0 to 1), and its container pops in at the start and shrinks away at the end.
class VeskoTimedJobView : public platform::Cloneable<VeskoTimedJobView>,
                          public modules::timedjobs::Secondary::ITimedJobView {
  public:
    static constexpr std::string_view FILL_PROPERTY = "_Fill";
    static constexpr float SHOWN_SCALE = 0.75f;
    static constexpr float SCALE_DURATION = 0.2f;
    static constexpr float BACK_OVERSHOOT = 1.7f;

    platform::Ref<platform::rendering::Renderer> renderer_;
    platform::Ref<platform::GameObject> container_;

    void Inject(platform::DiContainer& container) override;
    [[nodiscard]] platform::Vector3 Position() const override;
    void SetPosition(platform::Vector3 position) override;
    void ShowStart() override;
    void ShowProgress(float progress) override;
    void ShowFinish() override;

    static constexpr std::string_view kTypeName = "VeskoTimedJobView";
    template <class V>
    void Describe(V& v) {
        v("_renderer", renderer_);
        v("_container", container_);
    }

  private:
    void ScaleTo(float scale, bool growing);

    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::rules
