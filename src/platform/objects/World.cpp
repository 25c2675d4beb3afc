/*
 * Keeps the loaded scenes and runs the objects in them: creation, cloning, search, scene changes
 * and the frame passes. New trees are built detached and joined to a parent or a scene last.
 * Registered components sit in lists of plain pointers and remember their own slots; leaving
 * blanks the slot, so a running pass keeps its indices, and Compact closes the gaps afterwards.
 * Destroy only queues a target, and ProcessDestroys tears it down and unlinks it.
 */
#include "platform/objects/World.h"

#include <algorithm>
#include <utility>

#include "platform/objects/ObjectRemap.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {

World::World(RoutineScheduler& routines) : routines_(routines) {
    // Kept out of loaded_, so scene removal and SetActiveScene never reach it.
    survivors_ = std::make_shared<Scene>("DontDestroyOnLoad", -1, "");
    survivors_->loaded_ = true;
    // Gives the world an active scene from the start, so new roots have a place before any file is
    // loaded.
    auto untitled = std::make_shared<Scene>("", -1, "");
    untitled->loaded_ = true;
    loaded_.push_back(untitled);
    active_ = untitled;
}

const Clock& World::clock() const { return routines_.clock(); }

World::~World() {
    // Loops over a copy, so a teardown that changes loaded_ cannot invalidate the iteration.
    const auto scenes = loaded_;
    for (const auto& scene : scenes) TearDownScene(*scene);
    TearDownScene(*survivors_);
    // Destroys still queued by now, including those the teardowns asked for, are dropped without
    // being processed.
    pendingDestroys_.clear();
    graveyard_.clear();
}

// --- objects ---

Ref<GameObject> World::CreateGameObject(std::string name, const Ref<GameObject>& parent) {
    auto object = GameObject::CreateDetached(std::move(name));
    if (parent)
        object->SetParent(parent, false);
    else
        AddLiveRoot(object);
    return object;
}

void World::AddLiveRoot(const std::shared_ptr<GameObject>& object) {
    // RemoveScene can leave no active scene; new roots then go to the survivors' scene.
    const auto& scene = active_ ? active_ : survivors_;
    // Listed first, so the scene already owns the root when MakeLive runs.
    scene->AddRoot(object);
    object->MakeLive(*this, scene);
}

namespace {

// Copies depth first and records every object and cloned component in `remap`. The clones'
// references may still point into the original tree; InstantiateTree redirects them once the
// recursion is complete. `copies` lists an object's components before those of its children.
std::shared_ptr<GameObject> CopyTree(const GameObject& original, ObjectRemap& remap,
                                     std::vector<std::shared_ptr<Component>>& copies) {
    auto copy = GameObject::CreateDetached(original.name());
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->SetActive(original.activeSelf());
    copy->transform().CopyLocalFrom(original.transform());
    remap.Add(&original, copy);
    for (const auto& component : original.components()) {
        const auto source = component.weak().lock();
        auto cloned = source ? source->Clone() : nullptr;
        // A component without a clone gets no entry in the map, so references to it keep their
        // original target.
        if (!cloned) continue;
        remap.Add(source.get(), cloned);
        copy->AttachComponent(cloned);
        copies.push_back(std::move(cloned));
    }
    for (std::size_t i = 0; i < original.childCount(); ++i) {
        const auto child = original.GetChild(i).weak().lock();
        auto childCopy = CopyTree(*child, remap, copies);
        childCopy->SetParent(copy.get(), false);
    }
    return copy;
}

}  // namespace

Ref<GameObject> World::Instantiate(const GameObject& original, const Ref<GameObject>& parent,
                                   const ComponentCallback& inject) {
    ObjectRemap remap;
    // The shared_ptr answered by lock() lives until the whole expression ends, which keeps the
    // parent in memory during the call. An empty parent makes the copy a root.
    return InstantiateTree(original, parent.weak().lock().get(), inject, remap);
}

