/*
 * Reads, writes, lists and deletes files and builds their paths, reporting trouble through
 * std::error_code and a log line. Paths relative to the data folders go through JoinUnder, which
 * refuses a part that could climb out of its root, before a file is touched. Saves and copies end
 * in ReplaceFile, which fills a temporary file and renames it over the target. The Safe operations
 * take their path as given, with no root joined to it. The only state kept between calls is the
 * atomic counter that names the temporary files.
 */
#include "core/FileUtility.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "engine/core/AsciiText.h"
#include "core/AssetBundleConfig.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Must be called straight after the failing system call: a later close or unlink may overwrite
// errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Makes the owned, NUL-terminated copy that c_str() and string concatenation need; a string_view
// gives neither.
std::string Str(std::string_view s) { return std::string(s); }

// Both this and AsText return a view that owns nothing, so the source must outlive the result.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(const FileUtility::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Joined: `a` + separator + `b` unless `a` already ends with one; a rooted `b` replaces `a`.
std::string Combine(std::string_view a, std::string_view b) {
    // Makes no containment check, unlike JoinUnder. Both callers pass AssetBundlesFolderName as
    // `b`, and the caller's own path part is joined afterwards with JoinUnder.
    if (b.empty()) return Str(a);
    if (b.front() == '/' || a.empty()) return Str(b);
    if (a.back() == '/') return Str(a) + Str(b);
    return Str(a) + "/" + Str(b);
}

// fs::status follows links, so a link to a file counts as a file, while a dangling link counts as
// missing. Code that must notice the link itself asks IsLink first.
bool FileExists(const std::string& path) {
    std::error_code ec;
    auto st = fs::status(path, ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool DirExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::status(path, ec));
}

// symlink_status looks at the link itself rather than its target, so this also answers true for a
// dangling link.
bool IsLink(const std::string& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

// Adds write permission for the owner. A symbolic link is refused: its target may lie anywhere.
bool MakeWritable(const std::string& path, std::error_code& ec) {
    if (IsLink(path)) {
        ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        return false;
    }
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    return !ec;
}

// write may accept fewer bytes than asked, so the loop moves on by what was taken: if 40 of 100
// bytes go out, the next call offers the last 60. A call interrupted by a signal (EINTR) is
// repeated.
bool WriteAllFd(int fd, const std::uint8_t* data, size_t size, std::error_code& ec) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ec = LastError();
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Writes a temporary file beside `path` with `fill`, flushes it and renames it over `path`. On any failure
// the temporary file is removed and `path` is left as it was; a `path` that is a symbolic link is refused.
template <typename Fill>
bool ReplaceFile(const std::string& path, Fill&& fill, std::error_code& ec) {
    // Together with the process id this gives each call its own temporary name, across threads and
    // across running processes.
    static std::atomic<unsigned> counter{0};
    if (IsLink(path)) {
        // A link planted where the file should be is left as it is, and nothing is written through it.
        ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        return false;
    }
    // The temporary file sits in the target's own folder because rename works only within one file
    // system.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL makes the open fail if the name already exists, even as a link, so no other file is
    // overwritten. The finished file carries this new file's mode (0644 less the umask), not the
    // mode of the file it replaces.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        ec = LastError();
        return false;
    }
    bool ok = fill(fd, ec);
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // pointing at an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ec = LastError();
        ok = false;
    }
    // close runs on the failure path too, so the descriptor is not leaked. It can report a late
    // write error, but `ok` is tested so that an earlier error in `ec` is not overwritten.
    if (::close(fd) != 0 && ok) {
        ec = LastError();
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ec = LastError();
        ok = false;
    }
    // `ec` already holds the cause as a value, so an errno changed by unlink does no harm.
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

bool WriteBytesReplacing(const std::string& path, std::span<const std::uint8_t> bytes, std::error_code& ec) {
    return ReplaceFile(path, [&](int fd, std::error_code& e) { return WriteAllFd(fd, bytes.data(), bytes.size(), e); },
                       ec);
}

