#pragma once

#include <memory>

#include "data/save/ISaveTimeReader.h"

namespace platform {
class DiContainer;
}
namespace data::server {
class ServerTimeController;
}

namespace data::save {

// Save time is server time.
class SaveTimeReaderCore : public ISaveTimeReader {
  public:
    void Inject(platform::DiContainer& container);

    // 0 without a server clock.
    [[nodiscard]] int GetCurrentTimestamp() const override;

  private:
    std::shared_ptr<const server::ServerTimeController> serverTimeController_;
};

}  // namespace data::save
