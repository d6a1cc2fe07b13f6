/*
 * Turns the text typed into the developer panel into changes of game state. Run builds one Command
 * for the text, and that object walks the stages in order, sharing the text, its lower-case copy
 * and the `ended` flag between them. Rows cut their value out of the text with RemoveAll and read
 * it with ParseNumber. Many rows look for their word anywhere in the text and let the rows below
 * them run too, so one text can trigger several rows and their order is part of the behaviour. The
 * panel is reached only through ICheatPanel.
 */
#include "devtools/panel/CheatCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ConstantData.h"
#include "core/CryptoPrefs.h"
#include "core/EMessageType.h"
#include "core/GoldFingerManager.h"
#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/render/Camera.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "services/AdMax.h"
#include "services/AdServices.h"
#include "ui/framework/SharedParts.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/GuideManager.h"
#include "ui/home/prepare/GuildWnd.h"
#include "ui/widgets/SmallComponents.h"

namespace e = engine;

namespace {

// Registered during static initialization. The hook drops the revenue callback on an engine reset,
// so that nothing it captured is called afterwards.
const int kResetHook = e::Engine::AddResetHook([] { CheatCommands::RevenueReport = nullptr; });

// Lowers byte by byte, so the result has the same length as the input. The cast to unsigned char
// is needed because std::tolower is undefined for negative values, which the bytes of non-ASCII
// text can be.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Matches inside longer words too: "bndelay@5" contains "delay@". Rows built on this have to mind
// words that are part of other words.
bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// A decimal number as the whole text: sign, digits, and for floating kinds a fraction and an exponent.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    // The sign is taken off by hand because from_chars does not accept a leading "+". What follows
    // must start like a number, so a doubled sign such as "--5" or "+-5" is refused.
    std::string_view rest = text;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; a number starts with a digit (or "." for a fraction).
    const bool startsNumber = !rest.empty() && (std::isdigit(static_cast<unsigned char>(rest.front())) ||
                                                (std::is_floating_point_v<T> && rest.front() == '.'));
    // Also the exit for an empty text and for a lone sign.
    if (!startsNumber) return std::nullopt;
    const char* first = rest.data();
    const char* last = rest.data() + rest.size();
    if constexpr (std::is_floating_point_v<T>) {
        T value{};
        const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
        // The `ptr != last` test makes the whole text count: "1.5x" stops at "x" and gives
        // nullopt, and so does "1e", where only the "1" is read. A number too large for T is
        // reported through `ec`.
        if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
        return negative ? -value : value;
    } else {
        // The magnitude read wide, so that the most negative value parses too.
        long long magnitude = 0;
        const auto [ptr, ec] = std::from_chars(first, last, magnitude);
        if (ec != std::errc() || ptr != last) return std::nullopt;
        // For int, "-2147483648" is read as 2147483648, which an int could not hold, and is
        // negated here. The range test then lets it pass but refuses "2147483648".
        const long long value = negative ? -magnitude : magnitude;
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(value);
    }
}

// Songs whose state is already 1 are left alone, so the setter runs only where something changes.
void UnlockEverySong() {
    for (SongData& song : SongDataManager::Instance()->GetAllItem())
        if (song.IsUnLock() != 1) song.SetIsUnLock(1);
}

template <typename Manager>
void UnlockRows() {
    // Works for each table manager whose rows offer PrepareUnlock and StartUnlock. StartUnlock is
    // called only on rows where PrepareUnlock returns false.
    for (auto& row : Manager::Instance()->GetAllItem())
        if (!row.PrepareUnlock()) row.StartUnlock();
}

// One run of a command: the text, its lower-case copy and the panel; `ended` once a row ended it.
class Command {
public:
    // Keeps references to the text, the panel and the words, so all three must outlive Run, even
    // when a row closes the panel. Only the lower-case copy is owned.
    Command(const std::string& text, ICheatPanel& panel, const CheatWords& words)
        : text(text), lower(Lower(text)), panel(panel), words(words) {}

