#pragma once
// One game per data folder. Every process that reads or writes a data folder holds its lock for as long as
// it runs: an exclusive flock on "ringbeat.lock" in the folder, taken at once or not at all (a second process
// on the same folder is told who holds it and stops; it never waits). The kernel drops the lock when the
// holder ends, however it ends, so a killed game leaves nothing to clean up.
//
//   platform::DataFolderLock lock(folder);
//   if (!lock.held()) { print(lock.message()); return lock.busy() ? 75 : 73; }
//
// Within one process the lock is shared: a second DataFolderLock on the same folder holds it too, and it is
// released with the last one.
#include <memory>
#include <string>

namespace platform {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "ringbeat.lock";

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return static_cast<bool>(mHeld); }
    // Another process holds the folder.
    bool busy() const { return mBusy; }
    // Why the lock is not held, in a sentence naming the folder (and the holder's process id when known).
    const std::string& message() const { return mMessage; }

    // Removes the temporary files that a process killed while replacing a file leaves behind
    // ("<name>.tmp-<pid>-<n>" of the file writer, "prefs.json.tmp" of the preference store) anywhere in
    // `folder`, links not followed; this process's own are kept. Call it only while holding the folder's
    // lock, so no other game can be writing them. Answers how many were removed.
    static int RemoveStaleTemps(const std::string& folder);

    struct Held;  // the open lock file, shared by the holders in this process

private:
    std::shared_ptr<Held> mHeld;
    bool mBusy = false;
    std::string mMessage;
};

}  // namespace platform
