/*
 * Runs a pick-a-box offer: a skin from the tip queue is mixed into a drawn list of rewards, the
 * cells pop in row by row, and the player opens one box, then a second one after an ad. _progress
 * is the gate throughout: box taps count in ALL_CLOSE or Idle, leaving in Done or Done2. One index
 * names the same box in _list, preloadRewardItems and usedStatus. A reward is credited at the tap,
 * while routines run by the UIRoot play the reveal and move the state on. Leaving leads back to
 * the results or on to the next song.
 */
#include "ui/rewards/BlindBoxWnd.h"

#include <string>

#include "core/ConstantData.h"
#include "core/Saturating.h"
#include "core/log/GameLog.h"
#include "data/tables/BlindBoxDataManager.h"
#include "data/tables/LevelUnlockData.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/BlindBoxRewardItem.h"
#include "ui/rewards/RewardShared.h"



namespace {

using rewards::SetShown;
using Progress = BlindBoxWnd::WndProgress;

constexpr float kAdIconScale = 1.4f;
// The cells' places under "ContentRoot": three columns and rows this far apart, the middle one at the centre.
constexpr float kCellStepX = 300.0f;
constexpr float kCellStepY = 330.0f;

// A missing cell or child gives null, which GroupOf and SetAlpha accept as well, so the calls can
// be chained for an empty slot without checks.
engine::GameObject* Child(const engine::GameObject* cell, const char* name) {
    engine::Transform* t = cell ? cell->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::CanvasGroup* GroupOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::CanvasGroup>() : nullptr;
}

void SetAlpha(engine::CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

}  // namespace

// Repeats the stop made in OnClose for a window destroyed without being closed, since the routines
// use this object.
BlindBoxWnd::~BlindBoxWnd() { rewards::StopRoutines(mRoutines); }

bool BlindBoxWnd::OnOpen() {
    _progress = WndProgress::ALL_CLOSE;
    InitVab();
    return Window::OnOpen();
}

bool BlindBoxWnd::OnClose() {
    // Comes first so that no routine spawns or reveals a cell while the cells are being handed
    // back.
    rewards::StopRoutines(mRoutines);
    if (engine::GameObject* original = cellTemplate.get()) {
        for (int i = 0; i < kBoxCount; ++i) {
            engine::GameObject* go = preloadRewardItems[static_cast<size_t>(i)].get();
            if (!go) continue;
            // The pop-in's scale and shake run on the cell's transform. The cell lives on in the
            // pool, so a tween still running would go on moving it after the close.
            engine::Tween::KillTarget(go->transform());
            // A recycled cell is kept, not destroyed, so the face's OnDestroy cannot be relied on
            // to return the effect at this point.
            if (BlindBoxRewardItem* face = Face(i)) face->ReturnEffect();
        }
        engine::ObjectPool::RecycleAll(original);
    }
    preloadRewardItems = {};
    return Window::OnClose();
}

void BlindBoxWnd::OnActive() {
    Window::OnActive();
    rewards::ShowBanner();
}

void BlindBoxWnd::OnDeactive() {
    rewards::HideBanner();
    Window::OnDeactive();
}

// ---- opening ----

void BlindBoxWnd::InitVab() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal + WindowStyle::ShowResources + WindowStyle::Background +
                   WindowStyle::HideResourcesPlayerNode;
    closeArea = Control("CloseArea");
    noThanksBtn = Control("noThanksRaycaster");
    rewards::OnTap(closeArea.get(), [this] { CloseWin(); });
    rewards::OnTap(noThanksBtn.get(), [this] { CloseWin(); });

    usedStatus = {};
    useCount = 0;
    addDiamondCount = 0;
    addRebornCount = 0;
    recordData = nullptr;
    appeared = false;
    mLeaving = false;
    // Pop fills _data with the skin on offer. With an empty queue the window closes before
    // anything is drawn and before DelayShow is started.
    if (!SkinQueueManager::Instance()->Pop(_data)) {
        GameLog::Warn("BlindBoxWnd: the skin-tip queue is empty; nothing to offer");
        Close();
        return;
    }

