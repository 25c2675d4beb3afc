#pragma once

#include <memory>

#include "core/mvc/Controller.h"
#include "core/pools/PoolInjection.h"
#include "platform/di/ContainerHandle.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/World.h"
#include "platform/values/Vector.h"

namespace core::mvc {

// A controller of one view, made from a template on first need and kept (also while freed).
template <class T, class R>
class ComponentController : public Controller<T, R> {
  public:
    template <class V>
    void Describe(V& v) {
        v("InitialView", InitialView);
    }
    platform::Ref<R> ViewBlueprint;  // a template in the scene or a detached one its owner keeps
    platform::Ref<platform::GameObject> ViewParent;
    platform::Ref<R> InitialView;  // a view already in the scene, optional

    void Inject(platform::DiContainer& container) override { container_ = container.handle(); }

    platform::Ref<R> View() const { return view_; }

    void Initialize() override {
        if (InitialView) view_ = InitialView;
    }

    // Destroys the view's object.
    void Dispose() override {
        if (const auto view = view_.Get()) {
            const auto object = view->gameObject().Get();
            if (auto* world = object ? object->GetWorld() : nullptr) world->Destroy(*object);
        }
        view_.Reset();
    }

    using Controller<T, R>::Show;
    platform::Ref<R> Show(const std::shared_ptr<T>& model) override {
        auto view = Controller<T, R>::Show(model);
        view_ = view;
        return view;
    }

    // The current view, even a freed one; else a copy of the template under ViewParent, at the parked
    // position, active.
    platform::Ref<R> ProvideView() override {
        if (view_) return view_;
        auto* world = this->GetWorld();
        const auto blueprint = ViewBlueprint.Get();
        if (!blueprint || !blueprint->gameObject() || world == nullptr) {
            platform::Log::Error("ComponentController " + this->name() +
                                 " has no view template or is not live");
            return {};
        }
        view_ = world->Instantiate(*blueprint, {}, pools::InjectCallback(container_));
        const auto view = view_.Get();
        if (!view) return {};
        const auto object = view->gameObject().Get();
        object->SetParent(ViewParent, true);
        object->transform().SetPosition(pooledPosition_);
        object->SetActive(true);
        return view_;
    }

    // Cleans the view, moves its object to the scene root at the parked position and hides it. The
    // controller keeps the view for the next Show.
    bool FreeView(const platform::Ref<IUpdatableView>& handle) override {
        const auto view = handle.Get();
        if (!view) return true;
        view->Clean();
        if (const auto object = view->SceneObject().Get()) {
            object->SetParent(nullptr, true);
            object->SetActive(false);
            object->transform().SetPosition(pooledPosition_);
        }
        return true;
    }
    // Frees the view when it shows this very model.
    bool FreeView(const std::shared_ptr<IModel>& model) override {
        if (!model) return true;
        const auto view = view_.Get();
        if (!view) return false;
        if (std::static_pointer_cast<IModel>(view->Model) != model) return false;
        return FreeView(platform::Ref<IUpdatableView>(view_));
    }
    bool FreeView() { return FreeView(platform::Ref<IUpdatableView>(view_)); }

    platform::Ref<R> Find(const typename Controller<T, R>::Criteria&) override { return view_; }

    void SetPooledPosition(platform::Vector3 position) { pooledPosition_ = position; }

  private:
    platform::ContainerHandle container_;
    platform::Ref<R> view_;
    platform::Vector3 pooledPosition_;
};

}  // namespace core::mvc
