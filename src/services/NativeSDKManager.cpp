/*
 * Runs the native ads as a cycle around price slots: a request goes to the connector, its loaded
 * answer writes a price into the unit's slot, a comparison picks a winner among the priced slots,
 * and the close answer empties the slot and requests the unit again. Answers arrive as text
 * messages that Fields splits; the position of the unit id differs from one kind of answer to
 * another. The game reaches the manager through a bridge object that Awake installs and OnDestroy
 * removes. Two flags, m_useOnlyNative and m_useNativeInsteadAdv, carry the purpose of a show over
 * to the later tracking and close handling.
 */
#include "services/NativeSDKManager.h"

#include <utility>

#include "core/AnalyticDataHelper.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/DataManager.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/core/SendMessage.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "game/NativeAds.h"

namespace {

// The reset hook is added on the first call only. It empties the reference, so that Create builds
// a new manager after an engine reset instead of returning the old one.
engine::Ref<NativeSDKManager>& Current() {
    static engine::Ref<NativeSDKManager> current;
    static const int hook = engine::Engine::AddResetHook([] { Current().Reset(); });
    (void)hook;
    return current;
}

// The game's view of the manager while it exists.
class NativeSDKBridge : public INativeAds {
public:
    // The bridge looks the manager up on every call and keeps no pointer, so a caller that still
    // holds the bridge after the manager is gone gets null, false or no effect.
    const MaxPriceData* NativeSDKPriceHigh(bool useInter, bool useReward) override {
        NativeSDKManager* manager = NativeSDKManager::Instance();
        return manager ? manager->NativeSDKPriceHigh(useInter, useReward) : nullptr;
    }
    void ShowNativeAd(const std::string& adUnitId) override {
        if (NativeSDKManager* manager = NativeSDKManager::Instance()) manager->ShowNativeAd(adUnitId);
    }
    bool CanShowNative() const override {
        NativeSDKManager* manager = NativeSDKManager::Instance();
        return manager && manager->CanShowNative();
    }
    void UseNativeInsteadAdVideo() override {
        if (NativeSDKManager* manager = NativeSDKManager::Instance()) manager->UseNativeInsteadAdVideo();
    }
};

// The fields of a connector answer; the ones it lacks read as empty.
struct Fields {
    // Splits at '*' into at most three fields. "0.05*unit" gives f[0] = "0.05" and f[1] = "unit";
    // start then becomes 10, past the size of 9, which ends the loop with f[2] empty. "a**c" keeps
    // an empty middle field, and text after a third '*' is ignored.
    explicit Fields(const std::string& text) {
        size_t start = 0;
        for (std::string& field : f) {
            if (start > text.size()) break;
            const size_t star = text.find('*', start);
            // substr accepts a start equal to the size, as after a trailing '*', but throws beyond
            // it; the check above stops the loop before that.
            field = text.substr(start, star == std::string::npos ? std::string::npos : star - start);
            start = star == std::string::npos ? text.size() + 1 : star + 1;
        }
    }
    std::string f[3];
};

// A message that holds anything but a std::string, a const char* included, reads as empty text.
std::string TextOf(const std::any& msg) {
    if (const std::string* text = std::any_cast<std::string>(&msg)) return *text;
    return {};
}

void SetPrice(MaxPriceData& slot, const platform::MediationAdInfo& info) {
    // A report for another unit is ignored, so the slot never takes a price that belongs to a
    // different ad.
    if (info.adUnitId != slot.adUnitId) return;
    // Prices are kept as text, the form in which the connector sends them, and are parsed only
    // when compared.
    slot.Price = TextFormat::ToText(info.revenue);
}

void EmptyPrice(MaxPriceData& slot, const platform::MediationAdInfo& info) {
    if (info.adUnitId == slot.adUnitId) slot.ResetPrice();
}

}  // namespace

NativeSDKManager* NativeSDKManager::Instance() { return Current().get(); }

