#pragma once

#include <string>

namespace data::server {

// One server call as a debug page would list it. Setting the response also reads its "result" and
// "errorCode" members.
class ServerCallDebugEntry {
  public:
    std::string url;
    std::string route;
    float time = 0.0f;
    std::string call;
    int response_code = 0;
    int errorCode = -99;
    int resultCode = -99;

    [[nodiscard]] const std::string& response() const { return response_; }
    // A text that does not read as JSON leaves both codes as they were and logs a warning.
    void set_response(std::string value);

  private:
    std::string response_;
};

}  // namespace data::server
