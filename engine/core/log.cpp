/*
 * Carries each line, under one lock, to standard error and the file where these are enabled, then
 * into the bounded recent list and the counter, and last to the sinks. The mutex has to be
 * recursive: sinks run while it is held and may call back into the log, and write() and openFile()
 * log their own failures through it.
 */
#include "engine/core/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

const char* severityName(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Info:
            return "info";
        case LogSeverity::Warning:
            return "warning";
        case LogSeverity::Error:
            return "error";
    }
    return "info";
}

namespace {
// The local date and time to the millisecond, "2027-01-02 11:23:30.123 ".
std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder keeps the part below one second: 1700000000123 ms gives 123, and a remainder
    // of 7 is printed as "007".
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // strftime returns the length without the terminator, so this continues right over it.
    std::snprintf(text + n, sizeof text - n, ".%03d ", static_cast<int>(millis));
    return text;
}
}  // namespace

Log::Log() = default;
Log::~Log() = default;

void Log::write(LogSeverity severity, std::string_view text) {
    std::lock_guard lock(mutex_);
    LogLine line{severity, std::string(text)};
    std::string formatted = std::string("[") + severityName(severity) + "] " + line.text + "\n";
    // Relies on the enumerators being declared from least to most severe.
    if (echo_ && severity >= echoThreshold_) {
        std::fwrite(formatted.data(), 1, formatted.size(), stderr);
    }
    bool fileFailed = false;
    if (file_.is_open()) {
        if (fileStyle_ == LogFileStyle::Timestamped) file_ << timestamp();
        file_ << formatted;
        // Flushing each line brings a write error to light at the check below, while the line that
        // met it is still at hand.
        file_.flush();
        if (!file_) {
            // A full disk, /dev/full, a removed device: said once, on the terminal too,
            // and the file is no longer written.
            file_.close();
            // Only noted here, so that the warning follows the failed line in the recent list and
            // the sinks.
            fileFailed = true;
        }
    }
    recent_.push_back(line);
    if (recent_.size() > recentCapacity) {
        recent_.pop_front();
    }
    ++counter_;
    // Copy the sink list so that a sink may add or remove sinks.
    auto sinks = sinks_;
    // A sink removed during this loop still gets the current line; one added sees only later
    // lines.
    for (auto& [id, sink] : sinks) {
        sink(line);
    }
    if (fileFailed) {
        const std::string warning =
            "The log file " + filePath_.string() +
            " cannot be written (the disk may be full); no more lines go to it.";
        // Printed directly only when the write() below would not echo a warning itself, so the
        // terminal shows it once.
        if (!echo_ || echoThreshold_ > LogSeverity::Warning) {
            std::fprintf(stderr, "[warning] %s\n", warning.c_str());
        }
        // The recursion ends after one level, because the file is closed by now and the nested
        // call skips it.
        write(LogSeverity::Warning, warning);
    }
}

bool Log::openFile(const std::filesystem::path& path, LogFileStyle style) {
    std::lock_guard lock(mutex_);
    // Closing with no file open sets the stream's fail bit, which a successful open() clears
    // again.
    file_.close();
    fileStyle_ = style;
    file_.open(path, std::ios::out | std::ios::trunc);
    filePath_ = path;
    if (!file_.is_open()) {
        warning("Cannot open the log file " + path.string() + ".");
        return false;
    }
    return true;
}

void Log::setEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

void Log::setEchoThreshold(LogSeverity lowest) {
    std::lock_guard lock(mutex_);
    echoThreshold_ = lowest;
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(mutex_);
    int id = nextSinkId_++;
    sinks_.emplace_back(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

std::vector<LogLine> Log::recent() const {
    std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

std::vector<LogLine> Log::since(std::size_t since) const {
    std::lock_guard lock(mutex_);
    std::vector<LogLine> lines;
    std::size_t first = counter_ - recent_.size();
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        if (first + i >= since) {
            lines.push_back(recent_[i]);
        }
    }
    return lines;
}

std::size_t Log::counter() const {
    std::lock_guard lock(mutex_);
    return counter_;
}

}  // namespace engine
