#pragma once

// The parameters a ServerLayerRig's requests carried, read as JSON: for the tests that check what was sent.

#include <string>
#include <vector>

#include "core/json/Json.h"
#include "data/ServerLayerRig.h"

inline std::vector<core::json::Json> servertest::ServerLayerRig::ParametersSentTo(
    const std::string& route) const {
    std::vector<core::json::Json> found;
    for (const auto& request : SentTo(route)) {
        for (const auto& [name, value] : request.form) {
            if (name == "data") found.push_back(core::json::Json::parse(value));
        }
    }
    return found;
}
