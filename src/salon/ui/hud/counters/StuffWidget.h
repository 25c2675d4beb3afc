#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace modules::city::Primary {
class ICitySystem;
}
namespace salon::rules {
class IEmployeesSystem;
}

namespace salon::ui::hud {

// The staff count of the top bar: employees working over the employee capacity of the current city.
class StuffWidget : public platform::Cloneable<StuffWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "StuffWidget";

    // Shows the staff count.
    platform::Ref<platform::ui::Text> reputationLabel;

    template <class V>
    void Describe(V& v) {
        v("_reputationLabel", reputationLabel);
    }

    StuffWidget() = default;
    // Settings only: a copy has no services.
    StuffWidget(const StuffWidget& other) : Cloneable(other), reputationLabel(other.reputationLabel) {}

    void Inject(platform::DiContainer& container) override;

    // "{working}/{capacity}"; a capacity of 0 while no salon city is loaded.
    void Refresh();

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    std::shared_ptr<rules::IEmployeesSystem> employeesSytem_;
    std::shared_ptr<modules::city::Primary::ICitySystem> citySystem_;
};

}  // namespace salon::ui::hud
