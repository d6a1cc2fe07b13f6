/*
 * Drives the song export from the command line. Run checks its input and takes the data folder
 * lock, then builds a game object with the analysis, chart and export components and steps the
 * engine loop by hand until the export reports that it is done. Afterwards it thins the written
 * charts at black-hole openings, prints a line per song, writes or prints the table rows and folds
 * the outcome into the exit code. The order matters: paths must be set before the first loop step,
 * and results are read before the object is destroyed.
 */
#include "devtools/AuthorCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "core/FileUtility.h"
#include "devtools/ChartOpenings.h"
#include "devtools/MusicMaker.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "platform/DataFolderLock.h"
#include "rhythm/BasicController.h"
#include "rhythm/RhythmTool.h"

namespace fs = std::filesystem;

int AuthorCommand::Run(const AuthorSettings& settings) {
    std::error_code ec;
    if (!fs::is_directory(settings.folder, ec)) {
        std::fprintf(stderr, "ringbeat author: %s is not a folder\n", settings.folder.c_str());
        return 2;
    }
    // Each id is searched for among those before it: with 5, 7, 5 the third is found in the first
    // two, and the run ends before any file is touched.
    for (size_t i = 0; i < settings.ids.size(); ++i) {
        if (std::find(settings.ids.begin(), settings.ids.begin() + static_cast<std::ptrdiff_t>(i), settings.ids[i]) !=
            settings.ids.begin() + static_cast<std::ptrdiff_t>(i)) {
            std::fprintf(stderr, "ringbeat author: --ids gives %d twice; every song needs an id of its own\n",
                         settings.ids[i]);
            return 2;
        }
    }
    if (!settings.assets.empty()) {
        if (!fs::is_directory(settings.assets, ec)) {
            std::fprintf(stderr, "ringbeat author: asset folder %s does not exist\n", settings.assets.c_str());
            return 2;
        }
        // Set before the exporter's Start, which derives its default song and note folders from
        // this path.
        engine::Application::SetDataPath(settings.assets);
    }

    // The data folder is one process's at a time, the game's or this tool's (shared when the game runs it).
    const platform::DataFolderLock folderLock(engine::Application::persistentDataPath());
    if (!folderLock.held()) {
        std::fprintf(stderr, "ringbeat author: %s\n", folderLock.message().c_str());
        return folderLock.busy() ? 75 : 73;  // EX_TEMPFAIL, EX_CANTCREAT
    }
    // The whole log goes to a file in the data folder; the terminal gets one line per song.
    fs::create_directories(engine::Application::persistentDataPath(), ec);
    const std::string logPath = engine::Application::persistentDataPath() + "/author.log";
    // Never through a link planted in the data folder.
    std::error_code linkError;
    if (fs::is_symlink(fs::symlink_status(logPath, linkError))) {
        std::fprintf(stderr, "ringbeat author: %s is a symbolic link; not writing the log through it\n",
                     logPath.c_str());
        return 2;
    }
    // The sink's lambda shares ownership of the stream, so it stays open as long as the sink can
    // be called. trunc starts a fresh log on each run.
    auto log = std::make_shared<std::ofstream>(logPath, std::ios::trunc);
    const int sink = engine::Log::AddSink([log](engine::LogLevel level, const std::string& text) {
        *log << engine::LogLevelName(level) << " " << text << "\n";
    });
    // Takes the sink out again on every return from here on, including the early one when a chart
    // cannot be written.
    struct SinkGuard {
        int token;
        ~SinkGuard() { engine::Log::RemoveSink(token); }
    } guard{sink};

    engine::GameObject* go = engine::GameObject::Create("MusicMaker");
    go->AddComponent<RhythmTool>();
    go->AddComponent<BasicController>();
    auto* maker = go->AddComponent<MusicMaker>();
    maker->musicSourceDicPath = settings.folder;
    maker->songIds = settings.ids;
    maker->firstSortId = settings.firstSortId;
    maker->makeHardCharts = settings.hardCharts;
    maker->replaceExisting = settings.replace;
    engine::Loop::Step();  // Start: folders and tables
    // Export numbers new songs from the table that Start loaded, hence the step before it. It
    // starts a routine and returns, so the loop below has to keep stepping for it to advance.
    maker->Export();
    // The analysis runs on its own thread; frames only poll it.
    while (!maker->exported()) {
        engine::Loop::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The generator's charts with the openings of their black-hole sections cleared (ChartOpenings.h).
    const double clear = ChartOpenings::ClearSeconds();
    for (const auto& r : maker->results) {
        // Refused songs have their note name cleared and left no chart to work on.
        if (r.noteName.empty()) continue;
        std::vector<std::string> folders{maker->noteTargetDicPath};
        // With both note folders the same, one pass is enough.
        if (!maker->noteTargetDicPathToResources.empty() && maker->noteTargetDicPathToResources != folders[0])
            folders.push_back(maker->noteTargetDicPathToResources);
        for (const std::string& folder : folders) {
            // The normal chart has no suffix and the hard one ends in _challenge; a chart that was
            // not made is skipped by the file check below.
            for (const char* suffix : {"", "_challenge"}) {
                const std::string path = folder + "/" + r.noteName + suffix + ".txt";
                std::error_code missing;
                if (!fs::is_regular_file(path, missing)) continue;
                auto text = FileUtility::SafeReadAllText(path);
                if (!text) continue;
                const ClearedChart cleared = ClearBlackHoleOpenings(*text, clear);
                if (cleared.removed == 0) continue;
                if (!FileUtility::SaveFile(cleared.chart, path, /*isAbsolutePath*/ true)) {
                    std::fprintf(stderr, "ringbeat author: cannot write %s\n", path.c_str());
                    return 1;
                }
                engine::Log::Info("ringbeat author: " + r.noteName + suffix + ": " + std::to_string(cleared.removed) +
                                  " ring(s) dropped from black-hole openings");
            }
        }
    }

    bool complete = true;
    for (const auto& r : maker->results) {
        // A missing hard chart counts against a song just when hard charts were asked for.
        const bool ok = r.audio && r.chart && (r.hardChart || !settings.hardCharts);
        complete = complete && ok;
        std::printf("%-40s -> %-44s %s\n", engine::Log::Outside(r.source).c_str(),
                    r.noteName.empty() ? "-" : engine::Log::Outside(r.noteName).c_str(),
                    ok ? "ok" : engine::Log::Outside(r.error).c_str());
    }
    const std::vector<std::string> rows = maker->FinishedRows();
    bool rowsWritten = true;
    if (settings.rowsFile.empty()) {
        for (const std::string& row : rows) std::printf("%s\n", engine::Log::Terminal(row).c_str());
    } else {
        // The header goes in even when no row was finished, so the file is still a table.
        std::string text = MusicMaker::TableHeader();
        for (const std::string& row : rows) text += row + "\n";
        rowsWritten = FileUtility::SaveFile(text, settings.rowsFile, /*isAbsolutePath*/ true).has_value();
        if (rowsWritten)
            std::printf("%zu rows written to %s\n", rows.size(), settings.rowsFile.c_str());
        else
            std::fprintf(stderr, "ringbeat author: cannot write %s\n", settings.rowsFile.c_str());
    }
    log->flush();
    std::printf("log: %s\n", logPath.c_str());
    // With no results the loop above had nothing to mark as failed, so an empty folder has to be
    // turned into a failure here.
    if (maker->results.empty()) {
        std::fprintf(stderr, "ringbeat author: no .mp3 files in %s\n", settings.folder.c_str());
        complete = false;
    }
    engine::Object::DestroyImmediate(go);
    return complete && rowsWritten ? 0 : 1;
}
