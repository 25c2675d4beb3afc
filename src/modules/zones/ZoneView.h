#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/BlueprintCollectionLoader.h"
#include "core/fsm/IFsm.h"
#include "core/visuals/MaterialChanger.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/zones/Secondary/IZoneView.h"
#include "modules/zones/ZoneLevelOverrideService.h"
#include "modules/zones/ZoneZoomPoint.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"

namespace modules::zones {

// The module's zone view: a scene object that shows one level object at a time, made from the level
// blueprints blueprintFolder/blueprintPrefix + "_" + two-digit visual level (or "Building"). Its slots are
// the slot markers among its direct children first, then those anywhere under the level object. The level
// object's state machine and time-scheduled elements live and die with it.
class ZoneView : public platform::Cloneable<ZoneView>, public Secondary::IZoneView {
  public:
    // Renderers whose material name holds one of these keep their material when the view is tinted.
    static inline const std::vector<std::string> MATERIAL_EXCLUDE_WORDS = {"shadow"};
    static constexpr const char* kBuildingSuffix = "Building";

    std::string id;
    std::string templateId;
    int initialLevel = 0;
    bool hasZoomPoint = false;
    platform::Ref<ZoneZoomPoint> zoomPoint;
    std::string blueprintFolder;
    std::string blueprintPrefix;
    platform::Ref<platform::GameObject> buildIndicatorPivot;
    std::shared_ptr<platform::rendering::Material> placeholderMaterial;
    std::shared_ptr<platform::rendering::Material> highlightMaterial;
    std::string test_suffix;

    ZoneView() = default;
    // Copies the scene-set fields only; the copy is initialised on its own.
    ZoneView(const ZoneView& other);

    [[nodiscard]] std::string Id() const override { return id; }
    [[nodiscard]] std::string TemplateId() const override { return templateId; }
    [[nodiscard]] int InitialLevel() const override { return initialLevel; }
    [[nodiscard]] platform::Ref<Secondary::IZoneView> ParentZoneView() const override {
        return parentZoneView_;
    }
    [[nodiscard]] const SlotViews* Slots() const override { return hasSlotList_ ? &slots_ : nullptr; }
    void Initialize() override;
    void Dispose() override;
    void ShowLevel(int level) override;
    void ShowBuilding() override;
    void ShowBuildingProgress(float) override {}
    void Show() override;
    void Hide() override;
    void OnUseStarted() override {}
    void OnUseFinished() override {}
    // None or empty is {1}; pairs (i + 1 -> levels[i]).
    void SetVisualOverrides(const std::vector<int>& levels) override;
    void ClearVisualOverrides() override { overrides_.Clear(); }
    void RefreshSlots() override;

    // Ticks the level object's state machine.
    void Tick(float deltaTime);
    // Level 1 painted with the placeholder material; hiding it restores the materials and shows level 0.
    void ShowPlaceholder();
    void HidePlaceholder();
    void ShowSelectionHighlight();
    void HideSelectionHighlight();
    // "USING_STARTED" / "USING_FINISHED" to the level object's state machine.
    void OnStartUsing();
    void OnFinishUsing();
    [[nodiscard]] int GetVisualLevel(int level) const { return overrides_.FindFinalLevel(level); }
    // The blueprint suffix of a visual level: two digits ("01", "12").
    [[nodiscard]] static std::string LevelSuffix(int visualLevel);

    [[nodiscard]] int level() const { return level_; }
    [[nodiscard]] platform::Ref<platform::GameObject> levelInstance() const;
    [[nodiscard]] const platform::Ref<core::fsm::IFsm>& fsm() const { return fsm_; }
    [[nodiscard]] const ZoneLevelOverrideService& levelOverrides() const { return overrides_; }

    void Inject(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "ZoneView";
    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("templateId", templateId);
        v("initialLevel", initialLevel);
        v("hasZoomPoint", hasZoomPoint);
        v("zoomPoint", zoomPoint);
        v("blueprintFolder", blueprintFolder);
        v("blueprintPrefix", blueprintPrefix);
        v("buildIndicatorPivot", buildIndicatorPivot);
        v("test_suffix", test_suffix);
    }

  protected:
    // The slot markers among the direct children, in child order.
    void RegisterOwnSlots();

  private:
    // Forgets the level object's slots, elements, machine and materials before it is replaced.
    void LeaveInstance();
    // Takes up the slots (and, unless building, the machine, renderers and elements) of the new one.
    void EnterInstance(const platform::Ref<platform::GameObject>& instance, bool building);
    void Tint(const std::shared_ptr<platform::rendering::Material>& material);

    platform::ContainerHandle container_;
    std::shared_ptr<time::Primary::ITimeService> timeService_;
    std::shared_ptr<core::assets::BlueprintCollectionLoader> loader_;
    platform::Ref<Secondary::IZoneView> parentZoneView_;
    SlotViews slots_;
    bool hasSlotList_ = false;
    std::vector<platform::Ref<Secondary::ISlotView>> instanceSlots_;
    std::vector<platform::Ref<time::Secondary::ITimeScheduled>> scheduled_;
    std::optional<core::MaterialChanger> materialChanger_;
    platform::Ref<core::fsm::IFsm> fsm_;
    ZoneLevelOverrideService overrides_;
    int level_ = 0;
};

}  // namespace modules::zones
