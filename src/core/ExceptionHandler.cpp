/*
 * Sets up the crash-log folder in Start: LogPath() is empty before that, and a folder that cannot
 * be created is logged while the object is still kept across scene loads.
 */
#include "core/ExceptionHandler.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

void ExceptionHandler::Start() {
    mLogPath = engine::Application::persistentDataPath() + "/Crashlog";
    engine::Log::Info("init Crashlog LogPath:" + mLogPath);
    std::error_code ec;
    if (!std::filesystem::exists(mLogPath, ec)) {
        std::filesystem::create_directories(mLogPath, ec);
        if (ec) engine::Log::Error("Cannot create the crash-log folder " + mLogPath + ": " + ec.message());
    }
    engine::Object::DontDestroyOnLoad(gameObject());
}
