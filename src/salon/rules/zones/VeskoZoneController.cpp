/*
 * Extends the module's zone controller with people, style and flash-offer parts, a salon view and
 * searches through child zones. Initialize creates the parts, BindViewInternal brings a view in
 * line with the model, and Tick and Dispose pass on to the parts. Redraws run from parent to child
 * and stop where the visible level did not change.
 */
#include "salon/rules/zones/VeskoZoneController.h"

#include <utility>

#include "salon/rules/zones/ZonesCoreExtension.h"

namespace salon::rules {

VeskoZoneSubController::VeskoZoneSubController(VeskoZoneController& zone)
    : ZoneSubController(zone), veskoZone_(zone) {}

// Null services are replaced by an empty set, so services_ can be dereferenced without a check.
// The base gets a copy of the model pointer, since the move into veskoModel_ comes after it.
VeskoZoneController::VeskoZoneController(
    std::shared_ptr<VeskoZoneModel> model, std::shared_ptr<modules::zones::Secondary::IZoneSettings> settings,
    std::shared_ptr<const modules::zones::ZoneSubControllerFactories> factories,
    std::shared_ptr<const VeskoZoneServices> services)
    : ZoneController(model, std::move(settings), std::move(factories)),
      services_(services ? std::move(services) : std::make_shared<const VeskoZoneServices>()),
      veskoModel_(std::move(model)) {}

void VeskoZoneController::Initialize() {
    ZoneController::Initialize();
    assignedPeople_ = std::make_shared<ZoneAssignedPeopleSubController>(*this);
    style_ = std::make_shared<ZoneStyleSubController>(*this);
    flashOffer_ = std::make_shared<ZoneFlashOfferSubController>(*this, services_->flashOfferViewsPool);
}

void VeskoZoneController::Dispose() {
    ZoneController::Dispose();
    // The parts are emptied but stay allocated, and the checks cover a zone disposed before
    // Initialize.
    if (assignedPeople_) assignedPeople_->Clear();
    if (style_) style_->Clear();
    if (flashOffer_) flashOffer_->Dispose();
}

void VeskoZoneController::Tick(float deltaTime) {
    ZoneController::Tick(deltaTime);
    if (flashOffer_) flashOffer_->Tick(deltaTime);
}

void VeskoZoneController::BindViewInternal(const platform::Ref<modules::zones::Secondary::IZoneView>& view) {
    // A view that is gone or is not a salon view leaves view_ empty, and the rest of the binding
    // is skipped.
    view_ = platform::Ref<Secondary::IVeskoZoneView>(
        std::dynamic_pointer_cast<Secondary::IVeskoZoneView>(view.weak().lock()));
    if (!view_) return;
    if (style_) {
        // The default name is set first, so that it is in place when SetZoneStyle applies the
        // model's style.
        style_->DefaultStyleName = view_->InitialStyleName();
        style_->SetZoneStyle(veskoModel_->CurrentStyle, false);
    }
    // Setting a level re-registers the view's slots, so it is done only when the level differs.
    if (view_->CurrentLevel() != model()->level) {
        view_->SetCurrentLevel(model()->level);
        view_->RefreshSlots();
    }
    if (Slots()) Slots()->RefreshSlots();
}

void VeskoZoneController::ShowViewCurrentLevel() {
    // A zone under an unbuilt parent draws nothing; the parent's own redraw reaches it later
    // through ShowLevelAndRedrawChildren.
    if (!IsParentBuilt()) return;
    if (!IsBuilt()) {
        if (baseView()) baseView()->ShowLevel(0);
        return;
    }
    ShowLevelAndRedrawChildren();
}

void VeskoZoneController::ShowLevelAndRedrawChildren() {
    // Read before ShowLevel, because the comparison below needs the old value.
    const int visualLevelBefore = view_ ? view_->VisualLevel() : 0;
    if (baseView()) baseView()->ShowLevel(ViewLevel());
    // Several levels can share one look: if ViewLevel goes from 3 to 4 but the visual level stays
    // 1, the children are left alone unless a refresh is forced. With no salon view there is
    // nothing to compare, so it counts as changed.
    const bool changed = !view_ || view_->VisualLevel() != visualLevelBefore || view_->ForceViewRefresh();
    if (!changed) return;
    if (Hierarchy()) {
        for (const auto& child : Hierarchy()->Children()) child->ShowViewCurrentLevel();
    }
    RefreshZoneLogic();
}

bool VeskoZoneController::IsSelectable() const {
    return model()->level >= StaticModel().minLevelForSelect && IsUnlocked();
}

bool VeskoZoneController::IsUnlocked() const {
    // Either source is enough: the model's own unlocked state or the static default.
    return veskoModel_->IsUnlocked() || StaticModel().unlockedByDefault;
}

std::vector<std::shared_ptr<VeskoZoneController>> VeskoZoneController::SalonChildren() const {
    if (!Hierarchy()) return {};
    return Hierarchy()->FindAll<VeskoZoneController>();
}

std::shared_ptr<modules::zones::SlotController> VeskoZoneController::FindSlotInHierarchy(
    const modules::zones::ZoneSlotsSubController::Filter& filter) const {
    // The zone's own slots come before those of its children, and the search goes depth first,
    // stopping at the first match.
    if (Slots()) {
        if (auto slot = ZonesCoreExtension::FindSlot(Slots()->Slots(), filter)) return slot;
    }
    for (const auto& child : SalonChildren()) {
        if (auto slot = child->FindSlotInHierarchy(filter)) return slot;
    }
    return nullptr;
}

std::vector<std::shared_ptr<modules::zones::SlotController>> VeskoZoneController::FindSlotsInHierarchy(
    const modules::zones::ZoneSlotsSubController::Filter& filter) const {
    // Collects in the same order as FindSlotInHierarchy, own slots first, but visits every branch;
    // no match gives an empty list.
    std::vector<std::shared_ptr<modules::zones::SlotController>> found;
    if (Slots()) found = Slots()->FindSlots(filter);
    for (const auto& child : SalonChildren()) {
        auto more = child->FindSlotsInHierarchy(filter);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace salon::rules
