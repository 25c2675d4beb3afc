#include "salon/rules/people/PeopleStylesSubController.h"

#include <cstdio>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Layers.h"
#include "platform/objects/Transform.h"
#include "salon/rules/people/PeopleStyleBlueprintContainerReference.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/styles/Secondary/IStylesVisualBlueprintsService.h"
#include "salon/rules/styles/StyleColorMaterialChanger.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleInteriorMaterialChanger.h"

namespace salon::rules {

namespace {

std::string TypeName(eStyleType type) {
    for (const auto& [member, name] : JsonEnumNames(eStyleType{})) {
        if (member == type) return std::string(name);
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

PeopleStylesSubController::PeopleStylesSubController(VeskoPeopleController& person)
    : _person(person.weak_from_this()) {}

void PeopleStylesSubController::Inject(platform::DiContainer& container) {
    if (auto service = container.TryResolve<Secondary::IStylesVisualBlueprintsService>())
        stylesVisualBlueprints = std::move(service);
}

std::shared_ptr<VeskoPeopleController> PeopleStylesSubController::Person() const {
    return std::static_pointer_cast<VeskoPeopleController>(_person.lock());
}

void PeopleStylesSubController::Initialize() {
    _styleLoaders.clear();
    _styleColors.clear();
}

void PeopleStylesSubController::Dispose() {
    for (const auto& [type, loader] : _styleLoaders) {
        if (loader) loader->Dispose();
    }
    _styleLoaders.clear();
    _styleColors.clear();
    if (auto* changer = _interiorMaterialChanger.Get()) changer->Dispose();
}

void PeopleStylesSubController::BindReference(const PeopleStyleBlueprintContainerReference& container) {
    auto loader = stylesVisualBlueprints
                      ? stylesVisualBlueprints->CreateBlueprintLoader(container.type, container.gameObject())
                      : nullptr;
    if (const auto found = _styleLoaders.find(container.type); found != _styleLoaders.end() && found->second)
        found->second->Dispose();
    _styleLoaders[container.type] = std::move(loader);

    _interiorMaterialChanger.Reset();
    if (const auto person = Person()) {
        if (auto* view = person->View().Get()) {
            if (auto* object = view->gameObject().Get())
                _interiorMaterialChanger = object->GetComponent<StyleInteriorMaterialChanger>();
        }
    }
    if (auto* changer = _interiorMaterialChanger.Get()) changer->Initialize();
}

void PeopleStylesSubController::SpawnStyle(const StyleController& style, const std::string& suffix) {
    const auto type = style.Type();
    const auto loader = Loader(type);
    if (!loader) {
        platform::Log::Error("Instantiator for Style type " + TypeName(type) +
                             " was not previously binded before spawn call");
        return;
    }
    if (const auto found = _styleColors.find(type); found != _styleColors.end()) {
        const auto previous = found->second;
        _styleColors.erase(found);
        if (auto* changer = _interiorMaterialChanger.Get()) changer->RemoveStyleMaterialChanger(previous);
    }
    char index[16];
    std::snprintf(index, sizeof index, "%02d", style.Model()->StaticModel().blueprintIndex);
    const auto instance = loader->Load(index + suffix);
    RegisterColorChanger(type, instance);
    GivePersonLayer(instance);
}

void PeopleStylesSubController::SpawnDefault(eStyleType type) {
    const auto loader = Loader(type);
    if (!loader) {
        platform::Log::Error("Instantiator for Style type " + TypeName(type) +
                             " was not previously binded before spawn call");
        return;
    }
    const auto instance = loader->Load(std::string(DEFAULT_BLUEPRINT));
    // A default beard is never coloured.
    if (type == eStyleType::Hair) RegisterColorChanger(type, instance);
    GivePersonLayer(instance);
}

void PeopleStylesSubController::RegisterColorChanger(eStyleType type,
                                                     const platform::Ref<platform::GameObject>& instance) {
    auto* live = instance.Get();
    if (!live) return;
    const auto changer = live->GetComponentInChildren<StyleColorMaterialChanger>(true);
    if (!changer.Get()) return;
    _styleColors[type] = changer;
    if (auto* interior = _interiorMaterialChanger.Get()) interior->AddStyleMaterialChanger(changer);
}

void PeopleStylesSubController::GivePersonLayer(const platform::Ref<platform::GameObject>& instance) const {
    auto* live = instance.Get();
    const auto person = Person();
    auto* view = person ? person->View().Get() : nullptr;
    auto* object = view ? view->gameObject().Get() : nullptr;
    if (live && object) platform::SetLayerRecursively(*live, object->layer());
}

void PeopleStylesSubController::SetStyleColor(eStyleType type, eStyleColorType color) {
    const auto found = _styleColors.find(type);
    if (found == _styleColors.end()) return;
    auto* changer = found->second.Get();
    if (!changer) return;
    changer->StyleColor = color;
    RefreshMaterialsState();
}

void PeopleStylesSubController::RefreshMaterialsState() {
    if (auto* changer = _interiorMaterialChanger.Get()) changer->Refresh();
}

void PeopleStylesSubController::ForceOverlapInteriors() {
    if (auto* changer = _interiorMaterialChanger.Get()) changer->ForceOverlap();
}

platform::Vector3 PeopleStylesSubController::GetStylePosition(eStyleType type) const {
    const auto loader = Loader(type);
    auto* container = loader ? loader->containerInScene.Get() : nullptr;
    return container ? container->transform().position() : platform::Vector3{};
}

platform::Ref<StyleColorMaterialChanger> PeopleStylesSubController::ColorChanger(eStyleType type) const {
    const auto found = _styleColors.find(type);
    return found == _styleColors.end() ? platform::Ref<StyleColorMaterialChanger>() : found->second;
}

std::shared_ptr<core::assets::BlueprintCollectionLoader> PeopleStylesSubController::Loader(
    eStyleType type) const {
    const auto found = _styleLoaders.find(type);
    return found == _styleLoaders.end() ? nullptr : found->second;
}

}  // namespace salon::rules
