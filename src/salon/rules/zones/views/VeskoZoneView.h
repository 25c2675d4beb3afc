#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/BlueprintCollectionLoader.h"
#include "core/fsm/Fsm.h"
#include "core/visuals/MaterialChanger.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/time/Secondary/ITimeScheduled.h"
#include "modules/zones/ZoneZoomPoint.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "salon/rules/vfx/eVfxType.h"
#include "salon/rules/zones/Secondary/IVeskoZoneView.h"
#include "salon/rules/zones/VeskoZoneVisualLevelOverrideService.h"

namespace salon::rules {

// A salon zone in the city scene. It shows one level object at a time, made from the templates
// blueprintFolder/blueprintPrefix_ + [style + "_"] + two-digit visual level (or "Building"), a grey
// placeholder of a style while styles are browsed, and runs the zone's own state machine while shown.
// Its slots are the slot views among its direct children, then those among the level object's.
class VeskoZoneView : public platform::Cloneable<VeskoZoneView>, public Secondary::IVeskoZoneView {
  public:
    // Renderers whose material name holds one of these keep their material under the placeholder.
    static inline const std::vector<std::string> MATERIAL_EXCLUDE_WORDS = {"shadow", "fx", "glass", "pole"};
    static constexpr const char* kBuildingSuffix = "Building";

    std::string id_;
    std::string templateId_;
    int initialLevel_ = 0;
    std::string initialStyle_;
    int orderInMenu_ = 0;
    platform::Ref<core::fsm::Fsm> fsm_;
    bool hasZoomPoint = false;
    platform::Ref<modules::zones::ZoneZoomPoint> zoomPoint;
    bool hasEntryPoint = false;
    platform::Ref<platform::GameObject> entryPoint;
    std::string blueprintFolder;
    std::string blueprintPrefix_;
    platform::Ref<platform::GameObject> buildIndicatorPivot;
    float buildIndicatorScale = 1;
    std::shared_ptr<platform::rendering::Material> placeholderMaterial_;
    bool hasFxOnBuild = false;
    platform::Ref<platform::GameObject> fxPoint;
    eVfxType fxType = eVfxType::StyleTransition;
    platform::Ref<platform::GameObject> flashOfferPoint;

    VeskoZoneView() = default;
    // Authored fields only; the copy is initialised on its own.
    VeskoZoneView(const VeskoZoneView& other);

    // --- the module's zone view ---
    [[nodiscard]] std::string Id() const override { return id_; }
    [[nodiscard]] std::string TemplateId() const override { return templateId_; }
    [[nodiscard]] int InitialLevel() const override { return initialLevel_; }
    [[nodiscard]] platform::Ref<modules::zones::Secondary::IZoneView> ParentZoneView() const override {
        return parentZoneView_;
    }
    [[nodiscard]] const SlotViews* Slots() const override { return hasSlots_ ? &slots_ : nullptr; }
    void Initialize() override;
    void Dispose() override;
    void ShowLevel(int level) override;
    void ShowBuilding() override;
    void ShowBuildingProgress(float) override {}
    void Show() override;
    void Hide() override;
    void OnUseStarted() override;
    void OnUseFinished() override;
    void SetVisualOverrides(const std::vector<int>& levels) override;
    void ClearVisualOverrides() override { visualLevelsOverrideService_.Clear(); }
    void RefreshSlots() override { RegisterSlotsFromLevelInstance(); }

    // --- the salon's ---
    [[nodiscard]] std::string InitialStyleName() const override { return initialStyle_; }
    [[nodiscard]] std::string StyleName() const override { return styleName_; }
    void SetStyleName(const std::string& styleName) override { SetVisualStyle(styleName); }
    [[nodiscard]] bool ForceViewRefresh() const override { return forceViewRefresh_; }
    void SetForceViewRefresh(bool force) override { forceViewRefresh_ = force; }
    [[nodiscard]] int VisualLevel() const override { return visualLevel_; }
    [[nodiscard]] int CurrentLevel() const override { return level_; }
    void SetCurrentLevel(int level) override { SetLevel(level); }
    [[nodiscard]] std::optional<platform::Vector3> FlashOfferPoint() const override;
    void ShowStylePlaceholder(const std::string& styleName) override;
    void HideStylePlaceholder(const std::string& styleName) override;