// The source is opened before ReplaceFile starts, so an unreadable source creates no temporary
// file. A read error halfway makes the fill step fail, and the old destination stays.
bool CopyReplacing(const std::string& from, const std::string& to, std::error_code& ec) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        ec = LastError();
        return false;
    }
    bool ok = ReplaceFile(
        to,
        [&](int out, std::error_code& e) {
            std::uint8_t buffer[65536];
            while (true) {
                ssize_t n = ::read(in, buffer, sizeof buffer);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    e = LastError();
                    return false;
                }
                // A read of zero bytes means the end of the file, which is the only successful way
                // out of this loop.
                if (n == 0) return true;
                if (!WriteAllFd(out, buffer, static_cast<size_t>(n), e)) return false;
            }
        },
        ec);
    ::close(in);
    return ok;
}

// `out` is cleared only once the file is open. After a read error it may hold the first part of
// the file, so callers drop it and return nothing when this answers false.
bool ReadAll(const std::string& path, FileUtility::Bytes& out, std::error_code& ec) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ec = LastError();
        return false;
    }
    out.clear();
    std::uint8_t buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Taken before the close below, which could change errno.
            ec = LastError();
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

// Accepts \n, \r and \r\n as line ends. "a\r\nb\n" gives "a" and "b": the pair at index 1 moves
// start to 3, and after the last \n start equals the size, so no empty line is added. Blank lines
// in the middle are kept as empty strings.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, so the loop would go on forever with an empty
    // `to` and never run out of matches otherwise.
    if (from.empty()) return s;
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Steps over the inserted text, so a `to` that contains `from` is not replaced again.
        pos += to.size();
    }
    return s;
}

std::string ToLowerAscii(std::string s) { return engine::AsciiLower(s); }

// `sep` chooses between two log formats: "... with err = message" by default and "... with err:
// message" for the callers that pass ": ".
void LogFailure(const char* operation, std::string_view path, const std::string& message, const char* sep = " = ") {
    engine::Log::Error(std::string(operation) + " failed! path = " + Str(path) + " with err" + sep + message);
}

}  // namespace

std::string_view FileUtility::SkipBom(std::string_view text) {
    // The casts matter where char is signed: byte 0xEF would then be negative and never equal
    // 0xEF. The size test comes first so that a text shorter than three bytes is not read past its
    // end.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.remove_prefix(3);
    }
    return text;
}

// ---- joining ----

