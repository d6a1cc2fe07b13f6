/*
 * Turns mission rows into reward cells, pays out their steps and drives the holiday countdown.
 * XmasMissionWnd collects pointers to the table's rows, spawns one cell for each and hands the
 * rows out again whenever "UpdateMission" arrives. A diamond reward taken in a cell sends that
 * message from its fly-to-bar callback, which closes the loop back to the window. The countdown
 * widget runs on its own timer, and the window's timer copies its text. Timers and the message
 * listener call back into these objects, so they have to be removed before their owner goes away.
 */
#include "ui/rewards/XmasMissionWnd.h"

#include <algorithm>

#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/Saturating.h"
#include "core/TimeEvent.h"
#include "core/Timer.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/MissionManager.h"
#include "data/UILocalization.h"
#include "data/tables/HolidayDataManager.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionDataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/pool/ObjectPool.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/RewardShared.h"
#include "ui/rewards/SongOfferWnds.h"



using rewards::SetShown;

namespace {


constexpr const char* kUpdateMission = "UpdateMission";

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// One call covers all three component types defined here, xmasCount and HolidayObject included.
void MissionItem::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<MissionItem>("MissionItem")
        .Field("rewardIcon", &MissionItem::rewardIcon)
        .Field("rewardTxt", &MissionItem::rewardTxt)
        .Field("missionTxt", &MissionItem::missionTxt)
        .Field("progressImg", &MissionItem::progressImg)
        .Field("progressTxt", &MissionItem::progressTxt)
        .Field("receiveRewardBtn", &MissionItem::receiveRewardBtn)
        .Field("undone", &MissionItem::undone)
        .Field("mask", &MissionItem::mask);
    ComponentRegistry::Add<xmasCount>("xmasCount")
        .Field("text", &xmasCount::text)
        .Field("redPoint", &xmasCount::redPoint);
    ComponentRegistry::Add<HolidayObject>("HolidayObject").Field("m_holidayId", &HolidayObject::m_holidayId);
}

// ---- MissionItem ----

std::string MissionItem::DiamondIcon(int amount) {
    // Both bounds are inclusive: 100 gives the first icon, 101 and 150 the second, 151 the third.
    if (amount <= 100) return "icon_Diamonds";
    if (amount <= 150) return "icon_Diamonds2";
    return "icon_Diamonds3";
}

std::string MissionItem::Label(int missionId) {
    switch (missionId) {
        case 1001: return "all";
        case 1002: return "key";
        case 1003: return "star";
        case 1004: return "song";
        default: return "";
    }
}

bool MissionItem::AllReceived(const MissionData& mission) {
    // The record counts the steps taken: with three rewards, 2 leaves one step open and 3 ends the
    // mission. A mission with no rewards counts as finished from the start.
    return mission.MissionReceiveRecord() >= static_cast<int>(mission.rewardNumArray.size());
}

bool MissionItem::StepReady(const MissionData& mission) {
    // The first test is needed because a finished mission has still reached its last target and
    // would otherwise read as ready.
    return !AllReceived(mission) && mission.MissionProgress() >= mission.GetTargetNum();
}

MissionData* MissionItem::Mission() const {
    // Null when the cell has no data, when the data has no row, or when the row is of another
    // type; callers must check.
    return mData ? dynamic_cast<MissionData*>(mData->tableItem) : nullptr;
}

