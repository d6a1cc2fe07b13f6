#pragma once
// Prepares the crash-log folder (<persistent data>/Crashlog) when it starts and stays across scene loads.
// It registers no log handler and writes no file.
#include <string>

#include "engine/core/Object.h"

class ExceptionHandler : public engine::Behaviour {
public:
    const std::string& LogPath() const { return mLogPath; }

protected:
    void Start() override;

private:
    std::string mLogPath;
};
