#pragma once

namespace modules::zones::Primary {

// Links the registered zones to their enclosing zones.
class IZonesHierarchyService {
  public:
    virtual ~IZonesHierarchyService() = default;
    virtual void ResolveHierarchy() = 0;
};

}  // namespace modules::zones::Primary
