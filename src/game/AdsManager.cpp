/*
 * Picks, shows and accounts for full-screen ads on behalf of the game. A rewarded request waits
 * for a video, remembers who asked and for what, and hands over to the ad network or the rewarded
 * interstitial's offer. The callbacks then move mAdPlayState, which Update advances once per call,
 * and the reward is paid from the order in which reward and close arrive. Interstitial requests
 * pass a cool-down and a price comparison with native ads. At start the facade also downloads its
 * pacing values, and a scripted network stands in when no other is attached.
 */
#include "game/AdsManager.h"

#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/HintBoxWnd.h"
#include "core/StartupServices.h"
#include "core/ServiceSlot.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "engine/core/Application.h"
#include "engine/core/SendMessage.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/web/Web.h"
#include "engine/web/WebRequest.h"
#include "game/AdPopups.h"
#include "game/GlobalFunc.h"
#include "game/NativeAds.h"
#include "game/NativeCodeManager.h"

namespace {

// How long the waiting overlay of a rewarded request stays, and how often the network is asked meanwhile.
constexpr float kRewardWaitSeconds = 3.0f;
constexpr float kRewardRetrySeconds = 2.0f;
// A rewarded video that was not loaded when it was to be shown is tried once more after this.
constexpr float kShowRetrySeconds = 3.0f;
// pauseByAd lasts this long after SetPauseByAd.
constexpr float kPauseByAdSeconds = 15.0f;
// The pacing downloads check for an answer this often, and give up after the time limit.
constexpr float kDownloadPollSeconds = 0.1f;
constexpr int kDownloadTimeoutSeconds = 30;

bool IsMilestone(int count) { return count == 1 || count == 3 || count == 6 || count == 9 || count == 15; }

// ---- pacing settings ----

bool ReadInt(const std::string& text, int low, int high, int& value) {
    // The range is tested only after a successful parse, so value counts only when the answer is
    // true. Both bounds are accepted.
    return TextFormat::TryParseInt(text, value) && value >= low && value <= high;
}

// "BR,MX": comma-separated codes of two capital letters, at most 64 of them.
bool IsCountryList(const std::string& text) {
    constexpr size_t kMaxCodes = 64;
    // With one comma added, n codes take 3n characters: "BR,MX" has 5, and 6 / 3 gives 2 codes.
    // "BR," has 3, and 4 is no multiple of 3, so a trailing comma is refused. The empty text is
    // refused too.
    if (text.empty() || (text.size() + 1) % 3 != 0 || (text.size() + 1) / 3 > kMaxCodes) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Positions 2, 5, 8 and so on must be commas, the others capital letters.
        const bool ok = i % 3 == 2 ? c == ',' : c >= 'A' && c <= 'Z';
        if (!ok) return false;
    }
    return true;
}

constexpr int kDay = 86400;

// One downloadable value. apply is a plain function pointer, so the table takes StoreInt instances
// and lambdas without captures; a rule that needs data must carry it in its own code or template
// arguments.
struct PacingSetting {
    const char* file;
    const char* logName;
    // Stores the downloaded value; false (nothing stored) when it is not acceptable.
    bool (*apply)(const std::string& value);
};

// The bounds and the setter are template arguments, which gives every combination a function of
// its own that fits PacingSetting::apply. A value out of range leaves the stored one alone.
template <int Low, int High, void (*Store)(int)>
bool StoreInt(const std::string& text) {
    int value = 0;
    if (!ReadInt(text, Low, High, value)) return false;
    Store(value);
    return true;
}

const PacingSetting kPacing[] = {
    {"global_ad_cd.json.txt", "GlobalAdCd", &StoreInt<0, kDay, &DataManager::SetGlobalAdCd>},
    {"native_cd.json.txt", "NativeShowCD", &StoreInt<0, kDay, &DataManager::SetNativeShowCD>},
    {"native_show_time.json.txt", "native_show_time", &StoreInt<0, 3600, &DataManager::SetNativeDisplayCD>},
    // 0 switches the idle ad off; a few seconds would show one every few seconds.
    {"ui_shownative_cd.json.txt", "ui_shownative_cd",
     [](const std::string& t) {
         int v = 0;
         if (!ReadInt(t, 0, kDay, v) || (v > 0 && v < 5)) return false;
         DataManager::SetGameLowerCD(static_cast<float>(v));
         return true;
     }},
    {"ui_country_ip.json.txt", "ui_country_ip",
     [](const std::string& t) {
         if (!IsCountryList(t)) return false;
         NativeCodeManager::SetNativeCode(t);
         return true;
     }},
};

