#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/mvc/IController.h"
#include "core/mvc/IUpdatableView.h"
#include "core/pools/ObjectPool.h"
#include "platform/di/Lifecycle.h"
#include "platform/objects/Described.h"
#include "platform/objects/Ref.h"

namespace core::mvc {

// Untyped views (any IUpdatableView) from the ObjectPool on its own object. Initialises lazily on first
// use; Dispose destroys every pooled object.
class GenericPooledController : public platform::Described<GenericPooledController>,
                                public platform::IInitializable,
                                public platform::IDisposable,
                                public IController {
  public:
    static constexpr std::string_view kTypeName = "GenericPooledController";
    platform::Ref<pools::ObjectPool> Pool;

    void Initialize() override;
    void Dispose() override;

    platform::Ref<IUpdatableView> Show(const std::shared_ptr<IModel>& model) override;
    bool FreeView(const platform::Ref<IUpdatableView>& view) override;
    // Frees the first pooled view showing this very model.
    bool FreeView(const std::shared_ptr<IModel>& model) override;
    // Frees (and cleans) every view in use.
    void FreeAll();

    // The first object in use that still exists and satisfies the predicate.
    platform::Ref<platform::GameObject> Find(
        const std::function<bool(const platform::GameObject&)>& function);
    // The first view R in use whose model satisfies the predicate.
    template <class T, class R>
    platform::Ref<R> Find(const std::function<bool(const std::shared_ptr<T>&)>& function) {
        const auto pool = Pool.Get();
        if (!pool) return {};
        for (const auto& element : pool->pooledElements) {
            const auto object = element.SceneObject.Get();
            if (!element.IsUsed || !object) continue;
            const auto view = object->GetComponent<R>();
            const auto shown = view.Get();
            if (shown && function(shown->Model)) return view;
        }
        return {};
    }

  private:
    bool isInitialized_ = false;
};

}  // namespace core::mvc
