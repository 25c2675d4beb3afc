/*
 * Shows a zone in the scene by loading the blueprint for its level or for its building state.
 * Inject and then Initialize prepare the loader; after that each change of look runs
 * LeaveInstance, a load and EnterInstance. EnterInstance gathers what the loaded object offers,
 * such as slots, renderers, a state machine and scheduled elements, and LeaveInstance lets go of
 * them. Tinting, ticking and use events act on what was gathered and do nothing when it is absent.
 */
#include "modules/zones/ZoneView.h"

#include <algorithm>
#include <cstdio>

#include "modules/zones/BaseSlotView.h"
#include "platform/di/DiContainer.h"
#include "platform/rendering/Renderer.h"

namespace modules::zones {

// The copy takes the configuration but not the container, loader, slots or state machine, so it
// needs its own Inject and Initialize.
ZoneView::ZoneView(const ZoneView& other)
    : Cloneable(other),
      id(other.id),
      templateId(other.templateId),
      initialLevel(other.initialLevel),
      hasZoomPoint(other.hasZoomPoint),
      zoomPoint(other.zoomPoint),
      blueprintFolder(other.blueprintFolder),
      blueprintPrefix(other.blueprintPrefix),
      buildIndicatorPivot(other.buildIndicatorPivot),
      placeholderMaterial(other.placeholderMaterial),
      highlightMaterial(other.highlightMaterial),
      test_suffix(other.test_suffix) {}

void ZoneView::Inject(platform::DiContainer& container) {
    container_ = container.handle();
    timeService_ = container.TryResolve<time::Primary::ITimeService>();
}

// Pads to two digits: 3 gives "03", 12 gives "12" and 123 stays "123".
std::string ZoneView::LevelSuffix(int visualLevel) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", visualLevel);
    return text;
}

void ZoneView::Initialize() {
    const auto object = gameObject();
    std::shared_ptr<core::assets::BlueprintCollectionLoader::Factory> factory;
    if (const auto container = container_.Get())
        factory = container->TryResolve<core::assets::BlueprintCollectionLoader::Factory>();
    loader_ = factory ? factory->Create(blueprintFolder, blueprintPrefix, object) : nullptr;
    // Without a container, a registered factory or a result from it, the view makes the standard
    // loader itself.
    if (!loader_) {
        loader_ = std::make_shared<core::assets::BlueprintCollectionLoader>(blueprintFolder, blueprintPrefix,
                                                                            object, container_);
    }
    const auto* own = object.Get();
    const auto parent = own ? own->parent() : platform::Ref<platform::GameObject>();
    // The search starts at the parent object so that this view does not find itself.
    parentZoneView_ = parent
                          ? platform::Ref<Secondary::IZoneView>(parent->GetComponentInParent<ZoneView>(true))
                          : platform::Ref<Secondary::IZoneView>();
    // Overrides set before Initialize are lost here, so SetVisualOverrides has to follow it.
    overrides_.Clear();
    slots_.clear();
    RegisterOwnSlots();
}

void ZoneView::Dispose() {
    // Runs first, while the loader has not yet been disposed, to release what was gathered from
    // its instance.
    LeaveInstance();
    if (loader_) loader_->Dispose();
}

platform::Ref<platform::GameObject> ZoneView::levelInstance() const {
    return loader_ ? loader_->InstanceInScene : platform::Ref<platform::GameObject>();
}

void ZoneView::RegisterOwnSlots() {
    hasSlotList_ = true;
    const auto* own = gameObject().Get();
    if (!own) return;
    // Only direct children are looked at; a slot nested deeper is not found here.
    for (const auto& child : own->children()) {
        if (const auto* object = child.Get()) {
            if (auto slot = object->GetComponent<Secondary::ISlotView>()) slots_.push_back(std::move(slot));
        }
    }
}

void ZoneView::RefreshSlots() {
    slots_.clear();
    RegisterOwnSlots();
    // Own slots come first and instance slots after them, the same order EnterInstance produces,
    // so a refresh does not shuffle slot indices between the two groups.
    slots_.insert(slots_.end(), instanceSlots_.begin(), instanceSlots_.end());
}