// The value for this app version as text: a JSON text as it stands, anything else as JSON.
bool ReadVersionValue(const std::string& body, std::string& value) {
    // With exceptions switched off, a malformed body yields a discarded value instead of throwing.
    // An answer that is valid JSON but not an object is refused as well, since the lookup below
    // needs keys.
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    // The key is the word "version" with the app version joined on: for 1.2.0 it is
    // "version1.2.0". A file without an entry for the running version counts as a failed update.
    const auto it = doc.find("version" + engine::Application::version());
    if (it == doc.end()) return false;
    // Both 60 and "60" become the text 60. dump() on a string would keep the quotes, and the
    // number parsing would then see them.
    value = it->is_string() ? it->get<std::string>() : it->dump();
    return true;
}

// Trailing slashes are dropped first, so a server setting with or without them gives exactly one
// slash before "Resources".
std::string PacingUrl(std::string server, const char* file) {
    while (!server.empty() && server.back() == '/') server.pop_back();
    return server + "/Resources/" + file;
}

// ---- the rewarded interstitial's offer texts ----

struct OfferKeys {
    const char* title;
    const char* info;
};

// Reasons without texts of their own share the settlement pair, so a new AdType gets an offer
// without a change here.
OfferKeys KeysOf(AdType type) {
    switch (type) {
        case AdType::SettlementWndNew: return {"rwd_adi_result1", "rwd_adi_result2"};
        case AdType::Continue: return {"rwd_adi_revive1", "rwd_adi_revive2"};
        case AdType::UnlockSong: return {"rwd_adi_songs1", "rwd_adi_songs2"};
        default: return {"rwd_adi_settlement1", "rwd_adi_settlement2"};
    }
}

// What start-up asks of the facade (MainScript clears AdiAvailable when the app is paused in the lead-in).
class FacadeAdsState : public IAdsState {
public:
    // The facade is looked up on each call rather than kept, so this service holds no pointer to
    // an AdsManager that may be gone. SetAdiAvailable does nothing while there is none.
    bool HasInstance() const override { return engine::Object::FindObjectOfType<AdsManager>() != nullptr; }
    void SetAdiAvailable(bool available) override {
        if (auto* ads = engine::Object::FindObjectOfType<AdsManager>()) ads->SetAdiAvailable(available);
    }
};

void RegisterMessages() {
    // The initialiser of a local static runs once per process, so a second AdsManager going
    // through Init does not register the handlers again.
    static const bool registered = [] {
        using M = AdsManager;
        engine::ComponentMessages::Register<M>("SetInterRewardLoaded", &M::SetInterRewardLoaded);
        engine::ComponentMessages::Register<M>("OnInterRewardLoadFail", &M::OnInterRewardLoadFail);
        engine::ComponentMessages::Register<M>("OnInterRewardShowed", &M::OnInterRewardShowed);
        engine::ComponentMessages::Register<M>("OnUserEarnedReward", &M::OnUserEarnedReward);
        engine::ComponentMessages::Register<M>("OnDismissedFullScreenContent", &M::OnDismissedFullScreenContent);
        engine::ComponentMessages::Register<M>("OnInterRewardFailedToShowFullScreen",
                                               &M::OnInterRewardFailedToShowFullScreen);
        return true;
    }();
    (void)registered;
}

// Copies the pairs in the order given. Keys are passed on as written, which matters for those that
// end in a blank.
platform::AnalyticsParams Text(std::initializer_list<std::pair<const char*, std::string>> values) {
    platform::AnalyticsParams params;
    for (const auto& [key, value] : values) params.emplace_back(key, value);
    return params;
}

}  // namespace

// ---- the scripted network ----

void ScriptedAdNetwork::showAdVideo() {
    // A second request during a running ad is ignored, so it neither restarts the countdown nor
    // counts as a show.
    if (playing()) return;
    ++shows;
    ++AdvCount;
    mFramesLeft = playFrames;
    mInterstitial = false;
    AdsManager::Instance()->RewardedVideoAdDidOpen("scripted");
}

void ScriptedAdNetwork::showInterstitialVideo() {
    if (playing() || !interstitialFill) return;
    ++interstitialShows;
    ++AdiCount;
    mFramesLeft = playFrames;
    mInterstitial = true;
    AdsManager::Instance()->InterstitialAdShowEvent("scripted");
}

