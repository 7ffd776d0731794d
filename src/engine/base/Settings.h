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

    // Atomic write; also called at quit. Does nothing (with a warning) when the stored file
    // could neither be read nor kept aside this run, so it is never overwritten.
    static void save();
    // Every line that parses is read. A damaged file is copied beside itself as
    // "settings.dat.damaged-<time>" with one Log::warning; when that copy fails, saving is off
    // for the run.
    static void load();
    static void resetForTests();             // empty store, saving on; the disk is not touched
    static std::vector<std::string> keys();  // sorted

    // The file text, exposed for tests and tools. deserialize replaces the store with every
    // line that parses and returns false, with the damage in error, when any did not.
    static std::string serialize();
    static bool deserialize(std::string_view text, std::string* error = nullptr);

  private:
    static inline bool saveBlocked = false;
};

}  // namespace engine
