#pragma once
// Outside values in log lines. A value from a file, a script or the web page may be
// huge or hold control bytes, NUL or bytes that are not UTF-8; written raw it could
// forge log lines or fill the disk. These helpers give a bounded, printable form.
//
//   logQuoted("a\"b\n")    ->  "a\"b\n"            (with the quotes, escaped)
//   logQuoted(50 MB text)  ->  "xxxx…" (52428544 more bytes cut)

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation {

// How many bytes of an outside value a log line shows.
inline constexpr std::size_t logValueLimit = 200;

// `value` cut to `limit` bytes (at a character boundary) with backslash, quote,
// control bytes and bytes that are not UTF-8 escaped (\n, \t, \", \\, \xHH); when
// cut, followed by "… (N more bytes cut)". No surrounding quotes.
std::string logEscaped(std::string_view value, std::size_t limit = logValueLimit);

// logEscaped in double quotes, the cut note after the closing quote.
std::string logQuoted(std::string_view value, std::size_t limit = logValueLimit);

}  // namespace foundation