void ScriptedAdNetwork::Update() {
    if (!playing()) return;
    // The counter is compared before it is lowered: with playFrames 2, two Updates count down and
    // the third reports the end.
    if (mFramesLeft-- > 0) return;
    // Back to idle before the callbacks, so an ad requested from within one of them is not
    // mistaken for a second one during playback and its countdown is not overwritten afterwards.
    mFramesLeft = -1;
    AdsManager* ads = AdsManager::Instance();
    if (mInterstitial) {
        ads->InterstitialAdClosedEvent();
        return;
    }
    switch (outcome) {
        case Outcome::Reward:
            // Covers both orders a network may report. Close first leaves the state at CLOSE, and
            // the reward that follows is granted there; reward first marks GIVEN, and the close
            // grants it. Both calls come in the same Update, before AdsManager::Update can turn
            // CLOSE into NONE.
            if (closeBeforeReward) {
                ads->RewardedVideoAdDidClose();
                ads->RewardedVideoAdDidGiven("scripted");
            } else {
                ads->RewardedVideoAdDidGiven("scripted");
                ads->RewardedVideoAdDidClose();
            }
            break;
        case Outcome::Skip: ads->RewardedVideoAdDidClose(); break;
        case Outcome::ShowFail: ads->RewardedVideoAdShowFailedEvent("scripted"); break;
    }
}

// ---- creation and start ----

void AdsManager::Init() {
    RegisterMessages();
    // Until an interstitial request passes the global cool-down, the two elapsed-time queries
    // answer by their first-time rules instead of by the times set here.
    mIsFirstInters = true;
    const engine::DateTime now = engine::DateTime::Now();
    mLastIntersTime = now.AddMinutes(-2);
    m_lastIntersInPrepareWndTime = now;
    pauseTime = now;
    lastDateTime = now;
    isBannerHide = true;
    Network();  // the assigned network, or the scripted stand-in; it is initialised when the facade starts
    StartupServices::Ads().Set(std::make_shared<FacadeAdsState>());
}

void AdsManager::Start() {
    // The activity sends its rewarded-interstitial messages to this name.
    gameObject()->SetName("AdsManager");
    if (AdNetwork* network = Network()) network->init();
    StartRoutine(PrepareVideo(3.0f, true));
    AddTouchHook();
    // One routine for each setting, so a slow or failed download does not hold up the others.
    for (size_t i = 0; i < std::size(kPacing); ++i) StartRoutine(DownloadPacing(i));
}

// The network is chosen on the first call, which Init makes, and then kept. An AdNetwork component
// therefore has to be on the object before that, or the scripted one is added and used.
AdNetwork* AdsManager::Network() {
    if (!mAdNetwork) {
        AdNetwork* network = GetComponent<AdNetwork>();
        mAdNetwork = network ? network : gameObject()->AddComponent<ScriptedAdNetwork>();
    }
    return mAdNetwork.get();
}

engine::Routine AdsManager::PrepareVideo(float delay, bool isFirstLoad) {
    if (AdNetwork* network = Network(); network && !network->isInitialized()) co_await engine::Seconds{0.1f};
    if (delay > 0) co_await engine::Seconds{delay};
    // Asked for again after the waits, because a pointer taken before a suspension need not be
    // valid after it.
    AdNetwork* network = Network();
    if (!network) co_return;
    network->cacheInterstitialVideo();
    // Only the start-up call loads rewarded videos as well. The later call, made when an
    // interstitial was wanted but missing, passes false and loads just that.
    if (!isFirstLoad) co_return;
    if (!network->isAdVideoAvailable()) network->cacheAdVideo();
    if (!network->isReviveAdVideoAvailable()) network->cacheReviveAdVideo();
}

engine::Routine AdsManager::DownloadPacing(size_t index) {
    // The reference stays good across the waits because kPacing lives as long as the program.
    const PacingSetting& setting = kPacing[index];
    if (engine::Web::IsOffline()) {
        GameLog::Info("{0}: no content server, the stored value stays", setting.logName);
        co_return;
    }
    // The routine's www keeps the request alive between polls; were it dropped in flight, the
    // request would be aborted. The usual rules for outside requests hold, so a settings file
    // above 64 KiB or a redirect to another host ends as a failure.
    auto www = engine::WebRequest::Get(PacingUrl(engine::Web::ContentServer(), setting.file));
    www->SetTimeout(kDownloadTimeoutSeconds);
    www->SendWebRequest();
    while (!www->isDone()) co_await engine::RealSeconds{kDownloadPollSeconds};
    std::string value;
    // The conditions run left to right and apply comes last, so a value is stored only after a
    // successful answer with an entry for this version that passes its own check. In the other
    // cases the stored value stays.
    if (www->result() == engine::WebResult::Success && ReadVersionValue(www->text(), value) && setting.apply(value)) {
        GameLog::Info("{0}: {1}", setting.logName, value);
        co_return;
    }
    GameLog::Warn("{0} update failed!", setting.logName);
}

// ---- queries ----

void AdsManager::SetAdPosition(std::string adPos, std::string adType) {
    currentAdPosition = std::move(adPos);
    currentAdType = std::move(adType);
}

