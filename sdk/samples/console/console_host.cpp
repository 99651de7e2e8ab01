/*
 * Runs the SDK on a plain loop. Frame() empties the posted-task queue, calls the connected sink
 * and resumes due sequences, then moves a real and a game clock on. StartRoutine runs a sequence
 * to its first wait and Frame takes over from there, both through Advance, which sets the next due
 * time. Stopping only raises a flag; Frame erases flagged sequences once its loop is over. The
 * posted-task queue is the one state under a lock, so everything else belongs to the thread that
 * calls Frame.
 */
#include "console_host.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "foundation/json_reader.h"
#include "foundation/resource_path.h"

namespace console {

namespace {

// The game's one menu event system: a pause switches it off and gives its flag back.
class MenuEventSystem final : public Host::IInputEventSystem {
  public:
    explicit MenuEventSystem(std::shared_ptr<bool> enabled) : enabled_(std::move(enabled)) {}
    bool Alive() const override { return true; }
    bool Enabled() const override { return *enabled_; }
    void SetEnabled(bool enabled) override { *enabled_ = enabled; }
    // FindAll makes a new wrapper on each call, so identity is the shared flag's address, not the
    // wrapper's own.
    bool SameAs(const Host::IInputEventSystem& other) const override {
        const auto* menu = dynamic_cast<const MenuEventSystem*>(&other);
        return menu != nullptr && menu->enabled_ == enabled_;
    }

  private:
    // Shared ownership keeps the flag valid for a wrapper that outlives the host.
    std::shared_ptr<bool> enabled_;
};

}  // namespace

ConsoleHost::ConsoleHost(std::filesystem::path resources) : resources_(std::move(resources)) {}

void ConsoleHost::Frame() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard<std::mutex> lock(postedLock_);
        // Swapped out so that tasks run without the lock: a task may call Post itself, and what it
        // posts runs in the next frame.
        tasks.swap(posted_);
    }
    for (auto& task : tasks) task();
    if (sink_ != nullptr && !started_) {
        started_ = true;
        sink_->OnStarted();
    }
    // The sink is tested again before each call, because a task or an earlier callback may have
    // disconnected it.
    if (sink_ != nullptr) sink_->OnTick();
    // Sequences whose wait is over, in start order (one started now waits for its turn).
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Resuming may start another sequence and make the vector reallocate. The reference stays
        // good because each Sequence has its own heap allocation.
        Sequence& sequence = *sequences_[i];
        if (sequence.stopped) continue;
        const Host::Routine::WaitKind kind = sequence.routine.waitKind();
        const double clock = kind == Host::Routine::WaitKind::GameSeconds ? gameSeconds_ : seconds_;
        // With a time scale of 0 the game clock stands still, so GameSeconds waits hold during a
        // pause while RealSeconds waits still run out. A Frame wait is due on every pass.
        if (kind != Host::Routine::WaitKind::Frame && clock < sequence.waitUntil) continue;
        if (!Advance(sequence)) sequence.stopped = true;
    }
    // Erasing waits until the loop is done: earlier it would shift the indexes, and could destroy
    // a routine that is still running.
    std::erase_if(sequences_, [](const auto& sequence) { return sequence->stopped; });
    if (sink_ != nullptr) sink_->OnLateTick();
    if (sink_ != nullptr) sink_->OnGuiPass();
    ++frames_;
    // The clocks move last, so all callbacks of one frame see the same time. At a time scale of
    // 0.5 the game clock gains 1/120 s here.
    seconds_ += kFrameSeconds;
    gameSeconds_ += kFrameSeconds * timeScale_;
}

bool ConsoleHost::Advance(Sequence& sequence) {
    try {
        const bool more = sequence.routine.resume();
        // A failure stored in the routine is rethrown to reach the handler below, and is checked
        // before the end test so that it is logged and not taken for a normal finish.
        if (auto error = sequence.routine.error()) std::rethrow_exception(error);
        if (!more) return false;
    } catch (const std::exception& error) {
        Write(Host::LogSeverity::Error,
              std::string("Exception in a timed sequence: ") + error.what());
        return false;
    }
    // The wait counts from the current frame's time on the clock its kind names. A Frame wait
    // leaves waitUntil alone, as Frame() does not read it for that kind.
    const double waited = sequence.routine.waitSeconds();
    switch (sequence.routine.waitKind()) {
        case Host::Routine::WaitKind::GameSeconds:
            sequence.waitUntil = gameSeconds_ + waited;
            break;
        case Host::Routine::WaitKind::RealSeconds:
            sequence.waitUntil = seconds_ + waited;
            break;
        default:
            break;
    }
    return true;
}

bool ConsoleHost::SendFromPage(const std::string& object, const std::string& method,
                               const std::string& value) {
    const auto found = bridge_.find(object);
    if (found == bridge_.end()) return false;
    try {
        return found->second->Receive(method, value);
    } catch (const std::exception& error) {
        Write(Host::LogSeverity::Error,
              std::string("Exception in ") + object + "." + method + ": " + error.what());
        // True because a receiver was found and called, even though it threw.
        return true;
    }
}

void ConsoleHost::SetTimeScale(float scale) {
    const bool wasPaused = timeScale_ == 0;
    timeScale_ = scale;
    // Reports only a crossing of zero: 1 to 0 gives true, 0 to 0.5 gives false, 1 to 0.5 gives
    // nothing. The new scale is already stored when the callback runs.
    if ((scale == 0) != wasPaused && OnPauseChanged) OnPauseChanged(scale == 0);
}

