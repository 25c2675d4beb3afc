#pragma once

#include <memory>

namespace data::records::stats::linking {

class StatLinker;

// A stat that other stats can feed through linkers.
class IStatLinkable {
  public:
    virtual ~IStatLinkable() = default;

    virtual void AddLinker(std::shared_ptr<StatLinker> linker) = 0;
    virtual void RemoveLinker(const std::shared_ptr<StatLinker>& linker) = 0;
    virtual void ClearLinkers() = 0;
};

}  // namespace data::records::stats::linking
