/*
 * Edits its own by-value copy of the text in place, so the caller's string stays as it was.
 */
#include "sdk/core/replace_all.h"

namespace vendrik::QuorviGames::CoreInterfaces {

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder is found at every position, so the loop below would never run out of
    // matches.
    if (placeholder.empty()) return text;
    // The search resumes behind the inserted value: replacing "a" with "aa" in "a" gives "aa" and
    // continues at 2, where nothing is left to find.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