NativeSDKManager* NativeSDKManager::Create(std::shared_ptr<platform::INativeAdConnector> connector,
                                           const std::string& interstitialUnit, const std::string& rewardedUnit) {
    // When a manager exists, the connector and the unit ids passed in are ignored.
    if (NativeSDKManager* existing = Instance()) return existing;
    RegisterMessages();
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    NativeSDKManager* manager = go->AddComponent<NativeSDKManager>();
    manager->androidJava = std::move(connector);

    std::vector<std::string> units;
    if (auto setting = engine::Resources::Load<engine::JsonAsset>("Setting/NativeAds")) {
        const auto it = setting->data().find("nativeUnits");
        if (it != setting->data().end() && it->is_array())
            for (const auto& unit : *it)
                if (unit.is_string()) units.push_back(unit.get<std::string>());
    }
    // The count is checked before the resize, which cuts a longer list to six ids or pads a
    // shorter one with empty ids. GetAdType never matches an empty id to a slot.
    if (units.size() != kNativeUnits)
        GameLog::Warn("[NativeSDK] the setting NativeAds names {0} native units, not 6; the others stay unset",
                      static_cast<int>(units.size()));
    units.resize(kNativeUnits);
    std::string* ids[kNativeUnits] = {&manager->priceADUnitId_1, &manager->priceADUnitId_2, &manager->priceADUnitId_3,
                                      &manager->priceADUnitId_4, &manager->priceADUnitId_5, &manager->priceADUnitId_6};
    for (int i = 0; i < kNativeUnits; ++i) *ids[i] = units[static_cast<size_t>(i)];

    // The third argument becomes the name that the comparison logs show for the slot; the last is
    // true for the native slots alone.
    manager->MaxInterPrice = MaxPriceData(interstitialUnit, "", "max_inter", false);
    manager->MaxRewardPrice = MaxPriceData(rewardedUnit, "", "max_reward", false);
    // The slots are filled in the order of NativeSlots(), so entry 0 of the setting belongs to
    // NativePrice_1 and is named "native_1".
    auto slots = manager->NativeSlots();
    for (int i = 0; i < kNativeUnits; ++i)
        *slots[static_cast<size_t>(i)] = MaxPriceData(*ids[i], "", "native_" + std::to_string(i + 1), true);
    return manager;
}

// These names are the protocol with the connector: each must equal the method name it sends, or
// the answer finds no handler.
void NativeSDKManager::RegisterMessages() {
    static const bool registered = [] {
        using M = NativeSDKManager;
        engine::ComponentMessages::Register<M>("AdRequestLoadedCallBack", &M::LoadedMessage);
        engine::ComponentMessages::Register<M>("AdRequestErrorCallBack", &M::ErrorMessage);
        engine::ComponentMessages::Register<M>("AdShowCallBack", &M::ShowMessage);
        engine::ComponentMessages::Register<M>("AdClickedCallBack", &M::ClickedMessage);
        engine::ComponentMessages::Register<M>("AdCloseCallBack", &M::CloseMessage);
        return true;
    }();
    (void)registered;
}

void NativeSDKManager::Awake() {
    if (Current() && Current().get() != this) {
        GameLog::Error("[NativeSDK] a second native-ad manager removes itself");
        // The duplicate leaves at once: it must not take over Current or the NativeAds slot, and
        // its members are not to be used after the removal.
        engine::Object::DestroyImmediate(this);
        return;
    }
    Current() = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    gameObject()->SetName(kObjectName);
    NativeAds::Slot().Set(std::make_shared<NativeSDKBridge>());
}

void NativeSDKManager::Start() {
    // Done here and not in Awake because Create assigns the connector only after AddComponent has
    // returned.
    if (androidJava) androidJava->InitMaxNativeAd();
}

void NativeSDKManager::OnDestroy() {
    // A duplicate that removed itself comes through here too; without this check it would unhook
    // the manager that is still in use.
    if (Current().get() != this) return;
    Current().Reset();
    NativeAds::Slot().Set(nullptr);
}

// The order is a contract: GetAdType turns an index into an AdType, NativeSlot turns it back, and
// Create fills by the same index.
std::array<MaxPriceData*, NativeSDKManager::kNativeUnits> NativeSDKManager::NativeSlots() {
    return {&NativePrice_1, &NativePrice_2, &NativePrice_3, &NativePrice_4, &NativePrice_5, &NativePrice_6};
}

std::array<const MaxPriceData*, NativeSDKManager::kNativeUnits> NativeSDKManager::NativeSlots() const {
    return {&NativePrice_1, &NativePrice_2, &NativePrice_3, &NativePrice_4, &NativePrice_5, &NativePrice_6};
}

NativeSDKManager::AdType NativeSDKManager::GetAdType(const std::string& adUnitId) const {
    // Unset units leave empty ids in their slots, so without this check an empty id would match
    // the first unset slot.
    if (adUnitId.empty()) return AdType::Normal;
    const auto slots = NativeSlots();
    // Price_1 is 2, so a match at index 2 gives 4, which is Price_3.
    for (int i = 0; i < kNativeUnits; ++i)
        if (slots[static_cast<size_t>(i)]->adUnitId == adUnitId)
            return static_cast<AdType>(static_cast<int>(AdType::Price_1) + i);
    return AdType::Normal;
}

MaxPriceData* NativeSDKManager::NativeSlot(const std::string& adUnitId) {
    const AdType type = GetAdType(adUnitId);
    // Normal and Price lie below Price_1 and would give the indexes -2 and -1 in the subtraction
    // below.
    if (type == AdType::Normal || type == AdType::Price) return nullptr;
    return NativeSlots()[static_cast<size_t>(static_cast<int>(type) - static_cast<int>(AdType::Price_1))];
}

