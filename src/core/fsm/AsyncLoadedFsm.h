#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fsm/FsmNode.h"
#include "core/fsm/SubFSMLoader.h"
#include "platform/objects/Cloneable.h"

namespace core::fsm {

// The wrapper of a parent machine whose states enter sub-machines loaded on demand (EnableSubFsm). Its
// children are every AsyncLoadedFsm below its object at set-up, then each sub-machine entered later,
// appended in order of first entry. Every Initialize finds its references again and replaces its loader
// (which adopts the sub-machines already under the object).
class AsyncLoadedFsm : public platform::Cloneable<AsyncLoadedFsm, FsmNode> {
  public:
    AsyncLoadedFsm() = default;
    // Copies the settings (folder, prefix, update mode); services and references come with set-up.
    AsyncLoadedFsm(const AsyncLoadedFsm& other);

    std::shared_ptr<SubFSMLoader::Factory> loaderFactory;
    std::string folderPath;
    std::string prefix;

    void Initialize() override;
    // Keeps the controller (weakly: the controller owns the machine) for the sub-machines entered later.
    void SetReferences(const std::shared_ptr<IFsmController>& controller) override;
    // Enters the named sub-machine: loads it (once), adds it to the children, hands it this machine's
    // controller, activates its object and enables it. This machine stays enabled, frozen by the tick rule.
    // When the sub-machine cannot be loaded, or when its template is the one this machine or a machine
    // above it was loaded from (it would nest a copy of itself on every entry): an error line, and nothing
    // changes.
    void EnableSubFsm(const std::string& name);

    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] std::shared_ptr<IFsmController> Controller() const { return controller_.lock(); }
    [[nodiscard]] const std::shared_ptr<SubFSMLoader>& Loader() const { return fsmLoader_; }
    // The template path this sub-machine was loaded from; empty for one placed in the scene.
    [[nodiscard]] const std::string& BlueprintPath() const { return blueprintPath_; }
    void SetBlueprintPath(std::string path) { blueprintPath_ = std::move(path); }

    static constexpr std::string_view kTypeName = "AsyncLoadedFsm";
    template <class V>
    void Describe(V& v) {
        FsmNode::Describe(v);
        v("folderPath", folderPath);
        v("prefix", prefix);
    }

  protected:
    void SetUp() override;
    [[nodiscard]] std::vector<platform::Ref<FsmNode>> CollectChildren() const override;
    [[nodiscard]] platform::Ref<FsmNode> FindParent(const platform::GameObject& from) const override;

  private:
    [[nodiscard]] bool WouldNestItself(const std::string& path) const;

    std::shared_ptr<SubFSMLoader> fsmLoader_;
    std::string blueprintPath_;
    std::weak_ptr<IFsmController> controller_;
};

}  // namespace core::fsm
