/*
 * Turns a song into a button model and carries out the tap on it. SetSongData rewrites the model
 * in place and hands it to SetData, which picks selfClickEvent by the model's kind; a tap runs
 * that and then the click handler. Success leads to EnterGame, which unlocks the song if needed
 * and starts the scene routine on the interface root.
 */
#include "ui/home/songs/ImageItem.h"

#include <any>

#include "core/ConstantData.h"
#include "core/AnalyticDataHelper.h"
#include "core/log/GameLog.h"
#include "data/tables/SongData.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/songs/SongButtonRules.h"

namespace e = engine;

namespace {

// The kind is taken by value because the disc's model is reused and may hold another song's kind
// by the time the play is reported.
e::Routine EnterGameScene(SongData* song, BtnType kind) {
    co_await GlobalFunc::GotoPlaySong(song);
    SongButtonRules::ReportPlay(*song, kind);
}

}  // namespace

ImageItem::ImageItem() {
    mBtnData = std::make_shared<BtnData>();
    mBtnData->needShowDiamondNotEnoughTips = true;
}

void ImageItem::Awake() {
    ButtonItem::Awake();
    mTryMusicToken = e::Messenger::AddListener("StartTryMusic", [this](const std::any& data) {
        // The pointer form of any_cast gives null for a payload that is no int, so such a message
        // is ignored instead of throwing.
        if (const int* id = std::any_cast<int>(&data)) ModifyPlayState(*id);
    });
    mListening = true;
}

void ImageItem::OnDestroy() {
    if (mListening) e::Messenger::RemoveListener("StartTryMusic", mTryMusicToken);
    mListening = false;
    ButtonItem::OnDestroy();
}

void ImageItem::SetSongData(SongData* song) {
    sData = song;
    if (!song) return;
    BtnData& model = *mBtnData;
    model.catchData = static_cast<ITableItem*>(song);
    model.cost = SongButtonRules::UnlockCost(*song);
    model.btnTxt.clear();
    const LOCKTYPE lock = song->LockType();
    if (lock == LOCKTYPE::DIAMOND || lock == LOCKTYPE::OnlyDiamond) {
        model.btnType = BtnType::Ad;
        model.needShowDiamondNotEnoughTips = false;
    } else {
        model.btnType = BtnType::Normal;
    }
    // Comes after the lock choice so that it wins: a DIAMOND song with IsUnLock() 1 is first made
    // Ad, then Normal with the key "play".
    if (song->IsUnLock() == 1) {
        model.btnType = BtnType::Normal;
        model.btnColor = ConstantData::YellowBtn;
        model.localizationKey = "play";
        model.btnTxt.clear();
    }
    SetData(
        mBtnData, [this](BtnData& data) { EnterGame(data); },
        [this] {
            if (mBtnData->btnType == BtnType::Diamond) DiamondNotEnough();
        },
        [this] {
            if (OnClickEvent) OnClickEvent();
        });
}

void ImageItem::SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler, Handler failedHandler,
                        Handler clickHandler) {
    // The arguments are moved away here, so the code below reads the stored mBtnData and not
    // btnData.
    StoreData(std::move(btnData), std::move(successHandler), std::move(failedHandler), std::move(clickHandler));
    if (mBtnData) {
        switch (mBtnData->btnType) {
            case BtnType::Normal:
            case BtnType::Endless: selfClickEvent = SuccessAction(mBtnData); break;
            case BtnType::Ad: selfClickEvent = AdAction(mBtnData); break;
            case BtnType::Diamond: selfClickEvent = DiamondAction(mBtnData); break;
            case BtnType::ReviveCoin: selfClickEvent = ReviveCoinAction(mBtnData); break;
            default: break;  // keeps the previous tap action
        }
    }
    BindFrame();
}

void ImageItem::ClickEvent(e::PointerEventData&) { CallClickEvent(); }

void ImageItem::CallClickEvent() {
    RunCopy(selfClickEvent);
    RunCopy(ClickCallBack);
}

void ImageItem::EnterGame(BtnData& btnData) {
    SongData* song = sData;
    if (!song) {
        GameLog::Error("Select SongData Is Null");
        return;
    }
    // As the success action this runs once the model's condition, such as an ad, has been met, so
    // a locked song can be unlocked here.
    if (song->IsUnLock() != 1) song->SetIsUnLock(1);
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(EnterGameScene(song, btnData.btnType));
    else GameLog::Warn("ImageItem: no interface root to start the song on");
    if (btnData.btnType == BtnType::Endless)
        AnalyticDataHelper::Track("click_endless",
                                  {{"song_id", std::to_string(song->SongId)}, {"page", std::string("SongList")}});
}

void ImageItem::DiamondNotEnough() {
    if (ShowDiamondShortage) ShowDiamondShortage(sData);
    else GlobalFunc::OpenWnd("NotEnoughDiamondWnd");
}

void ImageItem::ModifyPlayState(int songId) {
    // Each listening disc hears the message, so only one whose song id matches starts the player;
    // a song of the hidden unlock type never does.
    if (!sData || sData->UnlockType == SongData::kHiddenUnlockType || songId != sData->SongId) return;
    SoundManager::Instance()->TryMusic(true, 1.0f);
}
