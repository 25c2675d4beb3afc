#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace core::json {

// The error a converter raises while reading or writing. It never leaves the JSON service: JsonSystem catches
// it, logs it and reports the failure by its return value. what() is the converter's own text; the path of
// the member being converted is collected separately while the error unwinds.
class JsonError : public std::runtime_error {
  public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}

    // Called by enclosing records, lists and maps while the error unwinds, innermost first.
    void PrependPath(std::string_view segment) {
        if (path_.empty() || path_.front() == '[') {
            path_ = std::string(segment) + path_;
        } else {
            path_ = std::string(segment) + "." + path_;
        }
    }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace core::json

namespace core::json {

// A readable name of a C++ type for error texts ("data::UserModel").
std::string TypeDisplayName(const std::type_info& type);

}  // namespace core::json