bool AdsManager::IsRewardedInterstitial() { return DataManager::OtherChannel().empty(); }

bool AdsManager::InterRewardLoaded() {
    GameLog::Debug(m_interRewardLoaded ? "InterRewardLoaded: true" : "InterRewardLoaded: false");
    return m_interRewardLoaded;
}

// Where OtherChannel is set, a loaded rewarded interstitial is not counted, so availability rests
// on the network's videos alone.
bool AdsManager::IsInterRewardAvailable() { return IsRewardedInterstitial() && InterRewardLoaded(); }

// True also when only a rewarded interstitial is loaded. Code that needs a real video must ask the
// network itself, as NotAvailableToDo does while it waits.
bool AdsManager::IsAdVideoAvailable() {
    AdNetwork* network = Network();
    return (network && network->isAdVideoAvailable()) || IsInterRewardAvailable();
}

bool AdsManager::IsReviveAdVideoAvailable() {
    AdNetwork* network = Network();
    return (network && network->isReviveAdVideoAvailable()) || IsInterRewardAvailable();
}

bool AdsManager::IsInterstitVideoAvailable() {
    AdNetwork* network = Network();
    return network && network->isInterstitialVideoAvailable();
}

bool AdsManager::IsNativeRewardAvailable() { return NativeAds::Get()->CanShowNative(); }

void AdsManager::cacheRewardVideo() {
    if (AdNetwork* network = Network()) network->cacheAdVideo();
}

void AdsManager::CatchIntersition() {
    AdNetwork* network = Network();
    if (network && !network->isInterstitialVideoAvailable()) network->cacheInterstitialVideo();
}

// Seconds since the last interstitial. While mIsFirstInters holds it is the time of day instead:
// 36000 at ten in the morning, whatever Init stored.
float AdsManager::GetShowIntersPastTime() const {
    const engine::DateTime now = engine::DateTime::Now();
    if (mIsFirstInters)
        return static_cast<float>(static_cast<double>(now.TimeOfDayTicks()) /
                                  static_cast<double>(engine::DateTime::TicksPerSecond));
    return static_cast<float>(static_cast<double>(now.Ticks() - mLastIntersTime.Ticks()) /
                              static_cast<double>(engine::DateTime::TicksPerSecond));
}

float AdsManager::GetShowIntersPastTimeInPrepareWnd() const {
    // The first-time rule differs from GetShowIntersPastTime: here it is zero rather than the time
    // of day.
    if (mIsFirstInters) return 0.0f;
    return static_cast<float>(static_cast<double>(engine::DateTime::Now().Ticks() - m_lastIntersInPrepareWndTime.Ticks()) /
                              static_cast<double>(engine::DateTime::TicksPerSecond));
}

void AdsManager::SetPauseByAd(bool flag) {
    pauseByAd = flag;
    engine::Tween::DelayedCall(kPauseByAdSeconds, [] { pauseByAd = false; }, true).SetLink(gameObject());
}

void AdsManager::ShowDebugView() {
    if (AdNetwork* network = Network()) network->showDebugView();
}

// ---- rewarded videos ----

void AdsManager::TryShowRewardAds(AdType type, FailCallback failCallback, AdSource source, bool wait) {
    AnalyticHelper::FireEvent("gt_ad_request", Text({{"ad_type", "adv"}}), true, false);
    StartRoutine(NotAvailableToDo(type, std::move(failCallback), source, wait));
}

// The arguments are taken by value because the routine outlives the call that started it. The
// callback may be empty.
engine::Routine AdsManager::NotAvailableToDo(AdType type, FailCallback failCallback, AdSource source, bool wait) {
    // Held for the whole routine, so the overlay that is closed is the one that was opened, even
    // if another service is installed during the wait.
    std::shared_ptr<IAdPopups> popups = AdPopups::Get();
    popups->ShowWaiting(kRewardWaitSeconds);
    if (AdNetwork* network = Network(); network && !network->isAdVideoAvailable()) cacheRewardVideo();
    // Checks at once and then every 2 s. With the headless 3 s countdown and no video, the checks
    // at 0 and 2 s go on and the one at 4 s leaves the loop, so a refusal takes about 4 s, not 3.
    // A video is asked for at 0, 2 and 4 s.
    while (true) {
        AdNetwork* network = Network();
        // Asks the network only, not IsAdVideoAvailable: a loaded rewarded interstitial must not
        // cut short the wait for a real video. It comes in as the fallback after the loop.
        if ((network && network->isAdVideoAvailable()) || popups->WaitingNeedClose()) break;
        co_await engine::RealSeconds{kRewardRetrySeconds};
        cacheRewardVideo();
    }
    popups->CloseWaiting();
    if (IsAdVideoAvailable()) {
        AnalyticHelper::FireEvent("gt_ad_send", Text({{"ad_type", "adv"}, {"ad_code", "ad_available"}}), true, false);
        Instance()->ShowRewardAds(type, source, wait);
        co_return;
    }
    HintBoxWnd::Show(UILocalization::Name("ad_not_ready"));
    // The callback reports only that nothing was available after the wait. Once ShowRewardAds has
    // taken over, later failures go through the play state.
    if (failCallback) failCallback("error");
    AnalyticHelper::FireEvent("gt_ad_send", Text({{"ad_type", "adv"}, {"ad_code", "ad_not_available"}}), true, false);
}

