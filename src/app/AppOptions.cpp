/*
 * Turns the command line into an AppOptions. CLI11 writes plain values straight into the struct
 * through references, callbacks convert the values that need it, and validators refuse bad text by
 * returning a message, an empty string meaning accepted. The rules that depend on several values
 * together run after the parse, once the headless flag has been folded into the backend choice.
 * The caller gets either no value, meaning the run goes on, or an exit code with the text to
 * print. A backend left open is settled from the environment, both by the checks here and by later
 * callers.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/render/Screen.h"

namespace app {

namespace {
// Frame counts: digits only, 0 or more, within a long long.
std::string WholeNumber(const std::string& text) {
    // The digit test comes first because from_chars alone would take "-5" for a signed type. It
    // also refuses an empty value, spaces and a plus sign, so "0" and "600" pass while "+600" and
    // "6e2" do not.
    long long n = 0;
    const char* end = text.data() + text.size();
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (digits && std::from_chars(text.data(), end, n).ptr == end) return {};
    return "must be a whole number of 0 or more";
}

// A whole number within [low, high], refused in words: `what` names the value ("a song id").
CLI::Validator WholeNumberFrom(long long low, long long high, const std::string& what) {
    // `what` is captured by value because the validator is kept by its option and runs during the
    // parse, long after this function has returned. The empty second argument gives the validator
    // no description of its own to show in the help.
    return CLI::Validator(
        [low, high, what](std::string& text) -> std::string {
            // When the digits overflow, from_chars leaves n at 0. Each range used here starts at
            // 1, so the lower bound then refuses the value; a range starting at 0 would need a
            // test of the error code as well.
            long long n = 0;
            const char* end = text.data() + text.size();
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            if (digits && std::from_chars(text.data(), end, n).ptr == end && n >= low && n <= high) return {};
            // An upper bound of INT_MAX or more is left out of the message, as it would mean
            // little to a player: low 1 and "a song id" give "must be a song id, a whole number of
            // 1 or more". Smaller bounds are named on both sides.
            return "must be " + what + ", a whole number " +
                   (high >= std::numeric_limits<int>::max()
                        ? "of " + std::to_string(low) + " or more"
                        : "from " + std::to_string(low) + " to " + std::to_string(high));
        },
        "");
}

// At the smallest step one second of game time takes 10,000 frames, at the largest a single one.
// The refusal text in StepSeconds spells both bounds out by hand and has to change with them.
constexpr double kMinStep = 1e-4;
constexpr double kMaxStep = 1.0;

// Seconds per frame: a finite number within [kMinStep, kMaxStep] (NaN passes no range check by itself).
std::string StepSeconds(const std::string& text) {
    // from_chars ignores the locale, so the decimal sign is a point everywhere. It stops at the
    // first character it cannot use, which is why the end is compared: "1/60" stops at the slash
    // and is refused, "0.02" and "1e-4" pass. It also reads "inf" and "nan", which the finite test
    // turns away.
    double seconds = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
    if (ec == std::errc() && ptr == end && std::isfinite(seconds) && seconds >= kMinStep && seconds <= kMaxStep)
        return {};
    return "must be a number of seconds from 0.0001 to 1";
}
}  // namespace

// Options that are not given keep the defaults already in `options`, and `out` is written only on
// the paths that return a code. The parser holds references to `options` and to locals of this
// function, so everything bound to it has to live until the parse is over.
std::optional<int> ParseOptions(int argc, const char* const* argv, AppOptions& options, std::string& out) {
    CLI::App cli{"ringbeat: a rhythm game. Without a display it runs headless and prints what happened."};
    cli.set_version_flag("--version", engine::Application::productName() + " " + engine::Application::version());
    // The pointer is kept so that "--backend" can exclude this flag. Exclusion works in both
    // directions, so even "--headless --backend headless" is refused.
    auto* headless =
        cli.add_flag("--headless", options.headless, "Run without a window, as fast as possible, on a fixed step");
    cli.add_option_function<std::string>(
           "--backend",
           [&options](const std::string& name) {
               // The membership check runs before this callback, so any name other than "sdl" can
               // only be "headless" here. A new backend needs an entry in both places.
               options.backend = name == "sdl" ? Backend::Sdl : Backend::Headless;
           },
           "headless (no window) or sdl (a window with OpenGL); default: the window when a display is reachable")
        ->check(CLI::IsMember({"headless", "sdl"}))
        ->excludes(headless);
    // Kept as a pointer because the value alone cannot show whether the option was given: the
    // default is 600 too.
    auto* frames = cli.add_option("--frames", options.frames,
                                  "Number of frames to run (0 = no limit; a song runs to its results, the "
                                  "demo headless 600 frames, a window until closed)")
        ->check(WholeNumber);
    cli.add_option_function<std::string>(
           "--window",
           [&options](const std::string& text) {
               // Throwing ValidationError inside the callback sends the parser's own reason
               // through the same handler as every other parse error, so the player sees why the
               // size was refused.
               std::string why;
               if (!engine::Screen::ParseSize(text, options.windowWidth, options.windowHeight, &why))
                   throw CLI::ValidationError("--window", why);
           },
           "Window size in pixels, WIDTHxHEIGHT (default 540x960)")
        ->type_name("WxH");
    cli.add_flag("--fullscreen", options.fullscreen, "Show the window full screen");
    cli.add_flag("--gles", options.gles, "Draw with OpenGL ES 3.0 only (default: OpenGL 3.3 core, else ES 3.0)");
    cli.add_option("--screenshot", options.screenshotPath, "Write a drawn frame to this PNG file (window only)")
        ->check([](const std::string& p) { return p.empty() ? std::string("must name a file") : std::string(); });
    cli.add_option("--screenshot-frame", options.screenshotFrame,
                   "The frame --screenshot writes (1 = the first; default the last)")
        ->check(WholeNumber);
    cli.add_option("--data-dir", options.dataDir,
                   "Folder for the player's progress and settings (default in a window: the XDG data folder, "
                   "$XDG_DATA_HOME/ringbeat or ~/.local/share/ringbeat; default headless: a private temporary "
                   "folder, removed at exit)")
        ->check([](const std::string& dir) { return dir.empty() ? std::string("must name a folder") : std::string(); });
    cli.add_flag("--keep-data", options.keepData,
                 "Headless without --data-dir: keep the private data folder at exit and print where it is");
    cli.add_option("--channel", options.channel,
                   "Store NAME as the data folder's ad channel, as the install's drawn channel is kept (e.g. "
                   "107_adv: the results' bonus wheel; 1035_adv: the revive offer without a countdown)")
        ->check([](const std::string& name) {
            // The allowed characters are listed instead of asking the C library, so the locale
            // cannot widen the set. "107_adv" passes; "107-adv", an empty name and one of 33
            // characters do not.
            const bool ok = !name.empty() && name.size() <= 32 &&
                            name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
                                std::string::npos;
            return ok ? std::string() : std::string("must be 1 to 32 letters, digits or underscores");
        });
    cli.add_option("--music-dir", options.musicDir,
                   "Folder the own-music scan reads (default: the XDG music folder, else ~/Music)")
        ->check([](const std::string& dir) { return dir.empty() ? std::string("must name a folder") : std::string(); });
    // The pointer is kept because the options this one excludes are registered further down; the
    // exclusions follow once they exist.
    auto* importFile = cli.add_option("--import", options.importPath,
                   "Hand a music file to the game after start-up: the confirmation to play it opens (a scripted "
                   "run confirms it and plays the imported song)")
        ->check([](const std::string& p) { return p.empty() ? std::string("must name a file") : std::string(); })
        ->type_name("FILE");
    auto* step = cli.add_option("--fixed-step", options.fixedStep,
                                "Seconds per frame (headless always runs on a fixed step, default 1/60; a window "
                                "uses the real clock unless given)")
        ->check(StepSeconds);
    cli.add_flag("-q,--quiet", options.quiet, "Print only the summary");
    cli.add_option("--content-url", options.contentUrl,
                   "Content server to update the game's content from (default: offline, the shipped content)")
        ->check([](const std::string& url) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test. It is case-sensitive and looks at nothing beyond the scheme.
            return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ? std::string()
                                                                                 : std::string("must be an http:// or https:// URL");
        });
    cli.add_option("--store-url", options.storeUrl,
                   "App store address the rating prompt opens the game's page on (default: none, nothing opens)")
        ->check([](const std::string& url) {
            return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ? std::string()
                                                                                 : std::string("must be an http:// or https:// URL");
        });
    cli.add_option_function<std::string>(
           "--screen",
           [&options](const std::string& text) {
               std::string why;
               if (!engine::Screen::ParseSize(text, options.screenWidth, options.screenHeight, &why))
                   throw CLI::ValidationError("--screen", why);
           },
           "Screen size of a headless run in pixels, WIDTHxHEIGHT (default 1080x1920)")
        ->type_name("WxH");
    cli.add_option_function<std::string>(
           "--safe-area",
           [&options](const std::string& text) {
               // The area is parsed into a local and stored only on success. The optional
               // therefore stays empty unless a valid area was given, and empty stands for the
               // whole screen.
               std::string why;
               engine::Rect area;
               if (!engine::Screen::ParseSafeArea(text, area, &why)) throw CLI::ValidationError("--safe-area", why);
               options.safeArea = area;
           },
           "Safe area of a headless run in pixels from the bottom left, X,Y,WIDTH,HEIGHT (default the whole screen)")
        ->type_name("X,Y,W,H");
    // The range starts at 1 because 0 is the stored default that stands for the last song played;
    // it cannot be asked for by number.
    cli.add_option("--song", options.songId, "Song to play, by song id (default: the last song played)")
        ->check(WholeNumberFrom(1, std::numeric_limits<int>::max(), "a song id"));
    cli.add_flag("--hard", options.hard, "Play the song's harder chart");
    // Steering has three states: on, off and not given. Two plain flags collect the answer and are
    // merged into the optional after the parse, so that "not given" survives for the code that
    // picks a default per backend.
    bool autoOnFlag = false, autoOffFlag = false;
    auto* autoOn = cli.add_flag("--auto", autoOnFlag, "The runner steers itself (the default headless)");
    cli.add_flag("--no-auto", autoOffFlag, "The player steers (the default in a window)")->excludes(autoOn);
    auto* record = cli.add_option("--record", options.recordPath,
                                  "Write the run's input and judgements to this file, to replay it later")
        ->check([](const std::string& p) { return p.empty() ? std::string("must name a file") : std::string(); });
    auto* replay = cli.add_option("--replay", options.replayPath,
                                  "Play a recorded run again and stop at the first judgement that differs")
        ->check(CLI::ExistingFile)
        ->excludes(record);
    cli.add_option("--song-count", options.songCount,
                   "Songs to play in a row: after each result the results window's next button starts the next "
                   "(default 1)")
        ->check(WholeNumberFrom(1, std::numeric_limits<int>::max(), "a number of songs"))
        ->excludes(record)
        ->excludes(replay);
    cli.add_option("--results-window", options.resultsWindow,
                   "The results window a finished run opens: SettlementWndNew2 (the game's), SettlementWndNew (with "
                   "the pop-up queue) or SettlementWnd1 (with the song card); the others only with --song-count 1")
        ->check(CLI::IsMember({"SettlementWndNew2", "SettlementWndNew", "SettlementWnd1"}));
    auto* demo = cli.add_flag("--demo", options.demo, "Run the demo scene (a runner on a ring track) for --frames");
    cli.add_flag("--list-songs", options.listSongs,
                 "Print the songs --song can play (id, title, artist, difficulty, locked or not) and stop")
        ->excludes(demo);
    importFile->excludes(record)->excludes(replay);
    // get_option throws for a name that is not registered, so this loop has to stay below the
    // definitions of all the options it names. A new option that only makes sense when playing a
    // song belongs in this list too.
    for (const char* play : {"--song", "--hard", "--auto", "--no-auto", "--record", "--replay", "--song-count", "--import"})
        demo->excludes(cli.get_option(play));
    cli.add_flag("--list-windows", options.listWindows,
                 "Print the window classes and component types this program holds, then exit");
#if RINGBEAT_EDITOR
    // Without the developer build this option does not exist, tourDir stays empty and the backend
    // check for the tour further down never applies.
    auto* tour = cli.add_option("--tour", options.tourDir,
                                "Developer builds: walk every screen on a fresh data folder and write a picture of "
                                "each and DIR/tour.json (what each screen lacks or shows wrongly); needs a window")
                     ->type_name("DIR");
    cli.add_option("--tour-language", options.tourLanguage,
                   "The interface language of --tour (a language name of the language table, e.g. Spanish)")
        ->needs(tour);
    for (const char* other : {"--demo", "--list-songs", "--record", "--replay", "--import", "--song-count"})
        tour->excludes(cli.get_option(other));
#endif
    // Starting at 1 keeps "no cut-out" to a single form, the empty optional, with no zero height
    // beside it.
    cli.add_option("--notch", options.notchHeight,
                   "Pretend the phone has a display cut-out of this height in pixels (the interface keeps below it)")
        ->check(WholeNumberFrom(1, engine::Screen::kMaxSide, "a height in pixels"))
        ->type_name("PX");
    CLI::App* author = cli.add_subcommand("author", "Author songs: rename the .mp3 files of a folder into the asset "
                                                    "folder, write their normal and hard charts and song-table rows");
    // Fallthrough hands options the subcommand does not know to the main parser, so the general
    // ones may also stand after the word "author".
    author->fallthrough();
    AuthorCommand::AddOptions(*author, options.authorSettings);
    cli.footer("Controls in a window: drag, or hold the arrow keys or A and D, to steer; click \"Tap to start\", or press "
               "Space or Enter, to start a song (Space and Enter press the main button of what shows); Escape goes "
               "back; close the window to quit.\n"
               "Where the player's data is kept: in a window the XDG data folder ($XDG_DATA_HOME/ringbeat, else "
               "~/.local/share/ringbeat); headless a private temporary folder under $TMPDIR, removed at exit unless "
               "--keep-data is given. --data-dir names another folder for either.\n"
               "Exit codes: 0 done (a window closed, or a scripted run reached its results); 3 the level was not "
               "built; 4 the run did not reach its results; 5 a replay differs from its record; 6 the results "
               "window did not settle; 7 the program lacks a window the run needs; 64 a song that cannot be played; 65 a "
               "bad record or a file that cannot be imported; 69 no window can be opened; 73 a folder or record that "
               "cannot be written; 75 another game uses the data folder; 105–109 a value or an option the command line "
               "does not take.\n");
    // Help and version text goes to the first stream and error text to the second. Both are joined
    // for the caller, which gets one string to print.
    std::ostringstream o, e;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& err) {
        // Help and version requests arrive here as exceptions too and give code 0. A refused value
        // gives CLI11's 105 and a pair of excluding options 108, which is the range the footer
        // names.
        int code = cli.exit(err, o, e);
        out = o.str() + e.str();
        return code;
    }
    options.author = author->parsed();
    // The counts tell "--frames 600" from no option at all, although both leave 600 in the field.
    // They mean something only after the parse.
    options.framesGiven = frames->count() > 0;
    options.fixedStepGiven = step->count() > 0;
    // The two flags exclude each other, so at most one of these lines takes effect. With neither,
    // autoSteer stays empty.
    if (autoOnFlag) options.autoSteer = true;
    if (autoOffFlag) options.autoSteer = false;
    // Folds the flag into the backend, the only field ChosenBackend looks at. It has to come
    // before the checks below, or "--headless --screenshot a.png" would be judged by the display
    // instead of the flag.
    if (options.headless) options.backend = Backend::Headless;
    // Both the empty name and SettlementWndNew2 stand for the window that can lead on to another
    // song. "--results-window SettlementWnd1 --song-count 3" stops here, while the same window
    // with one song goes through.
    if (!options.resultsWindow.empty() && options.resultsWindow != "SettlementWndNew2" && options.songCount > 1) {
        out = "--results-window: only the game's results window leads on to a next song; use --song-count 1\n";
        return 2;
    }
    // With no backend named, the answer depends on the environment: the same command line is
    // accepted where DISPLAY is set and refused where none of the variables is.
    if (!options.tourDir.empty() && options.ChosenBackend() == Backend::Headless) {
        out = "--tour needs the window backend (a display, or SDL_VIDEODRIVER=offscreen)\n";
        return 2;
    }
    if (!options.screenshotPath.empty() && options.ChosenBackend() == Backend::Headless) {
        out = "--screenshot needs the window backend (--backend sdl); a headless run draws nothing\n";
        return 2;
    }
    return std::nullopt;
}

// Looks only at the environment and opens no connection, so a window can still fail to open after
// this returns true.
bool DisplayReachable() {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset. Any other value will do, so
        // SDL_VIDEODRIVER=offscreen counts as a display on a machine without a screen.
        if (value && *value) return true;
    }
    return false;
}

// An explicit choice wins without a look at the environment. Otherwise the variables are read
// again on each call, so the answer holds only as long as they do not change.
Backend AppOptions::ChosenBackend() const {
    if (backend != Backend::Automatic) return backend;
    return DisplayReachable() ? Backend::Sdl : Backend::Headless;
}

}  // namespace app