// ---- requests and shows ----

void NativeSDKManager::RequestPriceAd(const std::string& adUnitId) {
    if (DataManager::IsChina()) return;
    // The request is tracked before the connector is checked, so it is counted even when no
    // connector is set.
    AnalyticDataHelper::Track("native_request", {{"ad_unit_id", adUnitId}});
    if (androidJava) androidJava->LoadNativeAd(adUnitId);
}

void NativeSDKManager::cacheNativeVideo() {
    if (DataManager::IsChina()) return;
    for (MaxPriceData* slot : NativeSlots())
        if (slot->IsNullPrice()) RequestPriceAd(slot->adUnitId);
}

void NativeSDKManager::ShowNativeAd(const std::string& adUnitId) {
    if (DataManager::IsChina()) {
        // Nothing is shown in this case, so the facade is told that the play failed.
        AdsManager::Instance()->mAdPlayState = AdPlayState::FAIL;
        return;
    }
    if (androidJava) androidJava->ShowAd(adUnitId, DataManager::NativeDisplayCD());
}

bool NativeSDKManager::CanShowNative() const {
    // Only the native slots count here; a priced interstitial or rewarded slot does not make this
    // true.
    for (const MaxPriceData* slot : NativeSlots())
        if (!slot->IsNullPrice()) return true;
    return false;
}

MaxPriceData* NativeSDKManager::NativeSDKPriceHigh(bool useInter, bool useReward) {
    ComparePrice.clear();
    // Kept beyond this call: TrackShowOrClick reads it for later shows and clicks, so every
    // comparison also decides how those are labelled.
    m_useOnlyNative = !useInter && !useReward;
    if (useInter && !MaxInterPrice.IsNullPrice()) ComparePrice.push_back(&MaxInterPrice);
    if (useReward && !MaxRewardPrice.IsNullPrice()) ComparePrice.push_back(&MaxRewardPrice);
    for (MaxPriceData* slot : NativeSlots())
        if (!slot->IsNullPrice()) ComparePrice.push_back(slot);

    MaxPriceData* winner = nullptr;
    double reference = 0;
    for (MaxPriceData* candidate : ComparePrice) {
        double price = 0;
        // A price that does not parse neither wins nor sets the reference; the next candidate gets
        // that chance.
        if (!MaxPriceData::ParsePrice(candidate->Price, price)) {
            GameLog::Info("[NativeSDK] {0} price '{1}' does not read; skipped", candidate->Flag, candidate->Price);
            continue;
        }
        // The comparison is strict, so with equal prices the earlier candidate stays: an
        // interstitial at 0.05 is kept against a native unit at 0.05.
        if (!winner) {
            winner = candidate;
            reference = price;
            GameLog::Info("[NativeSDK] {0} at {1} sets the reference", candidate->Flag, candidate->Price);
        } else if (price > reference) {
            winner = candidate;
            GameLog::Info("[NativeSDK] {0} at {1} is above the reference", candidate->Flag, candidate->Price);
        }
    }
    if (winner) GameLog::Info("[NativeSDK] price comparison won by {0} ({1})", winner->Flag, winner->adUnitId);
    else GameLog::Info("[NativeSDK] price comparison: no priced candidate");
    // The result points into the manager's own slot, so it shows later price changes and must not
    // outlive the manager. It is null when no candidate had a readable price.
    return winner;
}

// ---- the mediation client's prices ----

void NativeSDKManager::SetMaxInterPrice(const platform::MediationAdInfo& info) { SetPrice(MaxInterPrice, info); }
void NativeSDKManager::SetMaxRewardPrice(const platform::MediationAdInfo& info) { SetPrice(MaxRewardPrice, info); }
void NativeSDKManager::SetMaxInterClosed(const platform::MediationAdInfo& info) { EmptyPrice(MaxInterPrice, info); }
void NativeSDKManager::SetMaxRewardClosed(const platform::MediationAdInfo& info) { EmptyPrice(MaxRewardPrice, info); }

// ---- the connector's answers ----

void NativeSDKManager::LoadedMessage(const std::any& msg) { AdRequestLoadedCallBack(TextOf(msg)); }
void NativeSDKManager::ErrorMessage(const std::any& msg) { AdRequestErrorCallBack(TextOf(msg)); }
void NativeSDKManager::ShowMessage(const std::any& msg) { AdShowCallBack(TextOf(msg)); }
void NativeSDKManager::ClickedMessage(const std::any& msg) { AdClickedCallBack(TextOf(msg)); }
void NativeSDKManager::CloseMessage(const std::any& msg) { AdCloseCallBack(TextOf(msg)); }

