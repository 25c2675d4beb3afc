/*
 * Keeps repositories in a map by name and forwards requests to the one registered, all of them
 * sharing one bundle store. Registering starts no download: the caller runs the task of the
 * returned repository, and until that succeeds lookups find no assets.
 */
#include "core/assets/BundleRepositories.h"

#include <utility>

namespace core::assets {

BundleRepositories::BundleRepositories(std::shared_ptr<platform::bundles::IBundleStore> store)
    : store_(std::move(store)) {}

std::shared_ptr<BundleRepository> BundleRepositories::CreateNewBundleRepositoryWithConfig(
    const RepositoryConfig& config) {
    // An unset name is stored as the empty text, so a second unnamed configuration gets null.
    // IsRepositoryInitializated answers false for that name whatever its state.
    const std::string name = config.bundleName.value_or(std::string());
    if (bundles_.contains(name)) return nullptr;
    auto repository = std::make_shared<BundleRepository>(config, store_);
    bundles_.emplace(name, repository);
    return repository;
}

bool BundleRepositories::IsRepositoryInitializated(const std::string& name) const {
    if (name.empty()) return false;
    const auto repository = Find(name);
    return repository && repository->Initialized();
}

// Only the map's hold is dropped; a caller still holding the repository can go on using it.
bool BundleRepositories::UnloadRepository(const std::string& name) { return bundles_.erase(name) > 0; }

std::shared_ptr<platform::GameObject> BundleRepositories::GetResourceFromBundle(
    const std::string& bundleName, const std::string& resourceName) const {
    const auto repository = Find(bundleName);
    return repository ? repository->GetResourceByName(resourceName) : nullptr;
}

void BundleRepositories::FreeBundleResourcesByName(const std::string& bundleName) {
    if (const auto repository = Find(bundleName)) repository->FreeResources();
}

void BundleRepositories::FreeBundlesResources() {
    // The repositories stay registered, and their Initialized() answer does not change.
    for (const auto& [name, repository] : bundles_) repository->FreeResources();
}

float BundleRepositories::GetBundleProgress(const std::string& bundleName) const {
    const auto repository = Find(bundleName);
    return repository ? repository->Progress() : 0.0f;
}

// Hands out a shared hold, so the repository outlives the caller's use of it even if its
// registration is removed meanwhile.
std::shared_ptr<BundleRepository> BundleRepositories::Find(const std::string& name) const {
    const auto it = bundles_.find(name);
    return it == bundles_.end() ? nullptr : it->second;
}

}  // namespace core::assets
