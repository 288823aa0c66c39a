/*
 * Fills in the settings from two sources: a bundled resource that identifies the build, and JSON
 * overrides merged on top of the present values.
 */
#include "backbone/Config.h"

#include "base/JsonFields.h"
#include "base/Log.h"
#include "engine/resources/Resources.h"

void Config::OnInjected() {
    const std::string file = "sharedConfig.json";
    const std::optional<std::string> text = Resources::LoadText("sharedConfig");
    if (!text) {
        Log::Error("{} not found in resources folder!", file);
        return;
    }

    Log::Info(*text);
    try {
        SharedConfig = FromJson<::SharedConfig>(JsonDocument(*text, file).Root());
    } catch (const JsonError& error) {
        ParseError(error, file);
    }
}

void Config::MergeWith(std::string_view json, std::string source) {
    // Reading into a copy keeps this object whole if ReadJson throws halfway. Starting from the
    // present values means that fields the text leaves out keep theirs.
    Config merged = *this;
    ReadJson(JsonDocument(json, std::move(source)).Root(), merged);
    *this = std::move(merged);
}

void Config::ParseError(const std::exception& error, std::string_view configName) {
    Log::Error("Can't parse {} {}", configName, error.what());
}
