/*
 * Binds the bar's controls to account, level and window state. Initialize looks the controls up,
 * Setup builds the two counters and the click handlers, and from then on data is pulled: a message
 * or a show makes the bar read DataManager and LevelManager again instead of carrying amounts
 * itself. The resource mask travels through SetData into OnUpdate, which decides which counters
 * are visible. Controls missing from the template are tolerated in most places by null checks.
 * Message handlers capture the bar, so they are removed on close and on destruction.
 */
#include "ui/widgets/UIResourceBar.h"

#include <any>
#include <string>

#include "core/ConstantData.h"
#include "core/EMessageType.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LocalizationText.h"
#include "data/UILocalization.h"
#include "data/tables/LevelManager.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "ui/widgets/BtnData.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/HeadItem.h"

namespace {

// The sum of Star 2, Gem 4 and ResCoin 8; Crown (16) is not part of it.
constexpr int kAllResources = 14;
constexpr int kFreeDiamonds = 20;

int Bit(ResourceOption option) { return static_cast<int>(option); }

// The component T on the part's control `name`, or null.
template <typename T>
T* ComponentOf(const UIItem& part, const char* name) {
    engine::GameObject* go = part.Control(name);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// The handlers capture `this` and must not outlive the bar. After OnClose the token map is empty
// and this does nothing.
UIResourceBar::~UIResourceBar() { RemoveMessageListeners(); }

bool UIResourceBar::Initialize() {
    if (!UIItem::Initialize()) return false;
    ComMulItems = ComponentOf<ToggleCompoent>(*this, "PlayerComGroup");
    ClickLevelBtn = Control("ClickLevelBtn");
    // The same control is looked up for two components: UpdateHead writes this Text directly,
    // while UpdateStarLevel changes the key of the LocalizationText.
    levelName = ComponentOf<engine::Text>(*this, "PlanetLevelName");
    PlanetLevelNameTxt = ComponentOf<LocalizationText>(*this, "PlanetLevelName");
    headItem = ComponentOf<HeadItem>(*this, "Head");
    getDiamondBtn = ComponentOf<ButtonItem>(*this, "CommonBtnItem");
    playerLevelTxt = ComponentOf<engine::Text>(*this, "playerLevelTxt");
    playerExpTxt = ComponentOf<engine::Text>(*this, "playerExpTxt");
    playerExpSlider = ComponentOf<engine::Slider>(*this, "progress");
    SettingBtn = Control("SettingBtn");
    return true;
}

void UIResourceBar::Setup() {
    auto addCounter = [this](const char* rootName, const char* valueName, ResourceOption key,
                             UIResourceItem::ValueGetter getter) {
        // The item's constructor already calls Refresh, so the getter runs here for the first time
        // and has to cope with data that is not there yet, as the gem getter does by answering 0
        // without an account.
        auto item = std::make_unique<UIResourceItem>(Control(rootName), Control(valueName), Bit(key), std::move(getter));
        item->onAddClick = [](engine::PointerEventData&) { OpenFreeResources(); };
        // Keyed by the bit itself (4 for gems, 8 for coins), so OnUpdate can test the map key
        // against the mask.
        resources[Bit(key)] = std::move(item);
    };
    addCounter("GemRoot", "GemValueTxt", ResourceOption::Gem,
               [] { return DataManager::mAccount ? DataManager::mAccount->Gem() : 0; });
    addCounter("ResCoinRoot", "CoinValueTxt", ResourceOption::ResCoin, [] { return DataManager::ResCoin(); });

    if (SettingBtn)
        EventTriggerListener::Get(SettingBtn.get())->onPointerClick = [](engine::GameObject*, engine::PointerEventData&) {
            GlobalFunc::OpenWnd("SettingWnd");
        };
    if (ClickLevelBtn)
        EventTriggerListener::Get(ClickLevelBtn.get())->onPointerClick = [](engine::GameObject*,
                                                                            engine::PointerEventData&) {
            // The tap is ignored until the song list window exists.
            if (!GameWindows::SongList.Existing()) return;
            if (IMainMenu* menu = GameWindows::MainMenu.Registered()) {
                menu->SetToggle(0, false);
                // Works through the menu's toggles instead of opening the window here, so the tab
                // looks and the window change together.
                menu->SetToggle(1, true);
                menu->SetToggle(2, false);
            }
        };
    if (getDiamondBtn) {
        auto model = std::make_shared<BtnData>("", "+20", BtnType::Ad, ConstantData::PurpleBtn, 0);
        model->SetADPos(SelfObject()->name() + "_free_diamond", "free_diamond");
        getDiamondBtn->SetData(model, [this](BtnData&) { OnFreeDiamondRewarded(); });
    }
    // Goes before UpdateHead: this call initialises an empty LevelManager, and UpdateHead reads
    // the level without making that check.
    UpdateStarLevel();
    UpdateHead();
}

bool UIResourceBar::OnUpdate() {
    // The pointer form of any_cast gives null instead of throwing when the data is empty or not an
    // int; Style then keeps the last mask.
    if (const int* mask = std::any_cast<int>(&Data())) Style = *mask;
    for (auto& [key, item] : resources) {
        // Mask 14 shows both counters (14 & 4 = 4, 14 & 8 = 8); mask 4 shows the gems and hides
        // the coins. Hidden counters are refreshed too.
        item->SetVisible((Style & key) != 0);
        item->Refresh();
    }
    return true;
}

bool UIResourceBar::OnShow() {
    UpdateHead();
    return UIItem::OnShow();
}

bool UIResourceBar::OnClose() {
    RemoveMessageListeners();
    return UIItem::OnClose();
}

void UIResourceBar::AddMessageListener() {
    // Without this a second call would overwrite the stored tokens, and the earlier handlers could
    // no longer be removed.
    RemoveMessageListeners();
    mListenerTokens[EMessageType::UpdateResource] =
        engine::Messenger::AddListener(EMessageType::UpdateResource, [this](const std::any& data) {
            GameLog::Warn("OnUpdateResource Data");
            // SetData runs OnUpdate even when the mask equals the last one, so sending the same
            // mask again still rereads the amounts.
            SetData(data);
        });
    mListenerTokens[EMessageType::UpdateStar] =
        engine::Messenger::AddListener(EMessageType::UpdateStar, [this](const std::any&) { UpdateStarLevel(); });
    mListenerTokens[EMessageType::EquipNewActor] =
        engine::Messenger::AddListener(EMessageType::EquipNewActor, [this](const std::any&) { UpdateHead(); });
}

void UIResourceBar::RemoveMessageListeners() {
    for (const auto& [name, token] : mListenerTokens) engine::Messenger::RemoveListener(name, token);
    mListenerTokens.clear();
}

void UIResourceBar::UpdateStarLevel() {
    LevelManager* levels = LevelManager::Instance();
    // A maximum level of 0 is taken to mean that the level table has not been initialised yet.
    if (levels->MaxLv() == 0) levels->Init();
    const int exp = levels->CurExp();
    const int needed = levels->MaxExp();
    if (playerLevelTxt) playerLevelTxt->SetText(TextFormat::Format("Lv.{0}", {levels->CurLevel()}));
    if (playerExpTxt) playerExpTxt->SetText(TextFormat::Format("{0}/{1}", {exp, needed}));
    if (playerExpSlider) {
        // A level that needs no stars (the last one) shows a full bar rather than dividing by zero.
        const float share = needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 1.0f;
        // Maps the share onto the part of the bar above the fixed 0.125. With 30 of 60 stars the
        // share is 0.5 and the value 0.125 + 0.875 * 0.5 = 0.5625; with 0 stars it is 0.125.
        playerExpSlider->SetValue(sliderValue + (1.0f - sliderValue) * share);
    }
    if (const LevelData* row = levels->GetItem(levels->CurLevel()); row && PlanetLevelNameTxt)
        PlanetLevelNameTxt->ChangeKey(row->PlanetDanKey);
}

void UIResourceBar::UpdateHead() {
    LevelManager* levels = LevelManager::Instance();
    const int level = levels->CurLevel();
    if (const LevelData* row = levels->GetItem(level); row && levelName)
        levelName->SetText(UILocalization::Name(row->PlanetDanKey));
    if (headItem) headItem->UpdateHead(level, 130.0f, false);
}

void UIResourceBar::SetAllState(bool state) {
    if (engine::GameObject* node = Control("HideNode")) node->SetActive(state);
}

void UIResourceBar::SetPlayerNodeState(bool state) {
    if (ComMulItems) ComMulItems->SetIsAtive(state);
}

engine::Transform* UIResourceBar::GetDiamondTF() const {
    // The search starts at "LayerFont", so an icon of the same name elsewhere in the bar is not
    // picked.
    engine::GameObject* icon = Control("GemIcon", Control("LayerFont"));
    return icon ? icon->transform() : nullptr;
}

engine::Transform* UIResourceBar::GetReviveTF() const {
    engine::GameObject* icon = Control("CoinIcon", Control("LayerFont"));
    return icon ? icon->transform() : nullptr;
}

engine::Transform* UIResourceBar::GetInGameTF() const {
    engine::GameObject* anchor = Control("IngameTrans");
    return anchor ? anchor->transform() : nullptr;
}

void UIResourceBar::OnFreeDiamondRewarded() {
    if (!DataManager::mAccount) return;
    // The gems are added before the refresh goes out, because the counters read the account at
    // that moment.
    DataManager::mAccount->AddGem(kFreeDiamonds);
    GlobalFunc::UpdateResourceBar(kAllResources);
}

void UIResourceBar::BindDevGesture(std::function<void()> open) {
    mDevGesture = std::move(open);
    // Taps counted for an earlier binding do not carry over to the new action.
    mGmTaps = 0;
    engine::GameObject* gm = Control("GM");
    if (!gm) return;
    if (mDevGesture)
        EventTriggerListener::Get(gm)->onPointerClick = [this](engine::GameObject*, engine::PointerEventData&) { OnGmTap(); };
    else
        EventTriggerListener::Get(gm)->onPointerClick = nullptr;
}

void UIResourceBar::OnGmTap() {
    // Leaves before the count and the time are touched, so an ignored tap neither extends nor
    // resets a run.
    if (FreeResourcesVisible()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // The gap is measured from the previous tap, not the first. With the defaults, taps at 0, 0.3,
    // 0.6, 0.9 and 1.2 s count 1 to 5 and fire; a tap 0.5 s after its predecessor counts as 1
    // again. The test for a positive count keeps a new run from being compared with an old time.
    mGmTaps = (mGmTaps > 0 && now - mLastGmTap <= gmTapGap) ? mGmTaps + 1 : 1;
    mLastGmTap = now;
    if (mGmTaps < gmTapCount) return;
    // Cleared before the action runs, so the next activation needs a full run of taps.
    mGmTaps = 0;
    if (mDevGesture) mDevGesture();
}

bool UIResourceBar::FreeResourcesVisible() {
    IThreeRewardWnd* wnd = GameWindows::ThreeReward.Existing();
    // A window that exists but is hidden does not count as visible, so it can be opened again.
    return wnd && wnd->Visible();
}

void UIResourceBar::OpenFreeResources() {
    if (FreeResourcesVisible()) return;
    GlobalFunc::OpenWnd("ThreeRewardWnd");
}
