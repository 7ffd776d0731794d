#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
    // Creates the user folder now; false with the reason (and nothing logged) when it cannot.
    static bool prepareUserDir(std::string* error);
    // Test processes call this first: a default user folder outside root then ends the process,
    // so no test can ever reach the player's real folder.
    static void confineDefaultUserDir(std::filesystem::path root);

    static std::optional<std::vector<uint8_t>> readAll(const std::filesystem::path& file);
    static std::optional<std::string> readText(const std::filesystem::path& file);  // the bytes

    // Temporary file in the same folder, fsync, rename over the target, fsync the folder.
    // On failure the target is untouched, no temporary remains and error gets the reason.
    static bool writeAtomic(const std::filesystem::path& file, std::span<const uint8_t> data,
                            std::string* error = nullptr);
    static bool writeAtomic(const std::filesystem::path& file, std::string_view text,
                            std::string* error = nullptr);

    // A stand-in for a failing disk, for tests: while set, every writeAtomic asks it with the
    // target first, and a nonzero errno (ENOSPC for a full disk) makes that write fail as the
    // disk would, after the temporary was created. Empty again: writes reach the disk.
    using WriteFault = std::function<int(const std::filesystem::path& file)>;
    static void setWriteFault(WriteFault fault);

    static bool exists(const std::filesystem::path& file);
    static bool copy(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string* error = nullptr);         // via writeAtomic
    static bool remove(const std::filesystem::path& file);  // true if a file was removed

    // Whether a file can be created in folder (tried with a probe that is removed again).
    static bool isWritableFolder(const std::filesystem::path& folder, std::string* error = nullptr);
    // Copies a file beside itself as file + "." + tag + "-YYYYMMDD-HHMMSS" (device clock) and
    // returns the copy's path, or nothing with *error set. When that name is taken, "-N" is
    // added if numberIfTaken, else the copy fails: a copy kept earlier is never replaced.
    static std::optional<std::string> copyAside(const std::string& file, std::string_view tag,
                                                bool numberIfTaken, std::string* error);
    // Keeps an append-only file bounded: when adding bytes would take it past maxBytes, it
    // becomes file + ".1" (replacing the older one) and true is returned. Logs nothing.
    static bool rotateWhenFull(const std::filesystem::path& file, uintmax_t maxBytes,
                               uintmax_t adding);

    // Removes from folder the temporaries writeAtomic leaves when a run ends in the middle of a
    // write (a kill, a crash, a power cut); those of a process still running are kept. Returns
    // how many went.
    static size_t removeStaleTemporaries(const std::filesystem::path& folder);
};

}  // namespace engine
