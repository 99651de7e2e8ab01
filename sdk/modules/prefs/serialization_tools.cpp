/*
 * Turns Base64 text back into bytes, four digits at a time, and gives up on the whole text at the
 * first bad character instead of returning a partial result.
 */
#include "sdk/modules/prefs/serialization_tools.h"

#include <cstdint>

namespace vendrik::QuorviGames::CommonModules {

namespace {

// The 6-bit value of one Base64 digit, or -1 for a character outside the alphabet.
int SextetOf(char digit) {
    if (digit >= 'A' && digit <= 'Z') return digit - 'A';
    if (digit >= 'a' && digit <= 'z') return digit - 'a' + 26;
    if (digit >= '0' && digit <= '9') return digit - '0' + 52;
    if (digit == '+') return 62;
    if (digit == '/') return 63;
    return -1;
}

}  // namespace

std::optional<std::string> SerializationTools::DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t group = 0; group < text.size(); group += 4) {
        const bool last = group + 4 == text.size();
        // Padding: "xx==" or "xxx=", in the last group only.
        const int padding = !last ? 0 : text[group + 3] != '=' ? 0 : text[group + 2] == '=' ? 2 : 1;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            // Only the padding counted above is read as zero bits. An "=" anywhere else reaches
            // SextetOf, gives -1 and rejects the text, as in "ab=c".
            const int sextet = i < 4 - padding ? SextetOf(text[group + i]) : 0;
            if (sextet < 0) return std::nullopt;
            bits = bits << 6 | static_cast<std::uint32_t>(sextet);
        }
        // Each padding character drops one byte. "MzA=" has the sextets 12, 51, 0 and a padding
        // zero, so bits is 0x333000 and only 0x33 and 0x30, the text "30", are written.
        for (int i = 0; i < 3 - padding; ++i) {
            bytes.push_back(static_cast<char>(bits >> (16 - 8 * i) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace vendrik::QuorviGames::CommonModules