    // Ticks the state machine when there is one.
    void Tick(float deltaTime);
    [[nodiscard]] int GetVisualLevel(int level) const {
        return visualLevelsOverrideService_.FindFinalVisualLevel(level);
    }
    // A new level re-registers the slots of the level object.
    void SetLevel(int level);
    // Takes the style name without redrawing.
    void SetVisualStyle(const std::string& styleName) { styleName_ = styleName; }
    virtual void ShowPlaceholder();
    virtual void HidePlaceholder();

    [[nodiscard]] platform::Ref<platform::GameObject> BlueprintInstance() const;
    [[nodiscard]] platform::Ref<platform::GameObject> PlaceholderInstance() const;
    [[nodiscard]] const platform::Ref<core::fsm::Fsm>& Fsm() const { return fsm_; }
    [[nodiscard]] const std::string& BlueprintFolder() const { return blueprintFolder; }
    [[nodiscard]] const std::string& BlueprintPrefix() const { return blueprintPrefix_; }
    [[nodiscard]] const std::string& InitialStyle() const { return initialStyle_; }
    [[nodiscard]] int OrderInMenu() const { return orderInMenu_; }
    [[nodiscard]] const std::shared_ptr<platform::rendering::Material>& PlaceholderMaterial() const {
        return placeholderMaterial_;
    }
    [[nodiscard]] bool IsFsmInitialized() const { return fsmInitialized_; }
    // The suffix of a level object: the two-digit visual level, after the style name and "_" when there is
    // a style ("03", "Classic_03").
    [[nodiscard]] static std::string LevelSuffix(const std::string& styleName, int visualLevel);

    // Editor aids. The prefix is the part of a level object's name up to and including its last "lvl_";
    // empty when the name has none.
    [[nodiscard]] static std::string BlueprintPrefixOf(const std::string& blueprintName);
    // Takes the prefix of the first level object (by name) in the resource folder; empty when it holds none.
    void OnBlueprintFolderPathChanged(const std::string& folder);
    // Orders views by object name, then by their parents' names when both have a parent: < 0, 0 or > 0.
    [[nodiscard]] static int ZoneViewComparer(const VeskoZoneView& x, const VeskoZoneView& y);

    void Inject(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "VeskoZoneView";
    template <class V>
    void Describe(V& v) {
        v("_id", id_);
        v("_templateId", templateId_);
        v("_initialLevel", initialLevel_);
        v("_initialStyle", initialStyle_);
        v("_orderInMenu", orderInMenu_);
        v("_fsm", fsm_);
        v("hasZoomPoint", hasZoomPoint);
        v("zoomPoint", zoomPoint);
        v("hasEntryPoint", hasEntryPoint);
        v("entryPoint", entryPoint);
        v("blueprintFolder", blueprintFolder);
        v("_blueprintPrefix", blueprintPrefix_);
        v("buildIndicatorPivot", buildIndicatorPivot);
        v("buildIndicatorScale", buildIndicatorScale);
        v.Custom("_placeholderMaterial", [this](const auto& in) {
            std::string name;
            if (in(name)) placeholderMaterial_ = std::make_shared<platform::rendering::Material>(name);
        });
        v("hasFxOnBuild", hasFxOnBuild);
        v("fxPoint", fxPoint);
        v("fxType", fxType);
        v("flashOfferPoint", flashOfferPoint);
    }

  private:
    // Drops the slots and the time-scheduled elements of the current level object.
    void UnregisterLevelInstance();
    void RegisterSlotsFromLevelInstance();
    void RegisterTimeScheduled(const platform::GameObject& instance);
    void InitializeFSM();
    [[nodiscard]] std::shared_ptr<core::assets::BlueprintCollectionLoader> MakeLoader() const;
    [[nodiscard]] static core::MaterialChanger::Renderers RenderersUnder(const platform::GameObject& root);

    platform::ContainerHandle diContainer_;
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    std::shared_ptr<core::assets::BlueprintCollectionLoader> blueprintLoader_;
    std::shared_ptr<core::assets::BlueprintCollectionLoader> placeholderLoader_;
    int level_ = 0;
    int visualLevel_ = -1;
    std::string styleName_;
    std::optional<core::MaterialChanger> materialChanger_;
    std::optional<core::MaterialChanger> placeholderMaterialChanger_;
    bool fsmInitialized_ = false;
    VeskoZoneVisualLevelOverrideService visualLevelsOverrideService_;
    platform::Ref<modules::zones::Secondary::IZoneView> parentZoneView_;
    SlotViews slots_;
    bool hasSlots_ = false;
    bool forceViewRefresh_ = false;
    std::vector<platform::Ref<modules::time::Secondary::ITimeScheduled>> scheduled_;
};

}  // namespace salon::rules