void MissionItem::SetData(std::shared_ptr<ListItemData> data) {
    ComListItem::SetData(std::move(data));
    MissionData* mission = Mission();
    if (!mission) {
        GameLog::Warn("MissionItem: the cell was given no mission");
        return;
    }
    std::string iconName;
    if (mission->RewardType == kAllSongsReward) {
        SetText(rewardTxt.get(), UILocalization::Name(mission->RewardLocalization));
        iconName = "icon_gequ";
    } else if (mission->RewardType == kDiamondReward) {
        const int amount = mission->GetRewardAmount();
        SetText(rewardTxt.get(), "+" + std::to_string(amount));
        iconName = DiamondIcon(amount);
    }
    // A reward type other than the two above leaves the name empty, and the cell then keeps its
    // present icon and reward text.
    if (!iconName.empty()) ImageUtil::SetImageNativeSize(iconName, rewardIcon.get());

    const int target = mission->GetTargetNum();
    const int progress = mission->MissionProgress();
    SetText(missionTxt.get(), UILocalization::Name(mission->MissionLocalization, target));
    SetText(progressTxt.get(), std::to_string(progress) + "/" + std::to_string(target));
    // Progress 3 of 12 fills 0.25 of the bar and 15 of 12 is held at 1. A target of 0 or less
    // shows a full bar and avoids the division.
    if (engine::Image* bar = progressImg.get())
        bar->SetFillAmount(target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f)
                                      : 1.0f);

    // Taking a diamond step removes the button's click events, so each refresh hands over the
    // click action again.
    if (ButtonItem* button = receiveRewardBtn.get())
        button->SetData(std::make_shared<BtnData>("get", BtnType::Normal, ConstantData::YellowBtn, 0),
                        [this](BtnData&) { ReceiveReward(); });
    const bool ready = progress >= target;
    SetShown(receiveRewardBtn.get(), ready);
    SetShown(undone.get(), !ready);
    // This has to come after the ready test: the last target stays reached once every step is
    // taken, so the button would have been shown just above.
    if (AllReceived(*mission)) {
        SetShown(receiveRewardBtn.get(), false);
        SetShown(undone.get(), false);
        SetShown(mask.get(), true);
    }
}

// Pays out the current step and then advances the record by one. Target and amount are read before
// the record moves, so the payout and the analytics event describe the step being taken rather
// than the next one. A finished mission is turned away at the top.
void MissionItem::ReceiveReward() {
    MissionData* mission = Mission();
    if (!mission || AllReceived(*mission)) return;
    const int target = mission->GetTargetNum();
    if (mission->RewardType == kDiamondReward) {
        Account& wallet = *DataManager::mAccount;
        wallet.AddGem(mission->GetRewardAmount());
        // The record advances below while the cell still shows this step. Dropping the click
        // action keeps a second tap from taking the next step before the refresh.
        if (ButtonItem* button = receiveRewardBtn.get()) button->RemoveAllClickEvent();
        // The callback captures nothing, so it does not depend on the cell or the window still
        // being there when it runs.
        rewards::FlyToBar(0, rewards::PositionOf(rewardIcon ? rewardIcon->gameObject() : nullptr), [] {
            GlobalFunc::UpdateResourceBar(rewards::kBarRefresh);
            engine::Messenger::Send(kUpdateMission, 0);
        });
    } else {
        GlobalFunc::OpenWnd<AllSongUnlockWnd>();
    }
    AnalyticHelper::FireEvent(Event_Type::btn_xmas_get,
                              {{"mission", std::to_string(target) + " " + Label(mission->ID)}}, true, false);
    // At the largest int the record stays put instead of overflowing.
    mission->SetMissionReceiveRecord(Saturating::Add(mission->MissionReceiveRecord(), 1));
    // Row 1001 counts completed missions, so its own steps are left out; otherwise taking one
    // would push its own progress forward.
    if (mission->ID != 1001) MissionManager::Instance()->DoMission(MissionType::MissionCompletionMission, 1);
}

// ---- XmasMissionWnd ----

XmasMissionWnd::~XmasMissionWnd() {
    // Covers a window destroyed without OnClose. The listener and the time event both capture this
    // window, so neither may outlive it.
    StopListening();
    if (te)
        if (Timer* timer = Timer::Instance()) timer->RemoveTimeEvent(te);
    GameWindows::XmasMission.Unregister(&mView);
}

