#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finds the game's data files. Paths are relative and extension-less as the data files
// name them ("xmlData/Level", "Sprite/img_toastbg", "audio/click"); absolute paths and ".."
// segments are rejected.
class Resources {
  public:
    static void setDataDir(std::filesystem::path dir);  // also drops every cache
    static const std::filesystem::path& dataDir();      // the build's source data until set

    // exeDir/data, exeDir/../data, then the source tree's data folder.
    static std::optional<std::filesystem::path> findDefaultDataDir(
        const std::filesystem::path& exeDir);

    static std::optional<std::string> loadText(std::string_view path);  // <path>.xml or .txt
    // As loadText, but the caller keeps the only copy: a remembered text is handed over and
    // forgotten, any other read without being remembered.
    static std::optional<std::string> takeText(std::string_view path);
    static void releaseText(std::string_view path);
    static std::optional<std::filesystem::path> spritePng(std::string_view path);
    static std::optional<std::filesystem::path> audioClip(std::string_view path);  // remembered
    static std::optional<std::filesystem::path> templateFile(std::string_view path);
    static std::optional<std::string> loadFile(std::string_view relPath);  // exact relative path

    static bool isSafePath(std::string_view path);
};

}  // namespace engine
