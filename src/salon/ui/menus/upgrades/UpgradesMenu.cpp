/*
 * Holds one chosen zone plus a sorted list of the built, selectable zones, and feeds both to the
 * child widgets. SetData stores the zone, rebuilds the list and binds the widgets; Refresh then
 * updates widgets, groups and labels, so a caller runs them in that order. An index reported by
 * the navigation widget goes to ShowZoneAt, which does both steps itself on the list already
 * built. Lifecycle and subscription calls run the base class first and are then passed on to the
 * widgets. References that resolve to nothing are skipped, and a missing zone or city service
 * leaves an empty list or a zero bonus.
 */
#include "salon/ui/menus/upgrades/UpgradesMenu.h"

#include <algorithm>

#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/TextForm.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/city/VeskoCityStaticModel.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/ui/menus/upgrades/UpgradeTexts.h"

namespace salon::ui::menus::upgrades {

namespace {

using rules::UpgradeableZoneController;

// Zone ids in reading order: letters compare without their case first, as a person sorts them.
bool ReadsBefore(const std::string& a, const std::string& b) {
    // Folds only the letters A to Z; digits, signs and other bytes keep their value. Digits
    // therefore compare one by one: "Chair10" sorts before "Chair2", because '1' is less than '2'.
    const auto lower = [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    };
    // The comparison runs in both directions because one false result cannot tell "after" from
    // "equal". For "chair_B" and "chair_a" the first is false and the second true, so "chair_a"
    // comes first, although a plain byte comparison would put 'B' ahead of 'a'.
    const auto folded = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                     [&](char x, char y) { return lower(x) < lower(y); });
    const auto foldedAfter = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) { return lower(x) < lower(y); });
    if (folded || foldedAfter) return folded;
    // "a1" is greater than "A1" in byte order, so it reads first. Identical ids give false both
    // ways, which the sort requires of its comparison.
    return a > b;  // equal but for case: lower case first
}

// Switches the game object that carries the group, not a property of the group itself.
void SetActive(const platform::Ref<platform::ui::CanvasGroup>& group, bool active) {
    if (const auto live = group.Get()) live->gameObject()->SetActive(active);
}

}  // namespace

// Takes over the authored references alone. Services, zone, zone list and the navigation
// subscription start empty, so a copy needs its own injection and its own SetData call.
UpgradesMenu::UpgradesMenu(const UpgradesMenu& other)
    : Cloneable(other),
      navigationWidget(other.navigationWidget),
      infoWidget(other.infoWidget),
      upgradesDisplayerWidget(other.upgradesDisplayerWidget),
      shampooWarningGroup(other.shampooWarningGroup),
      cutsFilterGroup(other.cutsFilterGroup),
      shampooChairExceptionLabel(other.shampooChairExceptionLabel) {}

void UpgradesMenu::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    InjectServices(container.TryResolve<modules::zones::Primary::IZonesSystem>(),
                   container.TryResolve<modules::city::Primary::ICitySystem>(),
                   container.TryResolve<platform::Localization>());
}

void UpgradesMenu::InjectServices(std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
                                  std::shared_ptr<modules::city::Primary::ICitySystem> citySystem,
                                  std::shared_ptr<platform::Localization> localization) {
    zonesSystem_ = std::move(zonesSystem);
    citySystem_ = std::move(citySystem);
    localization_ = std::move(localization);
}

void UpgradesMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto widget = navigationWidget.Get()) widget->Initialize();
    if (const auto widget = infoWidget.Get()) widget->Initialize();
    if (const auto widget = upgradesDisplayerWidget.Get()) widget->Initialize();
}

void UpgradesMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto widget = navigationWidget.Get()) widget->Dispose();
    if (const auto widget = infoWidget.Get()) widget->Dispose();
    if (const auto widget = upgradesDisplayerWidget.Get()) widget->Dispose();
}

void UpgradesMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    if (const auto widget = navigationWidget.Get()) {
        // The slot keeps the subscription so that UnSubscribeToEventsInternal can end it. The
        // listener resolves its reference to the menu when the event arrives and does nothing if
        // the menu is gone.
        navigationChange_ =
            widget->onChange.AddListener([self = platform::RefTo<UpgradesMenu>(*this)](int index) {
                if (const auto menu = self.Get()) menu->ShowZoneAt(index);
            });
        widget->SubscribeToEvents();
    }
    if (const auto widget = infoWidget.Get()) widget->SubscribeToEvents();
    if (const auto widget = upgradesDisplayerWidget.Get()) widget->SubscribeToEvents();
}

void UpgradesMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    if (const auto widget = navigationWidget.Get()) widget->UnSubscribeToEvents();
    if (const auto widget = infoWidget.Get()) widget->UnSubscribeToEvents();
    if (const auto widget = upgradesDisplayerWidget.Get()) widget->UnSubscribeToEvents();
    navigationChange_.Unsubscribe();
}

void UpgradesMenu::PreShow() {
    VeskoMenu::PreShow();
    if (const auto widget = upgradesDisplayerWidget.Get()) widget->SetButtonNames();
}

void UpgradesMenu::SetData(std::shared_ptr<UpgradeableZoneController> zone) {
    zone_ = std::move(zone);
    // Emptied first so that, without a zones system, no zones from an earlier call remain.
    availableZones_.clear();
    if (zonesSystem_) {
        availableZones_ =
            zonesSystem_->Find<UpgradeableZoneController>([](const UpgradeableZoneController& candidate) {
                return candidate.IsBuilt() && candidate.IsSelectable();
            });
    }
    // Both the step order and the index given to the navigation widget depend on this order, so
    // the sort has to come before the search below.
    std::stable_sort(availableZones_.begin(), availableZones_.end(), [](const auto& a, const auto& b) {
        return ReadsBefore(a->model()->id, b->model()->id);
    });
    // Zones match by pointer, not by id. A null zone, or one that is unbuilt or not selectable, is
    // not found and gives index -1, yet it stays bound as the current zone. With three zones and
    // the second one chosen, the index is 1.
    const auto found = std::find(availableZones_.begin(), availableZones_.end(), zone_);
    BindWidgets(found == availableZones_.end() ? -1 : static_cast<int>(found - availableZones_.begin()));
}

void UpgradesMenu::ShowZoneAt(int index) {
    // Rejects -1 and anything past the end, so an empty list accepts no index. The list dates from
    // the last SetData call; stepping through it does not query the zones again.
    if (index < 0 || index >= static_cast<int>(availableZones_.size())) return;
    zone_ = availableZones_[static_cast<std::size_t>(index)];
    BindWidgets(index);
    Refresh();
}

// The index must be the position of zone_ in availableZones_, or -1, since the navigation widget
// gets the count and index while the other two get the zone itself.
void UpgradesMenu::BindWidgets(int index) {
    if (const auto widget = navigationWidget.Get())
        widget->SetData(static_cast<int>(availableZones_.size()), index);
    if (const auto widget = infoWidget.Get()) widget->SetData(zone_);
    if (const auto widget = upgradesDisplayerWidget.Get()) widget->SetData(zone_);
}

void UpgradesMenu::Refresh() {
    if (const auto widget = navigationWidget.Get()) widget->Refresh();
    if (const auto widget = upgradesDisplayerWidget.Get()) widget->Refresh();
    if (const auto widget = infoWidget.Get()) widget->Refresh();
    RefreshGroups();
    RefreshLabels();
}

void UpgradesMenu::RefreshGroups() {
    // Without a zone the type is Unknown, which matches neither test, so both groups are hidden.
    // The two types exclude each other, so at most one group shows.
    const auto type = zone_ ? zone_->ZoneType() : rules::eZoneType::Unknown;
    SetActive(shampooWarningGroup, type == rules::eZoneType::ShampooChair);
    SetActive(cutsFilterGroup, type == rules::eZoneType::ChairCut);
}

void UpgradesMenu::RefreshLabels() {
    const auto label = shampooChairExceptionLabel.Get();
    if (!label) return;
    // Stays 0 when there is no city system, no loaded city, or a static model of another type; the
    // label is then still written, with a zero bonus.
    float bonus = 0;
    if (const auto city = citySystem_ ? citySystem_->CurrentLoadedCity() : nullptr) {
        if (const auto record =
                std::dynamic_pointer_cast<const rules::VeskoCityStaticModel>(city->Model()->staticModel))
            bonus = record->shampooTimeBonus;
    }
    // The bonus is stored as a fraction and shown as a percentage: 0.25 becomes 25.
    label->text =
        UpgradeTexts::Format(localization_.get(), kShampooBonusKey, platform::ToText(bonus * 100.0f));
}

}  // namespace salon::ui::menus::upgrades
