/*
 * Takes one entry off the skin-tip queue, shows it as a model or a song card, and turns the
 * player's answer into the next step of the game. OnOpen calls InitVab first, which fills _data
 * and _unlockItem; the later methods choose their path from these two. Taking the offer goes
 * through OnEquiped and declining through CloseEvent; both close the window before moving on. The
 * delayed steps run on the interface root and not on the window, so their handles are kept and
 * stopped on close.
 */
#include "ui/rewards/SkinADUnlockWnd.h"

#include <string>

#include "core/Saturating.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/LocalizationMember.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/UnlockItem.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModelView.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "player/skins/WeaponController.h"
#include "resources/ImageUtil.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/RewardShared.h"
#include "ui/rewards/shop/ShopNewWnd.h"



namespace {

using rewards::SetShown;

constexpr float kIconScale = 1.4f;
constexpr float kWeaponScale = 600.0f;
const engine::Vector3 kWeaponAngles{-60, 90, 90};
const engine::Vector3 kWeaponPosition{-150, -250, 0};
// Where the board model waits for the 3D view, away from the scene's cameras.
const engine::Vector3 kBoardModelPlace{10000, 10000, 0};

// A missing parent, child or text component ends the step quietly, so a card template may leave
// labels out.
void SetLabel(engine::GameObject* parent, const char* name, const std::string& value) {
    engine::Transform* t = parent ? parent->transform()->Find(name) : nullptr;
    if (engine::Text* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

void SetLocalX(engine::GameObject* go, float x) {
    if (!go) return;
    engine::Vector3 p = go->transform()->localPosition();
    go->transform()->SetLocalPosition({x, p.y, p.z});
}

}  // namespace

SkinADUnlockWnd::SkinADUnlockWnd() = default;

SkinADUnlockWnd::~SkinADUnlockWnd() { rewards::StopRoutines(mRoutines); }

bool SkinADUnlockWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    InitVab();
    // InitVab has closed the window in this case, so the opening is not counted and no back
    // listener is added.
    if (!WndObject()) return true;  // nothing was queued
    // The count goes up before its parity is read: from 0, the first opening makes it 1 and may
    // lead to the shop, the second makes it 2 and does not, the third makes it 3 and may again.
    DataManager::SetAdSkinCount(Saturating::Add(DataManager::AdSkinCount(), 1));
    gotoMain = DataManager::OtherChannel() == kShopChannel && DataManager::AdSkinCount() % 2 == 1;
    // The shop is asked to show a skin, which a song entry does not have.
    if (_data.UnlockType == LevelUnlockType::Song) gotoMain = false;
    // The back key declines the offer as its no-thanks does, rather than acting on the window under it.
    BackWnd::Instance()->AddBackListen(BackCallback(this, &SkinADUnlockWnd::CloseEvent));
    return Window::OnOpen();
}

bool SkinADUnlockWnd::OnClose() {
    // The callback must name the same object and method as the one added in OnOpen. Without a
    // BackWnd there is no listener left to take out.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &SkinADUnlockWnd::CloseEvent));
    rewards::StopRoutines(mRoutines);
    if (wp) {
        wp->Clear();
        wp.reset();
    }
    // The view lets go of the board before the pool takes it back, so it does not go on showing an
    // object that the pool may hand to someone else.
    if (engine::UIModelView* view = uiObjectSkate3D.get()) view->model = nullptr;
    if (engine::GameObject* board = boardModel.get()) engine::ObjectPool::Recycle(board);
    boardModel = nullptr;
    // The cover's turn loops without end, so nothing but this stops it when the window closes.
    if (engine::Transform* cover = mCover.get()) engine::Tween::KillTarget(cover);
    return Window::OnClose();
}

void SkinADUnlockWnd::OnActive() {
    Window::OnActive();
    rewards::ShowBanner();
}

void SkinADUnlockWnd::OnDeactive() {
    rewards::HideBanner();
    Window::OnDeactive();
}

// ---- opening ----

void SkinADUnlockWnd::InitVab() {
    ui3dRoot = Control("WeaponDisplay");
    engine::GameObject* special = Control("SkinSpecialTxt");
    SkinSpecialTxt = special ? special->GetComponent<LocalizationMember>() : nullptr;
    m_noText = Control("noTxt");
    SetShown(m_noText.get(), false);
    engine::GameObject* buy = Control("buyBtn");
    advBtnItem = buy ? buy->GetComponent<ShopBtnItem>() : nullptr;
    if (ShopBtnItem* button = advBtnItem.get()) {
        button->defaultScale = kIconScale;
        button->adSpriteFlag = true;
    }
    engine::GameObject* board = Control("3DUIObject");
    uiObjectSkate3D = board ? board->GetComponent<engine::UIModelView>() : nullptr;
    uiObject3DSkateimg = board ? board->GetComponent<engine::RawImage>() : nullptr;

    // Pop fills _data, and everything below depends on it. On failure the method returns before
    // any tap handler is bound or routine started.
    if (!SkinQueueManager::Instance()->Pop(_data)) {
        GameLog::Warn("SkinADUnlockWnd: the skin-tip queue is empty; nothing to offer");
        Close();
        return;
    }
    const bool isSkin = _data.UnlockType == LevelUnlockType::Skin;
    // A null _unlockItem stands for a song as well as for a skin without a row, so later code
    // checks UnlockType too where the difference matters.
    _unlockItem = isSkin ? _data.Config() : nullptr;
    if (isSkin && !_unlockItem)
        GameLog::Warn("SkinADUnlockWnd: skin {0} of kind {1} has no row; its button only declines", _data.SkinId,
                      static_cast<int>(_data.SkinType));
    cd = Control("cd");
    SetShown(board, isSkin && _data.SkinType == LevelSkinType::Skate);
    SetShown(cd.get(), _data.UnlockType == LevelUnlockType::Song);

    if (isSkin)
        ShowModel();
    else
        ShowSong();

    closeRaycast = Control("CloseRaycast");
    noThanksRaycaster = Control("noThanksRaycaster");
    rewards::OnTap(closeRaycast.get(), [this] { CloseEvent(); });
    rewards::OnTap(noThanksRaycaster.get(), [this] { CloseEvent(); });

    UIRoot* root = UIRoot::Instance();
    // The handle is kept because the routine resumes after a wait and touches this window's
    // members; OnClose and the destructor stop it through mRoutines.
    if (root) mRoutines.push_back(root->StartRoutine(DelayShowDecline()));
    UpdateBtnItem();
    if (root) mRoutines.push_back(root->StartRoutine(DelayShowBoard()));
    UpdateTxt();
}

// Builds the weapon through a WeaponController or takes a board copy from the object pool; OnClose
// gives both back. With no table row neither is built and the new-player step is skipped.
void SkinADUnlockWnd::ShowModel() {
    if (_unlockItem && _data.SkinType == LevelSkinType::Weapon) {
        wp = std::make_unique<WeaponController>(ui3dRoot ? ui3dRoot->transform() : nullptr, "UI");
        wp->ChangeSkin(_unlockItem->Id);
        if (engine::Transform* model = wp->Model()) {
            // The weapon is sized and turned for the interface: 600 times its own size, at a fixed
            // offset and angle below the display root.
            model->SetLocalScale(engine::Vector3::one() * kWeaponScale);
            model->SetLocalRotation(engine::Quaternion::Euler(kWeaponAngles));
            model->SetLocalPosition(kWeaponPosition);
        } else {
            GameLog::Warn("SkinADUnlockWnd: weapon {0} has no model", _unlockItem->Id);
        }
    } else if (_unlockItem && _data.SkinType == LevelSkinType::Skate) {
        auto found = DataManager::allCircle.find(_unlockItem->Model);
        engine::GameObject* original = found != DataManager::allCircle.end() ? found->second.get() : nullptr;
        // The original in allCircle is shared, so a pooled copy is placed far from the scene
        // instead and the 3D view is pointed at that copy.
        engine::GameObject* copy = original ? engine::ObjectPool::Spawn(original, kBoardModelPlace, engine::Quaternion::identity()) : nullptr;
        if (copy) {
            boardModel = copy;
            if (engine::UIModelView* view = uiObjectSkate3D.get()) view->model = copy->transform();
        } else {
            GameLog::Warn("SkinADUnlockWnd: board {0} has no model '{1}'", _unlockItem->Id, _unlockItem->Model);
        }
        if (engine::RawImage* image = uiObject3DSkateimg.get()) image->SetColor(engine::Color(1, 1, 1, 1));
    }
    // A character shows no model.
    if (_unlockItem && _data.isNewPlayerGuide) {
        // InitVab runs this before UpdateBtnItem, so the gift is already unlocked when the button
        // chooses between free and ad.
        _unlockItem->StartUnlock();
        DataManager::SetNewPlayerPoped(2);
        DataManager::SetIsNewPlayerReward(true);
    }
}

void SkinADUnlockWnd::ShowSong() {
    // For a song entry SkinId holds the song's id. An unknown id leaves the card as the template
    // made it, with no play handler.
    SongData* song = SongDataManager::Instance()->GetItem(_data.SkinId);
    if (!song) {
        GameLog::Warn("SkinADUnlockWnd: song {0} has no row", _data.SkinId);
        return;
    }
    engine::GameObject* card = cd.get();
    engine::Transform* icon = card ? card->transform()->Find("icon") : nullptr;
    if (engine::Image* img = icon ? icon->gameObject()->GetComponent<engine::Image>() : nullptr)
        ImageUtil::SetRemoteOrAtlasAsync("Cover", song->Cover, img);
    SetLabel(card, "songName", song->Name);
    SetLabel(card, "singerName", song->Author);
    if (icon) {
        mCover = icon;
        // A whole turn needs FastBeyond360, as the shortest way from 0 to 360 degrees is no turn
        // at all. Linear ease with incremental loops joins the turns without a jump: 360 degrees
        // in 4 s, a steady 90 degrees per second.
        engine::DOLocalRotate(icon, kCoverTurn, kCoverTurnSeconds, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    engine::Transform* play = card ? card->transform()->Find("playBtn") : nullptr;
    rewards::OnTap(play ? play->gameObject() : nullptr, [this] { PlaySong(); });
}

engine::Routine SkinADUnlockWnd::DelayShowDecline() {
    co_await engine::Seconds{kDeclineTextSeconds};
    SetShown(m_noText.get(), true);
}

// Moves the 3D view to x 0 after the wait and keeps its y and z. The kind is checked again here
// because the routine is started for every entry, songs included.
engine::Routine SkinADUnlockWnd::DelayShowBoard() {
    co_await engine::Seconds{kBoardSeconds};
    if (_data.UnlockType == LevelUnlockType::Skin && _data.SkinType == LevelSkinType::Skate)
        SetLocalX(uiObjectSkate3D ? uiObjectSkate3D->gameObject() : nullptr, 0);
}

void SkinADUnlockWnd::UpdateBtnItem() {
    // The tests run in order, so PrepareUnlock is asked only for a skin that has a row. A song or
    // a rowless skin is free at once; a skin whose PrepareUnlock is false costs an ad.
    const bool free = _data.UnlockType == LevelUnlockType::Song || !_unlockItem || _unlockItem->PrepareUnlock();
    auto model = std::make_shared<BtnData>("get", free ? BtnType::Normal : BtnType::Ad, engine::Color(0, 0, 0, 1), 0);
    // The ad position joins the class name of the window active at this moment and the id, so id
    // 12 adds "12" to that name.
    model->SetADPos(rewards::ActiveWindowClassName() + std::to_string(_data.SkinId), "bonus");
    if (ShopBtnItem* button = advBtnItem.get()) button->SetData(model, [this](BtnData& data) { OnEquiped(data); });
}

void SkinADUnlockWnd::UpdateTxt() {
    LocalizationMember* label = SkinSpecialTxt.get();
    if (!label) return;
    // The bonus line needs a skin row with a non-zero Special and is left out for a new-player
    // gift. In the other cases the label is cleared, so no template text stays visible.
    if (!_data.isNewPlayerGuide && _unlockItem && _unlockItem->Special != 0) {
        std::string key, value;
        _data.GetSkinTips(key, value);
        // The value is set before the key, so it is in place when ChangeKey runs.
        label->addValue1 = value;
        label->ChangeKey(key);
        return;
    }
    label->ChangeKey("");
    if (engine::Text* text = label->text) text->SetText("");
}

// ---- choices ----

bool SkinADUnlockWnd::HandOverLevelUp() {
    // Existing only looks for a results window. A true result means that window has taken over,
    // and the callers then return without opening or loading anything.
    ISettlementWnd* results = GameWindows::Settlement.Existing();
    if (!results || !results->waitPopLevel()) return false;
    results->TryPopLevelSong();
    return true;
}

// Close comes early, yet _data, _unlockItem and gotoMain are read after it, so Close must leave
// this object alive until the method returns.
void SkinADUnlockWnd::OnEquiped(BtnData&) {
    if (_data.UnlockType == LevelUnlockType::Skin && !_unlockItem) {
        CloseEvent();
        return;
    }
    Close();
    if (_data.UnlockType == LevelUnlockType::Skin) {
        // Skins that PrepareUnlock already accepts, such as a gift unlocked at opening, are not
        // unlocked a second time.
        if (!_unlockItem->PrepareUnlock()) _unlockItem->StartUnlock();
        switch (_data.SkinType) {
            case LevelSkinType::Weapon: DataManager::SetSelectedWeaponId(_data.SkinId); break;
            case LevelSkinType::Skate: DataManager::SetSelectedCircleSkinId(_data.SkinId); break;
            case LevelSkinType::Actor: DataManager::SetSelectedPlayerId(_data.SkinId); break;
            default: GameLog::Warn("SkinADUnlockWnd: skin kind {0} is not selected", static_cast<int>(_data.SkinType));
        }
        if (HandOverLevelUp()) return;
        // The next song is stored before the choice of destination, so it is also set when the
        // player goes to the shop. With no next song the current one stays.
        if (SongData* next = GlobalFunc::GetNextSong(DataManager::PlaySong)) DataManager::PlaySong = next;
        if (gotoMain)
            GoToMainMenu();
        else
            GlobalFunc::LoadScene("Game");
        return;
    }
    if (SongData* song = SongDataManager::Instance()->GetItem(_data.SkinId)) {
        // The routine is started on the root because this window is already closed by now.
        if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(GlobalFunc::GotoPlaySong(song));
    }
}

// Serves the back key, both decline areas and the button of a rowless skin. With no waiting
// level-up and gotoMain false it only closes the window and loads nothing.
void SkinADUnlockWnd::CloseEvent() {
    Close();
    if (HandOverLevelUp()) return;
    if (gotoMain) GoToMainMenu();
}

void SkinADUnlockWnd::GoToMainMenu() {
    if (ISettlementWnd* results = GameWindows::Settlement.Existing()) results->Close();
    GlobalFunc::ShowLoading(true);
    GlobalFunc::OpenWnd<UI::InGame::ShopNewWnd>();
    // The callback may run long after this window has closed, so it takes a copy of the entry and
    // does not capture the window.
    const SkinQueueManager::SkinData data = _data;
    auto showSkin = [data] {
        // The shop is looked up when loading is done, as it may have been closed in the meantime.
        if (UI::InGame::ShopNewWnd::Exist()) UI::InGame::ShopNewWnd::Instance()->ShowSkin(data);
    };
    if (ILoadingWnd* loading = GameWindows::Loading.Existing()) {
        loading->SetSpeedAndDoneAction(kLoadingSpeed, showSkin);
    } else {
        GameLog::Warn("SkinADUnlockWnd: no loading window; the shop shows the skin at once");
        showSkin();
    }
}

void SkinADUnlockWnd::PlaySong() {
    SongData* song = SongDataManager::Instance()->GetItem(_data.SkinId);
    if (!song) return;
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(GlobalFunc::GotoPlaySong(song));
}
