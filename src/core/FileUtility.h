#pragma once
// File-system and path helpers: asset-bundle paths and platform names, files relative to the writable data
// folder, path formatting, listing, folders on demand, and the Safe operations.
//
// Rules every helper here keeps:
//  - Nothing throws. The Safe operations log their fixed "... failed!" line as an error and answer false
//    (reads: nothing); the other helpers log a line of their own and answer their empty result.
//  - A path part that comes from outside (a table, a catalogue, the player's files) is joined under its root
//    folder only when it stays inside it: a rooted part or a ".." step is refused with a logged error and the
//    helper answers its empty result (see JoinUnder).
//  - A write that replaces a file writes a temporary file beside it and renames it over the old one, so a
//    failed write leaves the old file as it was.
//  - Writes, renames and permission changes refuse a symbolic link where the file should be (a deletion
//    removes the link itself): a link planted in the data folder never leads them to a file outside it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"

class FileUtility {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The name that starts every project asset path.
    static constexpr const char* AssetsFolderName = "Assets";
    // Project asset paths inside the packable folder start with this.
    static constexpr std::string_view PackagePrefix = "Assets/AssetsPackage/";

    // `text` without one leading UTF-8 byte-order mark (EF BB BF), when it starts with one.
    static std::string_view SkipBom(std::string_view text);

    // ---- joining ----

    // `root` + separator + `part` when `part` stays inside `root`; nothing (with a logged error) when `part`
    // is rooted, has a ".." step or holds a NUL. An empty `part` gives `root` itself.
    static std::optional<std::string> JoinUnder(std::string_view root, std::string_view part);
    // Whether `part` is a relative path that cannot climb out of the folder it is joined to.
    static bool IsContainedRelativePath(std::string_view part);

    // ---- asset-bundle paths and platform names ----

    // "android" for Android; any other platform logs "Error platform!!!" and gives nothing. (The engine has
    // no iPhone platform, so the "ios" answer cannot arise here.)
    static std::optional<std::string> GetPlatformName(engine::RuntimePlatform platform);
    // The streaming assets folder joined with "AssetBundles", then with `assetPath` unless it is empty.
    // A refused `assetPath` gives the empty text.
    static std::string GetStreamingAssetsFilePath(std::string_view assetPath = {});
    static std::string GetStreamingAssetsDataPath(std::string_view assetPath = {});
    // The persistent data folder joined with "AssetBundles", then with `assetPath` unless it is empty.
    static std::string GetPersistentDataPath(std::string_view assetPath = {});
    // "file://" + GetPersistentDataPath(assetPath) (empty when the path is refused).
    static std::string GetPersistentFilePath(std::string_view assetPath = {});
    static bool CheckPersistentFileExsits(std::string_view filePath);
    // "file://" + the persistent path when the bundle was downloaded, else the streaming path (no prefix).
    static std::string GetAssetBundleFileUrl(std::string_view filePath);
    static std::optional<std::string> AssetBundlePathToAssetBundleName(std::string_view assetPath);
    static std::string AssetsPathToPackagePath(std::string_view assetPath);
    static std::string PackagePathToAssetsPath(std::string_view assetPath);
    static bool IsPackagePath(std::string_view assetPath);

    // ---- files relative to the persistent data folder ----
    // With isAbsolutePath false the path is the persistent data folder + "/" + filePath (refused when it
    // would leave that folder). An empty path gives the empty result at once.

    static std::string GetWritablePath(std::string_view relativeFilePath);
    static std::optional<Bytes> LoadFile(std::string_view filePath, bool isAbsolutePath = false);
    static bool IsFileExist(std::string_view filePath, bool isAbsolutePath = false);
    // Creates the folders, replaces the file and answers the resolved path; nothing on failure (logged).
    static std::optional<std::string> SaveFile(std::span<const std::uint8_t> bytes, std::string_view filePath,
                                               bool isAbsolutePath = false);
    static std::optional<std::string> SaveFile(std::string_view bytes, std::string_view filePath,
                                               bool isAbsolutePath = false);
    // SaveFile for a complete path; asks the engine for nothing, so a worker thread may call it.
    static std::optional<std::string> SaveFileOtherThread(std::span<const std::uint8_t> bytes,
                                                          std::string_view filePath);
    // Deletes the file when it exists; false only when a deletion failed (logged).
    static bool DeleteFile(std::string_view filePath, bool isAbsolutePath = false);

