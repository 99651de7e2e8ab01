// The SDK's saved values on any bytes: the "json-data" container entry of the
// preference store (a JSON object of Base64 members holding UTF-8 JSON texts), read
// as the SDK's modules read it, and the same bytes as one member's decoded text.
//
// Checked on every input: nothing throws into the caller (an unreadable value gives
// the default), a saved system language is always a member of the enumeration, and
// any bytes survive Base64 encoding and decoding unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/system_language.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "kits/quorvi_host/engine_adapters.h"
#include "sdk/modules/engine/system_language_json.h"
#include "sdk/modules/prefs/dictionary_extensions.h"
#include "sdk/modules/prefs/engine_prefs.h"
#include "sdk/modules/prefs/serialization_tools.h"

namespace {

using vendrik::QuorviGames::CommonModules::PrefsDictionary;
using vendrik::QuorviGames::CommonModules::SerializationTools;
using vendrik::QuorviGames::EngineModules::EnginePrefs;
using vendrik::QuorviGames::Interfaces::IPrefsContainer;

void require(bool condition) {
    if (!condition) std::abort();
}

engine::Log& quietLog() {
    static engine::Log log;
    log.setEcho(false);
    return log;
}

bool isMember(engine::SystemLanguage language) {
    const auto number = static_cast<int>(language);
    return number >= 0 && number <= static_cast<int>(engine::SystemLanguage::Unknown);
}

std::string encodeBase64(std::string_view bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t bits = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            const auto byte = j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u;
            bits = bits << 8 | byte;
        }
        for (std::size_t j = 0; j < 4; ++j) {
            text.push_back(j <= count ? digits[bits >> (18 - 6 * j) & 0x3F] : '=');
        }
    }
    return text;
}

// Every way the SDK and a game read a saved value.
void readEveryWay(const IPrefsContainer& container, const std::string& key) {
    container.HasKey(key);
    container.SavedJson(key);
    container.GetObject<std::string>(key, "default");
    container.GetObject<bool>(key, false);
    container.GetObject<int>(key, 0);
    container.GetObject<std::int64_t>(key, 0);
    container.GetObject<float>(key, 0.0f);
    container.GetObject<std::vector<std::string>>(key, {});
    container.GetObject<std::map<std::string, std::string>>(key, {});
    container.GetObject<nlohmann::json>(key, nullptr);
    require(isMember(
        container.GetObject<engine::SystemLanguage>(key, engine::SystemLanguage::Unknown)));
}

void decodeEveryWay(std::string_view text, engine::Log& engineLog) {
    quorvi_host::EngineLog log(engineLog);
    SerializationTools::IsValidJSON<bool>(text, log);
    SerializationTools::IsValidJSON<int>(text, log);
    SerializationTools::DecodeJSON<float>(text, log);
    SerializationTools::IsValidJSON<std::string>(text, log);
    SerializationTools::DecodeJSON<std::string>(text, log);
    SerializationTools::DecodeJSON<PrefsDictionary>(text, log);
    SerializationTools::DecodeJSON<std::vector<std::string>>(text, log);
    require(isMember(SerializationTools::DecodeJSON<engine::SystemLanguage>(text, log)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Log& log = quietLog();

    // The bytes as the container entry, read through the prefs module.
    engine::PreferenceStore store(log);
    store.setString(EnginePrefs::defaultContainer, text);
    const quorvi_host::EnginePreferences hostStore(store);
    quorvi_host::EngineLog hostLog(log);
    const EnginePrefs prefs(hostStore, hostLog);
    std::vector<std::string> keys{"Unknown-language-current", "Android_Generic-language-current",
                                  ""};
    if (const engine::JsonRead read = engine::readJson(text); read && read.value->is_object()) {
        for (const auto& member : read.value->items()) {
            if (keys.size() >= 16) break;
            keys.push_back(member.key());
        }
    }
    for (const std::string& key : keys) {
        readEveryWay(prefs, key);
        readEveryWay(prefs[EnginePrefs::defaultContainer], key);
    }

    // The bytes as one member's text, decoded and raw.
    decodeEveryWay(text, log);
    const std::optional<std::string> decoded = SerializationTools::DecodeBase64(text);
    if (decoded) decodeEveryWay(*decoded, log);
    require(SerializationTools::DecodeBase64(encodeBase64(text)) == text);
    return 0;
}
