#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/gamedata/FilteredValues.h"

namespace data::gamedata {

// An id-keyed registry of live models of one kind that turns their references into objects, keeping the
// models whose references are still open in a queue for later passes. Enumerating it walks every model in
// table order.
template <class T>
class IWarehouse {
  public:
    using Model = std::shared_ptr<T>;
    using Filter = std::function<bool(const Model&)>;
    using Models = FilteredValues<Model>;

    virtual ~IWarehouse() = default;

    virtual void Register(const std::string& id, Model model) = 0;
    virtual void Unregister(const std::string& id) = 0;
    virtual void RegisterAndResolve(const std::string& id, Model model) = 0;
    [[nodiscard]] virtual Model Find(const std::optional<std::string>& id) const = 0;
    // Lazily, in table order; the warehouse must not change while the sequence is walked.
    [[nodiscard]] virtual Models Find(Filter filter) const = 0;
    virtual void Clear() = 0;
    virtual bool ResolveReferences(const std::string& id) = 0;
    // Resolves that model alone; the queue is left as it is.
    virtual bool ResolveReferences(const Model& model) = 0;
    virtual bool ResolveAllReferences() = 0;
    virtual bool ResolvePending() = 0;
    virtual bool ResolveFailed() = 0;

    [[nodiscard]] virtual typename Models::iterator begin() const = 0;
    [[nodiscard]] virtual typename Models::iterator end() const = 0;
};

}  // namespace data::gamedata
