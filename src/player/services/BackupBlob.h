#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The uploaded and downloaded backup, little-endian: the save file's length as a 64-bit signed
// integer, the save file's bytes, then the settings text (7-bit-encoded byte length, UTF-8).
struct BackupBlob {
    std::vector<uint8_t> save;
    std::string settings;

    static std::vector<uint8_t> encode(std::span<const uint8_t> save, std::string_view settings);
    // Nothing, with the reason, when the lengths do not fit the bytes or bytes are left over.
    static std::optional<BackupBlob> decode(std::span<const uint8_t> bytes, std::string* error);

    // The stored settings that travel with a backup, in their upload order.
    static constexpr std::string_view kSettingNames[] = {"version",         "popVipToday",
                                                         "lastVideoTime",   "lastShopVideoTime",
                                                         "completeGameNum", "VideoCount"};
    static bool isIntegerSetting(std::string_view name);

    // "version," + the stored "version", then ";name,value" for each other setting that exists.
    static std::string settingsText();
    // The name,value pairs of a backup's settings text, keeping only the names above. Nothing,
    // with the reason, when a piece has no "," or an integer setting is not a number.
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    static std::optional<Pairs> parseSettingsText(std::string_view text, std::string* error);
    // Stores the pairs (integers as integers) and saves the settings store.
    static void storeSettings(const Pairs& pairs);
};