    _list = BlindBoxDataManager::Instance()->BuildPatch();
    if (_list.size() != static_cast<size_t>(BlindBoxDataManager::kBoxCount))
        GameLog::Warn("BlindBoxWnd: the draw holds {0} boxes instead of {1}", _list.size(),
                      BlindBoxDataManager::kBoxCount);
    const int count = static_cast<int>(_list.size());
    // With 8 drawn boxes the index runs from 0 to 7, and the insert pushes the box at that place
    // back by one, so the last of the 9 cells never holds the skin. An empty draw skips Range and
    // the skin becomes the only box.
    const int index = count > 0 ? engine::Random::Range(0, count) : 0;  // never after the last drawn box
    _list.insert(_list.begin() + index, std::make_shared<LevelUnlockSkinData>(_data.SkinType, _data.SkinId));
    // The cell and flag arrays have kBoxCount slots and are indexed by position in _list, so a
    // longer list would run past their end.
    if (_list.size() > static_cast<size_t>(kBoxCount)) _list.resize(kBoxCount);

    AdBtnItem = Control("AdBtnItem");
    SetShown(AdBtnItem.get(), false);
    engine::GameObject* buy = AdBtnItem ? Control("buyBtn", AdBtnItem.get()) : nullptr;
    advBtnItem = buy ? buy->GetComponent<ShopBtnItem>() : nullptr;
    if (ShopBtnItem* button = advBtnItem.get()) {
        button->IsDelay = true;
        button->defaultScale = kAdIconScale;
        button->adSpriteFlag = true;
        auto model = std::make_shared<BtnData>("lucky_button", BtnType::Ad, engine::Color(0, 0, 0, 1), 0);
        model->SetADPos(rewards::ActiveWindowClassName() + std::to_string(_data.SkinId), "blind");
        // The success callback grants the second pick; the click callback only covers the boxes
        // again.
        button->SetData(
            model, [this](BtnData& data) { OnAdSuccess(data); }, {}, [this] { OnClickAdBtn(); });
    } else {
        GameLog::Warn("BlindBoxWnd: no ad button; the second box cannot be offered");
    }

    TapTips = Control("TapTips");
    ChooseTips = Control("ChooseTips");
    ContentRoot = Control("ContentRoot");
    cellTemplate = Control("BlindRewardItem");
    preloadRewardItems = {};
    if (UIRoot* root = UIRoot::Instance()) mRoutines.push_back(root->StartRoutine(DelayShow()));
}