void NativeSDKManager::AdRequestLoadedCallBack(const std::string& msg) {
    GameLog::Info("[NativeSDK] AdRequestLoadedCallBack {0}", msg);
    const Fields a(msg);
    // An answer without a price is neither tracked nor stored. Otherwise f[0] is the price and
    // f[2] the unit; a unit outside the six is tracked but has no slot to fill.
    if (a.f[0].empty()) return;
    AnalyticDataHelper::Track("native_loaded", {{"ad_unit_id", a.f[2]}});
    if (MaxPriceData* slot = NativeSlot(a.f[2])) slot->Price = a.f[0];
}

void NativeSDKManager::AdRequestErrorCallBack(const std::string& msg) {
    GameLog::Info("[NativeSDK] AdRequestErrorCallBack {0}", msg);
    const Fields a(msg);
    AdsManager::Instance()->mAdPlayState = AdPlayState::FAIL;
    // The unit is the first field of an error answer, not the third as in a loaded answer.
    if (MaxPriceData* slot = NativeSlot(a.f[0])) slot->ResetPrice();
}

void NativeSDKManager::AdShowCallBack(const std::string& msg) {
    GameLog::Info("[NativeSDK] AdShowCallBack {0}", msg);
    const Fields a(msg);
    AdsManager* ads = AdsManager::Instance();
    // The network name is recorded whether or not the revenue can be read.
    DataManager::NetWorkName = a.f[1];
    double revenue = 0;
    if (!MaxPriceData::ParsePrice(a.f[0], revenue)) {
        // Revenue is reported only when it parses and the network implements IAdRevenueReporter.
        // dynamic_cast of a null pointer gives null, so having no network ends in the same branch
        // as having one without the interface.
        GameLog::Warn("[NativeSDK] revenue '{0}' of {1} does not read; no revenue reported", a.f[0], a.f[2]);
    } else if (auto* reporter = dynamic_cast<IAdRevenueReporter*>(ads->mAdNetwork.get())) {
        reporter->ReportRevenue(revenue, a.f[2]);
    } else {
        GameLog::Info("[NativeSDK] the ad network reports no revenue; {0} of {1} not reported", a.f[0], a.f[2]);
    }
    // Paired with SetPauseByAd(false) in AdCloseCallBack.
    ads->SetPauseByAd(true);
    TrackShowOrClick("native_show", a.f[1], a.f[2], false);
    ++showCount;
}

void NativeSDKManager::AdClickedCallBack(const std::string& msg) {
    GameLog::Info("[NativeSDK] AdClickedCallBack {0}", msg);
    const Fields a(msg);
    TrackShowOrClick("native_click", a.f[1], a.f[2], true);
}

void NativeSDKManager::TrackShowOrClick(const char* eventName, const std::string& network, const std::string& unit,
                                        bool click) {
    const AdsManager* ads = AdsManager::Instance();
    std::string position;
    // After a comparison without mediation slots, a show is labelled "native" and a click gets the
    // current ad position. Otherwise both get "adv" when the ad stands in for a rewarded video and
    // "adi" when it does not.
    if (m_useOnlyNative) position = click ? ads->currentAdPosition : "native";
    else position = m_useNativeInsteadAdv ? "adv" : "adi";
    AnalyticDataHelper::Track(eventName, {{"page", ads->currentAdPosition},
                                          {"event_situation", ads->currentAdPosition},
                                          {"ad_position", position},
                                          {"isNative", true},
                                          {"ad_unit_id", unit},
                                          {"network", network}});
}

void NativeSDKManager::AdCloseCallBack(const std::string& msg) {
    GameLog::Info("[NativeSDK] AdCloseCallBack {0}", msg);
    const Fields a(msg);
    // A close answer carries the unit in its second field.
    const std::string unit = a.f[1];
    AdsManager* ads = AdsManager::Instance();
    ads->SetPauseByAd(false);
    if (MaxPriceData* slot = NativeSlot(unit)) {
        // The used price goes first, so the unit cannot win a comparison again until a new loaded
        // answer prices it. Where RequestPriceAd returns early for China, the slot simply stays
        // empty.
        slot->ResetPrice();
        RequestPriceAd(unit);
    }
    // The rewarded path reports the close before the reward, and clears the flag so that the next
    // close counts as an interstitial unless UseNativeInsteadAdVideo is called again.
    if (m_useNativeInsteadAdv) {
        ads->RewardedVideoAdDidClose();
        ads->RewardedVideoAdDidGiven(unit);
        m_useNativeInsteadAdv = false;
    } else {
        ads->InterstitialAdClosedEvent();
    }
    GlobalFunc::OnNativeClose(unit);
}
