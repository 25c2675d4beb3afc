/*
 * Loads a zone's level object by style and visual level, then collects from it the slot views,
 * time-scheduled elements and renderers the zone works with. Initialize makes the two loaders that
 * the level and placeholder calls rest on, so it belongs after Inject and before them; without a
 * loader those calls show nothing. ShowLevel drops what the old instance had registered, loads the
 * next one and ends in Show, which activates it and starts the state machine. visualLevel_ is the
 * cache key that lets ShowLevel skip a load, and -1 marks that nothing is cached.
 */
#include "salon/rules/zones/views/VeskoZoneView.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/rendering/Renderer.h"
#include "salon/rules/zones/views/VeskoSlotView.h"

namespace salon::rules {

// A new field that should survive cloning has to be listed here as well. Members left out take
// their default initialisers (null loaders, visualLevel_ -1, fsmInitialized_ false), so a copy
// needs its own Inject and Initialize.
VeskoZoneView::VeskoZoneView(const VeskoZoneView& other)
    : Cloneable(other),
      id_(other.id_),
      templateId_(other.templateId_),
      initialLevel_(other.initialLevel_),
      initialStyle_(other.initialStyle_),
      orderInMenu_(other.orderInMenu_),
      fsm_(other.fsm_),
      hasZoomPoint(other.hasZoomPoint),
      zoomPoint(other.zoomPoint),
      hasEntryPoint(other.hasEntryPoint),
      entryPoint(other.entryPoint),
      blueprintFolder(other.blueprintFolder),
      blueprintPrefix_(other.blueprintPrefix_),
      buildIndicatorPivot(other.buildIndicatorPivot),
      buildIndicatorScale(other.buildIndicatorScale),
      placeholderMaterial_(other.placeholderMaterial_),
      hasFxOnBuild(other.hasFxOnBuild),
      fxPoint(other.fxPoint),
      fxType(other.fxType),
      flashOfferPoint(other.flashOfferPoint) {}

void VeskoZoneView::Inject(platform::DiContainer& container) {
    // Kept as a handle because the container is needed later, by MakeLoader and InitializeFSM.
    diContainer_ = container.handle();
    timeService_ = container.TryResolve<modules::time::Primary::ITimeService>();
}

// "%02d" pads to at least two digits and cuts nothing: 3 gives "03", 12 gives "12" and 100 gives
// "100".
std::string VeskoZoneView::LevelSuffix(const std::string& styleName, int visualLevel) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", visualLevel);
    return styleName.empty() ? std::string(digits) : styleName + "_" + digits;
}

// Construction falls back to a plain loader when the container is gone, no factory is bound or the
// factory returns null, so the result is not null.
std::shared_ptr<core::assets::BlueprintCollectionLoader> VeskoZoneView::MakeLoader() const {
    const auto container = diContainer_.Get();
    if (const auto factory =
            container ? container->TryResolve<core::assets::BlueprintCollectionLoader::Factory>() : nullptr) {
        if (auto loader = factory->Create(blueprintFolder, blueprintPrefix_, gameObject())) return loader;
    }
    return std::make_shared<core::assets::BlueprintCollectionLoader>(blueprintFolder, blueprintPrefix_,
                                                                     gameObject(), diContainer_);
}

void VeskoZoneView::Initialize() {
    blueprintLoader_ = MakeLoader();
    placeholderLoader_ = MakeLoader();
    const auto* own = gameObject().Get();
    // The search for the parent zone starts one object up, so that this view is not found as its
    // own parent.
    const auto parent = own ? own->parent() : platform::Ref<platform::GameObject>();
    const auto* parentObject = parent.Get();
    parentZoneView_ = parentObject ? platform::Ref<modules::zones::Secondary::IZoneView>(
                                         parentObject->GetComponentInParent<VeskoZoneView>(true))
                                   : platform::Ref<modules::zones::Secondary::IZoneView>();
    visualLevelsOverrideService_.Initialize();
    RegisterSlotsFromLevelInstance();
    fsmInitialized_ = false;
    visualLevel_ = -1;
}

void VeskoZoneView::Dispose() {
    visualLevel_ = -1;
    // Must run before the loaders unload: it finds the slots to drop by looking through the
    // instance the level loader still holds.
    UnregisterLevelInstance();
    materialChanger_.reset();
    placeholderMaterialChanger_.reset();
    if (blueprintLoader_) blueprintLoader_->Unload();
    if (placeholderLoader_) placeholderLoader_->Unload();
    visualLevelsOverrideService_.Clear();
}

platform::Ref<platform::GameObject> VeskoZoneView::BlueprintInstance() const {
    return blueprintLoader_ ? blueprintLoader_->InstanceInScene : platform::Ref<platform::GameObject>();
}