// Spawns one cell per entry of _list, a row at a time, and opens the window for taps at the end.
// The weak pointer is taken before the first wait, because the UIRoot, not the window, drives the
// routine.
engine::Routine BlindBoxWnd::DelayShow() {
    std::weak_ptr<WindowBase> self = weak_from_this();
    rewards::ShowBanner();
    engine::GameObject* original = cellTemplate.get();
    engine::Transform* parent = ContentRoot ? ContentRoot->transform() : nullptr;
    const int count = static_cast<int>(_list.size());
    if (original) engine::ObjectPool::CreatePool(original, count);
    // The second test in the inner loop lets the last row be short: with 7 entries and three
    // columns the third row gets one cell.
    for (int row = 0; row * kColumns < count; ++row) {
        for (int column = 0; column < kColumns && row * kColumns + column < count; ++column) {
            const int i = row * kColumns + column;
            engine::GameObject* cell = original ? engine::ObjectPool::Spawn(original, parent) : nullptr;
            // A failed spawn leaves its slot null and the other cells keep their own index, which
            // is why later loops test the slot first.
            if (!cell) continue;
            preloadRewardItems[static_cast<size_t>(i)] = cell;
            engine::Transform* t = cell->transform();
            // With three columns, index 5 is row 1, column 2 and lands at (300, 0); index 0 lands
            // at (-300, 330).
            t->SetLocalPosition({(static_cast<float>(column) - 1) * kCellStepX, (1 - static_cast<float>(row)) * kCellStepY, 0});
            t->SetLocalRotation(engine::Quaternion::identity());
            // Starts from nothing because the tween below grows the cell to full size.
            t->SetLocalScale(engine::Vector3::zero());
            SetShown(Child(cell, "OpenEffect"), false);  // a copy used before comes back covered
            SetAlpha(FaceGroup(i), 0);
            SetAlpha(CoverGroup(i), 1);
            SetShown(cell, true);
            engine::DOScale(t, 1.0f, kAppearSeconds);
            engine::DOShakeRotation(t, kAppearSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
            if (BlindBoxRewardItem* face = Face(i)) face->SetData(_list[static_cast<size_t>(i)].get());
            rewards::OnTap(cell, [this, cell] { OnClickEvent(cell); });
        }
        co_await engine::Seconds{kRowPauseSeconds};
        // The window may have gone during the wait. expired() is tested first, since WndObject()
        // may only be called on a window that still exists.
        if (self.expired() || !WndObject()) co_return;
    }
    co_await engine::Seconds{kRowPauseSeconds};
    if (self.expired() || !WndObject()) co_return;
    _progress = WndProgress::ALL_CLOSE;
    // _progress is ALL_CLOSE from the opening on, so it cannot hold back taps during the pop-in;
    // this flag does.
    appeared = true;
}

// ---- cells ----

int BlindBoxWnd::CellCount() const {
    // Counts filled slots, which can be fewer than kBoxCount after a short draw or a failed spawn.
    int n = 0;
    for (const auto& cell : preloadRewardItems) n += cell ? 1 : 0;
    return n;
}

// The index must lie in 0 to kBoxCount - 1, as it is not checked. An empty slot gives null.
BlindBoxRewardItem* BlindBoxWnd::Face(int index) const {
    engine::GameObject* face = Child(preloadRewardItems[static_cast<size_t>(index)].get(), "RewardItem");
    return face ? face->GetComponent<BlindBoxRewardItem>() : nullptr;
}

engine::GameObject* BlindBoxWnd::Cover(int index) const {
    return Child(preloadRewardItems[static_cast<size_t>(index)].get(), "Locked");
}

engine::CanvasGroup* BlindBoxWnd::FaceGroup(int index) const {
    return GroupOf(Child(preloadRewardItems[static_cast<size_t>(index)].get(), "RewardItem"));
}

engine::CanvasGroup* BlindBoxWnd::CoverGroup(int index) const { return GroupOf(Cover(index)); }

// ---- picks ----

void BlindBoxWnd::OnClickEvent(engine::GameObject* cell) {
    if (!appeared) return;
    // ALL_CLOSE admits the first pick and Idle the second, after the ad's success. In any other
    // state a tap is dropped.
    if (_progress != WndProgress::ALL_CLOSE && _progress != WndProgress::Idle) return;
    int index = -1;
    // The slot is looked up by pointer at tap time. Slots are filled only for entries of _list, so
    // a match is a valid index there too.
    for (int i = 0; i < kBoxCount; ++i)
        if (cell && preloadRewardItems[static_cast<size_t>(i)].get() == cell) index = i;
    if (index < 0 || usedStatus[static_cast<size_t>(index)] == 1) return;
    usedStatus[static_cast<size_t>(index)] = 1;
    // Set before the reveal starts, so a quick tap on another box is refused at the state test
    // above.
    _progress = WndProgress::OPEN_Animation;
    ++useCount;
    WaitForOpenReward(index);
}

void BlindBoxWnd::WaitForOpenReward(int index) {
    LevelUnlockData* entry = _list[static_cast<size_t>(index)].get();
    entry->Settlement();  // credited now, whatever follows
    switch (entry->levelUnlockType()) {
        case LevelUnlockType::Diamond:
            // The totals run over both picks: 20 diamonds and then 30 leave 50 for CloseWin to
            // pass on. A sum too large stays at the limit instead of wrapping round.
            addDiamondCount = Saturating::Add(addDiamondCount, static_cast<LevelUnlockDiamondData*>(entry)->addGemCount);
            break;
        case LevelUnlockType::Reborn:
            addRebornCount = Saturating::Add(addRebornCount, static_cast<LevelUnlockRebornData*>(entry)->addRebornCount);
            break;
        // A plain pointer into an entry owned by _list, so it is valid only while that list keeps
        // the entry.
        case LevelUnlockType::Skin: recordData = entry; break;
        default: break;
    }
    if (UIRoot* root = UIRoot::Instance()) mRoutines.push_back(root->StartRoutine(WaitForEffectShow(index)));
}

// Reveals the chosen box at once, the others after kChosenShowSeconds, and settles the next state
// after one more pause. Taps on boxes and on the close areas are ignored until then.
engine::Routine BlindBoxWnd::WaitForEffectShow(int index) {
    std::weak_ptr<WindowBase> self = weak_from_this();
    SetShown(Child(preloadRewardItems[static_cast<size_t>(index)].get(), "OpenEffect"), true);
    SetAlpha(FaceGroup(index), 1);
    SetAlpha(CoverGroup(index), 0);
    SoundManager::Instance()->PlaySound(ConstantData::Level_boom, 0.0f, 1.0f);
    if (BlindBoxRewardItem* face = Face(index)) face->ShowEffect();
    _progress = WndProgress::OPEN_Other_Animation;
    co_await engine::Seconds{kChosenShowSeconds};
    if (self.expired() || !WndObject()) co_return;

    WaitOtherShow();
    co_await engine::Seconds{kRevealPauseSeconds};
    if (self.expired() || !WndObject()) co_return;

    _progress = WndProgress::Done;
    SetShown(AdBtnItem.get(), true);
    SetShown(ChooseTips.get(), false);
    SetShown(TapTips.get(), false);
    if (ShopBtnItem* button = advBtnItem.get()) button->SetClickCallback([this] { OnClickAdBtn(); });
    // The first pick ends in Done with the ad offer showing, the second in Done2 without it. There
    // is no wait between showing the button above and hiding it here, so it does not appear after
    // the second pick.
    if (useCount == 2) {
        SetShown(AdBtnItem.get(), false);
        rewards::ShowBanner();
        SetShown(ChooseTips.get(), false);
        SetShown(TapTips.get(), true);
        _progress = WndProgress::Done2;
    } else {
        rewards::HideBanner();  // while the ad offer shows
    }
}

void BlindBoxWnd::WaitOtherShow() {
    for (int i = 0; i < kBoxCount; ++i) {
        // Chosen boxes are skipped: ShowNode would put the mark on them and park their effect. On
        // the second reveal this leaves both picks as they are.
        if (usedStatus[static_cast<size_t>(i)] == 1 || !preloadRewardItems[static_cast<size_t>(i)]) continue;
        if (BlindBoxRewardItem* face = Face(i)) face->ShowNode();
        if (engine::CanvasGroup* group = FaceGroup(i)) engine::DOFade(group, 1.0f, kRevealFadeSeconds);
        if (engine::CanvasGroup* group = CoverGroup(i)) engine::DOFade(group, 0.0f, kRevealFadeSeconds);
    }
}

// ---- the second box ----

void BlindBoxWnd::OnClickAdBtn() { HideAllShow(); }

// Covers the boxes not chosen as soon as the ad button is clicked. The picks stay open, and
// _progress stays Done, so the covered boxes take no taps yet.
void BlindBoxWnd::HideAllShow() {
    for (int i = 0; i < kBoxCount; ++i) {
        if (usedStatus[static_cast<size_t>(i)] == 1 || !preloadRewardItems[static_cast<size_t>(i)]) continue;
        // A fade still running from the reveal would overwrite the alphas set below.
        for (engine::CanvasGroup* group : {FaceGroup(i), CoverGroup(i)})
            if (group) engine::Tween::KillTarget(group);
        SetAlpha(FaceGroup(i), 0);
        SetAlpha(CoverGroup(i), 1);
    }
}

// Idle is the state that lets OnClickEvent accept one more pick; useCount then reaches 2 and the
// round ends in Done2. The banner hidden for the ad offer comes back.
void BlindBoxWnd::OnAdSuccess(BtnData&) {
    SetShown(AdBtnItem.get(), false);
    SetShown(ChooseTips.get(), true);
    _progress = WndProgress::Idle;
    rewards::ShowBanner();
}

// ---- leaving ----

void BlindBoxWnd::CloseWin() {
    if (mLeaving) return;
    // Leaving is refused while boxes are still closed, during a reveal, and in Idle, where the
    // second pick is still owed.
    if (_progress != WndProgress::Done && _progress != WndProgress::Done2) return;
    ISettlementWnd* results = GameWindows::Settlement.Existing();
    // The results are waiting to go on themselves, so this window just closes and hands over. The
    // totals are not passed on here; each reward was already credited by Settlement.
    if (results && results->waitPopLevel()) {
        Close();
        results->TryPopLevelSong();
        return;
    }
    // The mask blocks taps until the scene changes; this window stays until then and keeps recordData alive.
    mLeaving = true;
    // The same point is passed for both positions, so diamonds and revive coins share the box area
    // as their place.
    const engine::Vector3 from = rewards::PositionOf(ContentRoot.get());
    GlobalFunc::PlayNextSongGame(addDiamondCount, addRebornCount, from, from, recordData);
}
