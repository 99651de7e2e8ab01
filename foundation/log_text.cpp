/*
 * Makes arbitrary bytes printable on one log line. The input is walked one character at a time:
 * well-formed multi-byte UTF-8 is copied, while quotes, backslashes, ASCII control bytes and
 * malformed bytes are escaped. Both public functions share this walk and append a note when the
 * limit cut something off.
 */
#include "foundation/log_text.h"

namespace foundation {

namespace {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    // Compared as unsigned, since plain char may be signed and bytes from 0x80 up would turn
    // negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // These bounds apply to the second byte only; some lead bytes narrow them, and later bytes
    // take the full 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence broken off by the end of the text counts as malformed, which also keeps the reads
    // below in range.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

// Always two digits, so byte 0x1B becomes \x1b.
void appendHex(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

struct Escaped {
    std::string text;
    std::size_t cut = 0;  // bytes of the value left out
};

Escaped escape(std::string_view value, std::size_t limit) {
    Escaped out;
    std::size_t at = 0;
    while (at < value.size()) {
        const auto byte = static_cast<unsigned char>(value[at]);
        const std::size_t length = byte < 0x80 ? 1 : utf8Length(value, at);
        // A malformed byte is consumed alone, so decoding picks up again at the very next byte.
        const std::size_t taken = length == 0 ? 1 : length;
        // The limit counts input bytes, not escaped output, and never splits a character: with
        // limit 4, three letters and a two-byte character stop after the letters, as 3 + 2 exceeds
        // 4.
        if (at + taken > limit) break;
        if (length == 0) {
            appendHex(out.text, byte);
        } else if (length > 1) {
            out.text.append(value.substr(at, length));
        } else if (byte == '\\' || byte == '"') {
            out.text += '\\';
            out.text += static_cast<char>(byte);
        } else if (byte == '\n') {
            out.text += "\\n";
        } else if (byte == '\r') {
            out.text += "\\r";
        } else if (byte == '\t') {
            out.text += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            appendHex(out.text, byte);
        } else {
            out.text += static_cast<char>(byte);
        }
        at += taken;
    }
    out.cut = value.size() - at;
    return out;
}

std::string cutNote(std::size_t cut) {
    return cut == 0 ? std::string() : "… (" + std::to_string(cut) + " more bytes cut)";
}

}  // namespace

std::string logEscaped(std::string_view value, std::size_t limit) {
    Escaped escaped = escape(value, limit);
    return escaped.text + cutNote(escaped.cut);
}

// The note goes outside the closing quote, so it cannot be taken for part of the value.
std::string logQuoted(std::string_view value, std::size_t limit) {
    Escaped escaped = escape(value, limit);
    return "\"" + escaped.text + "\"" + cutNote(escaped.cut);
}

}  // namespace foundation
