#pragma once

// Files the benchmarks read as they stand on disk (the test fixtures beside the assets).

#include <cstdio>
#include <filesystem>
#include <string>

namespace bench {

// The file's bytes; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, read);
    std::fclose(file);
    return text;
}

}  // namespace bench