    // Stage one never stops the command. From stage two on, a stage that returns true stops it,
    // and `ended` is tested as well so that a failed value cannot slip through to the next stage.
    void Run() {
        StageOne();
        if (StageTwo()) return;
        if (StageThree()) return;
        if (ended) return;
        if (StageFour()) return;
        if (ended) return;
        if (StageFive()) return;
        if (ended) return;
        StageSix();
    }

private:
    // Exact, Prefix and Has are case-sensitive; only LowerHas ignores case, and it needs its word
    // written in lower case.
    bool Exact(std::string_view word) const { return text == word; }
    bool Prefix(std::string_view word) const { return std::string_view(text).starts_with(word); }
    bool Has(std::string_view word) const { return Contains(text, word); }
    bool LowerHas(std::string_view word) const { return Contains(lower, word); }

    // For "starTimes@3" this gives "3". Only the row's own word goes, so any other text left
    // around the number makes the parse fail.
    std::string Value(std::string_view word) const { return CheatCommands::RemoveAll(text, word); }
    // The parsed value of `word`'s row; nullopt ends the command.
    std::optional<int> Int(std::string_view word) { return Ended(CheatCommands::ParseInt(Value(word))); }
    std::optional<float> Float(std::string_view word) { return Ended(CheatCommands::ParseFloat(Value(word))); }
    // Passes the value through unchanged and notes a failure on the way, so a row can parse, test
    // and end the command in one condition.
    template <typename T>
    std::optional<T> Ended(std::optional<T> value) {
        if (!value) ended = true;
        return value;
    }

    void Hide() { panel.HidePanel(); }
    void Close() { panel.ClosePanel(); }

    // These rows compare the whole text and do not return, so the later stages still see the same
    // text.
    void StageOne() {
        if (Exact(words.debugLock)) {
            // The stored flag is what CheatWnd2::OnOpen reads to show the hidden part the next
            // time; the call below shows it in the panel that is open now.
            CryptoPrefs::SetInt("hasOpenCheatGUI", 1);
            panel.ShowHiddenPart();
        }
        if (Exact(words.hiddenMode)) {
            GoldFingerManager::Instance()->isCheatInGame = true;
            Hide();
        }
        if (Exact("revive_test")) {
            GoldFingerManager::Instance()->testReviveAdvertisementBug = true;
            Hide();
        }
    }

    // The first match sets its value, hides the panel and ends the command; true when the command ended.
    bool StageTwo() {
        if (Prefix("settleDiamondVol@")) {
            // The comma joins the setter and the hide into one statement under the `if`: both
            // happen when the value parses, neither when it does not. The rows written this way
            // all rely on it.
            if (auto v = Float("settleDiamondVol@")) DataManager::SetSettleDiamondVol(*v), Hide();
            return true;
        }
        if (Prefix("starTimes@")) {
            if (auto v = Int("starTimes@")) DataManager::SetSettleStarTimes(*v), Hide();
            return true;
        }
        if (Prefix("rawSpeed@")) {
            if (auto v = Float("rawSpeed@")) UIRawImageRectAnimation::SetRawSpeed(*v), Hide();
            return true;
        }
        // Takes no value: whatever follows the word is ignored.
        if (Prefix("chinago")) {
            DataManager::SetWhiteChina(1);
            Hide();
            return true;
        }
        return false;
    }