// Copies the whole tree below the component's owner, then looks up the counterpart of `original`
// in the map. The result is empty when the component has no owner or its Clone gave nothing.
Ref<Component> World::InstantiateComponent(const Component& original, const Ref<GameObject>& parent,
                                           const ComponentCallback& inject) {
    const GameObject* owner = original.owner_;
    if (!owner) return {};
    ObjectRemap remap;
    InstantiateTree(*owner, parent.weak().lock().get(), inject, remap);
    return Ref<Component>(std::dynamic_pointer_cast<Component>(remap.Find(&original)));
}

std::shared_ptr<GameObject> World::InstantiateTree(const GameObject& original, GameObject* parent,
                                                   const ComponentCallback& inject, ObjectRemap& remap) {
    std::vector<std::shared_ptr<Component>> copies;
    auto copy = CopyTree(original, remap, copies);
    // Only the top object is renamed: "Door" becomes "Door(Clone)", while its children keep their
    // names.
    copy->SetName(original.name() + "(Clone)");
    // Needs the complete map: a reference from the first child to the last would find no copy if
    // this ran during CopyTree.
    for (const auto& component : copies) component->RemapReferences(remap);
    // The copy is still detached: injection happens before anything wakes.
    if (inject) {
        for (const auto& component : copies) inject(*component);
    }
    if (parent)
        copy->SetParent(parent, false);
    else
        AddLiveRoot(copy);
    return copy;
}

// Queues a weak pointer, so a target freed before the queue is processed is simply skipped.
void World::Destroy(GameObject& object) { pendingDestroys_.push_back(object.weak_from_this()); }

void World::Destroy(Component& component) { pendingDestroys_.push_back(component.weak_from_this()); }

// Moves the whole tree, not just the given object: called on C in A/B/C, it moves A. Objects that
// are not live, or already among the survivors, are left alone.
void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    const auto current = root->scene();
    if (!root->isLive() || current == survivors_) return;
    // RemoveRoot drops the scene's ownership; this pointer keeps the root alive until the
    // survivors' scene holds it.
    const auto held = root->shared_from_this();
    if (current) current->RemoveRoot(*root);
    survivors_->AddRoot(held);
    root->SetSceneRecursive(survivors_);
    NoteStructureChange();
}

// --- search ---

std::vector<Ref<GameObject>> World::AllRootObjects() const {
    std::vector<Ref<GameObject>> roots;
    auto append = [&roots](const std::shared_ptr<Scene>& scene) {
        if (scene) roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
    };
    // The order decides which match Find and FindWithTag answer: the active scene first, then the
    // others in load order, survivors last.
    append(active_);
    for (const auto& scene : loaded_) {
        if (scene != active_) append(scene);
    }
    append(survivors_);
    return roots;
}

// A name without a slash is searched depth first through all trees; with a slash, it is a path
// starting at a root. Both ways answer only active objects.
Ref<GameObject> World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return {};
    const auto roots = AllRootObjects();
    if (nameOrPath.find('/') == std::string_view::npos) {
        struct Visitor {
            static const std::shared_ptr<GameObject>* Visit(const std::shared_ptr<GameObject>& object,
                                                            std::string_view name) {
                // An inactive object hides its whole subtree, so children need no check of their
                // parents.
                if (!object->activeSelf()) return nullptr;
                if (object->name() == name) return &object;
                for (const auto& child : object->children_) {
                    if (const auto* found = Visit(child, name)) return found;
                }
                return nullptr;
            }
        };
        for (const auto& root : roots) {
            // Must outlive `found`, which points at this very variable when the root itself
            // matches.
            const auto held = root.weak().lock();
            if (const auto* found = Visitor::Visit(held, nameOrPath)) return *found;
        }
        return {};
    }
    // "/Level/Door/Knob" gives the root name "Level" and the rest "Door/Knob"; "/Level" leaves the
    // rest empty and means the root itself.
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    const auto rootName = nameOrPath.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    for (const auto& ref : roots) {
        const auto root = ref.weak().lock();
        if (root->name() != rootName) continue;
        const auto found = rest.empty() ? ref : root->FindChild(rest);
        const auto object = found.weak().lock();
        // Otherwise the search goes on, since another root may have the same name.
        if (object && object->activeInHierarchy()) return found;
    }
    return {};
}

