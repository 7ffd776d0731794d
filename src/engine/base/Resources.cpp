/*
 * Turns names relative to the data folder into files on disk and reads their text. A name passes
 * isSafePath, is joined to the folder and an extension by resolve, and counts as found once
 * existing sees a regular file there. One shared State holds the folder and two caches, texts and
 * audio lookups, both keyed by the bare name and so tied to the current folder.
 */
#include "engine/base/Resources.h"

#include <map>
#include <system_error>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct State {
    fs::path dataDir;
    bool dataDirSet = false;
    std::map<std::string, std::string, std::less<>> texts;
    // An entry holding nullopt is a remembered miss, which is different from having no entry.
    std::map<std::string, std::optional<fs::path>, std::less<>> audio;
};

State& state() {
    static State s;
    return s;
}

bool isFile(const fs::path& p) {
    // The error_code overload reports trouble as false instead of throwing, so an unreachable path
    // counts as absent.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Resolves a data-relative path with the extension appended, or nullopt if unsafe.
std::optional<fs::path> resolve(std::string_view path, std::string_view extension) {
    // This must come before the join: appending an absolute path with operator/ would discard the
    // data folder.
    if (!Resources::isSafePath(path)) {
        Log::warning("rejected data path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::string rel(path);
    rel += extension;
    return Resources::dataDir() / rel;
}

std::optional<fs::path> existing(std::string_view path, std::string_view extension) {
    std::optional<fs::path> p = resolve(path, extension);
    if (p && isFile(*p)) return p;
    return std::nullopt;
}

// The text file of a data-relative path: <path>.xml, else <path>.txt.
std::optional<fs::path> textFile(std::string_view path) {
    // The order decides when both files exist: the .xml one wins.
    for (std::string_view ext : {".xml", ".txt"})
        if (std::optional<fs::path> p = existing(path, ext)) return p;
    return std::nullopt;
}

}  // namespace

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    // System calls end a name at NUL, so the file opened would differ from the name checked.
    if (path.find('\0') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // drive letter from another system
    size_t start = 0;
    // Whole segments are compared, so "a/../b" is refused while "a..b" passes. For "a/.." the
    // first separator is at 1, start becomes 2, and the rest equals "..".
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

void Resources::setDataDir(fs::path dir) {
    State& s = state();
    s.dataDir = std::move(dir);
    s.dataDirSet = true;
    // The keys don't include the folder, so old entries would answer for the new one.
    s.texts.clear();
    s.audio.clear();
}

const fs::path& Resources::dataDir() {
    State& s = state();
    // A flag is tested because an empty path is a legal setting.
    if (!s.dataDirSet) {
#ifdef BINGO_DEFAULT_DATA_DIR
        s.dataDir = BINGO_DEFAULT_DATA_DIR;
#endif
        s.dataDirSet = true;
    }
    return s.dataDir;
}

std::optional<fs::path> Resources::findDefaultDataDir(const fs::path& exeDir) {
    const fs::path candidates[] = {
        exeDir / "data",
        exeDir.parent_path() / "data",
#ifdef BINGO_DEFAULT_DATA_DIR
        fs::path(BINGO_DEFAULT_DATA_DIR),
#endif
    };
    for (const fs::path& c : candidates) {
        // The tidying is purely textual and follows no links.
        if (isDir(c)) return c.lexically_normal();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    State& s = state();
    if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
    std::optional<fs::path> file = textFile(path);
    if (!file) return std::nullopt;
    std::optional<std::string> text = Files::readText(*file);
    if (!text) return std::nullopt;
    // Only a successful read is stored; after a failure the next call looks on disk again.
    return s.texts.emplace(std::string(path), std::move(*text)).first->second;
}

std::optional<std::string> Resources::takeText(std::string_view path) {
    State& s = state();
    if (auto it = s.texts.find(path); it != s.texts.end()) {
        // The text is moved out first because erase destroys the entry it lives in.
        std::string text = std::move(it->second);
        s.texts.erase(it);
        return text;
    }
    std::optional<fs::path> file = textFile(path);
    if (!file) return std::nullopt;
    return Files::readText(*file);
}

void Resources::releaseText(std::string_view path) {
    State& s = state();
    if (auto it = s.texts.find(path); it != s.texts.end()) s.texts.erase(it);
}

std::optional<fs::path> Resources::spritePng(std::string_view path) {
    return existing(path, ".png");
}

std::optional<fs::path> Resources::audioClip(std::string_view path) {
    State& s = state();
    if (auto it = s.audio.find(path); it != s.audio.end()) return it->second;
    std::optional<fs::path> found;
    // Checking here gives one warning per bad name, where three calls to existing would give
    // three.
    if (isSafePath(path)) {
        for (std::string_view ext : {".wav", ".ogg", ".mp3"}) {
            found = existing(path, ext);
            if (found) break;
        }
    } else {
        Log::warning("rejected data path \"" + std::string(path) + "\"");
    }
    // Misses and rejected names are stored too, so a clip added later stays unseen until
    // setDataDir empties the cache.
    s.audio.emplace(std::string(path), found);
    return found;
}

std::optional<fs::path> Resources::templateFile(std::string_view path) {
    return existing(path, ".xml");
}

std::optional<std::string> Resources::loadFile(std::string_view relPath) {
    std::optional<fs::path> p = existing(relPath, "");
    if (!p) return std::nullopt;
    return Files::readText(*p);
}

}  // namespace engine
