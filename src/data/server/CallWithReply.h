#pragma once

#include <string_view>
#include <type_traits>

#include "core/json/IJsonSystem.h"
#include "data/server/CallBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallReplyTarget.h"
#include "data/server/CallRoute.h"
#include "data/server/CallSessionAtCreation.h"
#include "platform/di/DiContainer.h"

namespace data::server {

// A reply part: reply members that many calls share, their Describe, and Resolve(container) when they
// hold live models.
template <class Part>
concept ResolvedReplyPart = requires(Part& part, platform::DiContainer& container) {
    part.Resolve(container);
};

// Base of a concrete call class, so that the class states only what is its own (usually through CallAt
// below, which adds the route):
// - `Derived::kRoute`, the route, set when the call is created;
// - `Base`, when the session goes: CallBase sends none, CallSessionAtCreation sends the session current
//   when the call is created (unless the class inserted it among its own first parameters, it comes
//   first), CallSessionBinded the one current when it is sent; or a call class whose setters and reply
//   members this one shares (its creation hook runs first, then this route is set);
// - `Reply...`, the reply parts the reply fills besides Base's members. The class's own members follow
//   in its own Describe, after ReplyBase::Describe.
// The nested Factory makes Derived, and the reply is read into the whole Derived object.
//
//   class CallInBoxRefresh : public CallAt<CallInBoxRefresh, "/InBox/Refresh", CallSessionAtCreation,
//                                          account::LivePlayer, gamedata::LiveDynamicData> {};
//
// Reading a reply instantiates the JSON reader for every member of the class: a call class says
// SALON_CALL_REPLY_IN_OWN_UNIT(Type) after its namespace, and one unit of its folder
// SALON_CALL_REPLY_UNIT(Type), so that reader is compiled once rather than wherever the call is made.
template <class Derived, class Base = CallBase, class... Reply>
class CallWithReply : public Base, public Reply... {
  public:
    using ReplyBase = CallWithReply;

    void Inject(platform::DiContainer& container) {
        Base::Inject(container);
        (ResolvePart<Reply>(container), ...);
    }
    void OnInjected() {
        if constexpr (platform::HasOnInjected<Base>) {
            Base::OnInjected();
        } else if constexpr (std::is_base_of_v<CallSessionAtCreation, Base>) {
            this->AddCurrentSession();
        }
        if constexpr (requires { Derived::kRoute; }) this->set_command(Derived::kRoute);
    }

    template <class V>
    void Describe(V& v) {
        Base::Describe(v);
        (Reply::Describe(v), ...);
    }

    [[nodiscard]] bool PopulateReply(const core::json::IJsonSystem& json, std::string_view reply) override;

    class Factory : public CallCreator<Derived> {};

  private:
    template <class Part>
    void ResolvePart(platform::DiContainer& container) {
        if constexpr (ResolvedReplyPart<Part>) Part::Resolve(container);
    }
};

// A call class with its route:
//
//   class CallVipGemsClaim
//       : public CallAt<CallVipGemsClaim, "/User/DroneClaim", CallSessionAtCreation, account::LivePlayer> {};
template <class Derived, CallRoute Route, class Base = CallBase, class... Reply>
class CallAt : public CallWithReply<Derived, Base, Reply...> {
  public:
    static constexpr const char* kRoute = Route.c_str();
};

// Out of the class, so that SALON_CALL_REPLY_IN_OWN_UNIT can keep it from being compiled in every unit.
template <class Derived, class Base, class... Reply>
bool CallWithReply<Derived, Base, Reply...>::PopulateReply(const core::json::IJsonSystem& json,
                                                           std::string_view reply) {
    CallReplyTarget<Derived> target{static_cast<Derived*>(this)};
    return json.PopulateObject(reply, target);
}

}  // namespace data::server

#define SALON_CALL_REPLY_IN_OWN_UNIT(Type) \
    extern template bool Type::ReplyBase::PopulateReply(const core::json::IJsonSystem&, std::string_view)

#define SALON_CALL_REPLY_UNIT(Type) \
    template bool Type::ReplyBase::PopulateReply(const core::json::IJsonSystem&, std::string_view)
