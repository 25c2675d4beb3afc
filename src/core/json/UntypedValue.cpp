/*
 * Holds the parts of UntypedValue that do not depend on a stored type: building from a node, text
 * form, writing, reading and comparing. Scalars sit directly in the variant, while a list,
 * dictionary or record sits behind a shared Holder whose virtual Write produces its JSON. Read
 * deals with a leading type tag and then passes the rest to FromNode; ToText and equality both go
 * through the untagged JSON of held values.
 */
#include "core/json/UntypedValue.h"

#include <limits>

#include "core/json/UntypedValueJson.h"
#include "platform/json/JsonText.h"
#include "platform/log/TextForm.h"

namespace core::json {

namespace {

// Needs both the prefix and the module suffix. The size test comes before compare because a
// shorter tag would make the subtraction wrap around.
bool IsBuiltinTag(const std::string& tag) {
    return tag.rfind("std::", 0) == 0 && tag.size() > BuiltinModuleSuffix.size() &&
           tag.compare(tag.size() - BuiltinModuleSuffix.size(), BuiltinModuleSuffix.size(),
                       BuiltinModuleSuffix) == 0;
}

}  // namespace

UntypedValue UntypedValue::FromNode(const Json& node) {
    switch (node.type()) {
        case Json::value_t::null:
            return {};
        case Json::value_t::boolean:
            return node.get<bool>();
        case Json::value_t::number_integer:
            return node.get<std::int64_t>();
        // The JSON parser stores non-negative integers as unsigned, so an ordinary 5 arrives here
        // and becomes a signed 5. Above 9223372036854775807 the value becomes a double and can
        // lose its low digits.
        case Json::value_t::number_unsigned: {
            const auto v = node.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return static_cast<std::int64_t>(v);
            return static_cast<double>(v);
        }
        case Json::value_t::number_float:
            return node.get<double>();
        case Json::value_t::string:
            return node.get<std::string>();
        // Lists and objects are kept as a copy of the node, so the value does not depend on the
        // document's lifetime.
        default: {
            UntypedValue value;
            value.value_ = std::make_shared<const Held<Json>>(node);
            return value;
        }
    }
}

std::string UntypedValue::ToText() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return platform::ToText(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return platform::ToText(v); }
        std::string operator()(double v) const { return platform::ToText(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const std::shared_ptr<const Holder>& held) const {
            JsonContext plain;
            plain.writeTypeTags = false;
            Json node;
            try {
                // Writing a held value can throw, for instance for an unregistered record; the
                // text is then empty, so a log call does not fail.
                held->Write(node, plain);
            } catch (const std::exception&) {
                return {};
            }
            return platform::JsonText::Dump(node);
        }
    };
    return std::visit(Visitor{}, value_);
}

void UntypedValue::Write(Json& out, const JsonContext& context) const {
    struct Visitor {
        Json& out;
        const JsonContext& context;
        void operator()(std::monostate) const { out = nullptr; }
        void operator()(bool v) const { out = v; }
        void operator()(std::int64_t v) const { out = v; }
        void operator()(float v) const { out = FloatToJson(v); }
        void operator()(double v) const { out = DoubleToJson(v); }
        void operator()(const std::string& v) const { out = v; }
        void operator()(const std::shared_ptr<const Holder>& held) const { held->Write(out, context); }
    };
    std::visit(Visitor{out, context}, value_);
}

UntypedValue UntypedValue::Read(const Json& in, const JsonContext& context) {
    const Json* tag = detail::LeadingTypeTag(in);
    if (!tag) return FromNode(in);
    // A tag that is not a string is dumped only to appear in the error: {"$type": 5} fails naming
    // '5'.
    const std::string text = tag->is_string() ? tag->get<std::string>() : tag->dump();
    if (!tag->is_string() || (!IsBuiltinTag(text) && !context.FindTag(text))) {
        throw JsonError("Type specified in JSON '" + text + "' is not allowed.");
    }
    const auto values = in.find("$values");
    // Unwraps only when the tag and "$values" are the sole members: {"$type": t, "$values": [1,
    // 2]} becomes [1, 2]. With any further member the object stays whole, minus its tag.
    if (values != in.end() && in.size() == 2) return FromNode(*values);
    Json untagged = in;
    untagged.erase("$type");
    return FromNode(untagged);
}

// The ordered object keeps insertion order, so the tag has to go in before the members are moved
// across.
Json UntypedValue::WithLeadingTag(const std::string& tag, Json object) {
    Json tagged = Json::object();
    tagged["$type"] = tag;
    for (auto it = object.begin(); it != object.end(); ++it) tagged[it.key()] = std::move(it.value());
    return tagged;
}

bool UntypedValue::operator==(const UntypedValue& other) const {
    // Kinds must match before values are compared: the integer 1 and the double 1.0 are unequal.
    if (value_.index() != other.value_.index()) return false;
    if (IsScalar()) return value_ == other.value_;
    JsonContext plain;
    // Held values are compared by their JSON form and not by C++ type, so a vector holding 1 and 2
    // equals a node read from [1, 2].
    plain.writeTypeTags = false;
    Json a;
    Json b;
    try {
        Write(a, plain);
        other.Write(b, plain);
    } catch (const std::exception&) {
        return false;
    }
    return a == b;
}

}  // namespace core::json
