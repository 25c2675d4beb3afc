/*
 * Runs a machine that loads sub-machines by name and enters them. Inject obtains the loader
 * factory, SetUp builds a loader from it, and EnableSubFsm uses that loader, so injection and
 * set-up must come before the first entry. The controller given to SetReferences is passed on to
 * each sub-machine as it is entered.
 */
#include "core/fsm/AsyncLoadedFsm.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace core::fsm {

AsyncLoadedFsm::AsyncLoadedFsm(const AsyncLoadedFsm& other)
    : platform::Cloneable<AsyncLoadedFsm, FsmNode>(other),
      folderPath(other.folderPath),
      prefix(other.prefix) {}

void AsyncLoadedFsm::Inject(platform::DiContainer& container) {
    FsmNode::Inject(container);
    // May come back empty; SetUp then logs an error and leaves the machine without a loader.
    loaderFactory = container.TryResolve<SubFSMLoader::Factory>();
}

void AsyncLoadedFsm::Initialize() { InitializeTree(); }

void AsyncLoadedFsm::SetUp() {
    FindReferences();
    if (loaderFactory) {
        fsmLoader_ =
            loaderFactory->Create(folderPath, prefix, platform::Ref<platform::GameObject>(gameObject()));
    } else {
        platform::Log::Error("#Fsm# AsyncLoadedFsm " + Name() +
                             " has no SubFSMLoader factory; it cannot load sub-machines");
        // Drops a loader from an earlier set-up, so EnableSubFsm reports that there is none.
        fsmLoader_.reset();
    }
    SetUpMachine();
}

void AsyncLoadedFsm::SetReferences(const std::shared_ptr<IFsmController>& controller) {
    controller_ = controller;
}

// Walks from this machine up through its parents. If one loaded from P holds one loaded from Q, a
// request for P from the inner machine matches at the second step.
bool AsyncLoadedFsm::WouldNestItself(const std::string& path) const {
    for (const IFsm* node = this; node; node = node->Parent()) {
        // Parents are known only as IFsm; one of another type has no template path, so it is
        // passed over and the walk goes on.
        const auto* wrapper = dynamic_cast<const AsyncLoadedFsm*>(node);
        if (wrapper && wrapper->blueprintPath_ == path) return true;
    }
    return false;
}

void AsyncLoadedFsm::EnableSubFsm(const std::string& name) {
    // A machine that enters its own template (or that of a machine above it) would nest a new copy on
    // every entry, without end.
    if (fsmLoader_ && WouldNestItself(fsmLoader_->GenerateFullBlueprintPath(name))) {
        platform::Log::Error("#Fsm# " + Name() + " cannot enter sub-machine " + name + ": it runs from " +
                             fsmLoader_->GenerateFullBlueprintPath(name) +
                             " itself, and would nest inside its own copy");
        return;
    }
    const auto sub = fsmLoader_ ? fsmLoader_->Load(name).Get() : nullptr;
    if (!sub) {
        platform::Log::Error("#Fsm# " + Name() + " cannot enter sub-machine " + name +
                             (fsmLoader_ ? ": it could not be loaded" : ": it has no loader"));
        return;
    }
    const platform::Ref<FsmNode> entry(sub);
    // A sub-machine entered before is already a child; the check keeps repeated entries from
    // listing it twice.
    bool listed = false;
    for (const auto& child : children_) listed = listed || child == entry;
    if (!listed) AppendChild(entry);
    // The controller is handed over and the object activated before Enable, so both are in place
    // when the machine starts. Controller() is null once its owner has let go of it.
    sub->SetReferences(Controller());
    if (const auto object = sub->gameObject()) object->SetActive(true);
    sub->Enable();
}

std::vector<platform::Ref<FsmNode>> AsyncLoadedFsm::CollectChildren() const {
    std::vector<platform::Ref<FsmNode>> children;
    for (const auto& found : GetComponentsInChildren<AsyncLoadedFsm>(true)) {
        const platform::Ref<AsyncLoadedFsm> child = found;
        // The search can find this machine itself, which must not become its own child.
        if (child.Get() != this) children.emplace_back(child);
    }
    return children;
}

// Looks for this wrapper type only, matching the type CollectChildren gathers.
platform::Ref<FsmNode> AsyncLoadedFsm::FindParent(const platform::GameObject& from) const {
    const platform::Ref<AsyncLoadedFsm> parent = from.GetComponentInParent<AsyncLoadedFsm>(false);
    return parent;
}

}  // namespace core::fsm
