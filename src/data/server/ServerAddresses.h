#pragma once

#include <string>

namespace data::server {

// The path of the static file bucket on a game server's host.
inline constexpr const char* kBucketRoot = "/bucket/";

// Where the client finds the game server, the static file bucket and the geo-IP service; each address ends
// in "/".
struct ServerAddresses {
    std::string server;  // the base address; the entry point and ".php/" follow
    std::string bucket;
    std::string geoIp;  // "json.gp" follows
};

}  // namespace data::server
