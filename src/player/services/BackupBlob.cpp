/*
 * Packs a save file and a settings text into one block of bytes and takes such a block apart
 * again, refusing one whose lengths do not add up. The settings text is a list of name,value
 * pieces built from the settings store. Reading it back takes two steps: parseSettingsText checks
 * the whole text and stores nothing, then storeSettings writes the pairs. Both directions share
 * isIntegerSetting, which decides whether a value goes through the store as a number or as text.
 */
#include "player/services/BackupBlob.h"

#include <algorithm>

#include "engine/base/BinaryIO.h"
#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"

namespace {

bool isBackupSetting(std::string_view name) {
    return std::ranges::find(BackupBlob::kSettingNames, name) !=
           std::end(BackupBlob::kSettingNames);
}

}  // namespace

bool BackupBlob::isIntegerSetting(std::string_view name) {
    return name == "popVipToday" || name == "completeGameNum" || name == "VideoCount";
}

std::vector<uint8_t> BackupBlob::encode(std::span<const uint8_t> save, std::string_view settings) {
    engine::BinaryWriter writer;
    writer.writeI64(static_cast<int64_t>(save.size()));
    writer.writeBytes(save);
    writer.writeString(settings);
    return writer.take();
}

std::optional<BackupBlob> BackupBlob::decode(std::span<const uint8_t> bytes, std::string* error) {
    try {
        engine::BinaryReader reader(bytes);
        const int64_t length = reader.readI64();
        // The length comes from the data, so it is checked before it sizes a read. In a backup of
        // 20 bytes, 12 remain after the 8-byte length, so a stored length of 13 is refused.
        if (length < 0 || static_cast<uint64_t>(length) > reader.remaining()) {
            *error = "save length " + std::to_string(length) + " does not fit the " +
                     std::to_string(bytes.size()) + " bytes of the backup";
            return std::nullopt;
        }
        BackupBlob blob;
        blob.save = reader.readBytes(static_cast<size_t>(length));
        blob.settings = reader.readString(reader.remaining());
        if (!reader.atEnd()) {
            *error = std::to_string(reader.remaining()) + " bytes after the settings text";
            return std::nullopt;
        }
        return blob;
    } catch (const engine::ReadError& e) {
        *error = e.what();
        return std::nullopt;
    }
}

std::string BackupBlob::settingsText() {
    std::string text = "version,";
    text += engine::Settings::getString("version");
    for (std::string_view name : kSettingNames) {
        // "version" already leads the text. Another setting that the store lacks is left out, so
        // restoring the backup leaves that setting as it is.
        if (name == "version" || !engine::Settings::hasKey(name)) continue;
        const std::string value = isIntegerSetting(name)
                                      ? engine::culture::formatInt(engine::Settings::getInt(name))
                                      : engine::Settings::getString(name);
        text += ';';
        text += name;
        text += ',';
        text += value;
    }
    return text;
}

std::optional<BackupBlob::Pairs> BackupBlob::parseSettingsText(std::string_view text,
                                                               std::string* error) {
    Pairs pairs;
    while (!text.empty()) {
        const size_t semicolon = text.find(';');
        const std::string_view piece = text.substr(0, semicolon);
        // The last piece has no semicolon and must end the loop here: npos + 1 wraps to 0, and
        // substr(0) would give the same text again without end.
        text =
            semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
        if (piece.empty()) continue;
        // The first comma alone splits the piece, so a value may hold commas: "version,1,2" gives
        // the value "1,2".
        const size_t comma = piece.find(',');
        if (comma == std::string_view::npos) {
            *error = "settings piece without a value: \"" + std::string(piece) + "\"";
            return std::nullopt;
        }
        const std::string_view name = piece.substr(0, comma);
        const std::string_view value = piece.substr(comma + 1);
        if (!isBackupSetting(name)) {
            engine::Log::warning("backup setting \"" + std::string(name) + "\" ignored");
            continue;
        }
        int32_t number = 0;
        // The number is parsed here just to test it; the pair keeps the text. storeSettings parses
        // it again and can ignore the result for pairs that come from here.
        if (isIntegerSetting(name) && !engine::culture::parseInt(value, number)) {
            *error = "backup setting " + std::string(name) + " is not a number: \"" +
                     std::string(value) + "\"";
            return std::nullopt;
        }
        pairs.emplace_back(name, value);
    }
    return pairs;
}

void BackupBlob::storeSettings(const Pairs& pairs) {
    for (const auto& [name, value] : pairs) {
        if (isIntegerSetting(name)) {
            int32_t number = 0;
            engine::culture::parseInt(value, number);
            engine::Settings::setInt(name, number);
        } else {
            engine::Settings::setString(name, value);
        }
    }
    engine::Settings::save();
}