void ZoneView::LeaveInstance() {
    // Removes just the slots that came with the instance and keeps the view's own. It has to run
    // before instanceSlots_ is cleared, as that list tells them apart.
    std::erase_if(slots_, [&](const auto& slot) {
        return std::find(instanceSlots_.begin(), instanceSlots_.end(), slot) != instanceSlots_.end();
    });
    instanceSlots_.clear();
    for (const auto& element : scheduled_) {
        // Mirrors EnterInstance in reverse: there an element is initialized and then registered,
        // here it is unregistered and then disposed.
        if (timeService_) timeService_->Unregister(element);
        if (auto* live = element.Get()) live->Dispose();
    }
    scheduled_.clear();
    materialChanger_.reset();
    fsm_.Reset();
}

void ZoneView::EnterInstance(const platform::Ref<platform::GameObject>& instance, bool building) {
    const auto* object = instance.Get();
    if (!object) return;
    // A building instance gives only its slots. With no material changer or state machine, Tint,
    // Tick and the use events have no effect while it is shown.
    if (!building) {
        core::MaterialChanger::Renderers renderers;
        for (auto& renderer : object->GetComponentsInChildren<platform::rendering::Renderer>(true))
            renderers.push_back(std::move(renderer));
        materialChanger_.emplace(std::move(renderers));
        fsm_ = object->GetComponent<core::fsm::IFsm>();
        if (auto* machine = fsm_.Get()) {
            machine->Initialize();
            machine->Enable();
        }
    }
    for (const auto& slot : object->GetComponentsInChildren<BaseSlotView>(true))
        instanceSlots_.emplace_back(slot);
    hasSlotList_ = true;
    slots_.insert(slots_.end(), instanceSlots_.begin(), instanceSlots_.end());
    if (building) return;
    for (auto& element : object->GetComponentsInChildren<time::Secondary::ITimeScheduled>(true)) {
        if (auto* live = element.Get()) live->Initialize();
        if (timeService_) timeService_->Register(element);
        scheduled_.push_back(std::move(element));
    }
}

void ZoneView::ShowLevel(int level) {
    level_ = level;
    // EnterInstance appends to the slot and schedule lists, so the old entries must be gone first
    // or they would pile up.
    LeaveInstance();
    if (!loader_) return;
    // The override is applied before the name is made: with overrides {1, 1, 2}, level 3 loads
    // suffix "02" and level 5 loads "04".
    EnterInstance(loader_->Load(LevelSuffix(overrides_.FindFinalLevel(level))), false);
}

// level_ is left alone, so it still holds the level last passed to ShowLevel.
void ZoneView::ShowBuilding() {
    LeaveInstance();
    if (!loader_) return;
    EnterInstance(loader_->Load(kBuildingSuffix), true);
}

void ZoneView::Show() {
    if (auto* object = gameObject().Get()) object->SetActive(true);
}

void ZoneView::Hide() {
    if (auto* object = gameObject().Get()) object->SetActive(false);
}

void ZoneView::SetVisualOverrides(const std::vector<int>& levels) {
    // An empty list becomes the pair 1->1, whose offset is 0. Pairs are merged, not reset: {1}
    // after {1, 1, 2} replaces only the pair of level 1.
    overrides_.Add(levels.empty() ? std::vector<int>{1} : levels);
}

void ZoneView::Tick(float deltaTime) {
    if (auto* machine = fsm_.Get()) machine->Tick(deltaTime);
}

void ZoneView::OnStartUsing() {
    if (auto* machine = fsm_.Get()) machine->SendEvent("USING_STARTED");
}

void ZoneView::OnFinishUsing() {
    if (auto* machine = fsm_.Get()) machine->SendEvent("USING_FINISHED");
}

void ZoneView::Tint(const std::shared_ptr<platform::rendering::Material>& material) {
    if (materialChanger_) materialChanger_->ChangeMaterial(material, MATERIAL_EXCLUDE_WORDS);
}

void ZoneView::ShowPlaceholder() {
    // The level must be loaded first, since that creates the material changer Tint works on.
    ShowLevel(1);
    Tint(placeholderMaterial);
}

void ZoneView::HidePlaceholder() {
    if (materialChanger_) materialChanger_->ResetMaterial();
    materialChanger_.reset();
    ShowLevel(0);
}

void ZoneView::ShowSelectionHighlight() { Tint(highlightMaterial); }

// The changer is kept, unlike in HidePlaceholder, so the same instance can be highlighted again.
void ZoneView::HideSelectionHighlight() {
    if (materialChanger_) materialChanger_->ResetMaterial();
}

}  // namespace modules::zones