void AdsManager::ShowRewardAds(AdType type, AdSource src, bool wait) {
    if (IsAdVideoAvailable()) {
        // Both are stored before the show, since ShowRewardVideo passes mRewardType to the offer
        // and Grant later reads the pair to find the receiver.
        mFromSource = src;
        mRewardType = type;
        ShowRewardVideo();
        GameLog::Debug("ShowRewardAds {0}", std::string(AdTypeName(type)));
        return;
    }
    // Without a retry to come, this attempt is the last one, so the pause is lifted here. With
    // wait set it stays for the second attempt.
    if (!wait) pauseOnOther = false;
    GameLog::Info("ShowRewardAds {0}: no rewarded video loaded", std::string(AdTypeName(type)));
    cacheRewardVideo();
    if (wait) StartRoutine(WatingRewardedVideo(type, src));
}

engine::Routine AdsManager::WatingRewardedVideo(AdType type, AdSource src) {
    co_await engine::RealSeconds{kShowRetrySeconds};
    // Passing false for wait limits the retry to one; passing true would start another routine
    // after every miss.
    ShowRewardAds(type, src, false);
}

void AdsManager::ShowRewardVideo() {
    AdNetwork* network = Network();
    if (!network) return;
    SetPauseByAd(true);
    // With OtherChannel set, the network is told to show without asking whether a video is loaded,
    // and the offer is never reached. Otherwise a loaded video goes before the rewarded
    // interstitial.
    if (!DataManager::OtherChannel().empty() || network->isAdVideoAvailable()) network->showAdVideo();
    else if (InterRewardLoaded()) showRewardedInterstitialVideoUI(mRewardType);
}

void AdsManager::ShowRewardReviveAds(AdType type, AdSource src, bool wait) {
    if (IsReviveAdVideoAvailable()) {
        ShowReviveRewardVideo(type);
        mFromSource = src;
        mRewardType = type;
        GameLog::Debug("ShowRewardReviveAds {0}", std::string(AdTypeName(type)));
        return;
    }
    GameLog::Info("ShowRewardReviveAds {0}: no revive video loaded", std::string(AdTypeName(type)));
    if (AdNetwork* network = Network()) network->cacheReviveAdVideo();
    if (wait) StartRoutine(WatingReviveVideo(type, src));
}

engine::Routine AdsManager::WatingReviveVideo(AdType type, AdSource src) {
    co_await engine::RealSeconds{kShowRetrySeconds};
    // As with the ordinary rewarded video, false ends the chain after one retry.
    ShowRewardReviveAds(type, src, false);
}

void AdsManager::ShowReviveRewardVideo(AdType type) {
    AdNetwork* network = Network();
    if (!network) return;
    if (!DataManager::OtherChannel().empty() || network->isReviveAdVideoAvailable()) network->showReviveAdVideo();
    else if (InterRewardLoaded()) showRewardedInterstitialVideoUI(type);
}

// ---- the rewarded interstitial ----

void AdsManager::showRewardedInterstitialVideoUI(AdType type) {
    if (!InterRewardLoaded()) return;
    mRewardType = type;
    GameLog::Info("showRewardedInterstitialVideoUI:{0}", std::string(AdTypeName(type)));
    const OfferKeys keys = KeysOf(type);
    RewardedInterstitialOffer offer;
    offer.title = UILocalization::Name(keys.title);
    offer.info = UILocalization::Name(keys.info);
    offer.showText = UILocalization::Name("video_start");
    offer.closeText = UILocalization::Name("no_thanks");
    offer.confirm = [] {};
    // Captures nothing and looks the facade up when it runs, as the offer may be answered much
    // later. The headless popups run it before OfferRewardedInterstitial returns. FAIL makes
    // RewardArrived refuse a reward that still comes in.
    offer.decline = [] {
        if (AdsManager* ads = AdsManager::Instance()) ads->mAdPlayState = AdPlayState::FAIL;
    };
    AdPopups::Get()->OfferRewardedInterstitial(std::move(offer));
}

