#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/mvc/GenericPooledController.h"
#include "core/mvc/PoolByTypeNode.h"
#include "platform/di/Lifecycle.h"
#include "platform/objects/Described.h"

namespace core::mvc {

// Keeps one GenericPooledController per model type name.
class PooledByTypeController : public platform::Described<PooledByTypeController>,
                               public platform::IInitializable,
                               public platform::IDisposable {
  public:
    static constexpr std::string_view kTypeName = "PooledByTypeController";
    template <class V>
    void Describe(V& v) {
        v("Pools", Pools);
    }
    std::vector<PoolByTypeNode> Pools;

    // Once: initialises every node's pool in order.
    void Initialize() override;
    void Dispose() override;

    // The pool of the first node of exactly this type; else a warning and null.
    platform::Ref<GenericPooledController> FindPool(std::string_view type);

    platform::Ref<IUpdatableView> Show(std::string_view type, const std::shared_ptr<IModel>& model);
    bool FreeView(std::string_view type, const platform::Ref<IUpdatableView>& view);
    bool FreeView(std::string_view type, const std::shared_ptr<IModel>& model);
    // Asks each pool in order until one frees it (a pool that does not hold the view still cleans it).
    bool FreeView(const platform::Ref<IUpdatableView>& view);
    bool FreeView(const std::shared_ptr<IModel>& model);
    void FreeAll();

  private:
    bool isInitialized_ = false;
};

}  // namespace core::mvc
