#pragma once

#include <string_view>

#include "core/ui/UISystem.h"
#include "framework_extras/template_ui/ExampleGachaMenu.h"
#include "framework_extras/template_ui/ExampleNavigationMenu.h"
#include "framework_extras/template_ui/ExampleSalesMenu.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace framework_extras::template_ui {

// The template's interface root: it opens the navigation menu, which leads to the gacha and sales menus;
// the key "1" brings the navigation menu back when it is not on the stack.
class ExampleUISystem : public platform::Cloneable<ExampleUISystem, core::ui::UISystem> {
  public:
    platform::Ref<ExampleNavigationMenu> navigationMenu_;
    platform::Ref<ExampleGachaMenu> gachaMenu_;
    platform::Ref<ExampleSalesMenu> salesMenu_;

    void ShowNavigationMenu();
    void ShowGachaMenu();
    void ShowSalesMenu();

    static constexpr std::string_view kTypeName = "ExampleUISystem";
    template <class V>
    void Describe(V& v) {
        UISystem::Describe(v);
        v("_navigationMenu", navigationMenu_);
        v("_gachaMenu", gachaMenu_);
        v("_salesMenu", salesMenu_);
    }

  protected:
    void InitializeInternal() override;
    void TickInternal(float deltaTime) override;
};

}  // namespace framework_extras::template_ui
