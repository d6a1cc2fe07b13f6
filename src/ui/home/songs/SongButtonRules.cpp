/*
 * Reads a song's price as a cost of at least 1, and sends the analytics event of a started song.
 * The two functions work independently of each other.
 */
#include "ui/home/songs/SongButtonRules.h"

#include <charconv>

#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "data/tables/SongData.h"
#include "ui/framework/WindowManager.h"

namespace {

const char* PlayMethod(BtnType type) {
    switch (type) {
        case BtnType::Normal: return "play";
        case BtnType::Ad: return "adplay";
        case BtnType::Diamond: return "diamondplay";
        default: return "";
    }
}

}  // namespace

int SongButtonRules::UnlockCost(SongData& song) {
    // This changes the caller's row, which is why the song is not taken as const.
    if (song.UnlockNum.empty()) song.UnlockNum.push_back('0');
    const std::string& text = song.UnlockNum;
    int cost = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), cost);
    // from_chars stops at the first character it cannot use: "2.5" yields 2 with `end` at the dot,
    // so the end test is what rejects it. A number too large for int sets `ec` and also costs 1,
    // as does a leading space or plus sign.
    if (ec != std::errc() || end != text.data() + text.size()) {
        GameLog::Warn("SongItem: song {0} has the unlock price '{1}', which is not a whole number; it costs 1",
                      song.SongId, text);
        return 1;
    }
    if (cost < 0) {
        GameLog::Warn("SongItem: song {0} has the negative unlock price {1}; it costs 1", song.SongId, cost);
        return 1;
    }
    return cost == 0 ? 1 : cost;
}

void SongButtonRules::ReportPlay(const SongData& song, BtnType kind) {
    IWindow* active = WindowManager::ActiveWindow();
    // Without an active window the position starts with the separator, as in "_song_12".
    const std::string window = active ? active->PrefabName() : std::string();
    const std::string id = song.SongId < 1 ? std::string("mysong") : std::to_string(song.SongId);
    AnalyticHelper::FireEvent("gt_button_play",
                              {{"btn_position", window + "_song_" + id},
                               {"btn_position_type", std::string("song")},
                               {"method", std::string(PlayMethod(kind))}},
                              true, false);
}
