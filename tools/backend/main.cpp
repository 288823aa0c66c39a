/*
 * Runs the backend as a command-line program that answers posts on its main thread. The signing
 * key and the definitions are in place before the port is opened, so no post is accepted that the
 * backend is not ready for. Serve can end only by an exception, which main logs and turns into
 * exit code 1.
 */
#include "backend/Backend.h"
#include "backend/LoopbackServer.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "core/sharedlogic/codecs/AuthKey.h"
#include "core/sharedlogic/codecs/MessageCoder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "core/sharedlogic/definitions/DefinitionsFolder.h"

#include <CLI/CLI.hpp>

namespace {

namespace fs = std::filesystem;

// The game's own definitions, from the content folder beside this program.
Backend LoadBackend() {
    // The link leads to the running executable, so the content is found whatever the working
    // directory is.
    const fs::path content = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    const auto definitions = std::make_shared<Definitions>();
    const DefinitionPages pages = DefinitionsFolder::ReadPages(content / "Definitions", *definitions);
    definitions->ReplacePages(pages);

    const fs::path configFile = content / "sharedConfig.json";
    const JsonDocument config(ReadTextFile(configFile).value_or(""), configFile);
    DefsData update{.Version = static_cast<int32_t>(config.Root()["DefinitionsVersion"].AsInteger())};
    // These are the pages just loaded into the definitions. Name and JSON are pushed together, so
    // equal indices in the two lists belong to one page.
    for (const auto& [name, json] : pages) {
        update.PageName->push_back(name);
        update.Json->push_back(json);
    }
    return {definitions, std::move(update)};
}

[[noreturn]] void Serve(int port, const fs::path& keyFile) {
    const std::optional<std::string> key = AuthKey::Find(keyFile);
    if (!key)
        throw std::runtime_error(
            fmt::format("There is no signing key: set {} or give --key-file", AuthKey::Variable));
    MessageCoder::SetAuthKey(*key);

    Backend backend = LoadBackend();
    LoopbackServer server(port);
    Log::Info("Backend: listening on http://127.0.0.1:{}/api", server.Port());
    // The path is ignored, and there is a reply to each post, so none is left waiting.
    const auto answer = [&](const std::string&, ByteView body) {
        return LoopbackServer::Reply{.Body = backend.Answer(body)};
    };
    // The minute only bounds one wait: a round without posts leads straight to the next.
    for (;;)
        server.AnswerWaiting(answer, std::chrono::minutes(1));
}

} // namespace

int main(int argc, char** argv) try {
    int port = 0;
    std::string keyFile;
    CLI::App app(
        "A stand-in for Boughkeep's server: it replays and verifies the commands that a game uploads.");
    app.add_option("--port", port, "The port to listen on, on this machine only")
        ->required()
        ->check(CLI::Range(0, 65535));
    app.add_option("--key-file", keyFile, "The game's auth.key, unless BOUGHKEEP_AUTH_KEY is set");
    // On bad arguments or a call for help this macro returns from main itself, with the library's
    // exit code.
    CLI11_PARSE(app, argc, argv);

    Serve(port, keyFile);
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}
