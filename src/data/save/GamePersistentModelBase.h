#pragma once

namespace data::save {

// Base of every root save record. The save pipeline reads and writes only the timestamp; the rest of the
// record travels as one JSON document.
class GamePersistentModelBase {
  public:
    virtual ~GamePersistentModelBase() = default;

    int timestamp = 0;  // server time, Unix seconds, when the record was generated; 0 in a new record

    template <class V>
    void Describe(V& v) {
        v("timestamp", timestamp);
    }
};

}  // namespace data::save
