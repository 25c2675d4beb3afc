#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/mvc/IController.h"
#include "core/mvc/View.h"
#include "platform/di/Lifecycle.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"

namespace core::mvc {

// Base of controllers handing out views R (a View<T>) for models T. Initialised and disposed by the
// container.
template <class T, class R>
class Controller : public platform::Component,
                   public platform::IInitializable,
                   public platform::IDisposable,
                   public IController {
  public:
    using Criteria = std::function<bool(const std::shared_ptr<T>&)>;

    void Initialize() override = 0;
    void Dispose() override = 0;

    // A view (ProvideView) updated with the model.
    virtual platform::Ref<R> Show(const std::shared_ptr<T>& model) {
        auto view = ProvideView();
        if (const auto shown = view.Get()) shown->UpdateView(model);
        return view;
    }
    platform::Ref<IUpdatableView> Show(const std::shared_ptr<IModel>& model) override {
        return Show(std::dynamic_pointer_cast<T>(model));
    }
    // Shown under `parent` at its origin, unrotated, at unit scale.
    platform::Ref<R> Show(const std::shared_ptr<T>& model,
                          const platform::Ref<platform::GameObject>& parent) {
        auto view = Show(model);
        const auto shown = view.Get();
        if (const auto object = shown ? shown->gameObject().Get() : nullptr) {
            object->SetParent(parent, true);
            auto& transform = object->transform();
            transform.SetLocalPosition(platform::Vector3::Zero());
            transform.SetRotation(platform::Quaternion::Identity());
            transform.SetLocalScale(platform::Vector3::One());
        }
        return view;
    }

    virtual platform::Ref<R> ProvideView() = 0;
    virtual platform::Ref<R> Find(const Criteria& criteria) = 0;
    bool FreeView(const platform::Ref<IUpdatableView>& view) override = 0;
    bool FreeView(const std::shared_ptr<IModel>& model) override = 0;

    virtual void OnViewDestroyed(View<T>& view) { UnregisterView(view); }
    // Hears the view's destroy event until UnregisterView, or until this controller is gone.
    virtual void RegisterView(View<T>& view) {
        viewHooks_.byView[&view] = view.AddDestroyHandler([self = weak_from_this()](View<T>& destroyed) {
            if (const auto owner = std::static_pointer_cast<Controller>(self.lock()))
                owner->OnViewDestroyed(destroyed);
        });
    }
    virtual void UnregisterView(View<T>& view) { viewHooks_.byView.erase(&view); }

  private:
    // The destroy-event subscription of each registered view. A copy (a cloned controller) has registered
    // none yet.
    struct ViewHooks {
        ViewHooks() = default;
        ViewHooks(const ViewHooks&) {}
        ViewHooks& operator=(const ViewHooks& other) {
            if (this != &other) byView.clear();
            return *this;
        }
        std::map<const View<T>*, platform::Subscription> byView;
    };
    ViewHooks viewHooks_;
};

}  // namespace core::mvc