    // ---- path formatting ----

    static std::string FormatToKestraPath(std::string_view path);
    static std::string FormatToSysFilePath(std::string_view path);
    static std::optional<std::string> FullPathToAssetPath(std::string_view full_path);
    // The last element's extension with its dot, lower-cased; empty when there is none.
    static std::string GetFileExtension(std::string_view path);

    // ---- listing (all sub-folders, in the file system's order; nothing for an empty path; a folder that
    // cannot be listed logs an error and gives an empty list) ----

    static std::optional<std::vector<std::string>> GetSpecifyFilesInFolder(std::string_view path);
    static std::optional<std::vector<std::string>> GetSpecifyFilesInFolder(
        std::string_view path, const std::vector<std::string>& extensions, bool exclude = false);
    // Files whose name matches the wildcard `pattern` ("*" any run, "?" one character).
    static std::optional<std::vector<std::string>> GetSpecifyFilesInFolder(std::string_view path,
                                                                          std::string_view pattern);
    static std::optional<std::vector<std::string>> GetAllFilesInFolder(std::string_view path);
    static std::optional<std::vector<std::string>> GetAllDirsInFolder(std::string_view path);
    static bool WildcardMatch(std::string_view name, std::string_view pattern);

    // ---- folders ----

    static void CheckFileAndCreateDirWhenNeeded(std::string_view filePath);
    static void CheckDirAndCreateWhenNeeded(std::string_view folderPath);
    // Deletes the folder and everything in it, depth first; false (logged) on the first failure, and what
    // was deleted stays deleted. Symbolic links are removed, never followed.
    static bool DeleteDirectory(std::string_view dirPath);

    // ---- Safe operations ----

    static bool SafeWriteAllBytes(std::string_view outFile, std::span<const std::uint8_t> outBytes);
    static bool SafeWriteAllLines(std::string_view outFile, const std::vector<std::string>& outLines);
    static bool SafeWriteAllText(std::string_view outFile, std::string_view text);
    static std::optional<Bytes> SafeReadAllBytes(std::string_view inFile);
    static std::optional<std::vector<std::string>> SafeReadAllLines(std::string_view inFile);
    static std::optional<std::string> SafeReadAllText(std::string_view inFile);
    static bool SafeClearDir(std::string_view folderPath);
    static bool SafeDeleteDir(std::string_view folderPath);
    static bool SafeDeleteFile(std::string_view filePath);
    // Moves the source over the destination in one step (the old destination stays until the move
    // succeeds). A missing source is a failure.
    static bool SafeRenameFile(std::string_view sourceFileName, std::string_view destFileName);
    static bool SafeCopyFile(std::string_view fromFile, std::string_view toFile);

private:
    static std::optional<std::string> Resolve(std::string_view filePath, bool isAbsolutePath);
    static std::optional<std::string> SaveResolved(std::span<const std::uint8_t> bytes, const std::string& path);
    static bool MakeParentDirs(const std::string& filePath, std::error_code& ec);
    // The Safe writes: make the folder, clear read-only, replace through a temp file; log under `operation`.
    static bool SafeWrite(const char* operation, std::string_view outFile, std::span<const std::uint8_t> bytes);
    // The Safe reads: nothing for a missing file; clear read-only and read it all; log under `operation`.
    static std::optional<Bytes> SafeRead(const char* operation, std::string_view inFile);
    static bool DeleteDirectoryImpl(const std::string& dirPath, std::error_code& ec);
    // Every entry under `path` (all sub-folders) that `keep` accepts; see the listing rules above.
    static std::optional<std::vector<std::string>> ListEntries(
        std::string_view path, const char* operation,
        const std::function<bool(const std::filesystem::directory_entry&)>& keep);
    // The files (not folders) under `path` whose path `keep` accepts (all when `keep` is empty).
    static std::optional<std::vector<std::string>> ListFiles(std::string_view path, const char* operation,
                                                             const std::function<bool(const std::string&)>& keep);
};
