#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/BundleRepository.h"
#include "core/assets/RepositoryConfig.h"
#include "platform/objects/Ref.h"

namespace platform::bundles {
class IBundleStore;
}

namespace core::assets {

// A registry of bundle repositories by name. Every lookup by a name that is not registered answers none
// (or 0, or the empty list).
class BundleRepositories {
  public:
    explicit BundleRepositories(std::shared_ptr<platform::bundles::IBundleStore> store);

    // None when a repository of that name exists (the first is kept); otherwise a new repository, not
    // initialised, registered under the name.
    std::shared_ptr<BundleRepository> CreateNewBundleRepositoryWithConfig(const RepositoryConfig& config);
    // The name is not empty, is registered and its download succeeded.
    [[nodiscard]] bool IsRepositoryInitializated(const std::string& name) const;
    // Removes the registration (true when there was one); the bundle stays loaded.
    bool UnloadRepository(const std::string& name);

    [[nodiscard]] std::shared_ptr<platform::GameObject> GetResourceFromBundle(
        const std::string& bundleName, const std::string& resourceName) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetResourceFromBundle(const std::string& bundleName,
                                                           const std::string& resourceName) const {
        const auto repository = Find(bundleName);
        return repository ? repository->GetResourceByType<T>(resourceName) : nullptr;
    }
    template <class T>
    [[nodiscard]] std::optional<std::vector<std::shared_ptr<T>>> GetResourcesFromBundle(
        const std::string& bundleName) const {
        const auto repository = Find(bundleName);
        return repository ? repository->GetResourcesByType<T>() : std::nullopt;
    }
    // Every scene object of an initialised repository's bundle that carries a T, in the bundle's order.
    template <class T>
    [[nodiscard]] std::vector<platform::Ref<platform::GameObject>> GetResourcesFromBundleWithComponent(
        const std::string& bundleName) const {
        std::vector<platform::Ref<platform::GameObject>> found;
        const auto repository = Find(bundleName);
        if (!repository || !repository->Initialized()) return found;
        for (const auto& object : repository->GetResourcesByType<platform::GameObject>().value_or(
                 std::vector<std::shared_ptr<platform::GameObject>>{})) {
            const platform::Ref<T> component = object->template GetComponent<T>();
            if (component) found.emplace_back(object);
        }
        return found;
    }

    void FreeBundleResourcesByName(const std::string& bundleName);
    void FreeBundlesResources();
    // The registered repository's running download progress, or 0.
    [[nodiscard]] float GetBundleProgress(const std::string& bundleName) const;

  private:
    [[nodiscard]] std::shared_ptr<BundleRepository> Find(const std::string& name) const;

    std::shared_ptr<platform::bundles::IBundleStore> store_;
    std::map<std::string, std::shared_ptr<BundleRepository>> bundles_;
};

}  // namespace core::assets
