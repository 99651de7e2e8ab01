/*
 * Reads JSON in two passes over the same text. The first walks it as events, counting open arrays
 * and objects and building no value, and stops at a syntax error or at too much nesting. Only a
 * text that passes is parsed into a value; otherwise the caller gets an escaped reason.
 */
#include "foundation/json_reader.h"

#include "foundation/log_text.h"

namespace foundation {

namespace {

using nlohmann::json;

// A SAX pass that checks the syntax and the nesting depth without building a value.
class DepthCheck final : public nlohmann::json_sax<json> {
  public:
    explicit DepthCheck(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // Returning false ends the parse; the message is kept for readJson.
        error_ = error.what();
        return false;
    }

    const std::string& error() const { return error_; }

  private:
    bool enter() {
        // Counts before comparing: with a limit of 2, "[[1]]" passes and the third opening bracket
        // fails. A limit of 0 admits only plain scalars.
        if (++depth_ <= maxDepth_) return true;
        error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    bool leave() {
        --depth_;
        return true;
    }

    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    std::string error_;
};

}  // namespace

JsonRead readJson(std::string_view text, std::size_t maxDepth) {
    DepthCheck check(maxDepth);
    if (!json::sax_parse(text.begin(), text.end(), &check)) {
        // The parser's message can quote bytes of the input, so it is escaped and cut before
        // anyone logs it.
        return {std::nullopt, logEscaped(check.error())};
    }
    // Checked above: this parse succeeds and nests no deeper than allowed.
    json value = json::parse(text.begin(), text.end(), nullptr, false);
    // With exceptions turned off, a failed parse shows up as a discarded value.
    if (value.is_discarded()) return {std::nullopt, "malformed JSON"};
    return {std::move(value), {}};
}

}  // namespace foundation