bool XmasMissionWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal + WindowStyle::ShowResources;
    // UpdateRedPoint reads this flag: from now on only a ready step lights the red point.
    DataManager::SetMissionClicked(1);
    // Drops a listener left from an earlier opening, so that one message does not refresh the
    // cells twice.
    StopListening();
    mListenToken = engine::Messenger::AddListener(kUpdateMission, [this](const std::any&) { UpdateMission(); });
    mListening = true;
    missions.clear();
    // The pointers refer to the table's own rows, so a step taken in a cell is recorded there.
    // They hold only as long as the table keeps its rows in place. The list must be filled before
    // InitVab, which spawns one cell per entry.
    for (MissionData& row : MissionDataManager::Instance()->GetAllItem()) missions.push_back(&row);
    InitVab();
    UpdateMission();
    BackWnd::Instance()->AddBackListen(BackCallback(this, &XmasMissionWnd::CloseAction));
    GameWindows::XmasMission.Register(&mView);
    return Window::OnOpen();
}

void XmasMissionWnd::InitVab() {
    closeRaycast = Control("CloseRaycast");
    rewards::OnTap(closeRaycast.get(), [this] { CloseAction(); });
    missionParent = Control("MissionParent");
    missionItem = Control("missionItem");
    engine::GameObject* tip = Control("tipsTxt");
    tipsTxt = tip ? tip->GetComponent<engine::Text>() : nullptr;
    FindCountdown();

    missionItems.clear();
    engine::GameObject* cell = missionItem.get();
    if (!cell || !missionParent) {
        GameLog::Warn("XmasMissionWnd: no mission cell or no parent for it; the list stays empty");
        return;
    }
    SetShown(cell, false);
    for (size_t i = 0; i < missions.size(); ++i) {
        engine::GameObject* copy = engine::ObjectPool::Spawn(cell, missionParent->transform());
        MissionItem* item = copy ? copy->GetComponent<MissionItem>() : nullptr;
        if (!item) {
            GameLog::Warn("XmasMissionWnd: the mission cell has no MissionItem");
            // All copies come from the same template, so the first one that fails ends the loop.
            // The cells spawned so far stay usable.
            break;
        }
        missionItems.emplace_back(item);
    }
}

// Looks for the countdown widget on another canvas and, if it has a text, starts the timer that
// copies it. When any link of the chain is absent, te is not created here, which OnClose and the
// destructor allow for.
void XmasMissionWnd::FindCountdown() {
    UIRoot* root = UIRoot::Instance();
    engine::Transform* layer = root ? root->RootLayer(ECanvasLayer::SubWindow) : nullptr;
    engine::GameObject* widget = layer ? Control(kCountdownObject, layer->gameObject()) : nullptr;
    xmasCount* count = widget ? widget->GetComponent<xmasCount>() : nullptr;
    targetCountTxt = count ? count->text.get() : nullptr;
    if (!targetCountTxt) {
        GameLog::Warn("XmasMissionWnd: no countdown '{0}' on the sub-window canvas; the tip keeps its text",
                      kCountdownObject);
        return;
    }
    te = std::make_shared<TimeEvent>(0.0f, [this] {
        // The widget is not owned by this window and may be destroyed first; its handle then reads
        // as none and the tip keeps the last text copied.
        if (engine::Text* from = targetCountTxt.get()) SetText(tipsTxt.get(), from->text());
    }, -1, 1.0f);
    Timer::Instance()->AddTimeEvent(te);
}

void XmasMissionWnd::UpdateMission() {
    // With 1002 finished, the order 1001, 1002, 1003, 1004 becomes 1001, 1003, 1004, 1002. The
    // vector itself is reordered, so the next call starts from this order: if 1001 finishes then,
    // the result is 1003, 1004, 1001, 1002.
    std::stable_partition(missions.begin(), missions.end(),
                          [](const MissionData* m) { return m && !MissionItem::AllReceived(*m); });
    // Both sizes are checked because InitVab may have stopped early and left fewer cells than
    // missions.
    for (size_t i = 0; i < missions.size() && i < missionItems.size(); ++i)
        if (MissionItem* item = missionItems[i].get()) item->SetData(std::make_shared<ListItemData>(missions[i]));
}

