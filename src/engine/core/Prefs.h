#pragma once
// PlayerPrefs: typed int/float/string values persisted in one file of the data folder
// ("prefs.json" under Application::persistentDataPath()).
//
// The file is replaced atomically (temp file, flush, rename) at Save, at quit and at the end of every frame
// in which something changed: a killed process loses at most that frame's writes and never leaves a torn
// file. A file that cannot be read is moved aside (".corrupt-<time>") with a logged error, never wiped. A stored
// value of the wrong type, an integer outside 32 bits included, is not taken (its key reads as the default) and
// is logged as a warning.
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
    static bool dirty();
};

}  // namespace engine
