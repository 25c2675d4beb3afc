#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace framework_extras::buildings {

// The outcome of one engine operation. A stored record is never changed, so callers may keep it.
struct OperationRecord {
    virtual ~OperationRecord() = default;

    int32_t time = 0;  // the engine clock when the record was made
    bool success = false;
    std::optional<std::string> message;  // the refusal text; none on success
    int32_t errorCode = 0;               // BuildingsNone (200) on success, else the refusal code
};

}  // namespace framework_extras::buildings
