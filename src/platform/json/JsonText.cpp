#include "platform/json/JsonText.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/JsonDocument.h"

namespace platform {

namespace {

// The deepest nesting of arrays and objects in `text`, stopping once past `limit`. Brackets inside texts
// do not count; for a text that is not JSON the figure is meaningless, and the parser refuses it anyway.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The parser's message without the piece of input it quotes: everything from "; last read:" on goes, since
// the quoted token may itself hold any text.
std::string WithoutQuotedInput(std::string message) {
    const auto quoted = message.find("; last read:");
    if (quoted != std::string::npos) message.resize(quoted);
    return message;
}

// Builds the document from the parser's events. An object's members are gathered with plain keys and
// moved into the ordered object once it is complete: the ordered object looks keys up one by one and,
// since its entries have const keys, copies every member whenever it grows. A repeated key keeps its
// first place and takes the last value, as the library's own builder does.
class DocumentBuilder {
  public:
    using Json = JsonText::Json;

    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(Json(value)); }
    bool string(Json::string_t& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        open_.push_back(Open{true, {}, {}, {}, {}});
        return true;
    }
    bool key(Json::string_t& name) {
        Open& object = open_.back();
        const auto [at, added] = object.index.try_emplace(name, object.members.size());
        if (added) {
            object.members.emplace_back(std::move(name), Json());
            object.pending = object.members.size() - 1;
        } else {
            object.pending = at->second;
        }
        return true;
    }
    bool end_object() {
        Open object = std::move(open_.back());
        open_.pop_back();
        Json made(Json::value_t::object);
        auto& entries = made.get_ref<Json::object_t&>();
        entries.reserve(object.members.size());
        for (auto& [name, value] : object.members) entries.emplace_back(std::move(name), std::move(value));
        return Put(std::move(made));
    }
    bool start_array(std::size_t) {
        open_.push_back(Open{false, {}, {}, {}, {}});
        return true;
    }
    bool end_array() {
        Open array = std::move(open_.back());
        open_.pop_back();
        Json made(Json::value_t::array);
        made.get_ref<Json::array_t&>() = std::move(array.items);
        return Put(std::move(made));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

    std::string error;

  private:
    struct Open {
        bool isObject;
        std::vector<std::pair<std::string, Json>> members;
        std::unordered_map<std::string, std::size_t> index;
        std::size_t pending = 0;
        Json::array_t items;
    };

    bool Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Open& parent = open_.back(); parent.isObject) {
            parent.members[parent.pending].second = std::move(value);
        } else {
            parent.items.push_back(std::move(value));
        }
        return true;
    }

    Json& root_;
    std::vector<Open> open_;
};

}  // namespace

std::optional<JsonText::Json> JsonText::Parse(std::string_view text, std::string* error) {
    if (NestingDepth(text, MaxDepth) > MaxDepth) {
        if (error) *error = "The document is nested deeper than " + std::to_string(MaxDepth) + " levels.";
        return std::nullopt;
    }
    Json document;
    DocumentBuilder builder(document);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        builder.error = e.what();
    }
    if (!parsed) {
        if (error)
            *error = WithoutQuotedInput(builder.error.empty() ? "The text is not JSON." : builder.error);
        return std::nullopt;
    }
    return document;
}

std::string JsonText::Dump(const Json& document, int indent) {
    return document.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
