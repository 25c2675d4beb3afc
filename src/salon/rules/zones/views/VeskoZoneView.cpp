#include "salon/rules/zones/views/VeskoZoneView.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/rendering/Renderer.h"
#include "salon/rules/zones/views/VeskoSlotView.h"

namespace salon::rules {

VeskoZoneView::VeskoZoneView(const VeskoZoneView& other)
    : Cloneable(other),
      _id(other._id),
      _templateId(other._templateId),
      _initialLevel(other._initialLevel),
      _initialStyle(other._initialStyle),
      _orderInMenu(other._orderInMenu),
      _fsm(other._fsm),
      hasZoomPoint(other.hasZoomPoint),
      zoomPoint(other.zoomPoint),
      hasEntryPoint(other.hasEntryPoint),
      entryPoint(other.entryPoint),
      blueprintFolder(other.blueprintFolder),
      _blueprintPrefix(other._blueprintPrefix),
      buildIndicatorPivot(other.buildIndicatorPivot),
      buildIndicatorScale(other.buildIndicatorScale),
      _placeholderMaterial(other._placeholderMaterial),
      hasFxOnBuild(other.hasFxOnBuild),
      fxPoint(other.fxPoint),
      fxType(other.fxType),
      flashOfferPoint(other.flashOfferPoint) {}

void VeskoZoneView::Inject(platform::DiContainer& container) {
    _diContainer = container.handle();
    _timeService = container.TryResolve<modules::time::Primary::ITimeService>();
}

std::string VeskoZoneView::LevelSuffix(const std::string& styleName, int visualLevel) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", visualLevel);
    return styleName.empty() ? std::string(digits) : styleName + "_" + digits;
}

std::shared_ptr<core::assets::BlueprintCollectionLoader> VeskoZoneView::MakeLoader() const {
    const auto container = _diContainer.Get();
    if (const auto factory =
            container ? container->TryResolve<core::assets::BlueprintCollectionLoader::Factory>() : nullptr) {
        if (auto loader = factory->Create(blueprintFolder, _blueprintPrefix, gameObject())) return loader;
    }
    return std::make_shared<core::assets::BlueprintCollectionLoader>(blueprintFolder, _blueprintPrefix,
                                                                     gameObject(), _diContainer);
}

void VeskoZoneView::Initialize() {
    _blueprintLoader = MakeLoader();
    _placeholderLoader = MakeLoader();
    const auto* own = gameObject().Get();
    const auto parent = own ? own->parent() : platform::Ref<platform::GameObject>();
    const auto* parentObject = parent.Get();
    _parentZoneView = parentObject ? platform::Ref<modules::zones::Secondary::IZoneView>(
                                         parentObject->GetComponentInParent<VeskoZoneView>(true))
                                   : platform::Ref<modules::zones::Secondary::IZoneView>();
    _visualLevelsOverrideService.Initialize();
    RegisterSlotsFromLevelInstance();
    _fsmInitialized = false;
    _visualLevel = -1;
}

void VeskoZoneView::Dispose() {
    _visualLevel = -1;
    UnregisterLevelInstance();
    _materialChanger.reset();
    _placeholderMaterialChanger.reset();
    if (_blueprintLoader) _blueprintLoader->Unload();
    if (_placeholderLoader) _placeholderLoader->Unload();
    _visualLevelsOverrideService.Clear();
}

platform::Ref<platform::GameObject> VeskoZoneView::BlueprintInstance() const {
    return _blueprintLoader ? _blueprintLoader->InstanceInScene : platform::Ref<platform::GameObject>();
}

platform::Ref<platform::GameObject> VeskoZoneView::PlaceholderInstance() const {
    return _placeholderLoader ? _placeholderLoader->InstanceInScene : platform::Ref<platform::GameObject>();
}

std::optional<platform::Vector3> VeskoZoneView::FlashOfferPoint() const {
    const auto* point = flashOfferPoint.Get();
    if (!point) return std::nullopt;
    return point->transform().position();
}

core::util::MaterialChanger::Renderers VeskoZoneView::RenderersUnder(const platform::GameObject& root) {
    core::util::MaterialChanger::Renderers renderers;
    for (auto& renderer : root.GetComponentsInChildren<platform::rendering::Renderer>(true))
        renderers.push_back(std::move(renderer));
    return renderers;
}

void VeskoZoneView::RegisterSlotsFromLevelInstance() {
    _slots.clear();
    _hasSlots = true;
    const auto append = [this](const platform::GameObject* parent) {
        if (!parent) return;
        for (const auto& child : parent->children()) {
            if (const auto* object = child.Get()) {
                if (auto slot = object->GetComponent<modules::zones::Secondary::ISlotView>())
                    _slots.push_back(std::move(slot));
            }
        }
    };
    append(gameObject().Get());
    append(BlueprintInstance().Get());
}

void VeskoZoneView::UnregisterLevelInstance() {
    if (const auto* instance = BlueprintInstance().Get()) {
        const auto under = instance->GetComponentsInChildren<VeskoSlotView>(true);
        std::erase_if(_slots, [&](const auto& slot) {
            return std::any_of(under.begin(), under.end(), [&](const auto& own) { return slot == own; });
        });
    }
    for (const auto& element : _scheduled) {
        if (_timeService) _timeService->Unregister(element);
        if (auto* live = element.Get()) live->Dispose();
    }
    _scheduled.clear();
}

