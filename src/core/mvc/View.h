#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/mvc/IModel.h"
#include "core/mvc/IUpdatableView.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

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

    // Destroy event: handlers keyed by their owner so an owner can take its handler back. It always holds
    // the no-op default handler; nothing raises it unless the view's owner does.
    void AddDestroyHandler(const void* owner, ViewEvent handler) {
        destroyHandlers_.emplace_back(owner, std::move(handler));
    }
    void RemoveDestroyHandler(const void* owner) {
        std::erase_if(destroyHandlers_, [owner](const auto& entry) { return entry.first == owner; });
    }
    void RaiseDestroyEvent() {
        const auto handlers = destroyHandlers_;  // handlers may unsubscribe while running
        for (const auto& [owner, handler] : handlers) handler(*this);
    }
    std::size_t DestroyHandlerCount() const { return destroyHandlers_.size(); }

  protected:
    // Draws the model (null for none).
    virtual void Show(const std::shared_ptr<T>& model) = 0;

  private:
    static void DefaultAction(View<T>&) {}
    std::vector<std::pair<const void*, ViewEvent>> destroyHandlers_{{nullptr, &View::DefaultAction}};
};

}  // namespace core::mvc
