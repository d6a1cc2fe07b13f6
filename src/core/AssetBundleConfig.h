#pragma once
// Folder names the asset-bundle paths are built from.
class AssetBundleConfig {
public:
    // Sub-folder of the persistent and streaming folders that holds asset bundles.
    static constexpr const char* AssetBundlesFolderName = "AssetBundles";
    // Folder of packable assets inside the project's asset folder.
    static constexpr const char* AssetsFolderName = "AssetsPackage";
    // Appended to a bundle name to form its file name.
    static constexpr const char* AssetBundleSuffix = "";
};
