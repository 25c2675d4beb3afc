/*
 * Resolves three configured spin ids into static models, prices the buy buttons from them and
 * forwards clicks to the shop's listener. Initialization has to come before a click can buy
 * anything, since Purchase ignores a model that is still null. Which buttons are visible is
 * decided separately by RefreshFreeSpin, from the tutorial state at the moment it is called.
 */
#include "salon/ui/menus/shop/ShopSpinWidget.h"

#include "data/records/templates/GachaSpinStaticModel.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/ui/menus/shop/IShopMenuEventsListener.h"

namespace salon::ui::menus::shop {

using data::records::templates::GachaSpinStaticModel;

namespace {

// Does nothing when the Ref is empty or its game object is gone, so callers needn't check optional
// parts.
template <class T>
void SetShown(const platform::Ref<T>& part, bool shown) {
    if (auto* live = part.Get())
        if (const auto object = live->gameObject().Get()) object->SetActive(shown);
}

}  // namespace

void ShopSpinWidget::Inject(platform::DiContainer& container) {
    InjectServices(
        {.listener = container.TryResolve<IShopMenuEventsListener>(),
         .gameStaticModel = container.TryResolve<game::VeskoGameStaticModel>(),
         .tutorialsService = container.TryResolve<modules::tutorials::Primary::ITutorialsService>()});
}

// An empty id is taken as "not configured" and gives null silently; an id that is set but absent
// from the table is logged as well.
std::shared_ptr<GachaSpinStaticModel> ShopSpinWidget::Find(const std::string& id) const {
    if (id.empty() || !services_.gameStaticModel) return nullptr;
    const auto& spins = services_.gameStaticModel->spins;
    const auto it = spins.find(id);
    if (it != spins.end()) return it->second;
    platform::Log::Error("#UI# The shop's spin " + id + " is not in the game data");
    return nullptr;
}

void ShopSpinWidget::InitializeInternal() {
    spinModel_ = Find(spinId);
    spinMultipleModel_ = Find(spinMultipleId);
    freeSpinModel_ = Find(freeSpinId);
    // The buttons are initialized before SetValue gives them their prices.
    if (auto* button = buyButton.Get()) button->Initialize();
    if (auto* button = freeButton.Get()) button->Initialize();
    if (auto* button = buyMultipleButton.Get()) button->Initialize();
    const float single = spinModel_ ? static_cast<float>(spinModel_->amount) : 0.0f;
    if (auto* button = buyButton.Get()) button->SetValue(single);
    // The second value is the undiscounted price. With a single spin at 100 and the multiple spin
    // at 450, the button gets 450 and 5 * 100 = 500. A missing model counts as 0.
    if (auto* button = buyMultipleButton.Get())
        button->SetValue(spinMultipleModel_ ? static_cast<float>(spinMultipleModel_->amount) : 0.0f,
                         static_cast<float>(kMultipleSpins) * single);
}

void ShopSpinWidget::DisposeInternal() {
    if (auto* button = buyButton.Get()) button->Dispose();
    if (auto* button = freeButton.Get()) button->Dispose();
    if (auto* button = buyMultipleButton.Get()) button->Dispose();
}

void ShopSpinWidget::Purchase(const std::shared_ptr<GachaSpinStaticModel>& spin) const {
    if (spin && services_.listener) services_.listener->OnPurchaseSpin(*spin);
}

void ShopSpinWidget::SubscribeToEventsInternal() {
    const auto self = platform::RefTo<ShopSpinWidget>(*this);
    // Captures a pointer to the model member, not the model, so each click reads whatever the
    // widget holds at that time. The widget itself is reached through a Ref that is checked first.
    const auto on = [self](std::shared_ptr<GachaSpinStaticModel> ShopSpinWidget::*model) {
        return [self, model] {
            if (const auto* widget = self.Get()) widget->Purchase(widget->*model);
        };
    };
    if (auto* button = buyButton.Get())
        buyClick_ = button->onClick.AddListener(on(&ShopSpinWidget::spinModel_));
    if (auto* button = buyMultipleButton.Get())
        multipleClick_ = button->onClick.AddListener(on(&ShopSpinWidget::spinMultipleModel_));
    if (auto* button = freeButton.Get())
        freeClick_ = button->onClick.AddListener(on(&ShopSpinWidget::freeSpinModel_));
}

void ShopSpinWidget::UnSubscribeToEventsInternal() {
    buyClick_.Unsubscribe();
    multipleClick_.Unsubscribe();
    freeClick_.Unsubscribe();
}

void ShopSpinWidget::RefreshFreeSpin() {
    // A missing tutorials service counts as no tutorial running, which leaves the paid buttons
    // visible.
    const bool tutorial = services_.tutorialsService && services_.tutorialsService->IsAnyTutorialRunning();
    SetShown(freeButton, tutorial);
    SetShown(buyButton, !tutorial);
    SetShown(buyMultipleButton, !tutorial);
}

// The free button is left out because it has no price to compare with the gems owned.
void ShopSpinWidget::RefreshButtons() {
    if (auto* button = buyButton.Get()) button->Refresh();
    if (auto* button = buyMultipleButton.Get()) button->Refresh();
}

}  // namespace salon::ui::menus::shop