void AdsManager::SetInterRewardLoaded(const std::any&) {
    m_interRewardLoaded = true;
    GameLog::Info("[AdsManager] RewardedInterstitialAd Load success");
}

void AdsManager::OnInterRewardLoadFail(const std::any&) {}

void AdsManager::OnInterRewardShowed(const std::any&) {
    // The loaded ad is used up by being shown; the flag returns with the next load message.
    m_interRewardLoaded = false;
    Instance()->RewardedInterstitialVideoAdDidOpen();
}

void AdsManager::OnUserEarnedReward(const std::any&) { Instance()->RewardedInterstitialVideoAdDidGiven(); }

void AdsManager::OnDismissedFullScreenContent(const std::any&) { Instance()->RewardedInterstitialVideoAdDidClose(); }

void AdsManager::OnInterRewardFailedToShowFullScreen(const std::any&) {
    Instance()->RewardedInterstitialVideoAdShowFailedEvent("");
}

void AdsManager::RewardedInterstitialVideoAdDidOpen() {
    // "<page>_..._<rewards id>"
    const std::string& position = currentAdPosition;
    // For "shop_double_7" the page is "shop" and the id "7". Without an underscore both fields
    // carry the whole position, because substr(0, npos) takes everything.
    const size_t first = position.find('_');
    const size_t last = position.rfind('_');
    AnalyticDataHelper::Track("adi_reward_show",
                              {{"page", position.substr(0, first)},
                               {"event_situation", currentAdType},
                               {"rewards_id", last == std::string::npos ? position : position.substr(last + 1)}});
    mAdPlayState = AdPlayState::Load;
}

void AdsManager::RewardedInterstitialVideoAdDidGiven() { RewardArrived(); }

void AdsManager::RewardedInterstitialVideoAdDidClose() { CloseArrived(); }

void AdsManager::RewardedInterstitialVideoAdShowFailedEvent(const std::string&) { mAdPlayState = AdPlayState::FAIL; }

// ---- interstitials ----

bool AdsManager::ShowInterstitialVideo(AdType type, std::function<void()> callback, bool, bool IsOpenBeforeAdiWnd,
                                       bool IsOnlyNative) {
    // Recorded before any check, so refused requests appear in the list too. The oldest entry
    // makes room, which keeps it at kKeptInterstitialRequests at most.
    if (interstitialRequests.size() >= kKeptInterstitialRequests) interstitialRequests.erase(interstitialRequests.begin());
    interstitialRequests.push_back({type, currentAdPosition, IsOpenBeforeAdiWnd, IsOnlyNative});
    if (!DataManager::CanShowGlobalCdAd()) {
        GameLog::Info("ShowInterstitialVideo at '{0}': within the global ad cool-down", currentAdPosition);
        return false;
    }
    // Cleared for the new request and set again only once a network interstitial has been found
    // loaded.
    mAdiAvailable = false;
    mIsFirstInters = false;
    std::shared_ptr<INativeAds> native = NativeAds::Get();

    if (IsOnlyNative) {
        const MaxPriceData* candidate = native->NativeSDKPriceHigh(false, false);
        if (!candidate) return false;
        // A copy, so the steps below do not depend on the service's entry staying in place while
        // an ad is shown.
        const MaxPriceData winner = *candidate;
        isInInterAd = false;
        const int sinceNative = GlobalFunc::GetSubSeconds(DataManager::LastNativeShowTime, engine::DateTime::Now());
        // With a cool-down of 30, 29 s since the last native ad refuses and 30 s passes.
        if (sinceNative < DataManager::NativeShowCD()) {
            GameLog::Info("ShowInterstitialVideo at '{0}': a native ad closed {1} s ago", currentAdPosition,
                          sinceNative);
            return false;
        }
        AnalyticDataHelper::Track("native_shouldshow",
                                  {{"event_situation", currentAdPosition}, {"ad_unit_id", winner.adUnitId}});
        // Sits between the two reports on purpose of their meaning: "shouldshow" counts an
        // opportunity even without a price, "ready" only an ad that can be shown.
        if (winner.IsNullPrice()) return false;
        AnalyticDataHelper::Track("native_ready",
                                  {{"event_situation", currentAdPosition}, {"ad_unit_id", winner.adUnitId}});
        pauseOnOther = true;
        isInInterAd = true;
        native->ShowNativeAd(winner.adUnitId);
        // The native ad goes through the interstitial's show event, so it raises the same open
        // count and sets the play state to Load.
        InterstitialAdShowEvent(winner.adUnitId);
        if (callback) callback();
        return true;
    }

    const MaxPriceData* candidate = native->NativeSDKPriceHigh(true, false);
    if (!candidate) {
        GameLog::Info("ShowInterstitialVideo at '{0}': no priced candidate", currentAdPosition);
        return false;
    }
    const MaxPriceData winner = *candidate;
    AnalyticHelper::FireEvent("adi_shouldshow", Text({{"ad_position", currentAdPosition}}), true, false);
    AnalyticHelper::FireEvent("gt_ad_request", Text({{"ad_type", "adi"}}), true, false);
    AnalyticDataHelper::Track("adi_request");
    AnalyticDataHelper::Track("adi_shouldshow", {{"event_situation", currentAdPosition}});
    if (winner.Native) {
        native->ShowNativeAd(winner.adUnitId);
        // This branch returns before the shared end of the method, so it has to record the time
        // and run the callback itself.
        mLastIntersTime = engine::DateTime::Now();
        if (callback) callback();
        return true;
    }
    AdNetwork* network = Network();
    if (!network || !network->isInterstitialVideoAvailable()) {
        // No delay, and interstitial only: the load serves a later request, while this one is
        // answered with false.
        StartRoutine(PrepareVideo(0.0f, false));
        GameLog::Info("ShowInterstitialVideo at '{0}': no interstitial loaded, loading one", currentAdPosition);
        return false;
    }
    AnalyticDataHelper::Track("adi_ready", {{"event_situation", currentAdPosition}});
    mAdiAvailable = true;
    if (IsOpenBeforeAdiWnd) {
        // The lead-in calls ShowInterstitialAfterLeadIn when it hides. With windows that is after
        // this method has returned; the headless popups do it within this call.
        AdPopups::Get()->OpenBeforeAdi();
    } else {
        isInInterAd = false;
        if (network->isInterstitialVideoAvailable()) {
            SetPauseByAd(true);
            network->showInterstitialVideo();
            isInInterAd = true;
        }
    }
    AnalyticHelper::FireEvent("adi_show_success", Text({{"ad_position", currentAdPosition}}), true, false);
    mLastIntersTime = engine::DateTime::Now();
    // Runs once the show is under way, not when the ad closes. Code that waits for the end uses
    // mADIEndCallBack.
    if (callback) callback();
    StartRoutine(SendShowSuccessNextFrame());
    return true;
}

