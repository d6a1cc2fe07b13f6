#pragma once
// PlayerPrefs: typed int/float/string values persisted in one file of the data folder
// ("prefs.json" under Application::persistentDataPath()).
//
// Saving never stalls a frame: at the end of every frame in which something changed, the main thread hands a
// copy of the values to one writer thread, which serialises them and replaces the file atomically (temp file,
// fsync, rename, fsync of the folder), writing only the newest copy when several are waiting. Save() and
// shutdown wait for the writer, so once they return the store is on disk. A killed process loses at most the
// writes not yet on disk and never leaves a torn file.
//
// Loading checks every type: a file that is not a store (broken JSON, or JSON of the wrong shape) is moved aside
// (".corrupt-<time>") with a logged error, never wiped; an entry that does not fit its type (an int beyond 32
// bits, a float beyond float range, a value of the wrong kind) is dropped with a warning and the rest kept.
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the changes now; false (logged) when the store could not be written, the changes then stay
    // pending for the next save.
    static bool Save();

    // The store file in use; reloaded when the data folder changes.
    static std::string FilePath();
    // Drops the in-memory copy and reads the file again (tests, data-folder switch).
    static void Reload();
    // Whether memory holds changes the file does not: not yet handed to the writer, or its last write failed.
    static bool dirty();
};

}  // namespace engine