platform::Ref<platform::GameObject> VeskoZoneView::PlaceholderInstance() const {
    return placeholderLoader_ ? placeholderLoader_->InstanceInScene : platform::Ref<platform::GameObject>();
}

std::optional<platform::Vector3> VeskoZoneView::FlashOfferPoint() const {
    const auto* point = flashOfferPoint.Get();
    if (!point) return std::nullopt;
    return point->transform().position();
}

core::MaterialChanger::Renderers VeskoZoneView::RenderersUnder(const platform::GameObject& root) {
    core::MaterialChanger::Renderers renderers;
    for (auto& renderer : root.GetComponentsInChildren<platform::rendering::Renderer>(true))
        renderers.push_back(std::move(renderer));
    return renderers;
}

// The list is rebuilt from nothing, so calling this again does not duplicate slots. Children are
// looked at one level deep; a slot nested further down is not picked up.
void VeskoZoneView::RegisterSlotsFromLevelInstance() {
    slots_.clear();
    // From here on Slots() returns a list, even an empty one, instead of null.
    hasSlots_ = true;
    const auto append = [this](const platform::GameObject* parent) {
        if (!parent) return;
        for (const auto& child : parent->children()) {
            if (const auto* object = child.Get()) {
                if (auto slot = object->GetComponent<modules::zones::Secondary::ISlotView>())
                    slots_.push_back(std::move(slot));
            }
        }
    };
    append(gameObject().Get());
    append(BlueprintInstance().Get());
}

void VeskoZoneView::UnregisterLevelInstance() {
    if (const auto* instance = BlueprintInstance().Get()) {
        const auto under = instance->GetComponentsInChildren<VeskoSlotView>(true);
        // Slots that are not under the level object, such as those of the zone's own children,
        // stay in the list.
        std::erase_if(slots_, [&](const auto& slot) {
            return std::any_of(under.begin(), under.end(), [&](const auto& own) { return slot == own; });
        });
    }
    // An element leaves the time service before it is disposed, mirroring RegisterTimeScheduled,
    // which initialises it before the service learns of it. An element whose object is already
    // gone is still unregistered.
    for (const auto& element : scheduled_) {
        if (timeService_) timeService_->Unregister(element);
        if (auto* live = element.Get()) live->Dispose();
    }
    // Emptied so that a second call, for example Dispose after ShowBuilding, does not unregister
    // the same elements twice.
    scheduled_.clear();
}

void VeskoZoneView::RegisterTimeScheduled(const platform::GameObject& instance) {
    for (auto& element : instance.GetComponentsInChildren<modules::time::Secondary::ITimeScheduled>(true)) {
        if (auto* live = element.Get()) live->Initialize();
        if (timeService_) timeService_->Register(element);
        scheduled_.push_back(std::move(element));
    }
}

void VeskoZoneView::ShowLevel(int level) {
    level_ = level;
    const int visual = visualLevelsOverrideService_.FindFinalVisualLevel(level);
    // Different levels can share one look: if levels 4 and 5 both resolve to visual level 3, going
    // from 4 to 5 just records level_ = 5. The style is not part of this test, so a change of
    // style alone needs forceViewRefresh_, which stays set until the caller clears it.
    if (visual == visualLevel_ && !forceViewRefresh_) return;
    visualLevel_ = visual;
    UnregisterLevelInstance();
    if (!blueprintLoader_) return;
    const auto instance = blueprintLoader_->Load(LevelSuffix(styleName_, visual));
    const auto* object = instance.Get();
    if (!object) return;
    materialChanger_.emplace(RenderersUnder(*object));
    // Slots are read through BlueprintInstance(), so this has to follow Load. Show comes last,
    // when the slots and timed elements are ready for the state machine's start.
    RegisterSlotsFromLevelInstance();
    RegisterTimeScheduled(*object);
    Show();
}

// Unlike ShowLevel, this registers no time-scheduled elements, does not start the state machine
// and leaves level_ as it was.
void VeskoZoneView::ShowBuilding() {
    UnregisterLevelInstance();
    // The building look replaces the level object, so the next level shown must load again.
    visualLevel_ = -1;
    if (!blueprintLoader_) return;
    if (auto* object = blueprintLoader_->Load(kBuildingSuffix).Get()) object->SetActive(true);
    RegisterSlotsFromLevelInstance();
}

void VeskoZoneView::Show() {
    if (auto* object = BlueprintInstance().Get()) object->SetActive(true);
    InitializeFSM();
}

