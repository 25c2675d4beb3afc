/*
 * Turns pooled scene objects into views: Show takes an object from the pool, finds the
 * IUpdatableView on it and passes it the model, and FreeView hands the object back. Show and
 * FreeAll run Initialize themselves, while FreeView and Find use Pool as it stands and return
 * false or an empty handle when it is null.
 */
#include "core/mvc/GenericPooledController.h"

#include <vector>

namespace core::mvc {

void GenericPooledController::Initialize() {
    if (isInitialized_) return;
    // Set before the lookup, so a pool that was not found is not searched for again until Dispose
    // clears the flag.
    isInitialized_ = true;
    Pool = GetComponent<pools::ObjectPool>();
    if (const auto pool = Pool.Get()) pool->Initialize();
}

void GenericPooledController::Dispose() {
    if (const auto pool = Pool.Get()) pool->Dispose();
    // Lets the next Show or FreeAll look the pool up and initialise it again.
    isInitialized_ = false;
}

platform::Ref<IUpdatableView> GenericPooledController::Show(const std::shared_ptr<IModel>& model) {
    Initialize();
    const auto pool = Pool.Get();
    const auto object = pool ? pool->Provide().Get() : nullptr;
    const auto view = object ? object->GetComponent<IUpdatableView>() : platform::Ref<IUpdatableView>();
    if (const auto shown = view.Get()) shown->UpdateView(model);
    return view;
}

bool GenericPooledController::FreeView(const platform::Ref<IUpdatableView>& handle) {
    const auto view = handle.Get();
    if (!view) return true;
    // Taken before Clean, so the object to hand back does not depend on what Clean leaves in the
    // view.
    const auto object = view->SceneObject();
    view->Clean();
    const auto pool = Pool.Get();
    return pool && pool->Free(object);
}

// Compares models by pointer and looks at free elements too. A null model counts as already freed.
bool GenericPooledController::FreeView(const std::shared_ptr<IModel>& model) {
    if (!model) return true;
    const auto pool = Pool.Get();
    if (!pool) return false;
    for (const auto& element : pool->pooledElements) {
        const auto object = element.SceneObject.Get();
        const auto view = object ? object->GetComponent<IUpdatableView>().Get() : nullptr;
        if (view && view->BaseModel() == model) return pool->Free(element.SceneObject);
    }
    return false;
}

void GenericPooledController::FreeAll() {
    Initialize();
    const auto pool = Pool.Get();
    if (!pool) return;
    // Collected first, so the pool's list is not being iterated while FreeView calls into the
    // views and the pool.
    std::vector<platform::Ref<IUpdatableView>> views;
    for (const auto& element : pool->pooledElements) {
        const auto object = element.SceneObject.Get();
        if (!element.IsUsed || !object) continue;
        if (auto view = object->GetComponent<IUpdatableView>()) views.push_back(std::move(view));
    }
    for (const auto& view : views) FreeView(view);
}

platform::Ref<platform::GameObject> GenericPooledController::Find(
    const std::function<bool(const platform::GameObject&)>& function) {
    const auto pool = Pool.Get();
    if (!pool) return {};
    for (const auto& element : pool->pooledElements) {
        const auto object = element.SceneObject.Get();
        if (element.IsUsed && object && function(*object)) return element.SceneObject;
    }
    return {};
}

}  // namespace core::mvc
