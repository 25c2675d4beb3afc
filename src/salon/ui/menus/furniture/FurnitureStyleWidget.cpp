/*
 * Binds one style of a zone to its picture, price and owned icon, and passes clicks to the menu's
 * listener. Services have to be injected before Initialize, which looks up the premium product in
 * the static model. Initialize stores the zone and index that SetImage, SetPrice and SetAsSelected
 * read afterwards. A click changes nothing here: it only reaches the listener, while SetAsSelected
 * is the step that previews or applies the style on the zone.
 */
#include "salon/ui/menus/furniture/FurnitureStyleWidget.h"

#include "core/assets/IAssetProvider.h"
#include "data/gamedata/InGameStaticModel.h"
#include "platform/di/DiContainer.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/furniture/FurnitureStyleTexts.h"
#include "salon/ui/menus/furniture/IFurnitureStyleMenuEventsListener.h"

namespace salon::ui::menus::furniture {

// Copies only the references set up on the template. Services, zone, product and click
// subscriptions stay at their defaults, so a clone needs its own injection and Initialize.
FurnitureStyleWidget::FurnitureStyleWidget(const FurnitureStyleWidget& other)
    : Cloneable(other),
      styleImage(other.styleImage),
      styleButton(other.styleButton),
      buyButton(other.buyButton),
      selectionOutline(other.selectionOutline),
      ownedIcon(other.ownedIcon) {}

void FurnitureStyleWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.TryResolve<core::assets::IAssetProvider>(),
                   container.TryResolve<IFurnitureStyleMenuEventsListener>(),
                   container.TryResolve<game::VeskoGameStaticModel>());
}

void FurnitureStyleWidget::InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                                          std::shared_ptr<IFurnitureStyleMenuEventsListener> listener,
                                          std::shared_ptr<const game::VeskoGameStaticModel> staticModel) {
    assets_ = std::move(assets);
    listener_ = std::move(listener);
    staticModel_ = std::move(staticModel);
}

void FurnitureStyleWidget::Initialize(std::shared_ptr<rules::VeskoZoneController> zone, int styleIndex) {
    zone_ = std::move(zone);
    styleIndex_ = styleIndex;
    const auto* style = zone_ ? zone_->Style() : nullptr;
    isPremium_ = style && style->IsPremiumStyle(styleIndex_);
    // The product is looked up once here and kept, so price and buy click use the same one. It
    // stays null for an ordinary style, which tells the listener that the style costs money.
    inGame_ = isPremium_ && zone_ ? PremiumInGame(staticModel_.get(), *zone_) : nullptr;
    if (const auto button = styleButton.Get()) button->Initialize();
    if (const auto button = buyButton.Get()) button->Initialize();
    BaseWidget::Initialize();
}

void FurnitureStyleWidget::DisposeInternal() {
    UnSubscribeToEventsInternal();
    zone_.reset();
    inGame_.reset();
}

void FurnitureStyleWidget::SubscribeToEventsInternal() {
    // The handlers hold a reference that is checked at click time, so a click after the widget is
    // gone does nothing. The index and product are also read at the click, so a widget initialized
    // again reports its current style.
    const auto self = platform::RefTo<FurnitureStyleWidget>(*this);
    if (const auto button = styleButton.Get())
        styleClick_ = button->onClick.AddListener([self] {
            const auto widget = self.Get();
            if (widget && widget->listener_) widget->listener_->OnFurnitureStyleClicked(widget->styleIndex_);
        });
    if (const auto button = buyButton.Get())
        buyClick_ = button->onClick.AddListener([self] {
            const auto widget = self.Get();
            if (widget && widget->listener_)
                widget->listener_->OnFurnitureStyleBought(widget->styleIndex_, widget->inGame_);
        });
}

void FurnitureStyleWidget::UnSubscribeToEventsInternal() {
    styleClick_.Unsubscribe();
    buyClick_.Unsubscribe();
}

void FurnitureStyleWidget::SetImage() {
    if (!zone_) return;
    framework::ShowSprite(
        assets_.get(), styleImage.Get(),
        StyleIconName(zone_->StaticModel().zoneType, zone_->veskoModel()->GetStyleName(styleIndex_)));
}

void FurnitureStyleWidget::SetPrice() {
    const auto button = buyButton.Get();
    if (!button || !zone_) return;
    if (isPremium_) {
        button->currencyType = framework::BuyButton::eCurrencyType::GEMS;
        // A premium style whose product was not found shows 0 gems; a product with amount 50 shows
        // 50.
        button->SetValue(static_cast<float>(inGame_ ? inGame_->amount : 0));
    } else {
        button->currencyType = framework::BuyButton::eCurrencyType::MONEY;
        button->SetValue(static_cast<float>(zone_->veskoModel()->GetStyleMoneyCost(styleIndex_)));
    }
}

void FurnitureStyleWidget::RefreshBuyButton() {
    if (const auto button = buyButton.Get()) button->Refresh();
}

void FurnitureStyleWidget::SetAsSelected(bool selected) {
    auto* style = zone_ ? zone_->Style() : nullptr;
    const bool owned = style && style->HasPurchasedStyle(styleIndex_);
    if (const auto outline = selectionOutline.Get()) outline->SetActive(selected);
    if (const auto button = buyButton.Get()) button->gameObject()->SetActive(!owned);
    if (const auto icon = ownedIcon.Get()) icon->SetActive(owned);
    // Only the selected widget touches the zone, so the order in which the widgets are told does
    // not matter. Selecting style 2 while it is not owned previews it; once it is owned, the
    // preview is hidden first and then style 2 is set on the zone.
    if (!selected || !style) return;
    if (!owned) {
        style->PreviewStyle(styleIndex_);
    } else {
        style->HidePreviewStyle();
        style->SetZoneStyle(styleIndex_, true);
    }
}

}  // namespace salon::ui::menus::furniture