void VeskoZoneView::Hide() {
    if (auto* object = BlueprintInstance().Get()) object->SetActive(false);
    // Clearing the flag makes the next Show run the machine's start-up again, including its
    // INITIALIZE event.
    fsmInitialized_ = false;
}

void VeskoZoneView::InitializeFSM() {
    if (fsmInitialized_) return;
    const auto* own = gameObject().Get();
    auto* machine = fsm_.Get();
    // An inactive zone leaves fsmInitialized_ false, so a later Show tries again.
    if (!own || !own->activeInHierarchy() || !machine) return;
    // The order matters: dependencies first, then ZoneId, then Enable and the event, so that the
    // machine's first reaction can already read both.
    if (const auto container = diContainer_.Get()) container->Inject(fsm_);
    machine->Initialize();
    machine->SetString("ZoneId", id_);
    machine->Enable();
    machine->SendEvent("INITIALIZE");
    fsmInitialized_ = true;
}

void VeskoZoneView::Tick(float deltaTime) {
    if (auto* machine = fsm_.Get()) machine->Tick(deltaTime);
}

void VeskoZoneView::OnUseStarted() {
    if (auto* machine = fsm_.Get()) machine->SendEvent("USING_STARTED");
}

void VeskoZoneView::OnUseFinished() {
    if (auto* machine = fsm_.Get()) machine->SendEvent("USING_FINISHED");
}

void VeskoZoneView::SetVisualOverrides(const std::vector<int>& levels) {
    visualLevelsOverrideService_.SetLevelsOverride(levels);
}

// Records the level without loading its object. ShowLevel compares visual levels and not level_,
// so calling this first does not keep it from loading.
void VeskoZoneView::SetLevel(int level) {
    if (level == level_) return;
    level_ = level;
    RegisterSlotsFromLevelInstance();
}

void VeskoZoneView::ShowStylePlaceholder(const std::string& styleName) {
    Hide();
    // Set before ShowPlaceholder, which builds the object's name from styleName_.
    styleName_ = styleName;
    ShowPlaceholder();
    if (placeholderMaterialChanger_)
        placeholderMaterialChanger_->ChangeMaterial(placeholderMaterial_, MATERIAL_EXCLUDE_WORDS);
}

void VeskoZoneView::HideStylePlaceholder(const std::string& styleName) {
    HidePlaceholder();
    placeholderMaterialChanger_.reset();
    styleName_ = styleName;
    // Show reactivates the instance that is already loaded; it does not load one for the new
    // style. That takes a ShowLevel.
    Show();
}

void VeskoZoneView::ShowPlaceholder() {
    if (!placeholderLoader_) return;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", visualLevel_);
    // With style "Classic" and visual level 3 this loads the same suffix as the level itself,
    // "Classic_03", through the separate placeholder loader.
    const auto instance = placeholderLoader_->Load(styleName_ + "_" + digits);
    auto* object = instance.Get();
    if (!object) return;
    placeholderMaterialChanger_.emplace(RenderersUnder(*object));
    object->SetActive(true);
}

void VeskoZoneView::HidePlaceholder() {
    if (auto* object = PlaceholderInstance().Get()) object->SetActive(false);
}

std::string VeskoZoneView::BlueprintPrefixOf(const std::string& blueprintName) {
    static const std::regex prefix("(.*)lvl_");
    std::smatch match;
    // The greedy group runs to the last "lvl_", and str(0) is the whole match, so
    // "spa_lvl_old_lvl_03" gives "spa_lvl_old_lvl_". Group 1 would lose the closing "lvl_".
    return std::regex_search(blueprintName, match, prefix) ? match.str(0) : std::string();
}

void VeskoZoneView::OnBlueprintFolderPathChanged(const std::string& folder) {
    const auto names = platform::Resources::ListFolder(folder);
    // Sets the prefix alone; blueprintFolder is left as it is. MakeLoader reads both when it runs.
    blueprintPrefix_ = names.empty() ? std::string() : BlueprintPrefixOf(names.front());
}

int VeskoZoneView::ZoneViewComparer(const VeskoZoneView& x, const VeskoZoneView& y) {
    const auto* a = x.gameObject().Get();
    const auto* b = y.gameObject().Get();
    if (!a || !b) return 0;
    // Names compare character by character, so "Zone10" comes before "Zone2". For two zones named
    // "Chair" under "RoomA" and "RoomB" the parents decide, and the result is negative.
    if (const int byName = a->name().compare(b->name()); byName != 0) return byName;
    const auto* parentA = a->parent().Get();
    const auto* parentB = b->parent().Get();
    return parentA && parentB ? parentA->name().compare(parentB->name()) : 0;
}

}  // namespace salon::rules
