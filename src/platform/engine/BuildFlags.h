#pragma once

#include <string>

namespace platform {

// What kind of build runs. Readable and settable at run time so both branches of build-dependent code
// can be tested. Defaults: a release player build on "ANDROID".
struct BuildFlags {
    bool isEditor = false;
    bool isDevelopmentBuild = false;
    std::string platform = "ANDROID";

    bool isRelease() const { return !isEditor && !isDevelopmentBuild; }
};

}  // namespace platform
