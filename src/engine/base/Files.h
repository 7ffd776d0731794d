#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
  public:
    // --user-dir; default $XDG_DATA_HOME/bingo or ~/.local/share/bingo; created on first use.
    static std::filesystem::path userDir();
    static void setUserDir(std::filesystem::path dir);
    static std::string persistentDataPath();  // userDir() without a trailing separator

    static std::optional<std::vector<uint8_t>> readAll(const std::filesystem::path& file);

    // Temporary file in the same folder, fsync, rename over the target, fsync the folder.
    // On failure the target is untouched, no temporary remains and error gets the reason.
    static bool writeAtomic(const std::filesystem::path& file, std::span<const uint8_t> data,
                            std::string* error = nullptr);
    static bool writeAtomic(const std::filesystem::path& file, std::string_view text,
                            std::string* error = nullptr);

    static bool exists(const std::filesystem::path& file);
    static bool copy(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string* error = nullptr);         // via writeAtomic
    static bool remove(const std::filesystem::path& file);  // true if a file was removed
};

}  // namespace engine