// The interstitial is checked again because time may have passed since the lead-in opened. If it
// is gone, the flag is cleared here, as no close event will come to do it.
void AdsManager::ShowInterstitialAfterLeadIn() {
    AdNetwork* network = Network();
    if (network && network->isInterstitialVideoAvailable()) network->showInterstitialVideo();
    else isInInterAd = false;
}

engine::Routine AdsManager::SendShowSuccessNextFrame() {
    co_await engine::NextFrame{};
    GlobalFunc::SendMessage(this, "", "ShowInterstitialVideoSuccess", 0);
}

// ---- result handlers ----

void AdsManager::RewardedVideoAdDidOpen(const std::string&) {
    if (DataManager::EventFirstShowAdvSuccess() < 1) DataManager::SetEventFirstShowAdvSuccess(1);
    AnalyticHelper::FireEvent(
        "gt_ad_show",
        Text({{"ad_type", "adv"}, {"ad_position", currentAdPosition}, {"ad_position_type", currentAdType}}), true,
        true);
    // The stored count includes this opening. Counts 1, 3, 6, 9 and 15 send an extra event named
    // after the number, such as "adv_show_6"; 2 or 16 send none.
    const int count = DataManager::RewardAdOpenCount() + 1;
    DataManager::SetRewardAdOpenCount(count);
    if (IsMilestone(count)) AnalyticHelper::FireEvent("adv_show_" + std::to_string(count), platform::AnalyticsParams{}, true, true);
    AnalyticDataHelper::Track("adv_show_success", {{"event_situation", currentAdType}});
    mAdPlayState = AdPlayState::Load;
}

void AdsManager::RewardedVideoAdDidGiven(const std::string&) {
    AnalyticHelper::FireEvent("adv_show_success",
                              Text({{"ad_position", currentAdPosition}, {"ad_position_type", currentAdType}}), true,
                              false);
    RewardArrived();
}

void AdsManager::RewardedVideoAdDidClose() {
    pauseOnOther = false;
    // True when the reward had come before the close. CloseArrived also pays it, so the requester
    // hears of the reward before the end event is sent.
    const bool given = CloseArrived();
    // The two keys end in a blank, as the dashboards know them.
    AnalyticHelper::FireEvent("gt_ad_show_end",
                              Text({{"ad_type", "adv"},
                                    {"ad_position", currentAdPosition},
                                    {"ad_position_type ", currentAdType},
                                    {"result ", given ? "success" : "skip"}}),
                              true, false);
}

