/*
 * Keeps one slot, InstanceInScene, for the object currently shown under the container. Load and
 * LoadAsync first ask KeepsCurrent, which either confirms the slot or empties it, and then Show
 * fills it from the template that BlueprintLookup finds. Object names tie these steps together:
 * the slot is matched by name, so a copy must carry the name of its template.
 */
#include "core/assets/BlueprintCollectionLoader.h"

#include "core/assets/BlueprintLookup.h"
#include "core/assets/SceneObjectUtils.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/routines/Routine.h"

namespace core::assets {

void BlueprintCollectionLoader::BindFactory(platform::DiContainer& container) {
    container
        .BindFactory<BlueprintCollectionLoader, std::string, std::string,
                     platform::Ref<platform::GameObject>>()
        .FromMethod([](platform::DiContainer& owner, std::string folder, std::string prefix,
                       platform::Ref<platform::GameObject> object) {
            // The handle of the container that runs the factory becomes the injector, so copies
            // get their dependencies from there.
            return std::make_shared<BlueprintCollectionLoader>(std::move(folder), std::move(prefix),
                                                               std::move(object), owner.handle());
        });
}

BlueprintCollectionLoader::BlueprintCollectionLoader(std::string folderPath_, std::string prefix_,
                                                     platform::Ref<platform::GameObject> containerInScene_,
                                                     platform::ContainerHandle injector_)
    : folderPath(std::move(folderPath_)),
      prefix(std::move(prefix_)),
      containerInScene(std::move(containerInScene_)),
      injector(injector_) {
    const auto container = containerInScene.Get();
    if (!container) return;
    for (const auto& child : container->children()) {
        // The prefix may stand anywhere in the name and the first match wins. With prefix "Level",
        // a child "Level_2" is adopted; a later Load("2") keeps it, while Load("3") destroys it.
        if (child->name().find(prefix) != std::string::npos) {
            InstanceInScene = child;
            break;
        }
    }
}

std::string BlueprintCollectionLoader::GenerateBlueprintName(const std::string& suffix) const {
    // Prefix "Level" and prefix "Level_" both give "Level_1" for suffix "1"; an empty prefix gives
    // "_1".
    const bool underscore = prefix.empty() || prefix.back() != '_';
    return prefix + (underscore ? "_" : "") + suffix;
}

std::string BlueprintCollectionLoader::GenerateFullBlueprintPath(const std::string& suffix) const {
    return BlueprintLookup::PathIn(folderPath, GenerateBlueprintName(suffix));
}

// This is more than a test: on a mismatch it destroys the shown object before the new template is
// looked up, so a missing template leaves the slot empty. An object that is already gone counts as
// a mismatch.
bool BlueprintCollectionLoader::KeepsCurrent(const std::string& suffix) {
    const auto current = InstanceInScene.Get();
    if (current && current->name() == GenerateBlueprintName(suffix)) return true;
    Unload();
    return false;
}

// Overwrites the slot without destroying what it held, so KeepsCurrent has to run first.
platform::Ref<platform::GameObject> BlueprintCollectionLoader::Show(const std::string& suffix) {
    const auto blueprint = BlueprintLookup::Load(containerInScene, GenerateFullBlueprintPath(suffix));
    if (!blueprint) return {};
    InstanceInScene = Instantiate(*blueprint, containerInScene, injector);
    return InstanceInScene;
}

platform::Ref<platform::GameObject> BlueprintCollectionLoader::Load(const std::string& suffix) {
    if (KeepsCurrent(suffix)) return InstanceInScene;
    return Show(suffix);
}

std::shared_ptr<BlueprintCollectionLoader::Operation> BlueprintCollectionLoader::LoadAsync(
    const std::string& suffix) {
    auto operation = std::make_shared<Operation>();
    if (KeepsCurrent(suffix)) {
        operation->Complete(InstanceInScene);
        return operation;
    }
    // A routine needs a component to run on; the container's first one serves as host.
    const auto container = containerInScene.Get();
    const auto host =
        container && !container->components().empty() ? container->components().front() : nullptr;
    platform::RoutineHandle handle;
    // The routine holds the loader weakly: its owner may drop it before the template arrives.
    if (const auto self = weak_from_this(); host && !self.expired()) {
        handle = host->StartRoutine([self, operation, suffix]() -> platform::Routine {
            // The wait comes before the template is read, so the caller has the operation in hand
            // before it completes on this path.
            co_await platform::NextFrame{};
            try {
                const auto loader = self.lock();
                // With the loader gone, the operation still completes, with an empty reference, so
                // whoever waits on it is not left hanging.
                operation->Complete(loader ? loader->Show(suffix) : platform::Ref<platform::GameObject>());
            } catch (...) {
                operation->CompleteWithError(std::current_exception());
            }
        });
    }
    // Without a started routine nothing else would complete the operation, so the object is made
    // here and the operation is returned already complete.
    if (!handle) operation->Complete(Show(suffix));
    return operation;
}

void BlueprintCollectionLoader::Unload() {
    if (const auto current = InstanceInScene.Get()) SceneObjectUtils::Destroy(current);
    InstanceInScene.Reset();
}

platform::Ref<platform::GameObject> BlueprintCollectionLoader::Instantiate(
    const platform::GameObject& blueprint, const platform::Ref<platform::GameObject>& container,
    platform::ContainerHandle injector) {
    const auto copy = SceneObjectUtils::InstantiateWithInjection(blueprint, container, injector);
    // KeepsCurrent compares this name with prefix, underscore and suffix, so a template has to be
    // named like the last part of its path for a repeated request to keep the copy.
    if (const auto instance = copy.Get()) instance->SetName(blueprint.name());
    return copy;
}

}  // namespace core::assets
