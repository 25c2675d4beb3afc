/*
 * Builds the zone panel from a zone controller. SetData sorts the zone's upgrades, spawns a pooled
 * row for each one that has an icon, and hands those without an icon to the row before them as
 * category tabs. Refresh writes the picture, name and level and updates the rows, so it has to
 * follow SetData. The pool lives from InitializeInternal to DisposeInternal, and dataWidgets_
 * lists the rows in use.
 */
#include "salon/ui/menus/upgrades/UpgradeableInfoWidget.h"

#include <algorithm>

#include "core/assets/IAssetProvider.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/upgrades/UpgradeTexts.h"

namespace salon::ui::menus::upgrades {

namespace {

using rules::UpgradeController;

// A case-sensitive substring test: the word may stand anywhere in the ID, so one such as
// HAIR_BASIC_1 counts.
bool IsCategoryId(const std::string& id) {
    return id.find("BASIC") != std::string::npos || id.find("ADVANCED") != std::string::npos ||
           id.find("ELABORATE") != std::string::npos;
}

// The zone's upgrades by info order; equal orders keep the zone's order.
std::vector<std::shared_ptr<UpgradeController>> InInfoOrder(const rules::UpgradeableZoneController& zone) {
    std::vector<std::shared_ptr<UpgradeController>> upgrades;
    // A zone without an upgrade system gives an empty list, and so a panel without rows.
    if (const auto* sub = zone.Upgrades())
        for (const auto& [id, upgrade] : sub->Upgrades()) upgrades.push_back(upgrade);
    // The order also decides the grouping: an upgrade without an icon joins the row spawned before
    // it, so its infoOrder has to place it after its family.
    std::stable_sort(upgrades.begin(), upgrades.end(), [](const auto& a, const auto& b) {
        return a->StaticModel().infoOrder < b->StaticModel().infoOrder;
    });
    return upgrades;
}

}  // namespace

void UpgradeableInfoWidget::Inject(platform::DiContainer& container) {
    // Kept because InitializeInternal hands it to the pool, so Inject has to run first.
    container_ = container.handle();
    zonesSystem_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
    assets_ = container.TryResolve<core::assets::IAssetProvider>();
    localization_ = container.TryResolve<platform::Localization>();
}

void UpgradeableInfoWidget::InitializeInternal() {
    const auto layout = flowLayoutGroup.Get();
    // The rows' parent is the layout's object; without a layout the pool gets an empty reference.
    pool_ = std::make_shared<core::pools::InternalPool<UpgradeableDataWidget>>(
        dataWidgetTemplate, layout ? layout->gameObject() : platform::Ref<platform::GameObject>{}, kPoolSize,
        container_);
    dataWidgets_.clear();
}

void UpgradeableInfoWidget::DisposeInternal() {
    // Has to come before the pool is disposed and reset, since the rows are handed back through
    // pool_.
    DespawnAll();
    if (pool_) pool_->Dispose();
    pool_.reset();
}

void UpgradeableInfoWidget::DespawnAll() {
    for (const auto& widget : dataWidgets_) {
        // Pairs with the Initialize in SpawnDataWidget: a row is disposed before it goes back, and
        // initialised again when it is next spawned.
        if (const auto live = widget.Get()) live->Dispose();
        if (pool_) pool_->Despawn(widget);
    }
    dataWidgets_.clear();
}

platform::Ref<UpgradeableDataWidget> UpgradeableInfoWidget::SpawnDataWidget() {
    // There is no pool before InitializeInternal or after DisposeInternal; SetData skips the
    // upgrade when the reference comes back empty.
    if (!pool_) return {};
    auto widget = pool_->Spawn();
    if (const auto live = widget.Get()) {
        live->gameObject()->SetActive(true);
        live->Initialize();
        // Rows are listed in spawning order, which SetData relies on when it adds a tab to the
        // last one.
        dataWidgets_.push_back(widget);
    }
    return widget;
}

void UpgradeableInfoWidget::SetData(std::shared_ptr<rules::UpgradeableZoneController> zone) {
    zone_ = std::move(zone);
    // Runs before the null check, so a null zone still clears the old rows.
    DespawnAll();
    if (!zone_) return;
    const auto upgrades = InInfoOrder(*zone_);
    const bool hasCategories = std::any_of(upgrades.begin(), upgrades.end(),
                                           [](const auto& upgrade) { return IsCategoryId(upgrade->ID()); });
    const bool hasGeneral = std::any_of(upgrades.begin(), upgrades.end(), [](const auto& upgrade) {
        return !IsCategoryId(upgrade->ID()) && upgrade->ID().find("GENERAL") != std::string::npos;
    });
    // Categories without a general upgrade have no family bonus to build on, so the first upgrade
    // with an icon becomes both the row and its first tab. BASIC at 5% with the icon and ADVANCED
    // at 8% without one give tabs of 5% and 8%. With GENERAL at 10% holding the icon in front of
    // both, the tabs show 15% and 18%.
    bool selfCategoryPending = hasCategories && !hasGeneral;
    for (const auto& upgrade : upgrades) {
        if (!upgrade->StaticModel().dataIconName.empty()) {
            const auto widget = SpawnDataWidget().Get();
            if (!widget) continue;
            widget->SetData(upgrade, selfCategoryPending);
            if (selfCategoryPending) {
                widget->AddUpgrade(upgrade);
                // Just the first row doubles as its own tab; later rows are given as parented.
                selfCategoryPending = false;
            }
        } else if (!dataWidgets_.empty()) {
            // Upgrades without an icon that sort ahead of every row have nothing to join and are
            // left out.
            if (const auto last = dataWidgets_.back().Get()) last->AddUpgrade(upgrade);
        }
    }
    if (const auto layout = flowLayoutGroup.Get()) {
        // Set before Arrange so that this layout pass already uses the new padding.
        layout->paddingLeft = hasCategories ? kCategoriesPadding : kPlainPadding;
        layout->Arrange();
    }
}

std::string UpgradeableInfoWidget::ZoneNumber() const {
    if (!zone_) return {};
    const std::string& id = zone_->model()->id;
    if (id.empty()) return {};
    // Takes the last character of the ID alone, which need not be a digit.
    std::string number(1, id.back());
    const auto& model = *zone_->Model();
    // Every zone but a cutting chair of the coffee shop keeps this number.
    if (model.WorkArea != rules::eWorkAreaType::CoffeeShop || zone_->ZoneType() != rules::eZoneType::ChairCut)
        return number;
    // The subtraction below needs a digit, and the offset needs the zones system; without either
    // the plain number stands.
    if (number.front() < '0' || number.front() > '9' || !zonesSystem_) return number;
    // The coffee shop's chairs are numbered after the salon's.
    const auto salonChairs =
        zonesSystem_->Find<rules::VeskoZoneController>([](const rules::VeskoZoneController& zone) {
            // Only built chairs count, so the coffee shop's numbers move up as the salon grows:
            // with 4 salon chairs built, the coffee shop's chair 2 becomes 2 + 4 = 6.
            return zone.IsBuilt() && zone.StaticModel().workArea == "ZezuvIder" &&
                   zone.StaticModel().zoneType == "ChairCut";
        });
    return std::to_string((number.front() - '0') + static_cast<int>(salonChairs.size()));
}

void UpgradeableInfoWidget::Refresh() {
    if (!zone_) return;
    const auto& record = zone_->StaticModel();
    const auto& model = *zone_->Model();
    const std::string style = model.GetStyleName(model.CurrentStyle);
    // The sprite name joins the prefix, zone type and style: zone type ChairCut in a style called
    // Retro gives icon_ChairCut_Retro.
    framework::ShowSprite(assets_.get(), itemImage.Get(),
                          UpgradeTexts::kIconPrefix + record.zoneType + "_" + style);
    if (const auto label = nameLabel.Get())
        label->text =
            UpgradeTexts::Format(localization_.get(), record.localizationKey + "_NAME", ZoneNumber());
    if (const auto label = levelLabel.Get())
        label->text = UpgradeTexts::Format(localization_.get(), UpgradeTexts::kLevelKey,
                                           std::to_string(zone_->Level()));
    for (const auto& widget : dataWidgets_)
        if (const auto live = widget.Get()) live->Refresh();
}

}  // namespace salon::ui::menus::upgrades
