/*
 * Turns a folder of .mp3 files into songs of the game: renamed audio, charts and table rows. Start
 * settles the folders and loads the song table; Export starts a routine that numbers the new songs
 * and handles the files in name order, one at a time. For each accepted file a row with
 * placeholders is appended, the audio is copied, and CreateNotePoint has the generator write the
 * charts and fills in the row. While that runs, the last entries of results and songDataStrList
 * belong to the current song. Sort ids come at the end, once the note densities are known.
 */
#include "devtools/MusicMaker.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include "core/log/GameLog.h"
#include "data/TableList.h"
#include "data/TableManagerRegistry.h"
#include "devtools/ReadMP3Icon.h"
#include "engine/core/Application.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/Selectable.h"
#include "engine/web/Web.h"
#include "rhythm/BasicController.h"
#include "rhythm/DIYNotesWriter.h"
#include "rhythm/OwnSongLength.h"
#include "rhythm/RhythmTool.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFirstNewSongId = 11300;

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text would match at every position and is turned away first.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// Why the chart generator left no chart, from how its last generation ended.
std::string NoChartReason(const BasicController* controller) {
    if (!controller) return "the chart generator is gone";
    switch (controller->state()) {
        case BasicController::State::TooShort: return "shorter than 30 s";
        case BasicController::State::TooFewNotes: return "too few notes";
        case BasicController::State::WriteFailed: return "the chart could not be written";
        case BasicController::State::Stopped: return "the generation was stopped";
        case BasicController::State::NoClip: return "no clip to chart";
        case BasicController::State::Waiting:
        case BasicController::State::Running: return "timed out";
        default: return "no generation ended";
    }
}

bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Without the unsigned cast, bytes of UTF-8 characters could be negative and would pass
        // for control characters.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// Compares block by block. Two equal files of 40000 bytes read 32768, then 7232, then 0 bytes; a
// read of 0 proves equality just when both streams are at their end, so a read error counts as a
// difference.
bool SameContent(const std::string& a, const std::string& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    char ba[1 << 15], bb[1 << 15];
    while (true) {
        fa.read(ba, sizeof ba);
        fb.read(bb, sizeof bb);
        const auto na = fa.gcount(), nb = fb.gcount();
        if (na != nb || std::memcmp(ba, bb, static_cast<size_t>(na)) != 0) return false;
        if (na == 0) return fa.eof() && fb.eof();
    }
}

// A tag text made fit for a note name: no path separators, control characters or surrounding blanks.
std::string NamePart(std::string text) {
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) c = '_';
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Blanks become dashes so that a title holding " by " cannot be mistaken for the joint between
    // title and artist: " AC/DC live " ends as "AC_DC-live". GetSongDataStr turns the dashes into
    // underscores later.
    return ReplaceAll(text, " ", "-");
}

}  // namespace

void MusicMaker::Start() {
    const std::string assets = engine::Application::dataPath();
    if (musicTargetDicPath.empty()) musicTargetDicPath = assets + "/Resources/Sounds/Songs";
    if (noteTargetDicPath.empty()) noteTargetDicPath = assets + "/Resources/Notes";
    // The generator is expected on the same game object; without one MakeChart ends at once and no
    // song gets a chart.
    if (!_basicController) _basicController.Reset(GetComponent<BasicController>());
    LoadAllTables();
    BindExportButton();
}

void MusicMaker::BindExportButton() {
    engine::GameObject* go = engine::GameObject::Find("Button");
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Warning("MusicMaker: no scene object \"Button\" with a button; the export is not bound");
        return;
    }
    // The listener holds a handle instead of a bare pointer, so a click after this object is gone
    // does nothing.
    engine::Ref<MusicMaker> self(this);
    button->onClick().Add([self] {
        if (self) self->Export();
    });
}

// ---- tables ----