void VeskoZoneView::RegisterTimeScheduled(const platform::GameObject& instance) {
    for (auto& element : instance.GetComponentsInChildren<modules::time::Secondary::ITimeScheduled>(true)) {
        if (auto* live = element.Get()) live->Initialize();
        if (_timeService) _timeService->Register(element);
        _scheduled.push_back(std::move(element));
    }
}

void VeskoZoneView::ShowLevel(int level) {
    _level = level;
    const int visual = _visualLevelsOverrideService.FindFinalVisualLevel(level);
    if (visual == _visualLevel && !_forceViewRefresh) return;
    _visualLevel = visual;
    UnregisterLevelInstance();
    if (!_blueprintLoader) return;
    const auto instance = _blueprintLoader->Load(LevelSuffix(_styleName, visual));
    const auto* object = instance.Get();
    if (!object) return;
    _materialChanger.emplace(RenderersUnder(*object));
    RegisterSlotsFromLevelInstance();
    RegisterTimeScheduled(*object);
    Show();
}

void VeskoZoneView::ShowBuilding() {
    UnregisterLevelInstance();
    // The building look replaces the level object, so the next level shown must load again.
    _visualLevel = -1;
    if (!_blueprintLoader) return;
    if (auto* object = _blueprintLoader->Load(kBuildingSuffix).Get()) object->SetActive(true);
    RegisterSlotsFromLevelInstance();
}

void VeskoZoneView::Show() {
    if (auto* object = BlueprintInstance().Get()) object->SetActive(true);
    InitializeFSM();
}

void VeskoZoneView::Hide() {
    if (auto* object = BlueprintInstance().Get()) object->SetActive(false);
    _fsmInitialized = false;
}

void VeskoZoneView::InitializeFSM() {
    if (_fsmInitialized) return;
    const auto* own = gameObject().Get();
    auto* machine = _fsm.Get();
    if (!own || !own->activeInHierarchy() || !machine) return;
    if (const auto container = _diContainer.Get()) container->Inject(_fsm);
    machine->Initialize();
    machine->SetString("ZoneId", _id);
    machine->Enable();
    machine->SendEvent("INITIALIZE");
    _fsmInitialized = true;
}

void VeskoZoneView::Tick(float deltaTime) {
    if (auto* machine = _fsm.Get()) machine->Tick(deltaTime);
}

void VeskoZoneView::OnUseStarted() {
    if (auto* machine = _fsm.Get()) machine->SendEvent("USING_STARTED");
}

void VeskoZoneView::OnUseFinished() {
    if (auto* machine = _fsm.Get()) machine->SendEvent("USING_FINISHED");
}

void VeskoZoneView::SetVisualOverrides(const std::vector<int>& levels) {
    _visualLevelsOverrideService.SetLevelsOverride(levels);
}

void VeskoZoneView::SetLevel(int level) {
    if (level == _level) return;
    _level = level;
    RegisterSlotsFromLevelInstance();
}

void VeskoZoneView::ShowStylePlaceholder(const std::string& styleName) {
    Hide();
    _styleName = styleName;
    ShowPlaceholder();
    if (_placeholderMaterialChanger)
        _placeholderMaterialChanger->ChangeMaterial(_placeholderMaterial, MATERIAL_EXCLUDE_WORDS);
}

void VeskoZoneView::HideStylePlaceholder(const std::string& styleName) {
    HidePlaceholder();
    _placeholderMaterialChanger.reset();
    _styleName = styleName;
    Show();
}

void VeskoZoneView::ShowPlaceholder() {
    if (!_placeholderLoader) return;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", _visualLevel);
    const auto instance = _placeholderLoader->Load(_styleName + "_" + digits);
    auto* object = instance.Get();
    if (!object) return;
    _placeholderMaterialChanger.emplace(RenderersUnder(*object));
    object->SetActive(true);
}

void VeskoZoneView::HidePlaceholder() {
    if (auto* object = PlaceholderInstance().Get()) object->SetActive(false);
}

std::string VeskoZoneView::BlueprintPrefixOf(const std::string& blueprintName) {
    static const std::regex prefix("(.*)lvl_");
    std::smatch match;
    return std::regex_search(blueprintName, match, prefix) ? match.str(0) : std::string();
}

void VeskoZoneView::OnBlueprintFolderPathChanged(const std::string& folder) {
    const auto names = platform::Resources::ListFolder(folder);
    _blueprintPrefix = names.empty() ? std::string() : BlueprintPrefixOf(names.front());
}

int VeskoZoneView::ZoneViewComparer(const VeskoZoneView& x, const VeskoZoneView& y) {
    const auto* a = x.gameObject().Get();
    const auto* b = y.gameObject().Get();
    if (!a || !b) return 0;
    if (const int byName = a->name().compare(b->name()); byName != 0) return byName;
    const auto* parentA = a->parent().Get();
    const auto* parentB = b->parent().Get();
    return parentA && parentB ? parentA->name().compare(parentB->name()) : 0;
}

}  // namespace salon::rules
