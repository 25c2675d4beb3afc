#pragma once

namespace modules::city::Secondary {

// Sets up and tears down the zones of a city scene.
class ICityZonesService {
  public:
    virtual ~ICityZonesService() = default;
    virtual void InitializeScene() = 0;
    virtual void DisposeScene() = 0;
};

}  // namespace modules::city::Secondary
