/*
 * Passes the host's resource and log calls straight on to the engine parts held by reference.
 * Nothing is cached or caught here, so an exception thrown by the engine's resources reaches the
 * host caller.
 */
#include "kits/quorvi_host/engine_adapters.h"

namespace quorvi_host {

namespace Host = vendrik::QuorviGames::Host;

nlohmann::json EngineResources::LoadJson(std::string_view resourcePath) const {
    return resources_.loadJson(resourcePath);
}

std::string EngineResources::LoadText(std::string_view resourcePath,
                                      std::string_view extension) const {
    return resources_.loadText(resourcePath, extension);
}

bool EngineResources::Exists(std::string_view resourcePath, std::string_view extension) const {
    return resources_.exists(resourcePath, extension);
}

std::vector<std::string> EngineResources::List(std::string_view folder) const {
    return resources_.list(folder);
}

// Error leaves the switch instead of returning, so a severity value outside the three cases is
// also written as an error rather than dropped.
void EngineLog::Write(Host::LogSeverity severity, std::string_view line) {
    switch (severity) {
        case Host::LogSeverity::Info:
            log_.info(line);
            return;
        case Host::LogSeverity::Warning:
            log_.warning(line);
            return;
        case Host::LogSeverity::Error:
            break;
    }
    log_.error(line);
}

}  // namespace quorvi_host
