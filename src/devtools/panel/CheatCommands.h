#pragma once
// The developer panel's command interpreter. A command is the whole text of the panel's input field: a fixed
// word, or a word ending in "@" followed by a value. Run tests the text in six stages; each stage's rows
// either all run or stop at the first match, as the source file lays out row by row. A row's value is the
// text with every occurrence of its word removed (case-sensitive) and parses only when that rest is the whole
// number (an optional sign; "." as the decimal point): a value that does not parse ends the command at that
// row, and what earlier rows did (a hide or close included) stays.
//
//   CheatCommands::Run("player@4", panel, CheatWords::Load());   // selects runner 3002 and closes the panel
//
// The interpreter keeps nothing between commands: what it changes lives in the stored preferences, the
// game's static values and GoldFingerManager. Developer builds only. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The three command words that are settings: read from the optional setting asset "Setting/DevPanel"
// ({"debugLockWord": ..., "hiddenModeWord": ..., "songUnlockWord": ...}); a missing file or entry keeps the
// default below.
struct CheatWords {
    static constexpr const char* kAsset = "Setting/DevPanel";

    std::string debugLock = "tulvoPEX";  // shows the panel's hidden part from now on
    std::string hiddenMode = "wqtz";
    std::string songUnlock = "sngall";   // unlocks every song

    static CheatWords Load();
};

// What a command does to the panel that runs it.
class ICheatPanel {
public:
    virtual ~ICheatPanel() = default;
    // The window's hide: the panel object stays and is shown again later.
    virtual void HidePanel() = 0;
    // The window's close: the panel object goes.
    virtual void ClosePanel() = 0;
    // Shows the hidden part ("scrollView") and its "BtnView".
    virtual void ShowHiddenPart() = 0;
    // Shows the shake editor ("ShakeView").
    virtual void ShowShakeView() = 0;
};

class CheatCommands {
public:
    CheatCommands() = delete;

    static void Run(const std::string& text, ICheatPanel& panel, const CheatWords& words);

    // Where "AdRevenue@" reports its amount; unset, the ad facade's network (when it is the mediation network)
    // reports it with its rewarded ad unit. Engine::Reset unsets it.
    static inline std::function<void(double amount)> RevenueReport;

    // The value parsers: the whole text, an optional sign, decimal digits (and for the floating kinds one
    // "." and an exponent); nullopt otherwise, also when the number is out of the type's range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // `text` without any occurrence of `word`.
    static std::string RemoveAll(std::string_view text, std::string_view word);
};
