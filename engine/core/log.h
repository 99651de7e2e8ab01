#pragma once
// Engine log: informational, warning and error lines, written to standard error
// and, when asked, to a file. Tests capture lines through a sink or read the most
// recent lines back.
//
// Each written line is "[info] text", "[warning] text" or "[error] text"; the text
// itself is never altered, so a logged sentence can be found in the file as it stands.
// A timestamped file puts the local date and time in front of each line
// ("2027-01-02 11:23:30.123 [info] text"). Standard error can be limited to the
// lines of one severity and above (a quiet start shows errors only); the file, the
// sinks and the recent lines always get every line.
// Writing is safe from any thread, although the engine and the SDK log only from the
// main thread.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogSeverity { Info, Warning, Error };

// How a log file writes its lines: as on standard error, or with a timestamp first.
enum class LogFileStyle { Plain, Timestamped };

// "info", "warning" or "error".
const char* severityName(LogSeverity severity);

struct LogLine {
    LogSeverity severity = LogSeverity::Info;
    std::string text;
};

class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text) { write(LogSeverity::Info, text); }
    void warning(std::string_view text) { write(LogSeverity::Warning, text); }
    void error(std::string_view text) { write(LogSeverity::Error, text); }
    void write(LogSeverity severity, std::string_view text);

    // Also append every line to this file (created or truncated). Returns false, and
    // logs a warning, when the file cannot be opened. When a line cannot be written to
    // it (a full disk), one warning says so, also on the terminal when echo is off, and
    // the file is no longer written.
    bool openFile(const std::filesystem::path& path, LogFileStyle style = LogFileStyle::Plain);
    // Echo lines to standard error (on by default).
    void setEcho(bool echo);
    // Echo only lines of this severity and above (default: every line).
    void setEchoThreshold(LogSeverity lowest);

    // Sinks see every line after it was written; the id removes the sink again.
    int addSink(Sink sink);
    void removeSink(int id);

    // The most recent lines (at most recentCapacity), oldest first.
    std::vector<LogLine> recent() const;
    // Every line written since the counter value `since`; `counter()` is the number of
    // lines written so far. Used by scripts to find lines written after a point.
    std::vector<LogLine> since(std::size_t since) const;
    std::size_t counter() const;

    static constexpr std::size_t recentCapacity = 512;

  private:
    mutable std::recursive_mutex mutex_;
    std::deque<LogLine> recent_;
    std::size_t counter_ = 0;
    std::ofstream file_;
    LogFileStyle fileStyle_ = LogFileStyle::Plain;
    std::filesystem::path filePath_;
    bool echo_ = true;
    LogSeverity echoThreshold_ = LogSeverity::Info;
    int nextSinkId_ = 1;
    std::vector<std::pair<int, Sink>> sinks_;
};

}  // namespace engine
