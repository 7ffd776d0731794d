/*
 * Thin forwarding layer that hands whole-file reads, atomic writes and copies to engine::Files.
 */
#include "player/FileUtils.h"

#include "engine/base/Files.h"

// Until this runs, the written bytes exist only in writer_; a BinaryFile dropped without close()
// changes nothing on disk.
bool FileUtils::BinaryFile::close(std::string* error) {
    return engine::Files::writeAtomic(path_, std::span<const uint8_t>(writer_.bytes()), error);
}

FileUtils::BinaryFile FileUtils::CreateFileWithBinary(const std::string& path) {
    return BinaryFile(path);
}

std::unique_ptr<std::ifstream> FileUtils::getFileStream(const std::string& path) {
    if (!engine::Files::exists(path)) return nullptr;
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    // The file can exist and still refuse to open, so callers get null here too.
    if (!stream->is_open()) return nullptr;
    return stream;
}

std::optional<std::vector<uint8_t>> FileUtils::getFileBinaryData(const std::string& path) {
    return engine::Files::readAll(path);
}

std::optional<std::string> FileUtils::copyAside(const std::string& path, std::string_view tag,
                                                bool numberIfTaken, std::string* error) {
    return engine::Files::copyAside(path, tag, numberIfTaken, error);
}