std::vector<std::unique_ptr<Host::IInputEventSystem>> ConsoleHost::FindAll() {
    std::vector<std::unique_ptr<Host::IInputEventSystem>> found;
    found.push_back(std::make_unique<MenuEventSystem>(menuEnabled_));
    return found;
}

bool ConsoleHost::HasKey(std::string_view key) const {
    return preferences_.find(key) != preferences_.end();
}

std::string ConsoleHost::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = preferences_.find(key);
    return found == preferences_.end() ? std::string(defaultValue) : found->second;
}

void ConsoleHost::Write(Host::LogSeverity severity, std::string_view line) {
    const char* name = severity == Host::LogSeverity::Info      ? "info"
                       : severity == Host::LogSeverity::Warning ? "warning"
                                                                : "error";
    std::cout << "[" << name << "] " << line << "\n" << std::flush;
}

// May be called from another thread; the task runs on the thread that calls Frame().
void ConsoleHost::Post(std::function<void()> task) {
    const std::lock_guard<std::mutex> lock(postedLock_);
    posted_.push_back(std::move(task));
}

void ConsoleHost::Connect(Host::IFrameEventsSink& sink) {
    // Only the address is kept, so the sink must live until Disconnect.
    sink_ = &sink;
}

void ConsoleHost::Disconnect() {
    sink_ = nullptr;
    // Flagged, not erased, since this may be called from inside a running sequence.
    for (auto& sequence : sequences_) sequence->stopped = true;
}

Host::RoutineHandle ConsoleHost::StartRoutine(Host::Routine routine) {
    // Without a sink nothing is started and the caller gets a default handle.
    if (sink_ == nullptr || !routine.valid()) return {};
    auto sequence = std::make_unique<Sequence>();
    sequence->handle = Host::RoutineHandle{nextHandle_++};
    sequence->routine = std::move(routine);
    Sequence& started = *sequence;
    // Stored before its first run, so a Disconnect made during that run flags this sequence too.
    sequences_.push_back(std::move(sequence));
    // Runs at once up to its first wait, as an engine does.
    if (!Advance(started)) started.stopped = true;
    return started.handle;
}

void ConsoleHost::StopRoutine(Host::RoutineHandle handle) {
    for (auto& sequence : sequences_) {
        if (sequence->handle == handle) sequence->stopped = true;
    }
}

std::filesystem::path ConsoleHost::FileOf(std::string_view resourcePath,
                                          std::string_view extension) const {
    // Checked before joining, because an absolute path on the right of / would replace the
    // resource folder.
    if (!foundation::isSafeResourcePath(resourcePath)) {
        throw Host::ResourceError(std::string(resourcePath),
                                  "Resource path is not a relative resource path.");
    }
    return resources_ / (std::string(resourcePath) + std::string(extension));
}

std::string ConsoleHost::LoadText(std::string_view resourcePath, std::string_view extension) const {
    const std::filesystem::path file = FileOf(resourcePath, extension);
    // Binary mode keeps the bytes as stored, with no line-end conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Host::ResourceError(std::string(resourcePath),
                                  "Resource '" + std::string(resourcePath) + "' not found in " +
                                      resources_.string() + ".");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json ConsoleHost::LoadJson(std::string_view resourcePath) const {
    foundation::JsonRead read = foundation::readJson(LoadText(resourcePath, ".json"));
    if (!read.value) {
        // Bad JSON raises the same exception type as a missing file, so a caller needs one handler
        // for both.
        throw Host::ResourceError(
            std::string(resourcePath),
            "Resource '" + std::string(resourcePath) + "' is not JSON: " + read.error);
    }
    return std::move(*read.value);
}

bool ConsoleHost::Exists(std::string_view resourcePath, std::string_view extension) const {
    // The path test comes first because FileOf throws on a refused path, where this answers false.
    return foundation::isSafeResourcePath(resourcePath) &&
           std::filesystem::is_regular_file(FileOf(resourcePath, extension));
}

std::vector<std::string> ConsoleHost::List(std::string_view folder) const {
    std::vector<std::string> found;
    if (!foundation::isSafeResourcePath(folder)) return found;
    const std::filesystem::path base = resources_ / std::string(folder);
    if (!std::filesystem::is_directory(base)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Relative to the resource root and not to the folder, so each result can go straight to
        // LoadJson: AdNetwork/TestNetwork.json is listed as AdNetwork/TestNetwork.
        std::filesystem::path relative = std::filesystem::relative(entry.path(), resources_);
        relative.replace_extension();
        found.push_back(relative.generic_string());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

std::chrono::system_clock::time_point ConsoleHost::LocalNow() const {
    // A fixed start and the simulated seconds: runs are the same every time.
    const auto start = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50));
    return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(seconds_));
}

bool ConsoleHost::OpenUrl(std::string_view url) {
    std::cout << "(would open " << url << ")\n";
    // Nothing is opened; the result only tells whether the text begins with an http or https
    // scheme in lower case.
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

void ConsoleHost::Attach(std::string_view objectName, Host::IWebBridgeReceiver& receiver) {
    // A second receiver under the same name replaces the first. The pointer is not owned, so the
    // receiver must live until it is detached or replaced.
    bridge_[std::string(objectName)] = &receiver;
}

void ConsoleHost::Detach(std::string_view objectName) {
    if (auto found = bridge_.find(objectName); found != bridge_.end()) bridge_.erase(found);
}

}  // namespace console
