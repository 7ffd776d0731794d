#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Key-value store of ints, floats and texts, kept in "settings.dat" in the user folder.
// Values keep their kind: getInt on a text key returns the fallback.
class Settings {
  public:
    static int getInt(std::string_view key, int fallback = 0);
    static void setInt(std::string_view key, int value);
    static std::string getString(std::string_view key, std::string_view fallback = "");
    static void setString(std::string_view key, std::string_view value);
    static float getFloat(std::string_view key, float fallback = 0);
    static void setFloat(std::string_view key, float value);

    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    static void save();                      // atomic write; also called at quit
    static void load();                      // damaged file -> empty store and one Log::warning
    static void resetForTests();             // empty store; the disk is not touched
    static std::vector<std::string> keys();  // sorted

    // The file text, exposed for tests and tools.
    static std::string serialize();
    static bool deserialize(std::string_view text, std::string* error = nullptr);
};

}  // namespace engine