void AdsManager::RewardedVideoAdShowFailedEvent(const std::string&) {
    mAdPlayState = AdPlayState::FAIL;
    AnalyticHelper::FireEvent("gt_ad_show_end",
                              Text({{"ad_type", "adv"},
                                    {"ad_position", currentAdPosition},
                                    {"ad_position_type ", currentAdType},
                                    {"result ", "fail"}}),
                              true, false);
}

void AdsManager::RewardedVideoAdDidClick() {
    AnalyticHelper::FireEvent("adv_adclick", Text({{"ad_position", currentAdPosition}}), true, false);
}

void AdsManager::RewardedVideoAdSkipped() { cacheRewardVideo(); }

void AdsManager::InterstitialAdShowEvent(const std::string&) {
    if (DataManager::EventFirstShowAdiSuccess() < 1) DataManager::SetEventFirstShowAdiSuccess(1);
    mAdPlayState = AdPlayState::Load;
    const int count = DataManager::InterAdOpenCount() + 1;
    DataManager::SetInterAdOpenCount(count);
    if (IsMilestone(count)) AnalyticHelper::FireEvent("adi_show1_" + std::to_string(count), platform::AnalyticsParams{}, true, true);
}

void AdsManager::InterstitialAdReadyEvent() { GameLog::Info("(AdsManager) InterstitialAdReadyEvent"); }

void AdsManager::InterstitialAdClickedEvent(const std::string&) {
    AnalyticHelper::FireEvent("adi_adclick", Text({{"ad_position", currentAdPosition}}), true, false);
}

void AdsManager::InterstitialAdClosedEvent() {
    isInInterAd = false;
    pauseOnOther = false;
    mAdPlayState = AdPlayState::CLOSE;
    mLastIntersTime = engine::DateTime::Now();
    // Last, so the callback finds the pause lifted and the closing time recorded, and may request
    // another ad.
    RunADIEndCallBack();
}

void AdsManager::InterstitialAdLoadFailedEvent(const std::string&) {
    isInInterAd = false;
    pauseOnOther = false;
    // A failed load also ends the wait of whoever set the end callback. The play state is left
    // alone, since no ad was opened.
    RunADIEndCallBack();
}

void AdsManager::InterstitialAdShowFailedEvent() { mAdPlayState = AdPlayState::FAIL; }

void AdsManager::RunADIEndCallBack() {
    // Taken out before the call, so it runs once and may install a successor that is not wiped
    // afterwards. The explicit nullptr is needed because a moved-from std::function has an
    // unspecified value.
    ADIEndCallBackFunction callback = std::move(mADIEndCallBack);
    mADIEndCallBack = nullptr;
    if (callback) callback();
}

// ---- the play state ----

void AdsManager::RewardArrived() {
    // The close came first, so nothing later would trigger the payment and it is made now. This
    // works only until the next Update, which turns CLOSE into NONE.
    if (mAdPlayState == AdPlayState::CLOSE) {
        Grant();
        return;
    }
    if (mAdPlayState == AdPlayState::NONE || mAdPlayState == AdPlayState::FAIL) {
        // No ad is on screen: marking GIVEN would let the close of the next ad (a native one standing in for a
        // video reports its close first) pay this reward to that ad's requester as well.
        GameLog::Warn("reward callback for {0} after the ad had ended: not granted", std::string(AdTypeName(mRewardType)));
        return;
    }
    // The ad is still open (Load or PLAY): the reward is only noted, and CloseArrived pays it. A
    // repeated reward before the close changes nothing.
    mAdPlayState = AdPlayState::GIVEN;
}

bool AdsManager::CloseArrived() {
    // Read before the state is overwritten. Because the state ends as CLOSE, a second close finds
    // no GIVEN and pays nothing.
    const bool given = mAdPlayState == AdPlayState::GIVEN;
    if (given) Grant();
    mAdPlayState = AdPlayState::CLOSE;
    return given;
}

// Load, FAIL and CLOSE last until the next Update, so other code can notice them. PLAY and GIVEN
// stay until a callback changes them, however long the ad runs.
void AdsManager::Update() {
    switch (mAdPlayState) {
        case AdPlayState::Load: mAdPlayState = AdPlayState::PLAY; break;
        case AdPlayState::FAIL:
        case AdPlayState::CLOSE: mAdPlayState = AdPlayState::NONE; break;
        default: break;
    }
}

// Pays whatever request was stored last, which is why RewardArrived turns away rewards that come
// when no ad is open.
void AdsManager::Grant() { GlobalFunc::OnAdDidCallback(mRewardType, mFromSource); }