void MusicMaker::LoadAllTables() {
    std::vector<std::string> collected;
    for (const std::string& name : TableManagerRegistry::TypeNames()) {
        engine::Log::Error(name);
        if (name == "SongDataManager") collected.push_back(name);
    }
    for (const std::string& name : collected) {
        mSongTable = TableManagerRegistry::Create(name);
        GameLog::Info(name + "  loaded.");
    }
}

// Counts the table's rows with ids from 11300 up; without a table the count is 0 and numbering
// starts at 11300.
int MusicMaker::GetZMusicNum() const {
    if (!mSongTable) return 0;
    int n = 0;
    for (const ITableItem* row : mSongTable->TableData())
        if (row && row->Key() > kFirstNewSongId - 1) ++n;
    return n;
}

// Reads both lists on the first call and fills mExistFiles as a side effect. The flag is set
// before reading, so a missing or malformed list is tried once and not again.
const std::vector<std::string>& MusicMaker::AllTables() {
    if (mAllTablesLoaded) return mAllTables;
    mAllTablesLoaded = true;
    auto read = [](const char* path, const char* label, std::vector<std::string>& out) {
        auto asset = engine::Resources::Load<engine::TextAsset>(path);
        if (!asset) {
            engine::Log::Warning(std::string("MusicMaker: ") + path + " is missing");
            return;
        }
        GameLog::Debug(std::string(label) + asset->text());
        std::string error;
        auto list = TableList::Parse(asset->text(), error);
        if (!list) {
            engine::Log::Warning(std::string("MusicMaker: ") + path + ": " + error);
            return;
        }
        out = std::move(*list);
    };
    read("LocalData/Tables", "Preload Tables Files ", mAllTables);
    read("LocalData/Local", "Preload Local Files ", mExistFiles);
    return mAllTables;
}

// ---- rows ----

