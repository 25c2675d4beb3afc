#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/mvc/IModel.h"
#include "core/mvc/IUpdatableView.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/reactive/Signal.h"
#include "platform/subscription/Subscription.h"

namespace core::mvc {

// A component on a scene object that shows one model of type T.
template <class T>
class View : public platform::Component, public IUpdatableView, public IUpdatableViewOf<T> {
  public:
    using ViewEvent = std::function<void(View<T>&)>;

    View() = default;
    // A copy (Instantiate) shows the same model but hears no destroy handlers of the original.
    View(const View& other)
        : platform::Component(other), IUpdatableView(other), IUpdatableViewOf<T>(other), Model(other.Model) {}

    std::shared_ptr<T> Model;

    std::shared_ptr<IModel> BaseModel() const override { return Model; }
    // A model of another type clears the view's model.
    void SetBaseModel(const std::shared_ptr<IModel>& model) override {
        Model = std::dynamic_pointer_cast<T>(model);
    }
    platform::Ref<platform::GameObject> SceneObject() const override { return gameObject(); }

    // Activates the view's object, keeps the model and draws it.
    void UpdateView(const std::shared_ptr<T>& model) override {
        if (const auto object = gameObject().Get()) object->SetActive(true);
        Model = model;
        Show(model);
    }
    void UpdateView(const std::shared_ptr<IModel>& model) override {
        UpdateView(std::dynamic_pointer_cast<T>(model));
    }
    void Clean() override { Model = nullptr; }

    // Destroy event: a handler hears it until its subscription ends. Nothing raises it unless the view's
    // owner does.
    [[nodiscard]] platform::Subscription AddDestroyHandler(ViewEvent handler) {
        return destroyed_.Subscribe(std::move(handler));
    }
    void RaiseDestroyEvent() { destroyed_.Raise(*this); }
    // Counts the no-op handler the event is created with.
    std::size_t DestroyHandlerCount() const { return destroyed_.HandlerCount() + 1; }

  protected:
    // Draws the model (null for none).
    virtual void Show(const std::shared_ptr<T>& model) = 0;

  private:
    platform::Signal<View<T>&> destroyed_{"View destroy handler"};
};

}  // namespace core::mvc
