/*
 * Extends the shop item with the managers behind its product: the first manager id of the
 * definition decides whether the item counts as hired, and manager values from the game data feed
 * the description. Refresh takes the base item's availability and narrows it by the pack and by
 * hiring. The description is written in PostShow and relies on the manager id and configuration
 * stored while initialising. The star effect is started in PreShow, stopped in PostHide and
 * advanced by the widget's tick.
 */
#include "salon/ui/menus/shop/ShopManagerWidget.h"

#include <cmath>
#include <cstdio>

#include "modules/managers/Primary/IManagerService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/shop/IShopService.h"
#include "salon/rules/shop/VeskoInAppStaticModel.h"

namespace salon::ui::menus::shop {

namespace {

// A number as text without trailing zeros: 2 -> "2", 0.25 -> "0.25".
std::string Number(double value) {
    // "%g" keeps six significant digits, so 1234567 would come out as 1.23457e+06; its longest
    // result fits well within 32 characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

void ShopManagerWidget::Inject(platform::DiContainer& container) {
    ShopBaseWidget::Inject(container);
    InjectManagers(container.TryResolve<modules::managers::Primary::IManagerService>());
}

void ShopManagerWidget::InitializeInternal() {
    // The base goes first because it loads staticModel_, from which the manager id is taken below.
    ShopBaseWidget::InitializeInternal();
    // A configuration of another type makes the cast give null, and BaseAwayHours then counts 0.
    configStaticModel_.reset();
    if (const auto& data = services_.gameStaticModel)
        configStaticModel_ =
            std::dynamic_pointer_cast<rules::VeskoConfigurationStaticModel>(data->GetConfiguration());
    managerId_.clear();
    if (staticModel_ && !staticModel_->managers.empty()) managerId_ = staticModel_->managers.front();
}

float ShopManagerWidget::ManagerValue(const std::string& managerId) const {
    const auto manager =
        services_.gameStaticModel ? services_.gameStaticModel->GetManager(managerId) : nullptr;
    return manager ? static_cast<float>(manager->value) : 0.0f;
}

float ShopManagerWidget::BaseAwayHours() const {
    return configStaticModel_ ? static_cast<float>(configStaticModel_->baseAFKTimeInHours) : 0.0f;
}

std::string ShopManagerWidget::BonusText(float value) const {
    // Rounding to three decimals drops the float's noise: 0.15 becomes about 15.0000006, then 15,
    // and reads "15%".
    if (showBonusInPercent)
        return Number(std::round(static_cast<double>(value) * 100.0 * 1000.0) / 1000.0) + "%";
    // The value is the gain on top of the normal amount, so 0.25 reads "x1.25".
    return "x" + Number(static_cast<double>(value) + 1.0);
}

std::string ShopManagerWidget::Description() const {
    std::string pattern = descLabel ? descLabel->text : std::string();
    if (!localizeDesc.empty() && services_.localization)
        pattern = services_.localization->Get(localizeDesc, kSheet);
    std::vector<std::string> arguments;
    if (inAppStaticId == ADVANCED_PACK && staticModel_) {
        // The pack's text takes the bonus as its first argument and the hours as its second. When
        // several ids match, the last one wins; an argument without a match stays empty.
        std::string bonus;
        std::string hours;
        for (const auto& id : staticModel_->managers) {
            if (id.find("PROFITS") != std::string::npos) bonus = BonusText(ManagerValue(id));
            if (id.find("OFFLINE") != std::string::npos) hours = Number(ManagerValue(id) + BaseAwayHours());
        }
        arguments = {bonus, hours};
    } else if (managerId_.find("PROFITS") != std::string::npos ||
               managerId_.find("REPUTATION") != std::string::npos) {
        arguments = {BonusText(ManagerValue(managerId_))};
    } else {
        // Other managers count as hours added to the configured base: a value of 2 with a base of
        // 4 reads "6".
        arguments = {Number(ManagerValue(managerId_) + BaseAwayHours())};
    }
    return platform::Localization::FormatText(pattern, arguments);
}

void ShopManagerWidget::Refresh() {
    ShopBaseWidget::Refresh();
    const bool packOnSale = services_.shopService && services_.shopService->IsAvailableInApp(ADVANCED_PACK);
    // The early return leaves both content objects as they were; only the item itself is hidden.
    if (!packOnSale && managerId_ != NO_ADS_MANAGER) {
        SetShown(false);
        return;
    }
    // An unavailable item is treated as hired too. Otherwise SetShown(!hired) below would bring
    // back an item that the base Refresh has just hidden.
    const bool hired = (managerService_ && managerService_->HasManager(managerId_)) || !IsAvailable();
    if (auto* content = hiredContent.Get()) content->SetActive(hired);
    if (auto* content = noHiredContent.Get()) content->SetActive(!hired);
    SetShown(!hired);
}

void ShopManagerWidget::PreShow() {
    if (auto* effect = starsFX.Get()) effect->Play();
}

void ShopManagerWidget::PostShow() {
    if (auto* label = descLabel.Get()) label->text = Description();
}

void ShopManagerWidget::PostHide() {
    if (auto* effect = starsFX.Get()) effect->Stop();
}

void ShopManagerWidget::TickInternal(float deltaTime) {
    if (auto* effect = starsFX.Get()) effect->Tick(deltaTime);
}

}  // namespace salon::ui::menus::shop
