#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/BinaryIO.h"

// Small file operations of the save file and the cloud backup.
class FileUtils {
  public:
    // A binary writer whose bytes replace the file only when it is closed, through a temporary
    // file that is synced and renamed over the old one: a crash mid-save leaves the old file.
    class BinaryFile {
      public:
        explicit BinaryFile(std::string path) : path_(std::move(path)) {}
        engine::BinaryWriter& writer() { return writer_; }
        const std::string& path() const { return path_; }
        // Writes the file; false (and the old file untouched) on failure.
        bool close(std::string* error = nullptr);

      private:
        std::string path_;
        engine::BinaryWriter writer_;
    };

    static BinaryFile CreateFileWithBinary(const std::string& path);
    // An open stream when the file exists, null otherwise.
    static std::unique_ptr<std::ifstream> getFileStream(const std::string& path);
    // The whole file, or nothing when it does not exist or cannot be read.
    static std::optional<std::vector<uint8_t>> getFileBinaryData(const std::string& path);
    // Copies a file beside itself as path + "." + tag + "-YYYYMMDD-HHMMSS" and returns the
    // copy's path, or nothing with *error set. When that name is taken, "-N" is added if
    // numberIfTaken, else the copy fails.
    static std::optional<std::string> copyAside(const std::string& path, std::string_view tag,
                                                bool numberIfTaken, std::string* error);
};
