/*
 * Runs one zone through its life: Initialize makes the sub-controllers, Load and BindView supply
 * the level and the view, and Dispose drops the sub-controllers. Unless the zone loads manually,
 * Load and BindView end in ShowViewCurrentLevel, which picks the look from the level, the running
 * build and the parent, then goes down the tree. Alongside, the zone keeps a shared counter in
 * step with its own need for ticks.
 */
#include "modules/zones/ZoneController.h"

#include <typeinfo>
#include <utility>

namespace modules::zones {

ZoneController::ZoneController(std::shared_ptr<ZoneModel> model,
                               std::shared_ptr<Secondary::IZoneSettings> settings,
                               std::shared_ptr<const ZoneSubControllerFactories> factories)
    : model_(model ? std::move(model) : std::make_shared<ZoneModel>("", nullptr)),
      settings_(std::move(settings)),
      factories_(factories ? std::move(factories) : std::make_shared<const ZoneSubControllerFactories>()) {}

// Cannot be folded into the constructor: there typeid would name ZoneController even for a derived
// zone, and weak_from_this would still be empty.
void ZoneController::Initialize() {
    // Tick is virtual: a derived zone may have work of its own on every frame.
    SetTickNeeds(typeid(*this) != typeid(ZoneController), false);
    // In this order; a missing factory, or one that makes nothing, gives the module's sub-controller.
    const auto& f = *factories_;
    build_ = f.build ? f.build(*this) : nullptr;
    if (!build_) build_ = std::make_shared<ZoneBuildSubController>(*this, settings_, nullptr, nullptr);
    hierarchy_ = f.hierarchy ? f.hierarchy(*this) : nullptr;
    if (!hierarchy_) hierarchy_ = std::make_shared<ZoneHierarchySubController>(*this);
    slots_ = f.slots ? f.slots(*this) : nullptr;
    if (!slots_) slots_ = std::make_shared<ZoneSlotsSubController>(*this, nullptr, nullptr);
    timedJobs_ = f.timedJobs ? f.timedJobs(*this) : nullptr;
    if (!timedJobs_)
        timedJobs_ = std::make_shared<ZoneTimedJobsSubController>(*this, nullptr, nullptr, nullptr);
}

void ZoneController::Dispose() {
    if (timedJobs_) timedJobs_->Dispose();
    // Uncounts a zone that was ticked only for its build. A derived zone stays counted until
    // CountTicksIn moves it or it is destroyed.
    SetBuildRunning(false);
    build_.reset();
    hierarchy_.reset();
    slots_.reset();
    timedJobs_.reset();
}

// The counter moves only when the combined need flips: a plain zone starting a build adds 1, while
// a derived zone goes from true to true and changes nothing.
void ZoneController::SetTickNeeds(bool everyFrame, bool buildRunning) {
    const bool before = NeedsTick();
    ticksEveryFrame_ = everyFrame;
    buildRunning_ = buildRunning;
    if (!tickCounter_ || before == NeedsTick()) return;
    if (before) {
        --*tickCounter_;
    } else {
        ++*tickCounter_;
    }
}

void ZoneController::CountTicksIn(std::shared_ptr<std::size_t> counter) {
    // Leaves the old count before joining the new one, so the zone is never counted twice; passing
    // the same counter again nets to zero.
    if (tickCounter_ && NeedsTick()) --*tickCounter_;
    tickCounter_ = std::move(counter);
    if (tickCounter_ && NeedsTick()) ++*tickCounter_;
}

void ZoneController::Tick(float deltaTime) { TickBuild(deltaTime); }

void ZoneController::Load(const ZoneSaveModel& saveModel) {
    // Set before the build loads, because the resumed job is for the level after this one: a saved
    // level of 2 resumes the build of level 3.
    model_->level = saveModel.level;
    if (build_) build_->Load(saveModel.buildJob);
    LoadInternal(saveModel);
    if (!model_->templateModel->manualLoad) ShowViewCurrentLevel();
}

std::shared_ptr<ZoneSaveModel> ZoneController::Save() {
    // The hook runs first, so the common fields below overwrite whatever it put in them; a null
    // from it is replaced by a plain record.
    auto record = SaveInternal();
    if (!record) record = std::make_shared<ZoneSaveModel>();
    record->id = model_->id;
    record->templateId = model_->templateModel->id;
    record->level = model_->level;
    record->buildJob = build_ ? build_->Save() : std::nullopt;
    return record;
}

void ZoneController::BindView(platform::Ref<Secondary::IZoneView> baseView) {
    baseView_ = std::move(baseView);
    baseViewTarget_ = baseView_.Get();
    baseViewObject_ = dynamic_cast<const platform::Object*>(baseViewTarget_);
    if (auto* view = baseViewTarget_) view->SetVisualOverrides(model_->templateModel->visualLevels);
    if (slots_) slots_->BindView(baseView_);
    BindViewInternal(baseView_);
    if (!model_->templateModel->manualLoad) ShowViewCurrentLevel();
}

void ZoneController::UnbindView() {
    baseView_.Reset();
    baseViewTarget_ = nullptr;
    baseViewObject_ = nullptr;
    if (slots_) slots_->UnbindView();
    UnbindViewInternal();
}

void ZoneController::ShowViewCurrentLevel() {
    auto* view = baseView_.Get();
    // The level alone does not decide: a zone at level 3 under a parent at level 0 is not built,
    // and unless it is building its view is left as it is.
    if (!IsBuilt()) {
        if (build_ && build_->IsBuilding()) {
            if (view) view->ShowBuilding();
            RefreshZoneLogic();
        } else if (IsParentBuilt()) {
            if (view) view->ShowLevel(0);
        }
        return;
    }
    if (view) view->ShowLevel(model_->level);
    if (hierarchy_) {
        for (const auto& child : hierarchy_->Children()) child->ShowViewCurrentLevel();
    }
    RefreshZoneLogic();
}

void ZoneController::RefreshZoneLogic() {
    if (slots_) slots_->RefreshSlots();
    RefreshZoneLogicInternal();
}

bool ZoneController::IsParentBuilt() const {
    const auto parent = hierarchy_ ? hierarchy_->ParentZone() : nullptr;
    // A zone without a parent counts as having a built one, and so does a zone whose parent has
    // been destroyed, since the weak link then reads null.
    return !parent || parent->IsBuilt();
}

bool ZoneController::IsBuilt() const { return model_->level > 0 && IsParentBuilt(); }

float ZoneController::GetZoneProgress(int addedLevels) const {
    const int max = GetMaxHierarchyLevel();
    const int current = addedLevels + GetCurrentHierarchyLevel();
    // With no added levels this also covers a maximum of 0, which would otherwise divide by zero.
    // Example: level 1 of 3, a child at 2 of 2 and 1 added level give 4 / 5 = 0.8.
    if (current >= max) return 1.0f;
    return static_cast<float>(current) / static_cast<float>(max);
}

int ZoneController::GetCurrentHierarchyLevel() const {
    int total = model_->level;
    if (hierarchy_) {
        for (const auto& child : hierarchy_->Children()) total += child->GetCurrentHierarchyLevel();
    }
    return total;
}

int ZoneController::GetMaxHierarchyLevel() const {
    int total = model_->templateModel->maxLevel;
    if (hierarchy_) {
        for (const auto& child : hierarchy_->Children()) total += child->GetMaxHierarchyLevel();
    }
    return total;
}

}  // namespace modules::zones