std::string MusicMaker::ToTitleCase(const std::string& text) {
    // Words are runs of letters, digits, apostrophes and non-ASCII characters; each begins with a capital and
    // goes on in small letters, unless it is written all in capitals.
    std::string out = text;
    // Bytes from 0x80 up are parts of UTF-8 characters, so an accented letter does not split a
    // word.
    auto wordChar = [](unsigned char c) { return std::isalnum(c) || c == '\'' || c >= 0x80; };
    size_t i = 0;
    while (i < out.size()) {
        if (!wordChar(static_cast<unsigned char>(out[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        bool hasLower = false;
        for (; end < out.size() && wordChar(static_cast<unsigned char>(out[end])); ++end)
            hasLower = hasLower || std::islower(static_cast<unsigned char>(out[end]));
        // "don't STOP mcCoy" becomes "Don't STOP Mccoy": STOP has no small letter and is left
        // alone.
        if (hasLower) {
            out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
            for (size_t k = i + 1; k < end; ++k)
                out[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[k])));
        }
        i = end;
    }
    return out;
}

// Appends a row for the current startIndex and gives back the note name that the audio and chart
// files will carry. With startIndex 11300, "night run by some-one.mp3" gives the note name
// "11300_night run_BY_some_one", the title "Night Run" and the artist "Some One". A caller that
// gives the song up before its audio is in place must remove the row again.
std::string MusicMaker::GetSongDataStr(const std::string& fileName, std::string& noteName) {
    // Title and artist: the two parts around the first " by ".
    std::string part0 = fileName, part1;
    const size_t by = fileName.find(" by ");
    if (by != std::string::npos) {
        part0 = fileName.substr(0, by);
        part1 = fileName.substr(by + 4);
        const size_t again = part1.find(" by ");
        if (again != std::string::npos) part1 = part1.substr(0, again);
    } else {
        engine::Log::Warning("MusicMaker: \"" + fileName + "\" names no artist (no \" by \")");
    }
    // The file's extension is no part of the names (the title's when the name has no artist part).
    std::string& last = by != std::string::npos ? part1 : part0;
    // The longer ending goes first, since cutting .mp3 beforehand would leave " Artlist" in the
    // name.
    last = ReplaceAll(last, " Artlist.mp3", "");
    if (last.ends_with(".mp3")) last.erase(last.size() - 4);

    const std::string title = ReplaceAll(part0, "-", "_");
    const std::string artist = ReplaceAll(part1, "-", "_");
    noteName = std::to_string(startIndex) + "_" + title + "_BY_" + artist;
    const std::string displayTitle = ToTitleCase(ReplaceAll(title, "_", " "));
    // A double underscore stands for an ampersand and must be replaced before single ones turn
    // into blanks: A--B became A__B and is shown as A&B.
    const std::string displayArtist = ToTitleCase(ReplaceAll(ReplaceAll(artist, "__", "&"), "_", " "));

    // The 32 values follow the columns of TableHeader one by one, so both must change together.
    // -sortid+, +hard- and +snowflake- are placeholders: the last two are filled after the chart
    // is made, the first by SortSongDataStr.
    const std::string values[32] = {std::to_string(startIndex), "", "-sortid+", "0", displayTitle, displayArtist,
                                    "img_zdyfm2", "1", "0", "0", "0", "0", "1", "800", "0", noteName, "2003_net",
                                    "0", "0", "15", noteName, "", "", "25", "+hard-", "+snowflake-", "0", "0", "0",
                                    "0", "0", "0"};
    std::string row;
    for (const std::string& v : values) {
        row += v;
        row += '\t';
    }
    TempSongData data;
    data.songDataStr = row;
    songDataStrList.push_back(std::move(data));
    return row;
}

void MusicMaker::SortSongDataStr() {
    // Stable, so songs of equal density stay in processing order. Densities 120, 80, 120 with
    // startSortId 11300 give the ids 11301, 11300, 11302.
    std::stable_sort(songDataStrList.begin(), songDataStrList.end(), [](const TempSongData& a, const TempSongData& b) {
        return a.noteNumPerMinutes < b.noteNumPerMinutes;
    });
    for (size_t k = 0; k < songDataStrList.size(); ++k) {
        std::string& row = songDataStrList[k].songDataStr;
        row = ReplaceAll(row, "-sortid+", std::to_string(startSortId + static_cast<int>(k)));
    }
}

// A placeholder still in the text marks a song that got no chart or was not sorted yet, and such a
// row is held back.
std::vector<std::string> MusicMaker::FinishedRows() const {
    std::vector<std::string> rows;
    for (const TempSongData& d : songDataStrList) {
        const std::string& r = d.songDataStr;
        if (r.find("+hard-") == std::string::npos && r.find("-sortid+") == std::string::npos) rows.push_back(r);
    }
    return rows;
}

std::string MusicMaker::TableHeader() {
    return "song id\tremark\tsort id\tcorner tag\tname\tartist\tcover\tcover index\tcard type\trank\tlevel\treward\t"
           "unlock type\tunlock numbers\ttheme\tchart\tscene\tpreview start\tpreview end\tvolume\taudio\tversion\t"
           "video\trun speed\tdifficulty\tnotes per minute\tevent unlock\tscene colour\thard chart\tBPM\tHP\tThai\n"
           "SongId\tRemark\tSortId\tRightUpTag\tName\tAuthor\tCover\tCoverIndex\tCardType\tRank\tLevel\tReward\t"
           "UnlockType\tUnlockNum\tTheme\tNote\tScene\tTryStart\tTryEnd\tVolume\tFile\tVersion\tMVUrl\tRunSpeed\t"
           "Hard\tSnowflake\tEventUnlockNum\tSceneOriginalColor\tExistHardLevel\tBPM\tHP\tIsThai\n";
}

// ---- files ----

bool MusicMaker::CopyVerified(const std::string& from, const std::string& to, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    // Source and target may be one file under two paths. That is refused, since callers delete the
    // source after a good copy and the song would go with it; for the same reason the copy is
    // compared byte by byte below.
    if (fs::exists(to, ec) && fs::equivalent(from, to, ec)) return fail("the copy would be the file itself");
    fs::create_directories(fs::path(to).parent_path(), ec);
    if (ec) return fail("cannot create " + fs::path(to).parent_path().string() + ": " + ec.message());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return fail("cannot copy to " + to + ": " + ec.message());
    if (fs::file_size(from, ec) != fs::file_size(to, ec) || ec || !SameContent(from, to))
        return fail("the copy " + to + " does not match its source");
    return true;
}

// Serves files whose name has no " by ". The result is shaped like a file name, extension
// included, because GetSongDataStr takes it apart the same way; without a title tag the real file
// name is used.
std::string MusicMaker::NameFromTags(const std::string& path, const std::string& fileName) const {
    const auto slots = ReadMP3Icon::ReadMp3(path, "");
    const std::string title = NamePart(ReadMP3Icon::Text(slots, ReadMP3Icon::Title));
    const std::string artist = NamePart(ReadMP3Icon::Text(slots, ReadMP3Icon::Artist));
    if (title.empty()) return fileName;
    return artist.empty() ? title + ".mp3" : title + " by " + artist + ".mp3";
}

// Copies the chart to each note folder and deletes the original after all copies check out, so a
// failed copy leaves it where it is. Expects _basicController to be set.
bool MusicMaker::MoveChart(const std::string& fileName, std::string& error) {
    const std::string from = _basicController->txtpath + "/" + fileName;
    std::vector<std::string> targets{noteTargetDicPath + "/" + fileName};
    if (!noteTargetDicPathToResources.empty() && noteTargetDicPathToResources != noteTargetDicPath)
        targets.push_back(noteTargetDicPathToResources + "/" + fileName);
    for (const std::string& to : targets)
        if (!CopyVerified(from, to, &error)) return false;
    std::error_code ec;
    fs::remove(from, ec);
    return true;
}

// ---- the export ----

void MusicMaker::Export() {
    // A second run would share results, songDataStrList and startIndex with the one under way.
    if (mExporting) return;
    mExporting = true;
    mExported = false;
    StartRoutine(ExportRoutine());
}

engine::Routine MusicMaker::ExportRoutine() {
    // With 5 table rows from 11300 up, song ids and sort ids both start at 11305; songIds replaces
    // the former and firstSortId the latter.
    const int first = kFirstNewSongId + GetZMusicNum();
    startIndex = startSortId = first;
    if (!songIds.empty()) startIndex = songIds.front();
    if (firstSortId >= 0) startSortId = firstSortId;
    co_await ProcessMusic();
    SortSongDataStr();
    engine::Log::Error("哦了~~");
    co_await engine::NextFrame{};
    mExporting = false;
    // Raised last: AuthorCommand polls this flag and reads results and rows once it is set.
    mExported = true;
}

engine::Routine MusicMaker::ProcessMusic() {
    results.clear();
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(musicSourceDicPath, ec), end; !ec && it != end; it.increment(ec)) {
        // Only plain files directly in the folder: no subfolders, nothing reached through a link.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        if (it->path().filename().string().ends_with(".mp3")) files.push_back(it->path());
    }
    if (ec) engine::Log::Error("MusicMaker: cannot list " + musicSourceDicPath + ": " + ec.message());
    // Ids are matched to files by position, so the order must not depend on how the folder is
    // listed.
    std::sort(files.begin(), files.end());

    std::set<std::string> written;  // audio files this export put in the song folder
    for (size_t k = 0; k < files.size(); ++k) {
        // Given ids are used up first, then counting goes on: with ids 11350 and 11400 and three
        // files that all get copied, the third becomes 11401.
        if (k < songIds.size()) startIndex = songIds[k];
        const std::string source = files[k].string();
        const std::string fileName = files[k].filename().string();
        SongResult result;
        result.source = fileName;
        result.songId = startIndex;
        // Records a song that is given up. The empty note name tells later steps, such as the
        // chart clearing in AuthorCommand, to pass it over. Once GetSongDataStr has run, its row
        // must be popped as well, which this does not do.
        auto refuse = [&](const std::string& why) {
            engine::Log::Error("MusicMaker: " + engine::Log::Outside(fileName) + ": " + why +
                               "; the file is left in place");
            result.noteName.clear();
            result.error = why;
            results.push_back(result);
        };
        // The name can end up in a tab-separated table row, which a tab or line break in it would
        // split.
        if (HasControlCharacters(fileName)) {
            refuse("the file name holds control characters");
            continue;
        }
        // Told from the header: an over-long file is never decoded, copied or given a row.
        if (const std::optional<std::string> tooLong = OwnSongLength::Refusal(source)) {
            refuse(*tooLong);
            continue;
        }

        const std::string name = fileName.find(" by ") == std::string::npos ? NameFromTags(source, fileName) : fileName;
        std::string noteName;
        GetSongDataStr(name, noteName);
        result.noteName = noteName;
        const std::string target = musicTargetDicPath + "/" + noteName + ".mp3";
        std::error_code existsError;
        // symlink_status looks at the link itself, so even a link that points nowhere counts as
        // something already there.
        const bool existed = fs::exists(fs::symlink_status(target, existsError));
        std::string error;
        // Tested before existed, because audio made by this run must stay even when
        // replaceExisting is on.
        if (written.contains(target)) {
            songDataStrList.pop_back();
            refuse("another file of this run already became " + noteName);
            continue;
        }
        if (existed && !replaceExisting) {
            songDataStrList.pop_back();
            refuse(noteName + ".mp3 is already in the song folder (--replace replaces it)");
            continue;
        }
        if (!CopyVerified(source, target, &error)) {
            // The source stays where it is, and the row goes: a song without audio cannot ship.
            engine::Log::Error("MusicMaker: " + fileName + ": " + error + "; the file is left in place");
            songDataStrList.pop_back();
            result.noteName.clear();
            result.error = error;
            results.push_back(result);
            continue;
        }
        result.audio = true;
        written.insert(target);
        // CreateNotePoint writes to the last entry, so it has to be in the list before the call.
        results.push_back(result);
        co_await CreateNotePoint(target);
        startIndex += 1;
        SongResult& done = results.back();
        if (!done.chart) {
            // No chart, no song: the source stays for another try, and a copy this run added goes again.
            engine::Log::Error("MusicMaker: " + engine::Log::Outside(fileName) +
                               " got no chart; the file is left in place");
            // A replaced file cannot be brought back, so just newly added audio is taken away.
            if (!existed) {
                fs::remove(target, ec);
                done.audio = false;
            }
            if (done.error.empty()) done.error = "no chart";
            continue;
        }
        // Reached with audio and normal chart in place; a missing hard chart does not keep the
        // source.
        fs::remove(source, ec);
        if (ec) engine::Log::Warning("MusicMaker: cannot delete " + source + ": " + ec.message());
    }
}

// Runs the generator once and reports through written, as the routine is awaited without a value.
// The result stays false until the state says Written, so every early exit counts as no chart.
engine::Routine MusicMaker::MakeChart(engine::AudioClipPtr clip, bool challenge, bool* written) {
    *written = false;
    if (!_basicController) co_return;
    _basicController->isChallenge = challenge;
    _basicController->SetAudioClip(clip, false, "");
    const auto started = std::chrono::steady_clock::now();
    bool timedOut = false;
    engine::Until done{[&] {
        // A generator destroyed during the wait would never finish; this check ends the wait, and
        // the test after it leaves the routine.
        if (!_basicController) return true;
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        timedOut = waited > chartTimeoutSeconds;
        return timedOut || (!_basicController->isGenerating() && !DIYNotesWriter::isWriting);
    }};
    co_await done;  // a named awaitable: GCC 12 destroys a temporary one's members twice
    if (!_basicController) co_return;
    // Put back so that the mode of one hard chart does not reach the next song.
    _basicController->isChallenge = false;
    if (timedOut) {
        engine::Log::Error("MusicMaker: no chart for " + clip->name() + " after " +
                           std::to_string(static_cast<int>(chartTimeoutSeconds)) + " s; going on");
        co_return;
    }
    *written = _basicController->state() == BasicController::State::Written;
}

engine::Routine MusicMaker::CreateNotePoint(std::string path) {
    // Stays valid across the waits because ProcessMusic is suspended meanwhile and adds no
    // entries.
    SongResult* result = results.empty() ? nullptr : &results.back();
    auto request = engine::AudioDecoder::DecodeFileAsync("file://" + engine::Web::EscapePath(path));
    // Awaited waits are named locals: GCC 12 destroys a temporary awaitable's members twice.
    engine::AudioLoadRequest* pending = request.get();
    engine::Until decoded{[pending] { return pending->isDone(); }};
    co_await decoded;
    if (!request->clip()) {
        engine::Log::Error(request->error());
        if (result) result->error = request->error();
        co_return;
    }
    engine::AudioClipPtr clip = request->clip();
    const std::string noteName = fs::path(path).stem().string();
    clip->SetName(noteName);

    // The hard chart is made from the same analysis: the driver keeps it in its cache file for that long.
    RhythmTool* tool = _basicController ? _basicController->rhythmTool.get() : nullptr;
    const std::string cache = RhythmTool::CachePath(noteName);
    std::error_code ec;
    if (makeHardCharts && tool && !cache.empty()) {
        fs::remove(cache, ec);  // never an analysis of another audio under this name
        tool->SetPreCalculate(true);
        tool->SetStoreAnalyses(true);
    }
    bool written = false;
    co_await MakeChart(clip, false, &written);
    DIYNotesWriter::isWriting = true;  // the next song waits for its own chart
    engine::Log::Info(noteName + "点文件生成");
    if (!written) {
        engine::Log::Error("MusicMaker: " + noteName + " got no chart (" +
                           NoChartReason(_basicController.get()) + ")");
        if (result) result->error = "no chart";
        if (!cache.empty()) fs::remove(cache, ec);
        co_return;
    }
    // Taken before the hard chart is generated, as the counter is static and shared between
    // charts.
    const int noteNum = DIYNotesWriter::noteNum;
    if (!songDataStrList.empty()) {
        TempSongData& row = songDataStrList.back();
        // 300 notes in 150 s are 2 per second, so 120 per minute; fractions are cut off.
        row.noteNumPerMinutes = static_cast<int>(static_cast<float>(noteNum) / clip->length() * 60.0f);
        const int hard = Difficulty(row.noteNumPerMinutes);
        row.songDataStr = ReplaceAll(row.songDataStr, "+hard-", std::to_string(hard));
        row.songDataStr = ReplaceAll(row.songDataStr, "+snowflake-", std::to_string(row.noteNumPerMinutes));
    }
    std::string error;
    const bool moved = MoveChart(noteName + ".txt", error);
    if (result) result->chart = moved;
    if (!moved) {
        engine::Log::Error("MusicMaker: " + noteName + ": " + error);
        if (result) result->error = error;
    }

    // A failure in this part leaves the normal chart and the row standing and is noted in the
    // result.
    if (makeHardCharts) {
        co_await MakeChart(clip, true, &written);
        DIYNotesWriter::isWriting = true;
        if (written && MoveChart(noteName + "_challenge.txt", error)) {
            if (result) result->hardChart = true;
        } else {
            engine::Log::Error("MusicMaker: " + noteName + ": no hard chart" + (written ? ": " + error : ""));
            if (result && result->error.empty()) result->error = "no hard chart";
        }
        if (!cache.empty()) fs::remove(cache, ec);
    }
}
