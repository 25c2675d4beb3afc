#pragma once

#include <string_view>

#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "salon/rules/select/Secondary/ISelectView.h"

namespace salon::game::select {

// The ring over a held zone: placed above the finger on the interface, it pops in, fills with the press's
// progress and pops away.
class SelectView : public platform::Cloneable<SelectView>, public rules::Secondary::ISelectView {
  public:
    static constexpr float SCALE_DURATION = 0.1f;
    static constexpr platform::Vector3 OFFSET{0, 150, 0};

    platform::Ref<platform::GameObject> container;
    platform::Ref<platform::ui::Image> fillImage;

    void Inject(platform::DiContainer& container) override;
    void SetPosition(platform::Vector2 screenPosition) override;
    void StartShow() override;
    void ShowProgress(float progress) override;
    void Finish() override;

    static constexpr std::string_view kTypeName = "SelectView";
    template <class V>
    void Describe(V& v) {
        v("container", container);
        v("fillImage", fillImage);
    }

  private:
    // Scales the container over SCALE_DURATION; at once off a live engine.
    void ScaleTo(float scale, bool deactivateAfter);

    platform::Ref<platform::ui::Canvas> parentCanvas_;
    platform::InjectedService<platform::Screen> screen_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::game::select
