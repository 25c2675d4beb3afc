/*
 * Ties one shop item to its product through inAppStaticId: initialising looks the id up in the
 * shop service for the price and in the game data for the gems, then fills the labels. Refresh
 * decides separately whether the item is shown and can be pressed, so it can run again when the
 * offer changes. A press is only passed on to the listener. The services have to be injected
 * before initialising, which reads them; a missing one leaves the item with less to show or
 * nothing to do.
 */
#include "salon/ui/menus/shop/ShopBaseWidget.h"

#include "core/formatting/IntExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/shop/IShopService.h"
#include "salon/rules/shop/VeskoInAppStaticModel.h"
#include "salon/ui/menus/shop/IShopMenuEventsListener.h"

namespace salon::ui::menus::shop {

void ShopBaseWidget::Inject(platform::DiContainer& container) {
    InjectServices({.listener = container.TryResolve<IShopMenuEventsListener>(),
                    .shopService = container.TryResolve<rules::IShopService>(),
                    .gameStaticModel = container.TryResolve<game::VeskoGameStaticModel>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

std::string ShopBaseWidget::Text(const std::string& key) const {
    return services_.localization ? services_.localization->Get(key, kSheet) : key;
}

// Stops at the first match and does not add up: 50 gems in the second slot and 20 in the third
// give 50.
int ShopBaseWidget::GetGemsReward(const rules::VeskoInAppStaticModel* definition) {
    if (!definition) return 0;
    if (definition->resource1 == kGems) return definition->amount1;
    if (definition->resource2 == kGems) return definition->amount2;
    if (definition->resource3 == kGems) return definition->amount3;
    return 0;
}

void ShopBaseWidget::InitializeInternal() {
    if (auto* button = buyButton.Get()) button->Initialize();
    // Both lookups are reset first, so that initialising again cannot keep the result for an
    // earlier id.
    nativeInApp_.reset();
    if (services_.shopService)
        if (const auto* product = services_.shopService->FindNativeInApp(inAppStaticId))
            nativeInApp_ = *product;
    staticModel_.reset();
    if (const auto& data = services_.gameStaticModel)
        if (const auto it = data->inApps.find(inAppStaticId); it != data->inApps.end())
            staticModel_ = it->second;
    // Without a store product both labels stay as authored, even when the game data knows a gems
    // reward.
    if (!nativeInApp_) return;
    if (auto* label = priceLabel.Get()) label->text = nativeInApp_->price();
    if (auto* label = gemsLabel.Get()) {
        const int reward = GetGemsReward(staticModel_.get());
        if (reward > 0) {
            const std::string amount = services_.localization ? core::IntExtensions::ToDotSeparated(
                                                                    *services_.localization, reward, "N0")
                                                              : std::to_string(reward);
            label->text = services_.localization
                              ? services_.localization->FormatWith(kGemsFormat, kSheet, amount)
                              : amount;
        }
        // With a reward of 0 the text was left alone above, and the label is hidden instead.
        if (const auto object = label->gameObject().Get()) object->SetActive(reward > 0);
    }
}

void ShopBaseWidget::DisposeInternal() {
    if (auto* button = buyButton.Get()) button->Dispose();
}

void ShopBaseWidget::SubscribeToEventsInternal() {
    // The listener captures a Ref and resolves it on each press, so a press that arrives after the
    // widget is gone does nothing.
    if (auto* button = buyButton.Get())
        buyClick_ = button->onClick.AddListener([self = platform::RefTo<ShopBaseWidget>(*this)] {
            if (auto* item = self.Get()) item->OnBuyButtonClicked();
        });
}

void ShopBaseWidget::UnSubscribeToEventsInternal() { buyClick_.Unsubscribe(); }

bool ShopBaseWidget::IsAvailable() const {
    return services_.shopService && services_.shopService->IsAvailableInApp(inAppStaticId);
}

void ShopBaseWidget::SetShown(bool shown) {
    if (const auto object = gameObject().Get()) object->SetActive(shown);
}

void ShopBaseWidget::Refresh() {
    const bool available = IsAvailable();
    SetShown(available);
    if (auto* button = buyButton.Get()) button->SetInteractable(available);
}

void ShopBaseWidget::OnBuyButtonClicked() {
    if (!services_.listener) return;
    // The definition's own id is sent when it has one, otherwise the id the item was looked up by.
    services_.listener->OnPurchaseInApp(
        {staticModel_ ? staticModel_->id.value_or(inAppStaticId) : inAppStaticId, kContext});
}

}  // namespace salon::ui::menus::shop
