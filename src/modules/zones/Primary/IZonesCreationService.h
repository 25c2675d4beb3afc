#pragma once

namespace modules::zones::Primary {

// Makes one zone per zone view of the loaded scene.
class IZonesCreationService {
  public:
    virtual ~IZonesCreationService() = default;
    virtual void Create() = 0;
};

}  // namespace modules::zones::Primary
