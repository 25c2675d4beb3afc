#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/pools/ObjectPool.h"
#include "core/ui/Menu.h"
#include "framework_extras/template_ui/SaleButton.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/RectTransform.h"

namespace data::gamedata {
template <class T>
class IWarehouse;
}
namespace data::records::sales {
class ISale;
}

namespace framework_extras::template_ui {

// The example screen of server sales: one pooled button per sale of the sales warehouse, rebuilt on
// every showing and after every completed purchase. It rises from 200 below while fading in.
class ExampleSalesMenu : public platform::Cloneable<ExampleSalesMenu, core::ui::Menu> {
  public:
    platform::Ref<platform::ui::RectTransform> salesContainer_;
    platform::Ref<core::pools::ObjectPool> saleButtonPool_;

    // Gives back every button on show first when asked; otherwise keeps the buttons of sales still in the
    // warehouse (with their outcome colour), frees those whose sale is gone and adds the new sales, so
    // a sale is never shown twice.
    void RefreshSalesButtons(bool removePrevious);
    const std::vector<platform::Ref<SaleButton>>& buttons() const { return buttons_; }

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "ExampleSalesMenu";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("_salesContainer", salesContainer_);
        v("_saleButtonPool", saleButtonPool_);
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override { RefreshSalesButtons(true); }
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;

  private:
    void OnSaleCompleted(const SaleButton::SaleCompletedEvent&);
    void Release(const platform::Ref<SaleButton>& button);

    std::shared_ptr<data::gamedata::IWarehouse<data::records::sales::ISale>> warehouse_;
    std::shared_ptr<core::messaging::IMessageBus> messageBus_;
    std::vector<platform::Ref<SaleButton>> buttons_;
    platform::SubscriptionSlot subscription_;
};

}  // namespace framework_extras::template_ui
