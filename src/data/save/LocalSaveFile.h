#pragma once

#include <filesystem>

#include "platform/crypto/Bytes.h"

namespace data::save {

// The device file of the save. A write never leaves a broken file behind: the bytes go to a temporary
// file beside the save, are flushed to disk and only then renamed over the save, so a crash at any moment
// leaves the old save or the new one. Every operation throws std::runtime_error with a readable message
// (naming the file, never its contents) when it fails.
class LocalSaveFile {
  public:
    virtual ~LocalSaveFile() = default;

    // The whole file.
    [[nodiscard]] platform::Bytes Read(const std::filesystem::path& path) const;
    // Creates the folder when needed, then replaces the file atomically. On failure the previous file
    // is untouched.
    void Write(const std::filesystem::path& path, platform::ByteView bytes);
    // Moves the file to its backup path, replacing an older backup.
    void MoveAside(const std::filesystem::path& path);

    [[nodiscard]] static bool Exists(const std::filesystem::path& path);
    [[nodiscard]] static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
    [[nodiscard]] static std::filesystem::path BackupPath(const std::filesystem::path& path);

  protected:
    // Renames `from` over `to` in one step; the one point a test makes fail.
    virtual void Replace(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace data::save
