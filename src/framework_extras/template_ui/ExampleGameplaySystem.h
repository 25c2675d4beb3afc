#pragma once

#include <string_view>

#include "core/ui/Menu.h"
#include "core/ui/UISystem.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace framework_extras::template_ui {

// The gameplay root of the template's example scenes: it initialises its UI system and ticks it every
// frame while playing.
class ExampleGameplaySystem : public platform::Cloneable<ExampleGameplaySystem> {
  public:
    platform::Ref<core::ui::UISystem> uiSystem_;
    bool IsInitialized = false;
    bool IsPlaying = false;

    void Initialize();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Tick(float deltaTime);

    static constexpr std::string_view kTypeName = "ExampleGameplaySystem";
    template <class V>
    void Describe(V& v) {
        v("_uiSystem", uiSystem_);
    }

  protected:
    void Update() override;
};

}  // namespace framework_extras::template_ui
