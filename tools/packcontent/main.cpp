// ringbeat-packcontent: writes the version catalogue, the group files and the group folders of a content
// tree from a manifest of group sources (see ContentPacker.h).
//
//   ringbeat-packcontent content/content.json assets/StreamingAssets [--version N]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "ContentPacker.h"

// Reads the manifest, applies the command-line version, packs and then prints what was written. A
// failure in reading or packing goes to stderr and gives exit code 1.
int main(int argc, char** argv) {
    CLI::App cli{"Packs asset-group sources into a content tree (catalogue, group files, files)."};
    std::string manifestFile, outDir;
    // Optional, so that an explicit 0 can be told apart from no option at all.
    std::optional<int> version;
    bool quiet = false;
    cli.add_option("manifest", manifestFile, "The manifest (JSON) naming the groups and their source folders")
        ->required();
    cli.add_option("out", outDir, "The folder to write the tree into")->required();
    cli.add_option("--version", version, "Catalogue and group version, instead of the manifest's")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("-q,--quiet", quiet, "Print nothing but errors");
    // This macro returns from main by itself on bad arguments or a help request, so the code below
    // runs only with both paths set.
    CLI11_PARSE(cli, argc, argv);

    packcontent::Manifest manifest;
    std::string error;
    if (!packcontent::ContentPacker::ReadManifest(manifestFile, manifest, error)) {
        std::fprintf(stderr, "ringbeat-packcontent: %s\n", error.c_str());
        return 1;
    }
    // The override comes after ReadManifest, so the manifest still needs a valid version of its
    // own even when one is given here.
    if (version) manifest.version = *version;
    std::vector<packcontent::PackedGroup> report;
    // Group sources are relative to the manifest's folder, not to the working folder.
    // "content/content.json" gives "content", while a bare "content.json" has no parent and falls
    // back to "." in the call below.
    std::string base = std::filesystem::path(manifestFile).parent_path().string();
    if (!packcontent::ContentPacker::Pack(manifest, base.empty() ? "." : base, outDir, &report, error)) {
        std::fprintf(stderr, "ringbeat-packcontent: %s\n", error.c_str());
        return 1;
    }
    if (!quiet) {
        std::printf("catalogue %s version %d\n", packcontent::ContentPacker::CataloguePath().c_str(), manifest.version);
        for (const auto& g : report) {
            std::printf("group %s (%s%s): %zu files\n", g.group.name.c_str(), g.group.path.c_str(), g.group.name.c_str(),
                        g.files.size());
            for (const auto& f : g.files)
                std::printf("  %s %llu %s\n", f.name.c_str(), static_cast<unsigned long long>(f.size), f.hash.c_str());
        }
    }
    return 0;
}
