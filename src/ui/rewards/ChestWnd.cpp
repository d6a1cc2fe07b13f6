/*
 * Runs a round of chest picks on table rows it holds by pointer. Opening sorts the rows into a
 * jackpot and the other prizes, then builds cells, buttons and key lights. A tap goes to
 * ClickChestItem, which draws an ID, credits the row, shows it in the tapped cell and spends the
 * key; a routine on the UI root follows up later. The member times counts the successful draws and
 * drives both the jackpot rate and the all-open state, while the key count lives on the account
 * and outlasts the window.
 */
#include "ui/rewards/ChestWnd.h"

#include <charconv>
#include <string_view>

#include "core/ConstantData.h"
#include "core/ControlHelper.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ChestData.h"
#include "data/tables/ChestDataManager.h"
#include "data/tables/SceneData.h"
#include "data/tables/SceneDataManager.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "ui/framework/BackWnd.h"
#include "core/HintBoxWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/GetRewardWnd.h"
#include "ui/rewards/RewardShared.h"



namespace {

using rewards::kBarRefresh;
using rewards::SetShown;

// The class name of a window with "." between namespaces.
std::string DottedClassName(const IWindow& wnd) {
    std::string name = wnd.ClassName();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
    return name;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

ChestWnd::ChestWnd() { popUpConfigID = 6004; }

ChestWnd::~ChestWnd() = default;

int ChestWnd::Keys() { return DataManager::mAccount->ChestKeyNum(); }
void ChestWnd::SetKeys(int keys) { DataManager::mAccount->SetChestKeyNum(keys); }

bool ChestWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources;
    // Must run before InitVariable, which takes the number of cells from otherPrizes and the icon
    // amount from jackpotData, whose row may just have been rewritten here.
    InitData();
    InitVariable();
    // Comes after the cells exist, because ChestRandomAnimation ends for good as soon as it finds
    // no closed chest.
    controlHelper = ControlHelper::Attach(WndObject());
    if (ControlHelper* helper = controlHelper.get()) helper->StartRoutine(ChestRandomAnimation());
    return Window::OnOpen();
}

bool ChestWnd::OnClose() {
    // The listener added in InitVariable was given this window's pointer, so it has to go when the
    // window closes.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &ChestWnd::BackBtn));
    return Window::OnClose();
}

// ---- the table ----

std::vector<float> ChestWnd::GetJackpotRate(const std::string& text) {
    // Adds one number per comma-separated piece, so the index stays the pick number even when a
    // piece is bad: "0,x,10" gives 0, 0, 10. An empty text gives a single 0.
    std::vector<float> rates;
    std::string_view rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view piece = Trim(rest.substr(0, comma));
        float value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The end check refuses a number with something after it: "5%" parses as 5 but stops at
        // '%', so it counts as 0.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            GameLog::Warn("ChestWnd: the jackpot rate '{0}' is not a number; it never wins", piece);
            value = 0;
        }
        rates.push_back(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return rates;
}

void ChestWnd::InitData() {
    isWatchAd = false;
    times = 0;
    isGetJackpot = false;
    jackpotData = nullptr;
    jackpotRates.clear();
    otherPrizes.clear();
    // Taken by reference because the pointers kept below must point at the table's own rows, not
    // at copies. If several rows have a rate list, the last one is the jackpot.
    for (ChestData& row : ChestDataManager::Instance()->GetAllItem()) {
        if (row.Rate.empty()) {
            otherPrizes.push_back(&row);
            continue;
        }
        jackpotData = &row;
        if (row.RewardType == 3) {
            ActorDataManager* actors = ActorDataManager::Instance();
            const ActorData* actor = actors->GetItem(row.RewardID);
            if (actor && actor->IsUnlock()) {
                // The icon, Grant and the pop-up all read this same row, so they agree on the
                // replacement. With no locked character left it becomes type 1, and Grant then
                // adds InsteadAmount as gems.
                if (const ActorData* locked = actors->GetUnlockData(kNeverOfferedActor)) {
                    row.RewardID = locked->Id;
                } else {
                    row.RewardType = 1;
                    row.Amount = row.InsteadAmount;
                }
            }
        }
        jackpotRates = GetJackpotRate(IsFirstShow() == 1 ? row.FirstSpecialRate : row.Rate);
    }
}

// ---- setting up ----

void ChestWnd::InitVariable() {
    closeBtn = Control("CloseRaycast");
    rewards::OnTap(closeBtn.get(), [this] {
        GiveUpKeys();
        Close();
    });

    engine::GameObject* next = Control("nextBtn");
    nextBtn = next ? next->GetComponent<ButtonItem>() : nullptr;
    if (ButtonItem* button = nextBtn.get())
        button->SetData(BtnData("next", BtnType::Normal, ConstantData::BlueBtn, 0), [this](BtnData&) { CloseWnd(); });

    engine::GameObject* ad = Control("adBtn");
    adBtn = ad ? ad->GetComponent<ButtonItem>() : nullptr;
    if (ButtonItem* button = adBtn.get()) {
        auto model = std::make_shared<BtnData>("get", " +3", BtnType::Ad, ConstantData::PurpleBtn, 0);
        const IWindow* active = WindowManager::ActiveWindow();
        model->SetADPos((active ? DottedClassName(*active) : std::string()) + "_key", "key");
        button->SetData(model, [this](BtnData&) { ClickAdBtn(); });
    }

    noThanksBtn = Control("noThanksRaycaster");
    rewards::OnTap(noThanksBtn.get(), [this] {
        if (!isWatchAd) AdsManager::Instance()->ShowInterstitialVideo(AdType::ShowInts, [] {}, true, true, true);
        Close();
    });
    choosetTips = Control("chooseTips");

    engine::GameObject* jackpot = Control("jackpotIcon");
    jackPotImg = jackpot ? jackpot->GetComponent<engine::Image>() : nullptr;
    if (engine::Image* img = jackPotImg.get()) {
        if (engine::Transform* parent = img->transform()->parent())
            if (engine::Transform* grand = parent->parent()) SetShown(grand->gameObject(), true);
        if (jackpotData && jackpotData->RewardType == 1) {
            ImageUtil::SetImageNativeSize(GlobalFunc::GetDiamondIconName(jackpotData->Amount), img);
            if (auto* amount = img->GetComponentInChildren<engine::Text>(true)) {
                SetShown(amount, true);
                amount->SetText("×" + std::to_string(jackpotData->Amount));
            }
        }
    }

    chestTemplate = Control("ChestItem");
    chestParent = Control("ChestList");
    chests.clear();
    if (engine::GameObject* original = chestTemplate.get()) {
        engine::Transform* parent = chestParent ? chestParent->transform() : original->transform()->parent();
        // One cell per other prize plus one for the jackpot: eight other rows give nine chests. A
        // cell holds no prize yet, and which chest is tapped has no influence on the draw.
        for (size_t i = 0; i < otherPrizes.size() + 1; ++i) {
            engine::GameObject* go = engine::ObjectPool::Spawn(original, parent);
            ChestItem* cell = go ? go->GetComponent<ChestItem>() : nullptr;
            if (!cell) continue;
            SetShown(go, true);
            cell->InitChest();
            engine::Ref<ChestItem> ref = cell;
            cell->SetSelected([this, ref](engine::PointerEventData&) { ClickChestItem(ref.get()); });
            chests.push_back(ref);
        }
    }

    keyList.clear();
    for (int i = 0; i < kKeysPerAd; ++i) {
        // A missing light is stored as null, so that index i in RefreshKeyView still means the
        // same light.
        engine::GameObject* light = Control("Star" + std::to_string(i));
        keyList.push_back(light ? light->GetComponent<ComToggle>() : nullptr);
    }
    RefreshKeyView(Keys());
    SetBtnState();
    BackWnd::Instance()->AddBackListen(BackCallback(this, &ChestWnd::BackBtn));
}

// ---- picks ----

int ChestWnd::GetRandomReward() {
    // The pick number, counted from 0. The rate list also caps the picks: three rates allow draws
    // at 0, 1 and 2, and after that the method returns 0.
    const int n = times;
    if (jackpotRates.empty() || n >= static_cast<int>(jackpotRates.size())) return 0;
    if (!isGetJackpot && jackpotData) {
        // r is a whole number from 0 to 99, so a rate of 5 wins on 0 to 4, five times in a
        // hundred; 0 never wins and 100 wins for sure.
        const int r = engine::Random::Range(0, 100);
        if (jackpotRates[static_cast<size_t>(n)] > static_cast<float>(r)) {
            isGetJackpot = true;
            ++times;
            return jackpotData->ID;
        }
    }
    if (otherPrizes.empty()) return 0;  // nothing else to draw: no key is spent
    const int index = engine::Random::Range(0, static_cast<int>(otherPrizes.size()));
    ++times;
    return otherPrizes[static_cast<size_t>(index)]->ID;
}

void ChestWnd::Grant(ChestData& row) {
    switch (row.RewardType) {
        case 1: DataManager::mAccount->AddGem(row.Amount); break;
        case 2:
            DataManager::AddResCoin(row.Amount);
            GlobalFunc::UpdateResourceBar(kBarRefresh);
            break;
        case 3:
            if (ActorData* actor = ActorDataManager::Instance()->GetItem(row.RewardID)) actor->SetIsUnlock(1);
            break;
        case 4:
            if (SceneData* scene = SceneDataManager::Instance()->GetItem(row.RewardID)) scene->SetIsUnlock(true);
            break;
        default: GameLog::Warn("ChestWnd: prize {0} has the unknown kind {1}", row.ID, row.RewardType); break;
    }
}

void ChestWnd::ClickChestItem(ChestItem* cell) {
    if (!cell) return;
    if (Keys() <= 0) {
        HintBoxWnd::Show(UILocalization::Name("extra_key_needed"));
        return;
    }
    const int id = GetRandomReward();
    // An ID of 0, or one without a row, ends the tap before anything is credited or a key is
    // spent.
    ChestData* row = id != 0 ? ChestDataManager::Instance()->GetItem(id) : nullptr;
    if (!row) return;
    Grant(*row);
    cell->SetData(std::make_shared<ListItemData>(*row));
    if (engine::Animator* animator = cell->OpenAnimator())
        animator->CrossFadeInFixedTime(ChestItem::kOpenState, kOpenFadeSeconds);
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(DelayGetChestView(row, cell));
    // The new count must be stored before the two refreshes, which work from it: when the last key
    // goes, SetBtnState swaps the choose tip for the ad button.
    SetKeys(Keys() - 1);
    SetBtnState();
    RefreshKeyView(Keys());
}

engine::Routine ChestWnd::DelayGetChestView(ChestData* row, engine::Ref<ChestItem> cell) {
    // The weak pointer lets the window go during the wait. Members are touched only after the lock
    // has succeeded, and wnd then keeps the window alive to the end of the routine.
    std::weak_ptr<WindowBase> self = weak_from_this();
    co_await engine::Seconds{kFollowUpSeconds};
    auto wnd = self.lock();
    if (!wnd || !wnd->WndObject()) co_return;  // closed meanwhile: the prize is already credited
    // Compared by address, so this is true for the jackpot row itself. A jackpot of diamonds takes
    // both branches: the pop-up opens and the diamonds fly.
    if (row == jackpotData)
        GlobalFunc::OpenWnd<GetRewardWnd>([row] { GetRewardWnd::Instance()->SetChestData(*row); });
    if (row->RewardType == 1) {
        rewards::FlyToBar(0, rewards::PositionOf(cell ? cell->gameObject() : nullptr),
                          [] { GlobalFunc::UpdateResourceBar(kBarRefresh); });
    }
}

void ChestWnd::SetBtnState() {
    // One of three views shows: all open, out of keys, or choose. With 8 draws 8 > 8 is false,
    // with 9 it is true. This state goes first, so a ninth pick with the last key brings the next
    // button and no ad offer.
    const bool allOpen = times > maxPrizeNum - 1;
    const bool noKey = !allOpen && Keys() <= 0;
    SetShown(choosetTips.get(), !allOpen && !noKey);
    SetShown(nextBtn.get(), allOpen);
    if (ButtonItem* button = adBtn.get())
        if (engine::Transform* parent = button->transform()->parent()) SetShown(parent->gameObject(), noKey);
}

void ChestWnd::RefreshKeyView(int keys) {
    for (size_t i = 0; i < keyList.size(); ++i)
        if (ComToggle* light = keyList[i].get()) light->SetIsAtive(keys > static_cast<int>(i));
}

void ChestWnd::ClickAdBtn() {
    isWatchAd = true;
    // Sets the count instead of adding to it. The ad button shows when no key is left, so the
    // result matches the " +3" on its label.
    SetKeys(kKeysPerAd);
    SetBtnState();
    RefreshKeyView(Keys());
}

ChestItem* ChestWnd::GetRandomLockChest() {
    std::vector<ChestItem*> closed;
    for (size_t i = 0; i < chests.size() && i < static_cast<size_t>(maxPrizeNum); ++i)
        if (ChestItem* cell = chests[i].get(); cell && cell->isLocked) closed.push_back(cell);
    if (closed.empty()) return nullptr;
    return closed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(closed.size())))];
}

engine::Routine ChestWnd::ChestRandomAnimation() {
    // The closed chests are gathered anew after each wait, and the routine ends by itself once
    // none is left.
    while (ChestItem* cell = GetRandomLockChest()) {
        if (engine::Animator* animator = cell->chestAnimator.get()) animator->Play(ChestItem::kIdleState);
        co_await engine::Seconds{kIdleSeconds};
    }
}

void ChestWnd::GiveUpKeys() { SetKeys(0); }

void ChestWnd::BackBtn() {
    GiveUpKeys();
    Close();
}

void ChestWnd::CloseWnd() { Close(); }
