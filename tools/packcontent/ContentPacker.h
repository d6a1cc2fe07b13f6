#pragma once
// The content packaging tool's work: turns a folder of asset-group sources into the tree the game reads from
// its shipped folder (assets/StreamingAssets/) or from a content server ("/Public/..."):
//
//   <out>/config/allver-111.ver.txt      the version catalogue: "Ver:<v>", then "group|path|hash|count"
//   <out>/<path><group>.ver.txt          a group file: "Ver:<v>|FileCount:<n>", then "name|hash|size"
//   <out>/<path><group>/<name>           the group's files
//
// Hashes are the Base64 SHA-1 of the bytes (of the group file, in the catalogue). A source folder whose name
// ends in ".bundle" becomes one asset bundle (a zip of its files) named without that ending. Files and
// folders whose name begins with "." and "Thumbs.db" are left out. Everything is written in path order, so
// the same sources always give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace packcontent {

struct GroupSpec {
    std::string name;    // "game-111"
    std::string path;    // location prefix, empty or ending in "/" ("config/")
    std::string source;  // folder of the group's files, relative to the manifest's folder
};

struct Manifest {
    int version = 0;
    std::vector<GroupSpec> groups;
};

struct PackedFile {
    std::string name;  // path inside the group
    std::string hash;
    uint64_t size = 0;
};

struct PackedGroup {
    GroupSpec group;
    std::string groupFileHash;
    std::vector<PackedFile> files;
};

class ContentPacker {
public:
    // Reads {"version": n, "groups": [{"name": .., "path": .., "source": ..}, ...]}.
    static bool ReadManifest(const std::string& file, Manifest& out, std::string& error);
    // Packs every group of `manifest` (sources under `baseDir`) into `outDir`. The catalogue, the group files
    // and the group folders it writes are replaced; nothing else in `outDir` is touched.
    static bool Pack(const Manifest& manifest, const std::string& baseDir, const std::string& outDir,
                     std::vector<PackedGroup>* report, std::string& error);
    // The catalogue's path in the tree ("config/allver-111.ver.txt").
    static std::string CataloguePath();
};

}  // namespace packcontent
