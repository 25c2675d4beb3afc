/*
 * Loads a file into a string in one go through its stream buffer.
 */
#include "framework_extras/buildings/scenarios/FixtureText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace framework_extras::buildings::scenarios {

std::string ReadFixtureText(const std::string& relativePath) {
    // Binary mode keeps line ends as stored, where text mode would translate them on Windows.
    std::ifstream file(relativePath, std::ios::binary);
    if (!file) throw std::runtime_error("the fixture \"" + relativePath + "\" cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace framework_extras::buildings::scenarios
