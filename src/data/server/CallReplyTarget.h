#pragma once

namespace data::server {

// Lets the JSON service populate a call object in place: calls are neither copyable nor assignable, so
// the service is handed this small stand-in that forwards the member list to the call.
template <class T>
struct CallReplyTarget {
    T* call = nullptr;

    template <class V>
    void Describe(V& v) {
        if (call) call->Describe(v);
    }
};

}  // namespace data::server
