/*
 * Routes show and free requests to one of several pooled controllers, chosen by a type name from
 * the Pools rows. The calls that take a type go through FindPool; those without one try the rows
 * in order. Rows whose pool reference is null are passed over, and Show initialises all pools
 * before its first lookup.
 */
#include "core/mvc/PooledByTypeController.h"

#include "platform/log/Log.h"

namespace core::mvc {

void PooledByTypeController::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    for (const auto& node : Pools) {
        if (const auto pool = node.Pool.Get()) pool->Initialize();
    }
}

void PooledByTypeController::Dispose() {
    for (const auto& node : Pools) {
        if (const auto pool = node.Pool.Get()) pool->Dispose();
    }
    isInitialized_ = false;
}

// Compares names exactly, including case. With two rows of the same type, the second is never
// returned here.
platform::Ref<GenericPooledController> PooledByTypeController::FindPool(std::string_view type) {
    for (const auto& node : Pools) {
        if (node.Type == type) return node.Pool;
    }
    platform::Log::Warning("Controller " + name() + " does not support the type " + std::string(type));
    return {};
}

platform::Ref<IUpdatableView> PooledByTypeController::Show(std::string_view type,
                                                           const std::shared_ptr<IModel>& model) {
    Initialize();
    const auto pool = FindPool(type).Get();
    return pool ? pool->Show(model) : platform::Ref<IUpdatableView>();
}

// False means either that the type has no live pool or that the pool did not free the view.
bool PooledByTypeController::FreeView(std::string_view type, const platform::Ref<IUpdatableView>& view) {
    const auto pool = FindPool(type).Get();
    return pool && pool->FreeView(view);
}

bool PooledByTypeController::FreeView(std::string_view type, const std::shared_ptr<IModel>& model) {
    const auto pool = FindPool(type).Get();
    return pool && pool->FreeView(model);
}

bool PooledByTypeController::FreeView(const platform::Ref<IUpdatableView>& view) {
    for (const auto& node : Pools) {
        const auto pool = node.Pool.Get();
        // An empty view handle counts as freed, so the first live pool answers true; with no live
        // pool the result is false.
        if (pool && pool->FreeView(view)) return true;
    }
    return false;
}

bool PooledByTypeController::FreeView(const std::shared_ptr<IModel>& model) {
    for (const auto& node : Pools) {
        const auto pool = node.Pool.Get();
        // Stops at the first pool that frees a view of this model, so a view of it in a later pool
        // stays as it is.
        if (pool && pool->FreeView(model)) return true;
    }
    return false;
}

void PooledByTypeController::FreeAll() {
    for (const auto& node : Pools) {
        if (const auto pool = node.Pool.Get()) pool->FreeAll();
    }
}

}  // namespace core::mvc
