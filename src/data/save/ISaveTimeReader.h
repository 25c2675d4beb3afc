#pragma once

namespace data::save {

// The clock of save timestamps and the remote-save interval.
class ISaveTimeReader {
  public:
    virtual ~ISaveTimeReader() = default;
    // Unix seconds.
    [[nodiscard]] virtual int GetCurrentTimestamp() const = 0;
};

}  // namespace data::save