    bool StageThree() {
        // Writes the same value as "vib_w@" in stage four, but leaves the panel open and goes on
        // to the next rows.
        if (Has("vibf@")) {
            if (auto v = Int("vibf@")) ConstantData::Vibrate_Time_Fierce = *v;
            else return true;
        }
        // Reads no value, and does not return after closing, so the rows below still run on a
        // panel that may be gone. ClosePanel and HidePanel in CheatWnd2 allow for that.
        if (Prefix("plotreset@")) {
            DataManager::SetIsPlotGame(0);
            Close();
        }
        // Then the first match of these sets its value, hides the panel and ends the command.
        if (Prefix("fullstar@")) {
            if (auto v = Int("fullstar@")) DataManager::SetSettleFullStar(*v), Hide();
            return true;
        }
        if (Prefix("fovrate@")) {
            if (auto v = Float("fovrate@")) DataManager::SetBattleCameraFovRate(*v), Hide();
            return true;
        }
        if (Prefix("forcehard@")) {
            if (auto v = Int("forcehard@")) DataManager::SetIsForceHard(*v), Hide();
            return true;
        }
        if (Prefix("lvmu@")) {
            if (auto v = Int("lvmu@")) {
                DataManager::SetLvMuConst(*v);
                // Colours the background by the value read back from DataManager: half-transparent
                // green for 1, opaque black for every other number. Without a main camera only the
                // value is stored.
                if (e::Camera* camera = e::Camera::main())
                    camera->SetBackgroundColor(DataManager::LvMuConst() == 1 ? e::Color{0, 0.5f, 0, 0.5f}
                                                                             : e::Color{0, 0, 0, 1});
                Hide();
            }
            return true;
        }
        if (Has("speclaser@")) {
            // 1 turns the setting on; any other number that parses turns it off.
            if (auto v = Int("speclaser@")) DataManager::SetIsUseSpecBlocker(*v == 1), Hide();
            return true;
        }
        if (Has("zs@")) {
            if (auto v = Int("zs@")) {
                // Without an account no gems are added, yet the resource display is still
                // refreshed and the panel still hides.
                if (DataManager::mAccount) DataManager::mAccount->AddGem(*v);
                if (UIRoot* root = UIRoot::Instance()) root->UpdateResource(0);
                Hide();
            }
            return true;
        }
        // Setting the alpha also sets the challenge guide switch to 0.
        if (Prefix("ga@")) {
            if (auto v = Float("ga@")) {
                GuildWnd::GMAlpha = *v;
                GuideManager::SetUseChallengeGuide(0);
                Hide();
            }
            return true;
        }
        return false;
    }

    // The rows down to "logclose" do not exclude each other: after a match the rows below are
    // still tested. Only a value that fails to parse returns early.
    bool StageFour() {
        if (Has("hit@")) {
            if (auto v = Float("hit@")) DataManager::hitValue = *v, Hide();
            else return true;
        }
        if (Has("vib_w@")) {
            if (auto v = Int("vib_w@")) ConstantData::Vibrate_Time_Fierce = *v, Hide();
            else return true;
        }
        if (Has("vib_f@")) {
            if (auto v = Int("vib_f@")) ConstantData::Vibrate_Time_Fierce2 = *v, Hide();
            else return true;
        }
        if (Has("shake@")) {
            // "x_y_z": the first three parts as floats; fewer parts, or one that does not parse, end the command.
            const std::string value = Value("shake@");
            // The parts are views into `value`, which therefore has to live as long as they do.
            std::vector<std::string_view> parts;
            // Cuts at each "_" and keeps empty parts: "1__2" gives "1", "" and "2", and the empty
            // one then fails to parse. The last part runs to the end of the text, where find
            // returns npos.
            for (size_t start = 0;;) {
                const size_t end = value.find('_', start);
                parts.push_back(std::string_view(value).substr(start, end == std::string::npos ? end : end - start));
                if (end == std::string::npos) break;
                start = end + 1;
            }
            if (parts.size() < 3) {
                ended = true;
                return true;
            }
            // All three numbers are parsed before any is stored, so "1_2_x" leaves the stored
            // vector as it was.
            float xyz[3];
            for (int i = 0; i < 3; ++i) {
                auto part = Ended(CheatCommands::ParseFloat(parts[static_cast<size_t>(i)]));
                if (!part) return true;
                xyz[i] = *part;
            }
            DataManager::SetShakeMemeber({xyz[0], xyz[1], xyz[2]});
            Hide();
        }
        if (Has("fhb@")) {
            if (auto v = Int("fhb@")) {
                DataManager::AddResCoin(*v);
                if (UIRoot* root = UIRoot::Instance()) root->UpdateResource(0);
                Hide();
            } else {
                return true;
            }
        }
        if (Has("adtest")) {
            AdsManager::Instance()->ShowDebugView();
            Hide();
        }
        // The logger's own level and the number kept by DataManager are changed together: 1 goes
        // with Debug here, 2 with Info in the row below.
        if (Has("logshow")) {
            GameLog::SetDebugLevel(EDebugLevel::Debug);
            DataManager::SetDebugLevel(1);
            Hide();
        }
        if (Has("logclose")) {
            GameLog::SetDebugLevel(EDebugLevel::Info);
            DataManager::SetDebugLevel(2);
            Hide();
        }
        // Then the first match sets its value, hides the panel and ends the command.
        if (Prefix("sbtc@")) {
            if (auto v = Float("sbtc@")) DataManager::SetStartBattleCameraArgs(*v), Hide();
            return true;
        }
        if (Prefix("btc@")) {
            if (auto v = Float("btc@")) DataManager::SetBattleCameraArgs(*v), Hide();
            return true;
        }
        return false;
    }