void XmasMissionWnd::StopListening() {
    // The flag makes repeated calls harmless, which matters because opening, CloseAction, OnClose
    // and the destructor all come through here.
    if (!mListening) return;
    mListening = false;
    engine::Messenger::RemoveListener(kUpdateMission, mListenToken);
}

void XmasMissionWnd::CloseAction() {
    StopListening();
    AnalyticHelper::FireEvent(Event_Type::btn_xmas_quit, nullptr, true, false);
    Close();
}

bool XmasMissionWnd::OnClose() {
    // Built from the same object and method as in OnOpen, so that it names the entry added there.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &XmasMissionWnd::CloseAction));
    if (te) {
        if (Timer* timer = Timer::Instance()) timer->RemoveTimeEvent(te);
        te.reset();
    }
    StopListening();
    GameWindows::XmasMission.Unregister(&mView);
    return Window::OnClose();
}

// ---- xmasCount ----

std::string xmasCount::Format(int64_t seconds) { return rewards::FormatTimeLeft(seconds); }

void xmasCount::Awake() {
    if (DataManager::FirstlyShowMission().Year() <= 2000) {
        // With this date the countdown ends on 1999-01-08, so UpdateText finds it over on every
        // call.
        DataManager::SetFirstlyShowMission(engine::DateTime(1999, 1, 1));
        transform()->SetLocalScale(engine::Vector3::zero());
    }
    rewards::OnTap(gameObject(), [] { GlobalFunc::OpenWnd("XmasMissionWnd"); });
}

void xmasCount::OnEnable() {
    UpdateText();
    UpdateRedPoint();
}

void xmasCount::Start() {
    // The timer holds a handle instead of a bare pointer, so a tick after the widget is gone finds
    // none and does nothing.
    te = std::make_shared<TimeEvent>(0.5f, [self = engine::Ref<xmasCount>(this)] {
        if (xmasCount* count = self.get()) count->UpdateText();
    }, -1, 1.0f);
    Timer::Instance()->AddTimeEvent(te);
    UpdateRedPoint();
}

void xmasCount::OnDestroy() {
    if (!te) return;
    if (Timer* timer = Timer::Instance()) timer->RemoveTimeEvent(te);
    te.reset();
}

void xmasCount::UpdateText() {
    // With 90061 seconds left the text is "25:01:01", since days are not split off from the hours.
    const engine::DateTime end = DataManager::FirstlyShowMission().AddDays(kDays);
    const int64_t left = (end.Ticks() - engine::DateTime::Now().Ticks()) / engine::DateTime::TicksPerSecond;
    // The ticks are compared because the division drops fractions: half a second past the end, the
    // seconds left still come out as 0. Format is used only when this is false, which keeps its
    // input non-negative.
    const bool over = end.Ticks() < engine::DateTime::Now().Ticks();
    // Scaling to zero hides the widget but leaves its object active.
    if (over) transform()->SetLocalScale(engine::Vector3::zero());
    SetText(text.get(), over ? "00:00:00" : Format(left));
}

// The table is searched only once the window has been opened before, and the search stops at the
// first ready step. The widget calls this on enable and at start, not from its timer.
void xmasCount::UpdateRedPoint() {
    bool ready = DataManager::MissionClicked() == 0;
    if (!ready)
        for (const MissionData& mission : MissionDataManager::Instance()->GetAllItem())
            if (MissionItem::StepReady(mission)) {
                ready = true;
                break;
            }
    SetShown(redPoint.get(), ready);
}

// ---- HolidayObject ----

void HolidayObject::Start() {
    if (!HolidayDataManager::Instance()->IsHolidayOpen(m_holidayId)) gameObject()->SetActive(false);
}
