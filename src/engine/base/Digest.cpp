/*
 * Computes MD5 digests and converts between bytes and Base64 through OpenSSL's EVP functions. The
 * text overloads view the string's bytes and forward to the byte versions. Both Base64 directions
 * work in chunks made of whole groups, so the pieces join without padding in the middle. A failed
 * MD5 call throws, while malformed Base64 gives nullopt.
 */
#include "engine/base/Digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// The span does not own the bytes, so the text must outlive it.
std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

std::array<uint8_t, 16> md5(std::span<const uint8_t> data) {
    std::array<uint8_t, 16> out{};
    unsigned int len = 0;
    // OpenSSL can be configured without MD5, so the result is checked before the digest is used.
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, EVP_md5(), nullptr) != 1 ||
        len != out.size())
        throw std::runtime_error("MD5 is not available");
    return out;
}

std::array<uint8_t, 16> md5(std::string_view text) {
    return md5(bytesOf(text));
}

std::string md5Hex(std::span<const uint8_t> data) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint8_t b : md5(data)) {
        // The high four bits come first, so 0x3f is written as "3f".
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

std::string md5Hex(std::string_view text) {
    return md5Hex(bytesOf(text));
}

std::string base64Encode(std::span<const uint8_t> data) {
    if (data.empty()) return {};
    // EVP_EncodeBlock takes an int length: encode in whole 3-byte groups per call.
    constexpr size_t kChunk = size_t{3} << 20;
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    for (size_t at = 0; at < data.size(); at += kChunk) {
        size_t n = std::min(kChunk, data.size() - at);
        // The extra byte holds the terminating NUL that EVP_EncodeBlock writes; its return value
        // leaves that out, so the NUL is not appended.
        std::string piece((n + 2) / 3 * 4 + 1, '\0');
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(piece.data()),
                                      data.data() + at, static_cast<int>(n));
        out.append(piece.data(), static_cast<size_t>(written));
    }
    return out;
}

std::string base64Encode(std::string_view text) {
    return base64Encode(bytesOf(text));
}

std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::vector<uint8_t>{};
    size_t padding = 0;
    // The text is not empty and its length is a multiple of 4, so reading the second-last
    // character is in bounds.
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // This also rejects "=" before the padding, and whitespace, which EVP_DecodeBlock would trim
    // at the ends.
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!isBase64Char(text[i])) return std::nullopt;

    // EVP_DecodeBlock also takes an int: decode whole quads per call; only the last has padding.
    constexpr size_t kChunk = size_t{4} << 20;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t at = 0; at < text.size(); at += kChunk) {
        size_t n = std::min(kChunk, text.size() - at);
        std::vector<uint8_t> piece(n / 4 * 3);
        int written =
            EVP_DecodeBlock(piece.data(), reinterpret_cast<const unsigned char*>(text.data() + at),
                            static_cast<int>(n));
        if (written < 0) return std::nullopt;
        out.insert(out.end(), piece.begin(), piece.begin() + written);
    }
    if (padding > out.size()) return std::nullopt;
    // "TQ==" decodes to three bytes, and dropping two leaves the single byte "M".
    out.erase(out.end() - static_cast<std::ptrdiff_t>(padding),
              out.end());  // padding decodes as zeros
    return out;
}

}  // namespace engine
