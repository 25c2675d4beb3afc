/*
 * Finds or creates the named sub-machines under one scene object and remembers them in
 * instancesInScene_. The constructor fills that map from children already in the scene; Load and
 * LoadAsync consult it first and otherwise load a template and hand it to Place, which
 * instantiates, initialises and caches the copy. LoadAsync does this in a routine on the scene
 * object's own AsyncLoadedFsm and reports through a LoadOperation.
 */
#include "core/fsm/SubFSMLoader.h"

#include "core/assets/BlueprintLookup.h"
#include "core/assets/SceneObjectUtils.h"
#include "core/fsm/AsyncLoadedFsm.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/routines/Routine.h"

namespace core::fsm {
namespace {

// An empty part must return early, since find would match it forever while erase removed nothing.
// The search resumes at the cut, not at the start, so a match formed across the cut stays:
// removing "ab" from "aabb" gives "ab".
std::string RemoveAll(std::string text, const std::string& part) {
    if (part.empty()) return text;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

}  // namespace

void SubFSMLoader::BindFactory(platform::DiContainer& container) {
    container.BindFactory<SubFSMLoader, std::string, std::string, platform::Ref<platform::GameObject>>()
        .FromMethod([](platform::DiContainer& owner, std::string folder, std::string prefix,
                       platform::Ref<platform::GameObject> object) {
            // LoadAsync relies on weak_from_this, which yields a live pointer only if a shared_ptr
            // owns the loader.
            return std::make_shared<SubFSMLoader>(std::move(folder), std::move(prefix), std::move(object),
                                                  owner.handle());
        });
}

SubFSMLoader::SubFSMLoader(std::string folderPath_, std::string prefix_,
                           platform::Ref<platform::GameObject> containerInScene_,
                           platform::ContainerHandle injectionContainer_)
    : folderPath(std::move(folderPath_)),
      prefix(std::move(prefix_)),
      containerInScene(std::move(containerInScene_)),
      injectionContainer(injectionContainer_) {
    const auto container = containerInScene.Get();
    if (!container) return;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        const auto child = container->GetChild(i);
        // The prefix may stand anywhere in the name: with prefix "Sub_", both "Sub_Jump" and
        // "Sub_Sub_Jump" give the key "Jump". An empty prefix matches every child and leaves the
        // names whole.
        if (child->name().find(prefix) == std::string::npos) continue;
        auto key = RemoveAll(child->name(), prefix);
        if (instancesInScene_.contains(key)) continue;
        const platform::Ref<AsyncLoadedFsm> fsm = child->GetComponent<AsyncLoadedFsm>();
        // A child without the component does not take the key, so a later child with the same key
        // can still be adopted.
        if (fsm) instancesInScene_.emplace(std::move(key), fsm);
    }
}

std::string SubFSMLoader::GenerateFullBlueprintPath(const std::string& name) const {
    return assets::BlueprintLookup::PathIn(folderPath, prefix + name);
}

platform::Ref<AsyncLoadedFsm> SubFSMLoader::Load(const std::string& name) {
    if (const auto it = instancesInScene_.find(name); it != instancesInScene_.end()) {
        if (it->second) return it->second;
        instancesInScene_.erase(it);  // destroyed since: load it again
    }
    const auto path = GenerateFullBlueprintPath(name);
    const auto blueprint = assets::BlueprintLookup::Load(containerInScene, path);
    if (!blueprint) return {};
    return Place(name, path, *blueprint);
}

platform::Ref<AsyncLoadedFsm> SubFSMLoader::Place(const std::string& name, const std::string& path,
                                                  const platform::GameObject& blueprint) {
    const auto instance =
        assets::SceneObjectUtils::InstantiateWithInjection(blueprint, containerInScene, injectionContainer)
            .Get();
    if (!instance) return {};
    // Named after the template, so that a later loader adopts it by name.
    instance->SetName(blueprint.name());
    const platform::Ref<AsyncLoadedFsm> found = instance->GetComponent<AsyncLoadedFsm>();
    const auto fsm = found.Get();
    if (!fsm) {
        platform::Log::Error("#Fsm# Blueprint at path " + path +
                             " has no AsyncLoadedFsm; the copy is destroyed");
        assets::SceneObjectUtils::Destroy(instance);
        return {};
    }
    // The path is set before Initialize so that it is already there during set-up. Caching comes
    // last, so a copy whose Initialize throws is not remembered.
    fsm->SetBlueprintPath(path);
    fsm->Initialize();
    // Replaces rather than inserts, because LoadAsync, unlike Load, leaves the entry of a
    // destroyed instance in the map.
    instancesInScene_.insert_or_assign(name, found);
    return found;
}

// Asks for the template only and ignores the cache, so an adopted child without a template still
// gives false.
bool SubFSMLoader::Exists(const std::string& name) {
    return assets::BlueprintLookup::Find(containerInScene, GenerateFullBlueprintPath(name)) != nullptr;
}

// The operation may already be complete on return, both for a cached instance and for a failure
// known at once, so callers cannot count on a later completion.
std::shared_ptr<SubFSMLoader::LoadOperation> SubFSMLoader::LoadAsync(const std::string& name) {
    auto operation = std::make_shared<LoadOperation>();
    if (const auto it = instancesInScene_.find(name); it != instancesInScene_.end() && it->second) {
        operation->Complete(it->second);
        return operation;
    }
    const auto container = containerInScene.Get();
    const platform::Ref<AsyncLoadedFsm> host =
        container ? container->GetComponent<AsyncLoadedFsm>() : nullptr;
    const auto hostComponent = host.Get();
    if (!hostComponent) {
        platform::Log::Error("No blueprint found at path " + GenerateFullBlueprintPath(name));
        operation->Complete({});
        return operation;
    }
    // The loader is captured weakly so that a waiting routine does not keep it alive. The
    // operation is shared and the name copied because both are needed after this call has
    // returned.
    const auto handle =
        hostComponent->StartRoutine([loader = weak_from_this(), operation, name]() -> platform::Routine {
            // The template request completes in a later frame.
            co_await platform::NextFrame{};
            try {
                // The lock is held to the end of the routine, so the loader cannot go away during
                // Place.
                const auto self = loader.lock();
                if (!self) {
                    operation->Complete({});
                    co_return;
                }
                const auto path = self->GenerateFullBlueprintPath(name);
                const auto blueprint = assets::BlueprintLookup::Load(self->containerInScene, path);
                if (!blueprint) {
                    operation->Complete({});
                    co_return;
                }
                operation->Complete(self->Place(name, path, *blueprint));
            } catch (...) {
                // Hands the exception to whoever waits on the operation, which would otherwise
                // stay incomplete.
                operation->CompleteWithError(std::current_exception());
            }
        });
    if (!handle) operation->Complete({});  // the host is not active: nothing can run
    return operation;
}

}  // namespace core::fsm
