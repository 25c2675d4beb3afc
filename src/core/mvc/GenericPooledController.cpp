#include "core/mvc/GenericPooledController.h"

#include <vector>

namespace core::mvc {

void GenericPooledController::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    Pool = GetComponent<pools::ObjectPool>();
    if (const auto pool = Pool.Get()) pool->Initialize();
}

void GenericPooledController::Dispose() {
    if (const auto pool = Pool.Get()) pool->Dispose();
    isInitialized_ = false;
}

std::shared_ptr<IUpdatableView> GenericPooledController::Show(const std::shared_ptr<IModel>& model) {
    Initialize();
    const auto pool = Pool.Get();
    const auto object = pool ? pool->Provide() : nullptr;
    const auto view = object ? object->GetComponent<IUpdatableView>() : nullptr;
    if (view) view->UpdateView(model);
    return view;
}

bool GenericPooledController::FreeView(const std::shared_ptr<IUpdatableView>& view) {
    if (!view) return true;
    const auto object = view->SceneObject();
    view->Clean();
    const auto pool = Pool.Get();
    return pool && pool->Free(object);
}

bool GenericPooledController::FreeView(const std::shared_ptr<IModel>& model) {
    if (!model) return true;
    const auto pool = Pool.Get();
    if (!pool) return false;
    for (const auto& element : pool->pooledElements) {
        const auto object = element.SceneObject.Get();
        const auto view = object ? object->GetComponent<IUpdatableView>() : nullptr;
        if (view && view->BaseModel() == model) return pool->Free(object);
    }
    return false;
}

void GenericPooledController::FreeAll() {
    Initialize();
    const auto pool = Pool.Get();
    if (!pool) return;
    std::vector<std::shared_ptr<IUpdatableView>> views;
    for (const auto& element : pool->pooledElements) {
        const auto object = element.SceneObject.Get();
        if (!element.IsUsed || !object) continue;
        if (auto view = object->GetComponent<IUpdatableView>()) views.push_back(std::move(view));
    }
    for (const auto& view : views) FreeView(view);
}

std::shared_ptr<platform::GameObject> GenericPooledController::Find(
    const std::function<bool(const platform::GameObject&)>& function) {
    const auto pool = Pool.Get();
    if (!pool) return nullptr;
    for (const auto& element : pool->pooledElements) {
        const auto object = element.SceneObject.Get();
        if (element.IsUsed && object && function(*object)) return object;
    }
    return nullptr;
}

}  // namespace core::mvc
