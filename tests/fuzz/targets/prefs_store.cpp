// The preference store ("prefs.json") as the data folder may hold it.
#include <filesystem>

#include "engine/core/Prefs.h"
#include "fuzz/FuzzTarget.h"

RINGBEAT_FUZZ_TARGET(prefs_store) {
    fuzz::UseScratchData();
    fuzz::WriteScratch("prefs.json", data, size);
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::GetInt("runs");
    engine::PlayerPrefs::GetFloat("volume");
    engine::PlayerPrefs::GetString("name");
    // A store moved aside is not kept between runs.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::ScratchDir(), ec))
        if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) std::filesystem::remove(entry, ec);
    return 0;
}
