// ringbeat-author: the song authoring tool of `ringbeat author` on its own, without the game's scenes and
// interface, so the build's demo-song step waits only for the authoring code.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <string>

#include "devtools/AuthorCommand.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"ringbeat-author: rename the .mp3 files of a folder into the asset folder, write their normal and "
                 "hard charts and song-table rows"};
    std::string dataDir;
    bool quiet = false;
    cli.add_option("--data-dir", dataDir, "Folder for the tool's working data (default: the XDG data folder)");
    cli.add_flag("-q,--quiet", quiet, "Print only warnings and errors");
    AuthorSettings settings;
    AuthorCommand::AddOptions(cli, settings);
    CLI11_PARSE(cli, argc, argv);
    if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
    if (quiet) engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    int code = 70;  // EX_SOFTWARE
    try {
        code = AuthorCommand::Run(settings);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ringbeat-author stopped on an unexpected error: ") + e.what());
    }
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    return code;
}
