#pragma once
// The hand-written test charts (tests/fixtures/charts, see tests/fixtures/README.md) and a resources overlay
// that makes each of them a playable song without touching the shipped tables: the overlay's song tables are
// the shipped song table plus one row per chart (song id 9001 and up, the audio of a shipped song), and its
// Notes/ folder holds each chart as the song's normal and hard chart. The test songs are of difficulty 5, which
// has no perfect-area percentage: every hit of a target arc is Perfect, however near its middle it lands.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "support/TestSupport.h"

namespace chartset {

inline std::string Folder() { return std::string(RINGBEAT_TEST_SOURCE_DIR) + "/tests/fixtures/charts"; }

inline std::string Text(const std::string& name) {
    std::ifstream in(Folder() + "/" + name + ".txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Chart {
    std::string name;
    bool wellFormed = true;
};

inline const std::vector<Chart>& Charts() {
    static const std::vector<Chart> charts = {
        {"plain_rings"},       {"moving_rings"},  {"color_rings"},
        {"diamonds"},          {"holdlines"},     {"black_hole"},
        {"tunnel"},            {"spiral"},        {"tokens"},
        {"wide_turns"},
        {"crlf_endings"},      {"bad_black_hole_end_only", false}, {"bad_hold_line_start_only", false},
        {"bad_unknown_column", false}, {"bad_no_action_column", false}, {"bad_integer_cell", false},
        {"old_holdlines"},
    };
    return charts;
}

constexpr int kFirstSongId = 9001;
// The shipped song whose audio the test songs play.
constexpr const char* kAudio = "2_Night_Ferry_BY_Mira_Vale";

inline int SongIdOf(const std::string& chart) {
    for (size_t i = 0; i < Charts().size(); ++i)
        if (Charts()[i].name == chart) return kFirstSongId + static_cast<int>(i);
    return 0;
}

// Lays the overlay over the shipped resources for its lifetime.
class Overlay {
public:
    Overlay() {
        namespace fs = std::filesystem;
        const std::string shipped = engine::Application::resourcesPath() + "/Tables";
        std::string base = testsupport::ReadText(shipped + "/SongData_Orvel2.txt");
        if (!base.empty() && base.back() != '\n') base += '\n';
        std::string rows;
        for (size_t i = 0; i < Charts().size(); ++i) {
            const auto& c = Charts()[i];
            const std::string id = std::to_string(kFirstSongId + static_cast<int>(i));
            // SongId SortId Name Author RightUpTag Cover CoverIndex CardType Rank Level Reward UnlockType UnlockNum
            // Theme Scene Note File TryStart TryEnd Volume Version RunSpeed Hard Snowflake EventUnlockNum
            // SceneOriginalColor ExistHardLevel BPM MVUrl HP IsThai
            rows += id + "\t" + id + "\t" + c.name + "\tTest Charts\t0\timg_zdyfm2\t1\t0\t0\t1\t0\t0\t0\t0\t2003_net\t" +
                    c.name + "\t" + kAudio + "\t0\t0\t15\t\t25\t5\t114\t0\t0\t0\t0\t\t0\t0\n";
            testsupport::WriteText(mDir.path() + "/Notes/" + c.name + ".txt", Text(c.name));
            testsupport::WriteText(mDir.path() + "/Notes/" + c.name + "_challenge.txt", Text(c.name));
        }
        // Every song table a country may choose gets the test rows.
        for (const auto& entry : fs::directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("SongData", 0) != 0 && name.rfind("Songdata", 0) != 0) continue;
            testsupport::WriteText(mDir.path() + "/Tables/" + name, base + rows);
        }
        engine::Application::SetOverlayResourcesPath(mDir.path());
    }
    ~Overlay() { engine::Application::SetOverlayResourcesPath(""); }
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    const std::string& path() const { return mDir.path(); }
    // Replaces a chart's text in the overlay (both modes).
    void Rewrite(const std::string& chart, const std::string& text) const {
        testsupport::WriteText(mDir.path() + "/Notes/" + chart + ".txt", text);
        testsupport::WriteText(mDir.path() + "/Notes/" + chart + "_challenge.txt", text);
    }

private:
    testsupport::TempDir mDir;
};

}  // namespace chartset
