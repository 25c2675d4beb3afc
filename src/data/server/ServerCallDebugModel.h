#pragma once

#include <memory>
#include <vector>

#include "data/server/ServerCallDebugEntry.h"

namespace data::server {

// The list of server calls for a debug page. Held by whoever shows it (no global instance).
class ServerCallDebugModel {
  public:
    std::vector<std::shared_ptr<ServerCallDebugEntry>> calls;

    void Clear() { calls.clear(); }
};

}  // namespace data::server
