// Puts a save document where the game reads its local save, enciphered as the game writes it, so the game
// can start from a prepared save. A save already there is left alone.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/app/AppOptions.h"
#include "data/save/SaveSettings.h"
#include "data/save/SeedLocalSave.h"
#include "platform/assets/Resources.h"

namespace {

constexpr const char* kUsage = "usage: salon-seed-save SAVE.json [--data-dir DIR]\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The save file has to come first: `--data-dir DIR SAVE.json` starts with a dash and ends here
    // with exit code 2, as does an empty command line.
    if (args.empty() || args.front().starts_with("-")) {
        std::cerr << kUsage;
        return 2;
    }
    const std::filesystem::path source = args.front();
    // What is left must be options alone, since ParseOptions receives the whole list.
    args.erase(args.begin());
    std::string error;
    const auto options = core::app::ParseOptions(args, error);
    if (!options) {
        std::cerr << "salon-seed-save: " << error << "\n" << kUsage;
        return 2;
    }
    // Joined as text, not with operator/, which would drop dataDir if the configured path began
    // with a slash.
    const auto target =
        std::filesystem::path(options->dataDir.string() + data::save::SaveSettings{}.localSaveFilePath);
    // Checked before the source is opened, so a second run on the same folder returns 0 even if
    // SAVE.json has since gone.
    if (std::filesystem::exists(target)) {
        std::cout << "salon-seed-save: " << target.string() << " exists; left as it is\n";
        return 0;
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "salon-seed-save: cannot read " << source.string() << "\n";
        return 1;
    }
    const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::Resources::SetRoot(SALON_ASSETS_DIR);
    // An empty result means success; otherwise the text is the reason, and the exit code is 1.
    if (const auto failed = data::save::WriteLocalSaveDocument(document, options->dataDir); !failed.empty()) {
        std::cerr << "salon-seed-save: " << failed << "\n";
        return 1;
    }
    std::cout << "salon-seed-save: " << source.string() << " written to " << target.string() << "\n";
    return 0;
}