    bool StageFive() {
        GoldFingerManager& gold = *GoldFingerManager::Instance();
        // The message goes out even without an account, and the panel stays open.
        if (Has("addstar@")) {
            auto v = Int("addstar@");
            if (!v) return true;
            if (DataManager::mAccount) DataManager::mAccount->AddTotalStar(*v);
            e::Messenger::Send(EMessageType::UpdateStar);
        }
        if (Has("unlockskin@")) {
            auto v = Int("unlockskin@");
            // Only "unlockskin@0" unlocks. Any other number ends the command here without a change
            // and without hiding the panel.
            if (!v || *v != 0) return true;
            UnlockEverySong();
            UnlockRows<CircleDataManager>();
            UnlockRows<ActorDataManager>();
            UnlockRows<WeaponDataManager>();
            UnlockRows<ActorSkinDataManager>();
            Hide();
        }
        if (Has("AdDebug@")) Hide();
        // Unlike the other value rows, this one does not end the command on a bad value: it
        // reports 0. The "revenue@" row of stage six does not match this text, because of the
        // capital "R".
        if (Has("AdRevenue@")) ReportRevenue(CheatCommands::ParseDouble(Value("AdRevenue@")).value_or(0.0));
        if (Exact(words.songUnlock)) {
            UnlockEverySong();
            Hide();
        }
        // Gives three stars only to songs already unlocked; locked ones stay untouched.
        if (Has("sxall@"))
            for (SongData& song : SongDataManager::Instance()->GetAllItem())
                if (song.IsUnLock() == 1) song.SetStarNum(3);
        if (Has("sx@")) {
            auto v = Int("sx@");
            if (!v) return true;
            // The number is the key GetItem looks up. An unknown key shows a hint instead, and the
            // panel closes in both cases.
            if (SongData* song = SongDataManager::Instance()->GetItem(*v)) {
                song->SetIsUnLock(1);
                song->SetStarNum(3);
            } else {
                HintBoxWnd::Show("咋回事儿啊，没这首歌啊。");
            }
            Close();
        }
        if (Has("sj")) {
            GlobalFunc::OpenWnd("LevelUpWnd");
            Close();
        }
        if (Has("vib@")) {
            auto v = Int("vib@");
            if (!v) return true;
            DataManager::SetVibrationStrength(*v);
            Close();
        }
        if (Has("fever@")) {
            auto v = Int("fever@");
            if (!v) return true;
            // 98 and 99 are stored as the level like any other number, and in addition switch the
            // low-level flag on and off.
            gold.feverLevel = *v;
            if (*v == 98) DataManager::SetIsLowLevel(true);
            if (*v == 99) DataManager::SetIsLowLevel(false);
            Hide();
        }
        // The whole-text test keeps "fps@30" from toggling the display; that text belongs to the
        // "fps@" row below.
        if (Exact("fps")) {
            gold.SetShowFps(!gold.showFps());
            if (UIRoot* root = UIRoot::Instance())
                if (UIFps* fps = root->Fps()) fps->SetActive(gold.showFps());
            Hide();
        }
        if (Has("fps@")) {
            auto v = Int("fps@");
            if (!v) return true;
            gold.SetFPSMin(*v);
        }
        if (Has("LogErrorTest")) {
            GameLog::Error("LogErrorTest");
            Hide();
        }
        if (Has("shownote@")) {
            auto v = Int("shownote@");
            if (!v) return true;
            CryptoPrefs::SetInt("shownote", *v);
        }
        if (Has("speed@")) {
            auto v = Int("speed@");
            if (!v) return true;
            GameLog::Error("speed");
            gold.playerSpeed = static_cast<float>(*v);
            Hide();
        }
        // The wipe asks for the word alone, so that no longer text that merely holds it deletes everything.
        if (Exact("clear")) {
            CryptoPrefs::DeleteAll();
            e::Application::Quit();
        }
        if (Has("lag")) {
            // The close comes before the parse, so the panel goes even when the value is refused.
            // The rows below that start with a close work the same way.
            Close();
            auto v = Int("lag@");
            if (!v) return true;
            gold.NeedLag = *v;
        }
        if (LowerHas("testbomb")) {
            Close();
            gold.TestBomb = true;
        }
        // The test ignores case but the removal of the word does not: "zd@2" sets 2, while "ZD@2"
        // closes the panel, keeps its letters in the value and ends the command.
        if (LowerHas("zd@")) {
            Close();
            auto v = Float("zd@");
            if (!v) return true;
            gold.vibrateInterval = *v;
        }
        if (LowerHas("player@")) {
            Close();
            auto v = Int("player@");
            if (!v) return true;
            // For numbers from zero up the remainder picks one of the ids 3001 to 3003: 3 gives
            // 3001, 4 gives 3002 and 5 gives 3003.
            DataManager::SetSelectedPlayerId(3001 + *v % 3);
        }
        // "bndelay@" is ruled out because it contains "delay@". Without that, "bndelay@5" would
        // leave "bn5" as the value here, fail to parse and never reach its own row in stage six.
        if (LowerHas("delay@") && !LowerHas("bndelay@")) {
            Close();
            auto v = Float("delay@");
            if (!v) return true;
            // Cuts the fraction off towards zero: 120.9 becomes 120.
            DataManager::SetMusicDelayTime(static_cast<int>(std::trunc(*v)));
        }
        if (LowerHas("maxhp")) {
            DataManager::SetMaxHp(999);
            Close();
        }
        // Matches "shake@1_2_3" as well, so that text opens the editor after stage four has stored
        // its vector.
        if (Has("shake")) panel.ShowShakeView();
        // Ends the command whether or not the value parses, so stage six does not run for it.
        if (Prefix("speedsong@")) {
            Close();
            if (auto v = Float("speedsong@")) DataManager::SetSpeedRate(*v);
            return true;
        }
        return false;
    }

