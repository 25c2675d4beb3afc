#pragma once

#include <string_view>

#include "core/json/IJsonSystem.h"
#include "data/server/CallBase.h"
#include "data/server/CallReplyTarget.h"

namespace data::server {

// Base of a concrete call class: populates replies into the whole Derived object, through its Describe
// (which describes Base first).
//
//   class CallEcho : public CallWithReply<CallEcho, CallSessionBinded> {
//   public:
//       std::string echo;
//       template <class V> void Describe(V& v) { CallSessionBinded::Describe(v); v("echo", echo); }
//       void OnInjected() { set_command("Test/Echo"); }
//       class Factory : public CallCreator<CallEcho> {};
//   };
template <class Derived, class Base = CallBase>
class CallWithReply : public Base {
  public:
    [[nodiscard]] bool PopulateReply(const core::json::IJsonSystem& json, std::string_view reply) override {
        CallReplyTarget<Derived> target{static_cast<Derived*>(this)};
        return json.PopulateObject(reply, target);
    }
};

}  // namespace data::server
