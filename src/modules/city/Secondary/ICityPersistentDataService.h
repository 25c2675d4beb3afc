#pragma once

namespace modules::city::Secondary {

class ICityPersistentDataService {
  public:
    virtual ~ICityPersistentDataService() = default;
    // Loads the current city's saved data (or makes its initial data); false when it could not.
    virtual bool TryLoadPersistentModel() = 0;
};

}  // namespace modules::city::Secondary
