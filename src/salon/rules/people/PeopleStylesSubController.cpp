/*
 * Loads the hair and beard templates of a person through one loader per style type and tracks the
 * colour changer found in each loaded instance. BindReference has to run for a type before it can
 * be spawned, since it creates the loader and looks up the interior changer on the person's view.
 * Spawning then loads a template, registers its colour changer both here and with the interior
 * changer, and copies the person's layer onto it. Later colour changes go to the registered
 * changer and end in a refresh of the interior changer.
 */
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

// Used for log texts; a value without a name is written as its number.
std::string TypeName(eStyleType type) {
    for (const auto& [member, name] : JsonEnumNames(eStyleType{})) {
        if (member == type) return std::string(name);
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

// weak_from_this is empty until a shared pointer owns the person, so this object must be built
// after the person's own construction, not inside it.
PeopleStylesSubController::PeopleStylesSubController(VeskoPeopleController& person)
    : person_(person.weak_from_this()) {}

void PeopleStylesSubController::Inject(platform::DiContainer& container) {
    // A container without the service leaves the present one in place.
    if (auto service = container.TryResolve<Secondary::IStylesVisualBlueprintsService>())
        stylesVisualBlueprints = std::move(service);
}

// The downcast needs no check because the constructor accepts only a VeskoPeopleController. The
// result is null once the person is gone.
std::shared_ptr<VeskoPeopleController> PeopleStylesSubController::Person() const {
    return std::static_pointer_cast<VeskoPeopleController>(person_.lock());
}

void PeopleStylesSubController::Initialize() {
    styleLoaders_.clear();
    styleColors_.clear();
}

void PeopleStylesSubController::Dispose() {
    for (const auto& [type, loader] : styleLoaders_) {
        if (loader) loader->Dispose();
    }
    styleLoaders_.clear();
    styleColors_.clear();
    if (auto* changer = interiorMaterialChanger_.Get()) changer->Dispose();
}

// Binding a type again replaces its loader: the new one is created first, then the earlier one is
// disposed and overwritten. Without a service the entry becomes null, and a later spawn of that
// type logs an error instead of loading.
void PeopleStylesSubController::BindReference(const PeopleStyleBlueprintContainerReference& container) {
    auto loader = stylesVisualBlueprints
                      ? stylesVisualBlueprints->CreateBlueprintLoader(container.type, container.gameObject())
                      : nullptr;
    if (const auto found = styleLoaders_.find(container.type); found != styleLoaders_.end() && found->second)
        found->second->Dispose();
    styleLoaders_[container.type] = std::move(loader);

    // Looked up afresh on each binding. The reset comes first so that a person without a live view
    // or object ends up with no interior changer rather than the former one.
    interiorMaterialChanger_.Reset();
    if (const auto person = Person()) {
        if (auto* view = person->View().Get()) {
            if (auto* object = view->gameObject().Get())
                interiorMaterialChanger_ = object->GetComponent<StyleInteriorMaterialChanger>();
        }
    }
    if (auto* changer = interiorMaterialChanger_.Get()) changer->Initialize();
}

void PeopleStylesSubController::SpawnStyle(const StyleController& style, const std::string& suffix) {
    const auto type = style.Type();
    const auto loader = Loader(type);
    if (!loader) {
        platform::Log::Error("Instantiator for Style type " + TypeName(type) +
                             " was not previously binded before spawn call");
        return;
    }
    // The former style's changer is taken out of both registers before the new template loads. If
    // the new instance has no changer, the type then stays uncoloured. The reference is copied
    // because erase invalidates the iterator, and the interior changer still needs it afterwards.
    if (const auto found = styleColors_.find(type); found != styleColors_.end()) {
        const auto previous = found->second;
        styleColors_.erase(found);
        if (auto* changer = interiorMaterialChanger_.Get()) changer->RemoveStyleMaterialChanger(previous);
    }
    char index[16];
    // Index 3 with the suffix "_styled" loads "03_styled"; index 12 with "_disheveled" loads
    // "12_disheveled".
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

// An instance that failed to load or carries no colour changer is skipped without a log, and the
// type's entry is left as it was.
void PeopleStylesSubController::RegisterColorChanger(eStyleType type,
                                                     const platform::Ref<platform::GameObject>& instance) {
    auto* live = instance.Get();
    if (!live) return;
    const auto changer = live->GetComponentInChildren<StyleColorMaterialChanger>(true);
    if (!changer.Get()) return;
    styleColors_[type] = changer;
    if (auto* interior = interiorMaterialChanger_.Get()) interior->AddStyleMaterialChanger(changer);
}

// The whole instance takes the layer of the person's view object. Nothing happens when the
// instance, the person or the view is gone.
void PeopleStylesSubController::GivePersonLayer(const platform::Ref<platform::GameObject>& instance) const {
    auto* live = instance.Get();
    const auto person = Person();
    auto* view = person ? person->View().Get() : nullptr;
    auto* object = view ? view->gameObject().Get() : nullptr;
    if (live && object) platform::SetLayerRecursively(*live, object->layer());
}

// Has an effect only while a live changer is registered for the type. The colour is not remembered
// otherwise, so it has to be set after the style was spawned.
void PeopleStylesSubController::SetStyleColor(eStyleType type, eStyleColorType color) {
    const auto found = styleColors_.find(type);
    if (found == styleColors_.end()) return;
    auto* changer = found->second.Get();
    if (!changer) return;
    changer->StyleColor = color;
    RefreshMaterialsState();
}

void PeopleStylesSubController::RefreshMaterialsState() {
    if (auto* changer = interiorMaterialChanger_.Get()) changer->Refresh();
}

void PeopleStylesSubController::ForceOverlapInteriors() {
    if (auto* changer = interiorMaterialChanger_.Get()) changer->ForceOverlap();
}

// The position of the container the style hangs under, not of the style itself. Without a loader
// or a live container it is the zero vector, which a caller cannot tell from a real position at
// the origin.
platform::Vector3 PeopleStylesSubController::GetStylePosition(eStyleType type) const {
    const auto loader = Loader(type);
    auto* container = loader ? loader->containerInScene.Get() : nullptr;
    return container ? container->transform().position() : platform::Vector3{};
}

platform::Ref<StyleColorMaterialChanger> PeopleStylesSubController::ColorChanger(eStyleType type) const {
    const auto found = styleColors_.find(type);
    return found == styleColors_.end() ? platform::Ref<StyleColorMaterialChanger>() : found->second;
}

// Null both for a type that was never bound and for one bound without a loader.
std::shared_ptr<core::assets::BlueprintCollectionLoader> PeopleStylesSubController::Loader(
    eStyleType type) const {
    const auto found = styleLoaders_.find(type);
    return found == styleLoaders_.end() ? nullptr : found->second;
}

}  // namespace salon::rules
