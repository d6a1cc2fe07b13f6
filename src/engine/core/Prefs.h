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
// The store before the newest is kept as "prefs.json.bak": each replace first makes the file it replaces the
// backup (a second link to it, or a copy written the same careful way). The store carries a check of its values,
// so a flipped bit anywhere in them shows.
//
// Loading checks every type: a file that is not a store (broken JSON, JSON of the wrong shape, values that fail
// their check) is moved aside (".corrupt-<time>") with a logged error, never wiped, and the backup is read in its
// place, so a damaged store loses at most its last save; the player is told once (TakeNotice). An entry that does
// not fit its type (an int beyond 32 bits, a float beyond float range, a value of the wrong kind) is dropped with
// a warning and the rest kept. A store without a check (an older one) is read as before.
#include <cstdint>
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
    // Counts the changes of the values in memory (a set that changed a value, a delete, a load, a reload or a
    // switch of data folder): while it stays the same, every read answers the same.
    static std::uint64_t changeCount();
    // Whether memory holds changes the file does not: not yet handed to the writer, or its last write failed.
    static bool dirty();
    // What the player should hear about the store once (it was damaged and restored from the backup, or could
    // not be restored), or empty; reading the store first if need be. Each notice is answered once.
    static std::string TakeNotice();
    // The backup of the store in use.
    static std::string BackupPath();
};

}  // namespace engine