Ref<GameObject> World::FindWithTag(std::string_view tag) const {
    const auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? Ref<GameObject>() : all.front();
}

std::vector<Ref<GameObject>> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<Ref<GameObject>> found;
    struct Visitor {
        static void Visit(const std::shared_ptr<GameObject>& object, std::string_view tag,
                          std::vector<Ref<GameObject>>& out) {
            if (!object->activeSelf()) return;
            if (object->CompareTag(tag)) out.emplace_back(object);
            for (const auto& child : object->children_) Visit(child, tag, out);
        }
    };
    for (const auto& root : AllRootObjects()) Visitor::Visit(root.weak().lock(), tag, found);
    return found;
}

// --- scenes ---

bool World::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    // Only scenes listed in loaded_ can become active, which also refuses null and the survivors'
    // scene.
    if (!scene || std::find(loaded_.begin(), loaded_.end(), scene) == loaded_.end()) return false;
    active_ = scene;
    NoteStructureChange();
    return true;
}

void World::AddScene(std::shared_ptr<Scene> scene, bool makeActive) {
    loaded_.push_back(scene);
    if (makeActive || !active_) active_ = std::move(scene);
    NoteStructureChange();
}

// Only unlists the scene; TearDownScene is what ends its objects. If it was active, the earliest
// scene still loaded takes over.
void World::RemoveScene(const std::shared_ptr<Scene>& scene) {
    std::erase(loaded_, scene);
    if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front();
    NoteStructureChange();
}

void World::TearDownScene(Scene& scene) {
    // Takes the list out of the scene first: a teardown that adds or removes roots then cannot
    // disturb this loop, and the local copy keeps each root alive.
    const auto roots = std::exchange(scene.roots_, {});
    for (const auto& root : roots) {
        root->TearDown();
        KeepUntilEndOfFrame(root);
    }
    scene.loaded_ = false;
    NoteStructureChange();
}

// --- frame passes ---

void World::RunStarts() {
    // Skips the walk when every component has started, or when none has joined or become running
    // since the last pass.
    if (unstarted_ == 0 || !startPending_) return;
    // Cleared first: a component that becomes running during the pass is started by the next one.
    startPending_ = false;
    ForEachRunning([](Component& component) { component.RunStart(); });
}

// Calls one phase on each running component of `list`. `noted` tells whether the component can
// leave the list for good, and clears its membership flag if so. Raising passDepth_ keeps Compact
// from shifting slots under the loop.
template <typename Call, typename Noted>
void World::RunPhase(std::vector<Component*>& list, Call call, Noted noted) {
    ++passDepth_;
    // Fixed before the loop, so a component added during the pass gets its first call in the next
    // one. Indices are used because such an addition may reallocate the list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->isRunning()) continue;
        // The call may unregister the component, which blanks list[i]; the comparison below then
        // fails before `noted` touches the component.
        call(*component);
        // The default ran: nothing overrides this call, so it needs no more passes.
        if (list[i] == component && noted(*component)) {
            list[i] = nullptr;
            ++holes_;
        }
    }
    --passDepth_;
}

void World::RunUpdates() {
    RunPhase(
        updaters_, [](Component& component) { component.RunUpdate(); },
        [](Component& component) {
            if (!component.noUpdate_) return false;
            // Without this, UnregisterComponent would later blank updaterIndex_, a slot that may
            // belong to another component after Compact.
            component.inUpdaters_ = false;
            return true;
        });
}

