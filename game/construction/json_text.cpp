/*
 * Parses with a callback as depth guard and turns a refusal or a syntax error into an empty value
 * plus a message, so neither exception reaches the caller.
 */
#include "game/construction/json_text.h"

#include <stdexcept>

namespace {

struct TooDeep : std::runtime_error {
    TooDeep()
        : std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels") {}
};

}  // namespace

JsonTextParse parseJsonText(std::string_view text) {
    JsonTextParse result;
    const nlohmann::json::parser_callback_t limitDepth =
        [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            // depth counts the containers already open: 32 nested arrays arrive as 0 to 31 and
            // pass, the 33rd arrives as 32.
            if ((event == nlohmann::json::parse_event_t::object_start ||
                 event == nlohmann::json::parse_event_t::array_start) &&
                depth >= kMaxJsonDepth) {
                // Returning false would merely discard this container and parse on.
                throw TooDeep();
            }
            return true;
        };
    try {
        result.value = nlohmann::json::parse(text.begin(), text.end(), limitDepth);
    } catch (const TooDeep& e) {
        result.error = e.what();
    } catch (const nlohmann::json::exception& e) {
        result.error = e.what();
    }
    return result;
}