    void StageSix() {
        GoldFingerManager& gold = *GoldFingerManager::Instance();
        if (Has("hits@")) {
            Close();
            // The value is plain text, not a number, so nothing is checked and it may be empty.
            // "hits@" does not contain "hit@", which is why stage four lets it through.
            gold.hitSoundName = Value("hits@");
        }
        if (Has("xsxs")) {
            DataManager::SetNeedTutorial(1);
            Close();
        }
        if (Has("hs@")) {
            auto v = Int("hs@");
            if (!v) return;
            // Zero and negative numbers switch the sounds off.
            gold.SetHitSoundEnable(*v > 0);
            Close();
        }
        if (Has("kvrt@")) {
            auto v = Int("kvrt@");
            if (!v) return;
            gold.fastForwardTest = *v > 0;
            Close();
        }
        if (Has("channel@")) {
            DataManager::SetChannel(Value("channel@"));
            Close();
        }
        if (Has("SHO@")) {
            const std::string name = Value("SHO@");
            // A name is listed once: entering it again neither adds it nor shows the hint.
            if (std::find(gold.sceneHideObjs.begin(), gold.sceneHideObjs.end(), name) == gold.sceneHideObjs.end()) {
                gold.sceneHideObjs.push_back(name);
                HintBoxWnd::Show("隐藏列表增加:" + name);
            }
        }
        if (Exact("SHOClear")) {
            gold.sceneHideObjs.clear();
            Hide();
        }
        // A whole-text test, since a "SHO@" name may itself contain "scene".
        if (Exact("scene"))
            for (auto& scene : SceneDataManager::Instance()->GetAllItem()) scene.SetIsUnlock(true);
        if (Exact("bloomO")) {
            gold.SetBloom(true);
            Hide();
        }
        if (Exact("bloomC")) {
            gold.SetBloom(false);
            Hide();
        }
        if (Has("bm@")) {
            auto v = Int("bm@");
            if (!v) return;
            gold.SetBloomNumOfPass(*v);
            Close();
        }
        if (Has("crn@")) {
            auto v = Int("crn@");
            if (!v) return;
            gold.SetColorRingParticleEmissionRateOverTime(*v);
            Close();
        }
        // The four banner rows leave the panel open and take no value, so banners can be tried
        // repeatedly without opening it again.
        if (Has("bnshow")) AdsManager::Instance()->ShowBanner();
        if (Has("bnhide")) AdsManager::Instance()->HideBanner(false);
        if (Has("bnload")) AdsManager::Instance()->LoadBanner();
        if (Has("bndestroy")) AdsManager::Instance()->DestroryBanner(false);
        if (Has("bndelay@")) {
            auto v = Int("bndelay@");
            if (!v) return;
            gold.SetDefalutBannerHideDelayTime(*v);
            Close();
        }
        if (Has("reward@")) {
            auto v = Int("reward@");
            if (!v) return;
            DataManager::SetGameWinCount(*v);
            Close();
        }
        if (Has("revenue@")) {
            if (!Float("revenue@")) return;  // read to check it, used nowhere
            Close();
        }
        if (Has("arrow_on")) {
            DataManager::IsOpenArrow = true;
            Close();
        }
        if (Has("arrow_off")) {
            DataManager::IsOpenArrow = false;
            Close();
        }
        if (Has("adv_on")) Close();
        if (Has("adv_off")) Close();
    }