void World::RunLateUpdates() {
    RunPhase(
        lateUpdaters_, [](Component& component) { component.RunLateUpdate(); },
        [](Component& component) {
            if (!component.noLateUpdate_) return false;
            component.inLateUpdaters_ = false;
            return true;
        });
}

void World::RegisterComponent(Component& component) {
    // Registering twice has no effect, and a component belongs to one world at a time.
    if (component.registeredIn_ || component.IsDestroyed()) return;
    component.registeredIn_ = this;
    // The remembered index lets UnregisterComponent blank the slot without a search.
    component.updateIndex_ = components_.size();
    components_.push_back(&component);
    if (!component.noUpdate_) {
        component.updaterIndex_ = updaters_.size();
        component.inUpdaters_ = true;
        updaters_.push_back(&component);
    }
    if (!component.noLateUpdate_) {
        component.lateUpdaterIndex_ = lateUpdaters_.size();
        component.inLateUpdaters_ = true;
        lateUpdaters_.push_back(&component);
    }
    if (!component.started_) {
        ++unstarted_;
        startPending_ = true;
    }
    NoteStructureChange();
    // Raised last, so listeners find the component in its lists with all counts up to date.
    componentJoined_.Raise(component);
}

void World::UnregisterComponent(Component& component) {
    if (component.registeredIn_ != this) return;
    components_[component.updateIndex_] = nullptr;
    // Counts one hole even when three lists are blanked: Compact only asks whether holes_ is zero.
    ++holes_;
    if (component.inUpdaters_) updaters_[component.updaterIndex_] = nullptr;
    if (component.inLateUpdaters_) lateUpdaters_[component.lateUpdaterIndex_] = nullptr;
    component.inUpdaters_ = false;
    component.inLateUpdaters_ = false;
    // Gives back the count taken at registration when the component leaves before its start.
    if (!component.started_) --unstarted_;
    component.registeredIn_ = nullptr;
    NoteStructureChange();
    componentLeft_.Raise(component);
}

void World::Compact() {
    // Moving entries during a pass would make it skip or repeat components, so the gaps wait for a
    // later call.
    if (holes_ == 0 || passDepth_ > 0) return;
    std::erase(components_, nullptr);
    // Every stored index must follow its entry: [A, null, C] becomes [A, C], and C's index goes
    // from 2 to 1.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->updateIndex_ = i;
    std::erase(updaters_, nullptr);
    for (std::size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updaterIndex_ = i;
    std::erase(lateUpdaters_, nullptr);
    for (std::size_t i = 0; i < lateUpdaters_.size(); ++i) lateUpdaters_[i]->lateUpdaterIndex_ = i;
    holes_ = 0;
}

void World::ProcessDestroys() {
    // Teardown callbacks may ask for more destroys: keep going until none are left.
    while (!pendingDestroys_.empty()) {
        // Requests made during teardown land in the fresh queue and form the next batch, leaving
        // this loop's vector untouched.
        const auto batch = std::exchange(pendingDestroys_, {});
        for (const auto& weak : batch) {
            const auto target = weak.lock();
            // Covers a target queued twice, or one already destroyed along with its parent.
            if (!target || target->IsDestroyed()) continue;
            if (const auto object = std::dynamic_pointer_cast<GameObject>(target)) {
                // Runs before the unlinking below, so the object still has its parent or scene
                // during teardown.
                object->TearDown();
                if (GameObject* up = object->parent_)
                    up->RemoveChild(*object);
                else if (const auto scene = object->scene())
                    scene->RemoveRoot(*object);
                // Keeps the object's memory until the queue is empty, even after its parent or
                // scene has let go.
                graveyard_.push_back(object);
            } else if (const auto component = std::dynamic_pointer_cast<Component>(target)) {
                component->RunDestroy();
                if (GameObject* owner = component->owner_) owner->RemoveComponent(*component);
            }
        }
    }
    graveyard_.clear();
    // Comes after the teardowns, whose unregistered components leave blank slots behind.
    Compact();
}

}  // namespace platform
