#pragma once

#include <memory>

#include "core/mvc/Controller.h"
#include "core/pools/ObjectPool.h"
#include "platform/objects/Ref.h"

namespace core::mvc {

// A controller whose views come from an ObjectPool: the one set, else the pool on its own object.
// Initialises lazily on first use; Dispose leaves the pool and its objects alone.
template <class T, class R>
class PooledController : public Controller<T, R> {
  public:
    platform::Ref<pools::ObjectPool> Pool;

    void Initialize() override {
        if (isInitialized_) return;
        isInitialized_ = true;
        if (!Pool) Pool = this->template GetComponent<pools::ObjectPool>();
        if (const auto pool = Pool.Get()) pool->Initialize();
    }
    void Dispose() override { isInitialized_ = false; }

    std::shared_ptr<R> ProvideView() override {
        Initialize();
        const auto pool = Pool.Get();
        const auto object = pool ? pool->Provide() : nullptr;
        return object ? object->template GetComponent<R>() : nullptr;
    }

    bool FreeView(const std::shared_ptr<R>& view) {
        if (!view) return true;
        view->Clean();
        const auto pool = Pool.Get();
        return pool && pool->Free(view->gameObject());
    }
    // A view that is no R counts as nothing to free.
    bool FreeView(const std::shared_ptr<IUpdatableView>& view) override {
        return FreeView(std::dynamic_pointer_cast<R>(view));
    }

    // Frees the first pooled view (free ones included, pool order) showing this very model.
    bool FreeView(const std::shared_ptr<T>& model) {
        if (!model) return true;
        const auto pool = Pool.Get();
        if (!pool) return false;
        for (const auto& element : pool->pooledElements) {
            const auto object = element.SceneObject.Get();
            const auto view = object ? object->template GetComponent<R>() : nullptr;
            if (view && view->Model == model) return pool->Free(object);
        }
        return false;
    }
    bool FreeView(const std::shared_ptr<IModel>& model) override {
        if (!model) return true;
        const auto typed = std::dynamic_pointer_cast<T>(model);
        return typed ? FreeView(typed) : true;
    }

    // Frees every pooled object; views are not cleaned.
    void FreeAll() {
        if (const auto pool = Pool.Get()) pool->FreeAll();
    }

    // The first view in use whose model satisfies the criteria.
    std::shared_ptr<R> Find(const typename Controller<T, R>::Criteria& criteria) override {
        Initialize();
        const auto pool = Pool.Get();
        if (!pool) return nullptr;
        for (const auto& element : pool->pooledElements) {
            if (!element.IsUsed) continue;
            const auto object = element.SceneObject.Get();
            const auto view = object ? object->template GetComponent<R>() : nullptr;
            if (view && criteria(view->Model)) return view;
        }
        return nullptr;
    }

    void OnViewDestroyed(View<T>& view) override {
        Controller<T, R>::OnViewDestroyed(view);
        if (const auto pool = Pool.Get()) pool->Unregister(view.gameObject());
    }

  private:
    bool isInitialized_ = false;
};

}  // namespace core::mvc
