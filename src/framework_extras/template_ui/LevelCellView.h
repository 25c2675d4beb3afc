#pragma once

#include <memory>
#include <string_view>

#include "core/mvc/View.h"
#include "framework_extras/template_ui/LevelData.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace core::kernel {
class Kernel;
}

namespace framework_extras::template_ui {

// A row of the level list: the level's label; a click of the button on its object enters scene 2.
class LevelCellView : public platform::Cloneable<LevelCellView, core::mvc::View<LevelData>>,
                      public platform::ui::IListCellView {
  public:
    platform::Ref<platform::ui::Text> label_;

    void OnCellViewClick();

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "LevelCellView";
    template <class V>
    void Describe(V& v) {
        v("_label", label_);
    }

  protected:
    void Show(const std::shared_ptr<LevelData>& model) override;
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::Ref<core::kernel::Kernel> kernel_;
    platform::SubscriptionSlot click_;  // the button's click, heard while this exists
};

}  // namespace framework_extras::template_ui