bool FileUtility::IsContainedRelativePath(std::string_view part) {
    // A leading slash would make the part a rooted path of its own.
    if (!part.empty() && part.front() == '/') return false;
    // System calls stop at the first NUL, so the path they used would differ from the one checked
    // here.
    if (part.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // Checks one step at a time, with both slash kinds as separators. "a/.." gives "a" and then
    // "..", and is refused, while "a..b" is a single harmless step and passes. Even "a/../b",
    // which would stay inside, is refused. At the last step end equals the size, so start passes
    // it and the loop ends.
    while (start <= part.size()) {
        size_t end = part.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = part.size();
        if (part.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> FileUtility::JoinUnder(std::string_view root, std::string_view part) {
    if (!IsContainedRelativePath(part)) {
        engine::Log::Error("FileUtility refused a path that leaves its folder: " + Str(part));
        return std::nullopt;
    }
    if (part.empty()) return Str(root);
    // A root that already ends in a slash gets no second one.
    if (!root.empty() && root.back() == '/') return Str(root) + Str(part);
    return Str(root) + "/" + Str(part);
}

// ---- asset-bundle paths and platform names ----

std::optional<std::string> FileUtility::GetPlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android: return std::string("android");
        default: break;
    }
    engine::Log::Error("Error platform!!!");
    return std::nullopt;
}

std::string FileUtility::GetStreamingAssetsFilePath(std::string_view assetPath) {
    std::string base = Combine(engine::Application::streamingAssetsPath(), AssetBundleConfig::AssetBundlesFolderName);
    if (assetPath.empty()) return base;
    // A refused part becomes an empty string, so callers have to test for empty before using the
    // result as a path.
    return JoinUnder(base, assetPath).value_or(std::string{});
}

std::string FileUtility::GetStreamingAssetsDataPath(std::string_view assetPath) {
    return GetStreamingAssetsFilePath(assetPath);
}

std::string FileUtility::GetPersistentDataPath(std::string_view assetPath) {
    std::string base = Combine(engine::Application::persistentDataPath(), AssetBundleConfig::AssetBundlesFolderName);
    if (assetPath.empty()) return base;
    return JoinUnder(base, assetPath).value_or(std::string{});
}

std::string FileUtility::GetPersistentFilePath(std::string_view assetPath) {
    std::string path = GetPersistentDataPath(assetPath);
    return path.empty() ? std::string{} : "file://" + path;
}

bool FileUtility::CheckPersistentFileExsits(std::string_view filePath) {
    std::string path = GetPersistentDataPath(filePath);
    return !path.empty() && FileExists(path);
}

std::string FileUtility::GetAssetBundleFileUrl(std::string_view filePath) {
    std::string persistent = GetPersistentDataPath(filePath);
    // The part was refused and logged already; going on would join it again below and log a second
    // time.
    if (persistent.empty()) return {};
    // The persistent copy wins over the streaming one whenever it exists.
    if (FileExists(persistent)) return "file://" + persistent;
    return GetStreamingAssetsFilePath(filePath);
}

// A path without the prefix is logged but still returned unchanged, so the result alone does not
// show that the input was wrong.
std::string FileUtility::AssetsPathToPackagePath(std::string_view assetPath) {
    if (IsPackagePath(assetPath)) return Str(assetPath.substr(PackagePrefix.size()));
    engine::Log::Error("Asset path is not a package path!");
    return Str(assetPath);
}

std::string FileUtility::PackagePathToAssetsPath(std::string_view assetPath) {
    return Str(PackagePrefix) + Str(assetPath);
}

bool FileUtility::IsPackagePath(std::string_view assetPath) { return assetPath.starts_with(PackagePrefix); }

// Works in a fixed order: "Assets/AssetsPackage/UI/Main Panel.v2.prefab" loses the prefix, then
// the space, then the last extension, leaving "UI/MainPanel.v2"; the remaining dot becomes an
// underscore and the result is "ui/mainpanel_v2". The extension has to go before the dots are
// replaced, or it could no longer be found.
std::optional<std::string> FileUtility::AssetBundlePathToAssetBundleName(std::string_view assetPath) {
    if (assetPath.empty()) return std::nullopt;
    std::string path = Str(assetPath);
    if (path.starts_with("Assets/")) path = AssetsPathToPackagePath(path);
    std::erase(path, ' ');
    size_t dot = path.rfind('.');
    // A dot at index 0 is not treated as an extension, since cutting there would leave an empty
    // name.
    if (dot != std::string::npos && dot > 0) path.resize(dot);
    std::replace(path.begin(), path.end(), '.', '_');
    return ToLowerAscii(std::move(path));
}

// ---- files relative to the persistent data folder ----

std::optional<std::string> FileUtility::Resolve(std::string_view filePath, bool isAbsolutePath) {
    // Tested before the join, because JoinUnder would answer an empty part with the data folder
    // itself.
    if (filePath.empty()) return std::nullopt;
    // An absolute path is passed through as it stands; the containment check applies to relative
    // ones only.
    if (isAbsolutePath) return Str(filePath);
    return JoinUnder(engine::Application::persistentDataPath(), filePath);
}

std::string FileUtility::GetWritablePath(std::string_view relativeFilePath) {
    // Does not go through Resolve, so an empty argument gives the persistent data folder itself.
    return JoinUnder(engine::Application::persistentDataPath(), relativeFilePath).value_or(std::string{});
}

std::optional<FileUtility::Bytes> FileUtility::LoadFile(std::string_view filePath, bool isAbsolutePath) {
    auto path = Resolve(filePath, isAbsolutePath);
    // A missing file is an ordinary answer and is not logged here; only a file that exists but
    // cannot be read is.
    if (!path || !FileExists(*path)) return std::nullopt;
    Bytes bytes;
    std::error_code ec;
    if (!ReadAll(*path, bytes, ec)) {
        LogFailure("LoadFile", *path, ec.message());
        return std::nullopt;
    }
    return bytes;
}

bool FileUtility::IsFileExist(std::string_view filePath, bool isAbsolutePath) {
    auto path = Resolve(filePath, isAbsolutePath);
    return path && FileExists(*path);
}

std::optional<std::string> FileUtility::SaveResolved(std::span<const std::uint8_t> bytes, const std::string& path) {
    std::error_code ec;
    // The steps stop at the first failure, so `ec` describes the one that failed.
    if (!MakeParentDirs(path, ec) || !WriteBytesReplacing(path, bytes, ec)) {
        LogFailure("SaveFile", path, ec.message());
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> FileUtility::SaveFile(std::span<const std::uint8_t> bytes, std::string_view filePath,
                                                 bool isAbsolutePath) {
    auto path = Resolve(filePath, isAbsolutePath);
    if (!path) return std::nullopt;
    return SaveResolved(bytes, *path);
}

std::optional<std::string> FileUtility::SaveFile(std::string_view bytes, std::string_view filePath,
                                                 bool isAbsolutePath) {
    return SaveFile(AsBytes(bytes), filePath, isAbsolutePath);
}

std::optional<std::string> FileUtility::SaveFileOtherThread(std::span<const std::uint8_t> bytes,
                                                            std::string_view filePath) {
    // Skips Resolve, which would ask engine::Application for the data folder.
    if (filePath.empty()) return std::nullopt;
    return SaveResolved(bytes, Str(filePath));
}

bool FileUtility::DeleteFile(std::string_view filePath, bool isAbsolutePath) {
    auto path = Resolve(filePath, isAbsolutePath);
    if (!path || !FileExists(*path)) return true;
    std::error_code ec;
    // remove answers false without an error when the file is already gone, for instance deleted
    // since the check above. That counts as success.
    if (!fs::remove(*path, ec) && ec) {
        LogFailure("DeleteFile", *path, ec.message());
        return false;
    }
    return true;
}

// ---- path formatting ----

std::string FileUtility::FormatToKestraPath(std::string_view path) {
    std::string s = Str(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string FileUtility::FormatToSysFilePath(std::string_view path) {
    std::string s = Str(path);
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

std::optional<std::string> FileUtility::FullPathToAssetPath(std::string_view full_path) {
    // Slashes are unified first so that a path written with backslashes can match the data path.
    // With a data path of "/proj/Assets", "/proj/Assets/ui/a.png" becomes "Assets/ui/a.png".
    std::string path = FormatToKestraPath(full_path);
    std::string dataPath = engine::Application::dataPath();
    if (dataPath.empty() || !path.starts_with(dataPath)) return std::nullopt;
    return std::string(AssetsFolderName) + ReplaceAll(path, dataPath, "");
}

std::string FileUtility::GetFileExtension(std::string_view path) {
    // Only the last element is searched, so a dot in a folder name does not count: "v1.2/readme"
    // gives an empty result. "a/b.TAR.GZ" gives ".gz", and a name that ends in a dot gives none.
    size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
    return ToLowerAscii(Str(name.substr(dot)));
}

// ---- listing ----

std::optional<std::vector<std::string>> FileUtility::ListEntries(
    std::string_view path, const char* operation, const std::function<bool(const fs::directory_entry&)>& keep) {
    // Callers can tell the two empty outcomes apart: nothing for an empty path, an empty list for
    // a folder that could not be read.
    if (path.empty()) return std::nullopt;
    std::vector<std::string> found;
    std::error_code ec;
    fs::recursive_directory_iterator it(Str(path), ec), end;
    // The error_code forms of the constructor and of increment are used because the plain ones
    // throw. Links to folders are not entered, which is the iterator's default.
    for (; !ec && it != end; it.increment(ec)) {
        if (keep(*it)) found.push_back(it->path().string());
    }
    // An error partway drops the entries found so far, so a caller never takes a partial list for
    // a complete one.
    if (ec) {
        LogFailure(operation, path, ec.message());
        return std::vector<std::string>{};
    }
    return found;
}

std::optional<std::vector<std::string>> FileUtility::ListFiles(std::string_view path, const char* operation,
                                                               const std::function<bool(const std::string&)>& keep) {
    return ListEntries(path, operation, [&](const fs::directory_entry& entry) {
        std::error_code statusEc;
        // is_directory follows links, so a link to a folder is not listed as a file.
        // GetAllDirsInFolder leaves it out too, so such a link appears in neither list. An entry
        // whose status cannot be read counts as a file.
        return !entry.is_directory(statusEc) && (!keep || keep(entry.path().string()));
    });
}

std::optional<std::vector<std::string>> FileUtility::GetSpecifyFilesInFolder(std::string_view path) {
    return ListFiles(path, "GetSpecifyFilesInFolder", nullptr);
}

std::optional<std::vector<std::string>> FileUtility::GetSpecifyFilesInFolder(std::string_view path,
                                                                            const std::vector<std::string>& extensions,
                                                                            bool exclude) {
    return ListFiles(path, "GetSpecifyFilesInFolder", [&](const std::string& file) {
        // The extension comes back lower-cased with its dot, so the entries in `extensions` must
        // look like ".png"; "png" or ".PNG" would match nothing. A file without an extension has
        // "" here and is kept by `exclude` unless "" is listed.
        std::string ext = GetFileExtension(file);
        bool listed = std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
        return exclude ? !listed : listed;
    });
}

std::optional<std::vector<std::string>> FileUtility::GetSpecifyFilesInFolder(std::string_view path,
                                                                            std::string_view pattern) {
    return ListFiles(path, "GetSpecifyFilesInFolder", [&](const std::string& file) {
        // Only the file name is matched, not the folders before it.
        return WildcardMatch(fs::path(file).filename().string(), pattern);
    });
}

std::optional<std::vector<std::string>> FileUtility::GetAllFilesInFolder(std::string_view path) {
    return ListFiles(path, "GetAllFilesInFolder", nullptr);
}

std::optional<std::vector<std::string>> FileUtility::GetAllDirsInFolder(std::string_view path) {
    return ListEntries(path, "GetAllDirsInFolder", [](const fs::directory_entry& entry) {
        std::error_code statusEc;
        return entry.is_directory(statusEc) && !entry.is_symlink(statusEc);
    });
}

// Scans once and remembers only the latest star. For "abcbd" against "a*bd", the star first takes
// nothing, "b" matches and "c" fails against "d"; the star then takes "b", then "bc", after which
// "bd" matches to the end.
bool FileUtility::WildcardMatch(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Records where the star is and where its run begins, and tries an empty run first.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Backtracks: the star takes one more character and matching restarts just after it.
            // starN grows each time, so the loop ends.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so the match holds only if nothing but stars was left in the
    // pattern.
    return p == pattern.size();
}

// ---- folders ----

bool FileUtility::MakeParentDirs(const std::string& filePath, std::error_code& ec) {
    fs::path parent = fs::path(filePath).parent_path();
    // A bare name such as "a.txt" has no parent, and there is nothing to create.
    if (parent.empty() || DirExists(parent.string())) return true;
    fs::create_directories(parent, ec);
    return !ec;
}

void FileUtility::CheckFileAndCreateDirWhenNeeded(std::string_view filePath) {
    if (filePath.empty()) return;
    std::error_code ec;
    if (!MakeParentDirs(Str(filePath), ec)) LogFailure("CheckFileAndCreateDirWhenNeeded", filePath, ec.message());
}

void FileUtility::CheckDirAndCreateWhenNeeded(std::string_view folderPath) {
    if (folderPath.empty() || DirExists(Str(folderPath))) return;
    std::error_code ec;
    fs::create_directories(Str(folderPath), ec);
    if (ec) LogFailure("CheckDirAndCreateWhenNeeded", folderPath, ec.message());
}

// Lists the folder completely before deleting, because it is unspecified whether a directory
// iterator sees changes made while it runs. Files go first, then each sub-folder by recursion, and
// last the folder itself, which must be empty by then.
bool FileUtility::DeleteDirectoryImpl(const std::string& dirPath, std::error_code& ec) {
    std::vector<fs::path> files, dirs;
    for (fs::directory_iterator it(dirPath, ec), end; !ec && it != end; it.increment(ec)) {
        // symlink_status does not follow links, so a link to a folder lands among the files and is
        // removed as a link instead of being descended into.
        auto st = it->symlink_status(ec);
        if (ec) return false;
        (fs::is_directory(st) ? dirs : files).push_back(it->path());
    }
    if (ec) return false;
    for (auto& file : files) {
        // Links skip MakeWritable, which refuses them and would stop the whole deletion.
        if (!fs::is_symlink(fs::symlink_status(file, ec)) && !MakeWritable(file.string(), ec)) return false;
        if (!fs::remove(file, ec) && ec) return false;
    }
    for (auto& dir : dirs)
        if (!DeleteDirectoryImpl(dir.string(), ec)) return false;
    if (!fs::remove(dirPath, ec) && ec) return false;
    return true;
}

// A folder that does not exist is a logged failure here, because it cannot be opened for listing;
// SafeDeleteDir answers true for it.
bool FileUtility::DeleteDirectory(std::string_view dirPath) {
    std::error_code ec;
    if (DeleteDirectoryImpl(Str(dirPath), ec)) return true;
    LogFailure("DeleteDirectory", dirPath, ec.message());
    return false;
}

// ---- Safe operations ----

bool FileUtility::SafeWrite(const char* operation, std::string_view outFile, std::span<const std::uint8_t> bytes) {
    if (outFile.empty()) return false;
    std::string path = Str(outFile);
    std::error_code ec;
    // A new file has no permissions to change, so MakeWritable runs only on an existing one. A
    // link to a file is refused there, a dangling one in ReplaceFile.
    if (MakeParentDirs(path, ec) && (!FileExists(path) || MakeWritable(path, ec)) &&
        WriteBytesReplacing(path, bytes, ec)) {
        return true;
    }
    LogFailure(operation, outFile, ec.message());
    return false;
}

bool FileUtility::SafeWriteAllBytes(std::string_view outFile, std::span<const std::uint8_t> outBytes) {
    return SafeWrite("SafeWriteAllBytes", outFile, outBytes);
}

bool FileUtility::SafeWriteAllLines(std::string_view outFile, const std::vector<std::string>& outLines) {
    // Every line gets a \n, the last one too: "a" and "b" are stored as "a\nb\n", which SplitLines
    // turns back into two lines. An empty list writes an empty file.
    std::string text;
    for (auto& line : outLines) {
        text += line;
        text += '\n';
    }
    return SafeWrite("SafeWriteAllLines", outFile, AsBytes(text));
}

bool FileUtility::SafeWriteAllText(std::string_view outFile, std::string_view text) {
    return SafeWrite("SafeWriteAllText", outFile, AsBytes(text));
}

std::optional<FileUtility::Bytes> FileUtility::SafeRead(const char* operation, std::string_view inFile) {
    if (inFile.empty() || !FileExists(Str(inFile))) return std::nullopt;
    Bytes bytes;
    std::error_code ec;
    // A link is read, but its target's permissions are not changed.
    if ((IsLink(Str(inFile)) || MakeWritable(Str(inFile), ec)) && ReadAll(Str(inFile), bytes, ec)) return bytes;
    LogFailure(operation, inFile, ec.message());
    return std::nullopt;
}

std::optional<FileUtility::Bytes> FileUtility::SafeReadAllBytes(std::string_view inFile) {
    return SafeRead("SafeReadAllBytes", inFile);
}

std::optional<std::vector<std::string>> FileUtility::SafeReadAllLines(std::string_view inFile) {
    auto bytes = SafeRead("SafeReadAllLines", inFile);
    if (!bytes) return std::nullopt;
    // The views point into `bytes`, and SplitLines copies each line out before `bytes` is
    // destroyed.
    return SplitLines(SkipBom(AsText(*bytes)));
}

std::optional<std::string> FileUtility::SafeReadAllText(std::string_view inFile) {
    auto bytes = SafeRead("SafeReadAllText", inFile);
    if (!bytes) return std::nullopt;
    return Str(SkipBom(AsText(*bytes)));
}

bool FileUtility::SafeClearDir(std::string_view folderPath) {
    if (folderPath.empty()) return true;
    std::string path = Str(folderPath);
    std::error_code ec;
    // The folder is removed whole and made again, so success leaves it present and empty.
    // create_directories answers false when it creates nothing, so `ec` is tested instead of its
    // return value.
    if ((!DirExists(path) || DeleteDirectoryImpl(path, ec)) && (fs::create_directories(path, ec), !ec)) {
        return true;
    }
    LogFailure("SafeClearDir", folderPath, ec.message());
    return false;
}

bool FileUtility::SafeDeleteDir(std::string_view folderPath) {
    if (folderPath.empty() || !DirExists(Str(folderPath))) return true;
    std::error_code ec;
    if (DeleteDirectoryImpl(Str(folderPath), ec)) return true;
    LogFailure("SafeDeleteDir", folderPath, ec.message(), ": ");
    return false;
}

bool FileUtility::SafeDeleteFile(std::string_view filePath) {
    if (filePath.empty()) return true;
    std::string path = Str(filePath);
    std::error_code ec;
    // Links are handled first: FileExists would call a dangling link missing and leave it in
    // place, and MakeWritable would refuse any other.
    if (IsLink(path)) {
        // The link goes, its target is not touched.
        if (fs::remove(path, ec) || !ec) return true;
        LogFailure("SafeDeleteFile", filePath, ec.message(), ": ");
        return false;
    }
    if (!FileExists(path)) return true;
    // The write permission is added before the removal, and a file that vanished in between still
    // counts as deleted.
    if (MakeWritable(path, ec) && (fs::remove(path, ec) || !ec)) return true;
    LogFailure("SafeDeleteFile", filePath, ec.message(), ": ");
    return false;
}

// Tries a plain rename first, which replaces an existing destination in one step, and copies only
// when the two paths lie on different file systems (EXDEV). The destination's folder is not
// created here, unlike in SafeCopyFile. A source that is a link is refused by MakeWritable, and
// the source keeps its added write permission even if the move then fails.
bool FileUtility::SafeRenameFile(std::string_view sourceFileName, std::string_view destFileName) {
    if (sourceFileName.empty()) return false;
    std::string source = Str(sourceFileName);
    std::string dest = Str(destFileName);
    if (!FileExists(source)) {
        LogFailure("SafeRenameFile", sourceFileName, "the source file does not exist", ": ");
        return false;
    }
    std::error_code ec;
    // rename would replace the link itself, so this check is what keeps it in place.
    if (IsLink(dest)) {
        ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    } else if (MakeWritable(source, ec)) {
        if (dest.empty()) {
            ec = std::make_error_code(std::errc::invalid_argument);
        } else if (::rename(source.c_str(), dest.c_str()) == 0) {
            return true;
        } else if (errno == EXDEV) {
            // Another file system: copy beside the destination, rename over it, then drop the source.
            if (CopyReplacing(source, dest, ec)) {
                fs::remove(source, ec);
                return true;
            }
        } else {
            ec = LastError();
        }
    }
    LogFailure("SafeRenameFile", sourceFileName, ec.message(), ": ");
    return false;
}

bool FileUtility::SafeCopyFile(std::string_view fromFile, std::string_view toFile) {
    // An empty or missing source is answered without a log line; later failures are logged below.
    if (fromFile.empty() || !FileExists(Str(fromFile))) return false;
    std::string to = Str(toFile);
    std::error_code ec;
    if (to.empty()) {
        // An empty target needs an error set by hand, as no system call has run that could supply
        // the message for the log.
        ec = std::make_error_code(std::errc::invalid_argument);
    } else if (MakeParentDirs(to, ec) && CopyReplacing(Str(fromFile), to, ec)) {
        return true;
    }
    engine::Log::Error("SafeCopyFile failed! formFile = " + Str(fromFile) + ", toFile = " + to +
                       ", with err = " + ec.message());
    return false;
}
