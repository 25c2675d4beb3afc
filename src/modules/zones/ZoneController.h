#pragma once

#include <functional>
#include <memory>

#include "modules/zones/Secondary/IZoneSettings.h"
#include "modules/zones/Secondary/IZoneView.h"
#include "modules/zones/ZoneBuildSubController.h"
#include "modules/zones/ZoneHierarchySubController.h"
#include "modules/zones/ZoneModel.h"
#include "modules/zones/ZoneSaveModel.h"
#include "modules/zones/ZoneSlotsSubController.h"
#include "modules/zones/ZoneSubControllerFactories.h"
#include "modules/zones/ZoneTimedJobsSubController.h"

namespace modules::zones {

// The base controller of one zone: its model, its scene view and four sub-controllers (build, hierarchy,
// slots, timed jobs) made in Initialize and dropped in Dispose. Always owned through std::shared_ptr
// (slots and the zone tree refer to it weakly). Derived zones fill the *Internal hooks.
class ZoneController : public std::enable_shared_from_this<ZoneController> {
  public:
    ZoneController(std::shared_ptr<ZoneModel> model, std::shared_ptr<Secondary::IZoneSettings> settings,
                   std::shared_ptr<const ZoneSubControllerFactories> factories);
    virtual ~ZoneController() { CountTicksIn(nullptr); }
    ZoneController(const ZoneController&) = delete;
    ZoneController& operator=(const ZoneController&) = delete;

    [[nodiscard]] const std::shared_ptr<ZoneModel>& model() const { return model_; }
    [[nodiscard]] const platform::Ref<Secondary::IZoneView>& baseView() const { return baseView_; }
    // What baseView().Get() answers, for the calls of every frame: the view is resolved when it is bound, so
    // the call checks only that it is still there.
    [[nodiscard]] Secondary::IZoneView* liveBaseView() const {
        if (!baseViewTarget_ || baseView_.weak().expired()) return nullptr;
        return baseViewObject_ && baseViewObject_->IsDestroyed() ? nullptr : baseViewTarget_;
    }
    [[nodiscard]] const std::shared_ptr<Secondary::IZoneSettings>& settings() const { return settings_; }

    // Null before Initialize and after Dispose.
    [[nodiscard]] ZoneBuildSubController* Build() const { return build_.get(); }
    [[nodiscard]] ZoneHierarchySubController* Hierarchy() const { return hierarchy_.get(); }
    [[nodiscard]] ZoneSlotsSubController* Slots() const { return slots_.get(); }
    [[nodiscard]] ZoneTimedJobsSubController* TimedJobs() const { return timedJobs_.get(); }

    virtual void Initialize();
    virtual void Dispose();
    // Ticks the running build only.
    virtual void Tick(float deltaTime);
    // What Tick does for a zone of this class itself, without the virtual call: the registry ticks such zones
    // (those that do not tick every frame) through it.
    void TickBuild(float deltaTime) {
        if (build_) build_->Tick(deltaTime);
    }
    [[nodiscard]] bool TicksEveryFrame() const { return ticksEveryFrame_; }
    // Whether Tick has work this frame: a running build, or any frame for a zone of a derived class (its
    // Tick may do more). The registry skips the others.
    [[nodiscard]] bool NeedsTick() const { return ticksEveryFrame_ || buildRunning_; }
    // A registry's count of its zones that need a tick: the zone is in it while it does. Null: in none.
    void CountTicksIn(std::shared_ptr<std::size_t> counter);

    // Takes the saved level and build, then shows the current level unless the zone loads manually.
    void Load(const ZoneSaveModel& saveModel);
    [[nodiscard]] std::shared_ptr<ZoneSaveModel> Save();

    void BindView(platform::Ref<Secondary::IZoneView> baseView);
    void UnbindView();

    // Shows what the zone's state calls for: the building look, the not-built look (only under a built
    // parent) or the current level, then the children's levels.
    virtual void ShowViewCurrentLevel();
    void RefreshZoneLogic();

    // Level above 0 and every ancestor built.
    [[nodiscard]] bool IsBuilt() const;
    [[nodiscard]] bool IsParentBuilt() const;
    [[nodiscard]] bool IsAtMaxLevel() const { return model_->level >= model_->templateModel->maxLevel; }
    [[nodiscard]] float ZoneProgress() const { return GetZoneProgress(0); }
    // (added + tree level) / tree maximum, 1 once that reaches the maximum.
    [[nodiscard]] float GetZoneProgress(int addedLevels = 0) const;
    // Own level plus the children's, recursively.
    [[nodiscard]] int GetCurrentHierarchyLevel() const;
    [[nodiscard]] int GetMaxHierarchyLevel() const;

  protected:
    virtual void LoadInternal(const ZoneSaveModel&) {}
    [[nodiscard]] virtual std::shared_ptr<ZoneSaveModel> SaveInternal() {
        return std::make_shared<ZoneSaveModel>();
    }
    virtual void BindViewInternal(const platform::Ref<Secondary::IZoneView>&) {}
    virtual void UnbindViewInternal() {}
    virtual void RefreshZoneLogicInternal() {}
    // After a build has finished and been reported (the zone is still initialised).
    virtual void OnBuildFinishedInternal() {}

  private:
    friend class ZoneBuildSubController;  // keeps buildRunning_ in step with its build job
    void SetBuildRunning(bool running) { SetTickNeeds(ticksEveryFrame_, running); }
    void SetTickNeeds(bool everyFrame, bool buildRunning);

    std::shared_ptr<ZoneBuildSubController> build_;  // read on every tick: first
    bool ticksEveryFrame_ = false;
    bool buildRunning_ = false;  // the build sub-controller holds a job
    std::shared_ptr<std::size_t> tickCounter_;
    platform::Ref<Secondary::IZoneView> baseView_;
    Secondary::IZoneView* baseViewTarget_ = nullptr;
    const platform::Object* baseViewObject_ = nullptr;  // the scene object behind the view, when it is one
    std::shared_ptr<ZoneModel> model_;
    std::shared_ptr<Secondary::IZoneSettings> settings_;
    std::shared_ptr<const ZoneSubControllerFactories> factories_;
    std::shared_ptr<ZoneHierarchySubController> hierarchy_;
    std::shared_ptr<ZoneSlotsSubController> slots_;
    std::shared_ptr<ZoneTimedJobsSubController> timedJobs_;
};

// The build's per-frame pair, here beside the zone they read, so the registry's walk runs them inline.
inline void ZoneBuildSubController::Tick(float deltaTime) {
    BuildJobController* job = buildJob_.get();
    if (!job || !job->Advance(deltaTime)) return;
    if (job->ReportsTo(*this)) [[likely]] {
        OnBuildJobUpdated(job->Progress());
    } else {
        job->ReportProgress();
    }
}

inline void ZoneBuildSubController::OnBuildJobUpdated(float progress) {
    // Every frame of a build: the job view's part is a call of its own, so the zone view's costs no more
    // than the call.
    if (viewShowsProgress_) ShowProgressOnJobView(progress);
    if (auto* view = zone.liveBaseView()) view->ShowBuildingProgress(progress);
}

template <class T>
std::shared_ptr<T> ZoneHierarchySubController::FindParent(const std::function<bool(const T&)>& filter) const {
    for (auto current = zone.weak_from_this().lock(); current;) {
        if (auto typed = std::dynamic_pointer_cast<T>(current); typed && (!filter || filter(*typed)))
            return typed;
        current = current->Hierarchy() ? current->Hierarchy()->ParentZone() : nullptr;
    }
    return nullptr;
}

}  // namespace modules::zones
