#pragma once

// How a record declares its JSON members.
//
// A record lists its members once, in one member template that the JSON service walks to write, to read
// into a new object and to populate an existing one:
//
//   struct SocialNetworkData {
//       std::string id;
//       std::string social_network;
//       template <class V> void Describe(V& v) {
//           v("id", id);
//           v("social_network", social_network);
//       }
//   };
//
//   class UserModel : public ModelBase {
//   public:
//       int funnel = -1;
//       platform::StringReactiveProperty nick;                  // plain JSON text, populated in place
//       std::map<std::string, platform::IntReactiveProperty> resources;   // entries populated in place
//       std::optional<std::string> test_ab_current;             // none = JSON null
//       platform::DateTime lastSeen = platform::DateTime::UnixEpoch();   // whole Unix seconds
//       std::shared_ptr<IClanInfo> clan;                        // "$type" when it holds a derived record
//       template <class V> void Describe(V& v) {
//           ModelBase::Describe(v);                             // a derived record describes its base first
//           v("funnel", funnel);
//           v("nick", nick);
//           v("resources", resources);
//           v("test_ab_current", test_ab_current, core::json::SkipNull);
//           v("last_seen", lastSeen);
//           v("clan", clan);
//       }
//   };
//
// Rules:
// - The key is the JSON member name; members are written in the order Describe names them. A member that
//   Describe does not name is never read or written.
// - Describe must only call v(...) (and the base's Describe): the same function serves writing and reading.
// - Date members must start at the Unix epoch (platform::DateTime::UnixEpoch()): a date before 1970 cannot
//   be written, and a default-constructed DateTime is year 1.
// - Member kinds: bool, integers, float, double, std::string, std::optional<T>, enumerations (as text when
// the
//   enumeration has a name table, see JsonEnumNames below, else as integers), records, std::vector<T> (read
//   whole), std::array<T, N>, maps with text or integer keys (std::map, std::unordered_map,
//   nlohmann::ordered_map for insertion order), platform::DateTime, platform::Vector2/Vector3,
//   platform::IntReactiveProperty/StringReactiveProperty, core::json::UntypedValue and std::shared_ptr<T>.
// - A std::shared_ptr<Base> member may hold a derived record: register the derived type with
//   JsonTypeRegistry::Register<Derived, Base>("Namespace.Derived, module") so that it is written with its
//   "$type" tag and may be read back. Base must be polymorphic (a virtual destructor is enough) and every
//   registered record must have a Describe.
//
// Enumerations written as text declare one name table, found by argument-dependent lookup:
//
//   enum class EContext { NONE, GLOBAL, LOCAL };
//   constexpr auto JsonEnumNames(EContext) {
//       return std::to_array<std::pair<EContext, std::string_view>>(
//           {{EContext::NONE, "NONE"}, {EContext::GLOBAL, "GLOBAL"}, {EContext::LOCAL, "LOCAL"}});
//   }
//
// Such an enumeration is written as its name; reading accepts the exact name or the member's number.

namespace core::json {

// Options of one member.
enum class MemberOption {
    None,
    SkipNull,  // leave the member out of the written JSON while it holds none / null
};

inline constexpr MemberOption SkipNull = MemberOption::SkipNull;

}  // namespace core::json
