#include "modules/zones/ZoneController.h"

#include <typeinfo>
#include <utility>

namespace modules::zones {

ZoneController::ZoneController(std::shared_ptr<ZoneModel> model,
                               std::shared_ptr<Secondary::IZoneSettings> settings,
                               std::shared_ptr<const ZoneSubControllerFactories> factories)
    : _model(model ? std::move(model) : std::make_shared<ZoneModel>("", nullptr)),
      _settings(std::move(settings)),
      _factories(factories ? std::move(factories) : std::make_shared<const ZoneSubControllerFactories>()) {}

void ZoneController::Initialize() {
    // Tick is virtual: a derived zone may have work of its own on every frame.
    SetTickNeeds(typeid(*this) != typeid(ZoneController), false);
    // In this order; a missing factory, or one that makes nothing, gives the module's sub-controller.
    const auto& f = *_factories;
    _build = f.build ? f.build(*this) : nullptr;
    if (!_build) _build = std::make_shared<ZoneBuildSubController>(*this, _settings, nullptr, nullptr);
    _hierarchy = f.hierarchy ? f.hierarchy(*this) : nullptr;
    if (!_hierarchy) _hierarchy = std::make_shared<ZoneHierarchySubController>(*this);
    _slots = f.slots ? f.slots(*this) : nullptr;
    if (!_slots) _slots = std::make_shared<ZoneSlotsSubController>(*this, nullptr, nullptr);
    _timedJobs = f.timedJobs ? f.timedJobs(*this) : nullptr;
    if (!_timedJobs)
        _timedJobs = std::make_shared<ZoneTimedJobsSubController>(*this, nullptr, nullptr, nullptr);
}

void ZoneController::Dispose() {
    if (_timedJobs) _timedJobs->Dispose();
    SetBuildRunning(false);
    _build.reset();
    _hierarchy.reset();
    _slots.reset();
    _timedJobs.reset();
}

void ZoneController::SetTickNeeds(bool everyFrame, bool buildRunning) {
    const bool before = NeedsTick();
    _ticksEveryFrame = everyFrame;
    _buildRunning = buildRunning;
    if (!_tickCounter || before == NeedsTick()) return;
    if (before) {
        --*_tickCounter;
    } else {
        ++*_tickCounter;
    }
}

void ZoneController::CountTicksIn(std::shared_ptr<std::size_t> counter) {
    if (_tickCounter && NeedsTick()) --*_tickCounter;
    _tickCounter = std::move(counter);
    if (_tickCounter && NeedsTick()) ++*_tickCounter;
}

void ZoneController::Tick(float deltaTime) { TickBuild(deltaTime); }

void ZoneController::Load(const ZoneSaveModel& saveModel) {
    _model->level = saveModel.level;
    if (_build) _build->Load(saveModel.buildJob);
    LoadInternal(saveModel);
    if (!_model->templateModel->manualLoad) ShowViewCurrentLevel();
}

std::shared_ptr<ZoneSaveModel> ZoneController::Save() {
    auto record = SaveInternal();
    if (!record) record = std::make_shared<ZoneSaveModel>();
    record->id = _model->id;
    record->templateId = _model->templateModel->id;
    record->level = _model->level;
    record->buildJob = _build ? _build->Save() : std::nullopt;
    return record;
}

void ZoneController::BindView(platform::Ref<Secondary::IZoneView> baseView) {
    _baseView = std::move(baseView);
    _baseViewTarget = _baseView.Get();
    _baseViewObject = dynamic_cast<const platform::Object*>(_baseViewTarget);
    if (auto* view = _baseViewTarget) view->SetVisualOverrides(_model->templateModel->visualLevels);
    if (_slots) _slots->BindView(_baseView);
    BindViewInternal(_baseView);
    if (!_model->templateModel->manualLoad) ShowViewCurrentLevel();
}

void ZoneController::UnbindView() {
    _baseView.Reset();
    _baseViewTarget = nullptr;
    _baseViewObject = nullptr;
    if (_slots) _slots->UnbindView();
    UnbindViewInternal();
}

void ZoneController::ShowViewCurrentLevel() {
    auto* view = _baseView.Get();
    if (!IsBuilt()) {
        if (_build && _build->IsBuilding()) {
            if (view) view->ShowBuilding();
            RefreshZoneLogic();
        } else if (IsParentBuilt()) {
            if (view) view->ShowLevel(0);
        }
        return;
    }
    if (view) view->ShowLevel(_model->level);
    if (_hierarchy) {
        for (const auto& child : _hierarchy->Children()) child->ShowViewCurrentLevel();
    }
    RefreshZoneLogic();
}

void ZoneController::RefreshZoneLogic() {
    if (_slots) _slots->RefreshSlots();
    RefreshZoneLogicInternal();
}

bool ZoneController::IsParentBuilt() const {
    const auto parent = _hierarchy ? _hierarchy->ParentZone() : nullptr;
    return !parent || parent->IsBuilt();
}

bool ZoneController::IsBuilt() const { return _model->level > 0 && IsParentBuilt(); }

float ZoneController::GetZoneProgress(int addedLevels) const {
    const int max = GetMaxHierarchyLevel();
    const int current = addedLevels + GetCurrentHierarchyLevel();
    if (current >= max) return 1.0f;
    return static_cast<float>(current) / static_cast<float>(max);
}

int ZoneController::GetCurrentHierarchyLevel() const {
    int total = _model->level;
    if (_hierarchy) {
        for (const auto& child : _hierarchy->Children()) total += child->GetCurrentHierarchyLevel();
    }
    return total;
}

int ZoneController::GetMaxHierarchyLevel() const {
    int total = _model->templateModel->maxLevel;
    if (_hierarchy) {
        for (const auto& child : _hierarchy->Children()) total += child->GetMaxHierarchyLevel();
    }
    return total;
}

}  // namespace modules::zones