    // A callback that is set takes over completely; the ad network is not told as well. With
    // neither a callback nor a network the amount is only logged as a warning.
    static void ReportRevenue(double amount) {
        if (CheatCommands::RevenueReport) {
            CheatCommands::RevenueReport(amount);
            return;
        }
        if (AdMax* network = AdServices::Network()) network->ReportRevenue(amount, network->adUnits.Reward_Android);
        else GameLog::Warn("CheatWnd2: no mediation network to report the revenue {0} on", amount);
    }

    const std::string& text;
    const std::string lower;
    ICheatPanel& panel;
    const CheatWords& words;
    // Set by a failed parse and never cleared, so a Command object serves for one run only.
    bool ended = false;
};

// Falls back for an entry that is missing, not a string, or empty. An empty word must not get
// through: Exact would then match an empty input field.
std::string Text(const nlohmann::json& data, const char* name, const std::string& fallback) {
    const auto it = data.find(name);
    return it != data.end() && it->is_string() && !it->get<std::string>().empty() ? it->get<std::string>() : fallback;
}

}  // namespace

CheatWords CheatWords::Load() {
    CheatWords words;
    auto asset = e::Resources::Load<e::JsonAsset>(kAsset);
    // An asset whose root is not an object counts as missing. Past this point each entry falls
    // back on its own, so a file may name just one of the words.
    if (!asset || !asset->data().is_object()) return words;
    const nlohmann::json& data = asset->data();
    words.debugLock = Text(data, "debugLockWord", words.debugLock);
    words.hiddenMode = Text(data, "hiddenModeWord", words.hiddenMode);
    words.songUnlock = Text(data, "songUnlockWord", words.songUnlock);
    return words;
}

void CheatCommands::Run(const std::string& text, ICheatPanel& panel, const CheatWords& words) {
    Command(text, panel, words).Run();
}

// "+7" gives 7; "7 ", " 7" and "7.0" give nullopt.
std::optional<int> CheatCommands::ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> CheatCommands::ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> CheatCommands::ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string CheatCommands::RemoveAll(std::string_view text, std::string_view word) {
    // Needed for the loop to end: an empty word is found at every position, so `at` would never
    // move forward.
    if (word.empty()) return std::string(text);
    std::string rest;
    size_t at = 0;
    // Searches on from behind the last match and does not look at the joined result again:
    // removing "ab" from "aabb" leaves "ab".
    for (size_t found = text.find(word); found != std::string_view::npos; found = text.find(word, at)) {
        rest.append(text.substr(at, found - at));
        at = found + word.size();
    }
    rest.append(text.substr(at));
    return rest;
}
