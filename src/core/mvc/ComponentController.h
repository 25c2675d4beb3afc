#pragma once

#include <memory>

#include "core/mvc/Controller.h"
#include "core/pools/PoolInjection.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"

namespace core::mvc {

// A controller of one view, made from a template on first need and kept (also while freed).
template <class T, class R>
class ComponentController : public Controller<T, R> {
  public:
    std::shared_ptr<R> ViewBlueprint;  // its object must be kept alive by whoever sets it
    platform::Ref<platform::GameObject> ViewParent;
    platform::Ref<R> InitialView;  // a view already in the scene, optional

    void Inject(platform::DiContainer& container) override { container_ = container.handle(); }

    std::shared_ptr<R> View() const { return view_.Get(); }

    void Initialize() override {
        if (const auto initial = InitialView.Get()) view_ = initial;
    }

    // Destroys the view's object.
    void Dispose() override {
        if (const auto view = view_.Get()) {
            const auto object = view->gameObject();
            if (auto* engine = object ? object->GetEngine() : nullptr) engine->Destroy(*object);
        }
        view_.Reset();
    }

    using Controller<T, R>::Show;
    std::shared_ptr<R> Show(const std::shared_ptr<T>& model) override {
        auto view = Controller<T, R>::Show(model);
        view_ = view;
        return view;
    }

    // The current view, even a freed one; else a copy of the template under ViewParent, at the parked
    // position, active.
    std::shared_ptr<R> ProvideView() override {
        if (auto current = view_.Get()) return current;
        auto* engine = this->GetEngine();
        if (!ViewBlueprint || !ViewBlueprint->gameObject() || engine == nullptr) {
            platform::Log::Error("ComponentController " + this->name() +
                                 " has no view template or is not live");
            return nullptr;
        }
        auto view = engine->Instantiate(*ViewBlueprint, nullptr, pools::InjectCallback(container_));
        if (!view) return nullptr;
        view_ = view;
        const auto object = view->gameObject();
        object->SetParent(ViewParent.Get(), true);
        object->transform().SetPosition(pooledPosition_);
        object->SetActive(true);
        return view;
    }

    // Cleans the view, moves its object to the scene root at the parked position and hides it. The
    // controller keeps the view for the next Show.
    bool FreeView(const std::shared_ptr<IUpdatableView>& view) override {
        if (!view) return true;
        view->Clean();
        if (const auto object = view->SceneObject()) {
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
        return FreeView(std::static_pointer_cast<IUpdatableView>(view));
    }
    bool FreeView() { return FreeView(std::static_pointer_cast<IUpdatableView>(view_.Get())); }

    std::shared_ptr<R> Find(const typename Controller<T, R>::Criteria&) override { return view_.Get(); }

    void SetPooledPosition(platform::Vector3 position) { pooledPosition_ = position; }

  private:
    platform::ContainerHandle container_;
    platform::Ref<R> view_;
    platform::Vector3 pooledPosition_;
};

}  // namespace core::mvc
