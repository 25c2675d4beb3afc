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

    platform::Ref<R> ProvideView() override {
        Initialize();
        const auto pool = Pool.Get();
        const auto object = pool ? pool->Provide().Get() : nullptr;
        return object ? object->template GetComponent<R>() : platform::Ref<R>();
    }

    bool FreeView(const platform::Ref<R>& handle) {
        const auto view = handle.Get();
        if (!view) return true;
        view->Clean();
        const auto pool = Pool.Get();
        return pool && pool->Free(view->gameObject());
    }
    // A view that is no R counts as nothing to free.
    bool FreeView(const platform::Ref<IUpdatableView>& view) override {
        return FreeView(platform::Ref<R>(dynamic_cast<R*>(view.Get())));
    }

    // Frees the first pooled view (free ones included, pool order) showing this very model.
    bool FreeView(const std::shared_ptr<T>& model) {
        if (!model) return true;
        const auto pool = Pool.Get();
        if (!pool) return false;
        for (const auto& element : pool->pooledElements) {
            const auto object = element.SceneObject.Get();
            const auto view = object ? object->template GetComponent<R>().Get() : nullptr;
            if (view && view->Model == model) return pool->Free(element.SceneObject);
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
    platform::Ref<R> Find(const typename Controller<T, R>::Criteria& criteria) override {
        Initialize();
        const auto pool = Pool.Get();
        if (!pool) return {};
        for (const auto& element : pool->pooledElements) {
            if (!element.IsUsed) continue;
            const auto object = element.SceneObject.Get();
            const auto view = object ? object->template GetComponent<R>() : platform::Ref<R>();
            const auto shown = view.Get();
            if (shown && criteria(shown->Model)) return view;
        }
        return {};
    }

    void OnViewDestroyed(View<T>& view) override {
        Controller<T, R>::OnViewDestroyed(view);
        if (const auto pool = Pool.Get()) pool->Unregister(view.gameObject());
    }

  private:
    bool isInitialized_ = false;
};

}  // namespace core::mvc
