#pragma once
// Filling placeholders in texts: the countdown's "[...]" and the "{0}", "{1}" of log
// texts.

#include <string>
#include <string_view>

namespace vendrik::QuorviGames::CoreInterfaces {

// `text` with every occurrence of `placeholder` replaced by `value`, left to right;
// the inserted values are not searched again. An empty placeholder changes nothing.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace vendrik::QuorviGames::CoreInterfaces
