#pragma once

#include <string_view>

#include "core/ui/Menu.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Button.h"

namespace framework_extras::template_ui {

class ExampleUISystem;

// Two buttons that push the example gacha and sales menus while the menu has focus. It fades in and out.
class ExampleNavigationMenu : public platform::Cloneable<ExampleNavigationMenu, core::ui::Menu> {
  public:
    static constexpr float ANIMATIONS_DURATION = 0.2f;

    platform::Ref<platform::ui::Button> gachaButton_;
    platform::Ref<platform::ui::Button> salesButton_;

    // Keeps the UI system when it is the example one, else none.
    void InjectDependencies(const platform::Ref<core::ui::UISystem>& uiSystem);
    void OnGachaButtonClicked();
    void OnSalesButtonClicked();

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "ExampleNavigationMenu";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("_gachaButton", gachaButton_);
        v("_salesButton", salesButton_);
    }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;

  private:
    platform::Ref<ExampleUISystem> uiSystem_;
    platform::SubscriptionSlot gachaClick_;
    platform::SubscriptionSlot salesClick_;
};

}  // namespace framework_extras::template_ui
