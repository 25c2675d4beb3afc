#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/collections/LinkedQueue.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/IdTable.h"
#include "platform/log/Log.h"
#include "platform/log/TypeName.h"

namespace data::gamedata {

// The base of every warehouse: models by id (hashed, kept in registration order) and the queue of those
// whose references are still open. A concrete warehouse supplies only ResolveModelReferences, which binds
// one model's references and answers false while an object it needs is not there yet; it may be asked
// again for the same model in later passes. Every resolution call makes a fixed number of passes (never
// "until nothing changes"); models still failing stay queued for a later call.
template <class T>
class DataWarehouse : public IWarehouse<T> {
  public:
    using typename IWarehouse<T>::Model;
    using typename IWarehouse<T>::Filter;
    using typename IWarehouse<T>::Models;

    DataWarehouse(const DataWarehouse&) = delete;
    DataWarehouse& operator=(const DataWarehouse&) = delete;

    // Models registered but not accepted by a resolution pass yet, first in first out.
    [[nodiscard]] const core::collections::LinkedQueue<Model>& FailedElements() const { return failed_; }

    // A taken id is refused with a warning; otherwise the model is stored and queued as unresolved.
    void Register(const std::string& id, Model model) override {
        if (dictionary_.contains(id)) {
            platform::Log::Warning("#Warehouse# Model element with id " + id + " is already in warehouse " +
                                   ClassName());
            return;
        }
        dictionary_.Set(id, model);
        failed_.Enqueue(std::move(model));
    }

    void Unregister(const std::string& id) override {
        const auto it = dictionary_.find(id);
        if (it == dictionary_.end()) {
            platform::Log::Warning("#Warehouse# Model elemen with id " + id +
                                   " is not registered in the warehouse " + ClassName());
            return;
        }
        const Model model = it->second;
        dictionary_.erase(id);
        failed_.Remove(model);
    }

    void RegisterAndResolve(const std::string& id, Model model) override {
        Register(id, std::move(model));
        ResolveReferences(id);
    }

    [[nodiscard]] Model Find(const std::optional<std::string>& id) const override {
        if (!id) return nullptr;
        const auto it = dictionary_.find(*id);
        return it == dictionary_.end() ? nullptr : it->second;
    }

    [[nodiscard]] Models Find(Filter filter) const override {
        return Models(dictionary_, [filter = std::move(filter)](const std::string&, const Model& model) {
            return !filter || filter(model);
        });
    }

    void Clear() override {
        dictionary_.clear();
        failed_.Clear();
    }

    // Resolves that model (none for an unregistered id, which the base accepts), then makes one pass over
    // the queue whatever the outcome; answers whether either succeeded.
    bool ResolveReferences(const std::string& id) override {
        const Model model = Find(std::optional<std::string>(id));
        const bool resolved = ResolveModelReferences(model);
        if (resolved) failed_.Remove(model);
        const bool pass = ResolveFailed();
        return resolved || pass;
    }

    bool ResolveReferences(const Model& model) override { return ResolveModelReferences(model); }

    // Rebuilds the queue from a pass over every model in table order, then retries the failures once.
    bool ResolveAllReferences() override {
        failed_.Clear();
        bool anyFailed = false;
        for (const auto& [id, model] : dictionary_) {
            if (!ResolveModelReferences(model)) {
                failed_.Enqueue(model);
                anyFailed = true;
            }
        }
        return anyFailed ? ResolveFailed() : true;
    }

    // At most two passes over the queue.
    bool ResolvePending() override { return ResolveFailed() || ResolveFailed(); }

    // One pass: each model queued at the start is asked once and queued again at the tail if it fails.
    bool ResolveFailed() override {
        const int count = failed_.Count();
        bool result = true;
        for (int i = 0; i < count; ++i) {
            Model model = failed_.Dequeue();
            if (!ResolveModelReferences(model)) {
                failed_.Enqueue(std::move(model));
                result = false;
            }
        }
        return result;
    }

    [[nodiscard]] typename Models::iterator begin() const override { return all_.begin(); }
    [[nodiscard]] typename Models::iterator end() const override { return all_.end(); }

  protected:
    DataWarehouse() = default;

    // Binds the model's references; the base has none to bind.
    virtual bool ResolveModelReferences(const Model& model) {
        (void)model;
        return true;
    }

  private:
    // The concrete warehouse's class name without its namespaces.
    [[nodiscard]] std::string ClassName() const {
        std::string name = platform::TypeName(typeid(*this));
        const auto templateStart = name.find('<');
        const auto lastScope = name.rfind("::", templateStart);
        if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
        return name;
    }

    records::IdTable<Model> dictionary_;
    core::collections::LinkedQueue<Model> failed_;
    Models all_{dictionary_, nullptr};
};

}  // namespace data::gamedata
