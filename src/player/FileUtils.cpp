#include "player/FileUtils.h"

#include <cstdio>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"

bool FileUtils::BinaryFile::close(std::string* error) {
    return engine::Files::writeAtomic(path_, std::span<const uint8_t>(writer_.bytes()), error);
}

FileUtils::BinaryFile FileUtils::CreateFileWithBinary(const std::string& path) {
    return BinaryFile(path);
}

std::unique_ptr<std::ifstream> FileUtils::getFileStream(const std::string& path) {
    if (!engine::Files::exists(path)) return nullptr;
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!stream->is_open()) return nullptr;
    return stream;
}

std::optional<std::vector<uint8_t>> FileUtils::getFileBinaryData(const std::string& path) {
    return engine::Files::readAll(path);
}

std::optional<std::string> FileUtils::copyAside(const std::string& path, std::string_view tag,
                                                bool numberIfTaken, std::string* error) {
    const engine::DateTime now = engine::Clock::now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(),
                  now.day(), now.hour(), now.minute(), now.second());
    const std::string base = path + "." + std::string(tag) + "-" + stamp;
    std::string aside = base;
    for (int n = 1; numberIfTaken && engine::Files::exists(aside); ++n)
        aside = base + "-" + std::to_string(n);
    // A copy kept earlier is never replaced.
    if (engine::Files::exists(aside)) {
        if (error) *error = aside + " exists already";
        return std::nullopt;
    }
    if (!engine::Files::copy(path, aside, error)) return std::nullopt;
    return aside;
}
