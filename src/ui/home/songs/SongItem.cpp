/*
 * Fills one song cell and reacts to its taps. SetData stores the record and sets the widgets;
 * after that Update, the "StartTryMusic" message and the preview and favourite taps reach the song
 * through ShownSong. The play button is set up by SetBtnData and leads through EnterGame to a
 * routine that loads the game scene. Preview progress travels by way of the song's row: a callback
 * writes it there and Update draws it. Awake adds the listeners that OnDestroy takes away.
 */
#include "ui/home/songs/SongItem.h"

#include <any>
#include <charconv>

#include "core/ConstantData.h"
#include "core/GoTools.h"
#include "core/GraphicExtensions.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/UILocalization.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/text/SystemLanguage.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "resources/SoundManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/songs/SongButtonRules.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/ToggleWidgets.h"

namespace e = engine;

namespace {

constexpr const char* kSongListTemplate = "SongListWnd";
constexpr const char* kResultsTemplate = "SettlementWndNew2";

// Existing() may give null, so a window that has not been made counts as not shown.
bool Shown(const GameWindowSlot<ISongListWnd>& slot) {
    const ISongListWnd* w = slot.Existing();
    return w && w->Visible();
}

bool ResultsShown() {
    const ISettlementWnd* w = GameWindows::Settlement.Existing();
    return w && w->Visible();
}

void SetShown(const e::Ref<e::GameObject>& go, bool on) { GoTools::SetActive(go, on); }
template <typename C>
void SetShown(const e::Ref<C>& c, bool on) {
    if (c) GoTools::SetActive(e::Ref<e::GameObject>(c->gameObject()), on);
}
// Switches the object above the widget, so whatever else sits under that parent appears and
// disappears with it.
template <typename C>
void SetParentShown(const e::Ref<C>& c, bool on) {
    if (!c) return;
    if (e::Transform* parent = c->transform()->parent()) GoTools::SetActive(e::Ref<e::GameObject>(parent->gameObject()), on);
}

// The first object of that name below `t`, depth first.
e::GameObject* FindChild(e::Transform* t, const std::string& name) {
    for (int i = 0; i < t->childCount(); ++i) {
        e::Transform* child = t->GetChild(i);
        if (child->gameObject()->name() == name) return child->gameObject();
        if (e::GameObject* found = FindChild(child, name)) return found;
    }
    return nullptr;
}

void OnTap(ToggleCompoent* toggle, std::function<void(e::PointerEventData&)> action) {
    if (!toggle) return;
    EventTriggerListener::Get(toggle->gameObject())->onPointerClick =
        [action = std::move(action)](e::GameObject*, e::PointerEventData& data) { action(data); };
}

// The start of a song after the cell's delay; it runs on the interface root, so it outlives the cell.
e::Routine StartSong(SongData* song, bool fromSongList, bool adLocked, BtnType kind) {
    // The arguments are copied into the routine, so nothing of the cell is read after the delay.
    // The song is a bare pointer and must outlive the wait.
    co_await e::Seconds{SongItem::kStartDelay};
    DataManager::PlaySong = song;
    DataManager::SetLastPlaySongId(song->SongId);
    if (fromSongList && !adLocked) DataManager::ConsumeNative += 1;
    GlobalFunc::LoadScene("Game");
    SongButtonRules::ReportPlay(*song, kind);
}

}  // namespace

void SongItem::Awake() {
    ComListItem::Awake();
    mNextLabel = FindChild(transform(), "Next_Label");
    mTryMusicToken = e::Messenger::AddListener("StartTryMusic", [this](const std::any& data) {
        // The pointer form of any_cast gives null for another type, so a message that does not
        // carry an int is ignored instead of throwing.
        if (const int* id = std::any_cast<int>(&data)) ModifyPlayState(*id);
    });
    mListening = true;
    mLanguage.Subscribe([this] { RefreshTxt(); });
    OnTap(playState.get(), [this](e::PointerEventData& d) { ClickPlayState(d); });
    OnTap(likeState.get(), [this](e::PointerEventData& d) { ClickLikeState(d); });
}

void SongItem::OnDestroy() {
    // A cell destroyed before its Awake ran has no token to give back; the flag tells the two
    // cases apart.
    if (mListening) e::Messenger::RemoveListener("StartTryMusic", mTryMusicToken);
    mListening = false;
    mLanguage.Unsubscribe();
    // The toggle's object may be gone before the cell: the cell remembers what it showed.
    if (mPreviewShown) GlobalFunc::TryMusicEnd();
    ComListItem::OnDestroy();
}

// SetData stores hidden songs in sData too. Returning null for them here makes taps, messages and
// Update pass over such a cell.
SongData* SongItem::ShownSong() const {
    return sData && sData->UnlockType != SongData::kHiddenUnlockType ? sData : nullptr;
}

void SongItem::SetPlayToggle(bool on) {
    // Kept in the cell as well as in the toggles, because ClickPlayState and OnDestroy decide by
    // it even when no toggle is bound.
    mPreviewShown = on;
    if (playState) playState->SetIsAtive(on);
    if (playStateAnmation) playStateAnmation->SetIsAtive(on);
}

// ---- Fill ----

void SongItem::SetData(std::shared_ptr<ListItemData> tableItem) {
    mData = std::move(tableItem);
    SetShown(mNextLabel, mData && mData->isNextSong);
    SongData* song = mData ? dynamic_cast<SongData*>(mData->tableItem) : nullptr;
    // Assigned before the early returns, so that a cell reused for a record without a song no
    // longer acts on its earlier one.
    sData = song;
    if (!song) {
        if (mData) GameLog::Warn("SongItem: the record holds no song");
        return;
    }
    if (song->UnlockType == SongData::kHiddenUnlockType) return;
    const bool unlocked = song->IsUnLock() == 1;
    // Remembers whether the song was locked behind an ad at fill time; EnterGame needs this after
    // it has unlocked the song.
    isADV = !unlocked && song->UnlockType == static_cast<int>(LOCKTYPE::OnlyAD);

    if (coverImg) ImageUtil::SetRemoteOrAtlasAsync("Cover", song->Cover, coverImg.get());

    // Decided by the sound manager and not by the toggle, since a reused cell's toggle still shows
    // the state of its earlier song.
    SetPlayToggle(SoundManager::Instance()->trySongData == song);
    if (likeState) likeState->SetIsAtive(song->Fevorite() == 1);

    const int language = static_cast<int>(DataManager::SystemLanguage());
    // Name and author of a song marked Thai need the Thai font whatever the interface language is;
    // the cell's other texts follow the interface language.
    const int nameLanguage = song->IsThai >= 1 ? static_cast<int>(e::SystemLanguage::Thai) : language;
    if (songNameTxt) {
        songNameTxt->SetText(song->Name);
        songNameTxt->SetFont(FontManager::GetFont(nameLanguage, 1));
    }
    if (authorTxt) {
        authorTxt->SetText(song->Author);
        authorTxt->SetFont(FontManager::GetFont(nameLanguage, 1));
    }
    SetShown(unlockTxt, false);

    if (unlocked) SetSars(song->StarNum());
    SetShown(starListBg, unlocked);

    if (needCompleteLevelTxt) {
        // The text names the level before the song's own: a song of Level 5 puts 4 into it.
        needCompleteLevelTxt->SetText(UILocalization::Name("complete_lv_to_unlock", song->Level - 1));
        needCompleteLevelTxt->SetFont(FontManager::GetFont(language, 1));
    }
    SetParentShown(needCompleteLevelTxt, false);
    SetShown(cornerMark, true);
    if (song->Level < 1) SetParentShown(lvTxt, false);

    const bool onlyAd = !unlocked && song->LockType() == LOCKTYPE::OnlyAD;
    SetShown(btn0, true);
    SetShown(btn1, false);
    SetBtnData(song, btn0.get(), onlyAd);

    // SetDiffText stores the key and colour from which ApplyCornerMark makes the text. In the
    // reverse order the mark would show the key of the cell's previous song.
    SetDiffText(song->DisplayHard());
    ApplyCornerMark();
    if (cornerMarkTxt) GraphicExtensions::SetAlpha(cornerMarkTxt.get(), 1.0f);
    SetShown(newMark, false);

    if (downLoadProgress) downLoadProgress->SetFillAmount(song->downLoadProgress > 0 ? song->downLoadProgress : 0.0f);

    // The lock image and the favourite toggle exclude each other. A song of type OPEN counts as
    // not locked here even if its row is not marked unlocked.
    const bool locked = !unlocked && song->LockType() != LOCKTYPE::OPEN;
    SetShown(lockImg, locked);
    SetShown(likeState, !locked);
}

void SongItem::ApplyCornerMark() {
    if (!cornerMarkTxt) return;
    // Only the key is remembered, not the finished text, so RefreshTxt can call this again to look
    // the text up anew.
    cornerMarkTxt->SetText(conerMarkLocalKey.empty() ? std::string() : UILocalization::Name(conerMarkLocalKey));
    cornerMarkTxt->SetFont(FontManager::GetFont(static_cast<int>(DataManager::SystemLanguage()), 1));
}

void SongItem::SetDiffText(int hard) {
    struct Mark {
        const char* key;
        const e::Color* color;
    };
    // Indexed by `hard`: 0 gives an empty key and leaves the colour alone, 3 gives "expert" and
    // its colour. The bounds test below has to match the number of entries.
    static const Mark kMarks[] = {{"", nullptr},
                                  {"easy", &ConstantData::EasyColor},
                                  {"hard", &ConstantData::HardColor},
                                  {"expert", &ConstantData::ExpertColor},
                                  {"challenge", &ConstantData::ChallengeColor}};
    if (hard < 0 || hard > 4) return;
    const Mark& mark = kMarks[hard];
    conerMarkLocalKey = mark.key;
    if (mark.color && cornerMarkTxt) cornerMarkTxt->SetColor(*mark.color);
}

void SongItem::SetSars(int n) {
    // With n = 2 the stars at 0 and 1 light up and the rest go dark; an n beyond the number of
    // stars lights them all.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetIsAtive(static_cast<int>(i) < n);
}

// ---- The button ----

void SongItem::SetBtnData(SongData* song, ButtonItem* btn, bool onlyAd) {
    (void)onlyAd;
    if (!song || !btn) return;
    auto model = std::make_shared<BtnData>();
    model->catchData = static_cast<ITableItem*>(song);
    model->cost = SongButtonRules::UnlockCost(*song);
    model->needShowDiamondNotEnoughTips = true;
    const LOCKTYPE lock = song->LockType();
    const bool unlocked = song->IsUnLock() == 1;
    // These blocks are not exclusive, and later ones overwrite earlier ones, so their order
    // matters. A locked OnlyAD song first becomes Level with a level text, then Ad without text.
    // An unlocked DIAMOND song priced 300 ends as Normal with no text, while its cost stays 300.
    if (lock == LOCKTYPE::DIAMOND || lock == LOCKTYPE::OnlyDiamond) {
        model->btnType = BtnType::Diamond;
        model->btnTxt = std::to_string(model->cost);
    }
    if (lock == LOCKTYPE::Level) {
        model->btnType = BtnType::Level;
        // The song's level picks the row; if there is none, the key stays empty.
        const LevelData* row = LevelManager::Instance()->GetItem(song->Level);
        model->localizationKey = row ? row->PlanetNameKey : std::string();
        model->btnTxt.clear();
        model->cost = song->Level;
    }
    if (lock == LOCKTYPE::OPEN || lock == LOCKTYPE::OnlyAD) {
        model->btnType = unlocked ? BtnType::Normal : BtnType::Level;
        model->btnTxt = UILocalization::Name("Lv.") + std::to_string(song->Level);
        model->cost = song->Level;
    }
    if (!unlocked && lock == LOCKTYPE::OnlyAD) {
        model->btnType = BtnType::Ad;
        model->btnTxt.clear();
        const std::string id = std::to_string(song->SongId);
        // With both windows visible both calls run, the song list's last; with neither visible no
        // ad position is set.
        if (ResultsShown()) model->SetADPos(std::string(kResultsTemplate) + "_song_" + id, "settlement");
        if (Shown(GameWindows::SongList)) model->SetADPos(std::string(kSongListTemplate) + "_song_" + id, "song");
    }
    if (unlocked) {
        model->btnType = BtnType::Normal;
        model->btnTxt.clear();
    }
    btn->SetData(
        model, [this](BtnData& data) { EnterGame(data); }, {},
        [this] {
            // Looked up when the tap comes, so a ClickEvent assigned after the fill still runs and
            // an unset one is skipped.
            if (ClickEvent) ClickEvent();
        });
}

// ---- Play ----

void SongItem::EnterGame(BtnData& btnData) {
    SongData* song = mData ? dynamic_cast<SongData*>(mData->tableItem) : nullptr;
    if (!song) return;
    // The unlock comes before the check for the interface root, so the song stays unlocked even if
    // it cannot be started.
    if (song->IsUnLock() != 1) song->SetIsUnLock(1);
    // Read now and passed on, because the song list may have closed by the time the delayed start
    // runs.
    isSongListWnd = Shown(GameWindows::SongList);
    UIRoot* root = UIRoot::Instance();
    if (!root) {
        GameLog::Warn("SongItem: no interface root to start the song on");
        return;
    }
    // isADV still holds its value from the fill, so a song unlocked a moment ago by this very tap
    // is passed on as ad-locked and StartSong leaves ConsumeNative alone.
    root->StartRoutine(StartSong(song, isSongListWnd, isADV, btnData.btnType));
}

// ---- Preview ----

void SongItem::ClickPlayState(e::PointerEventData&) { ClickPlayState(); }

// Starts or ends the preview but does not set the toggle itself; ModifyPlayState does that when
// "StartTryMusic" arrives.
void SongItem::ClickPlayState() {
    SongData* song = ShownSong();
    if (!song) return;
    if (mPreviewShown) {
        GlobalFunc::TryMusicEnd();
        return;
    }
    // The progress callback captures the song and not the cell, so it does not depend on the
    // cell's lifetime or on what the cell shows by then. It stores what is left: a progress of
    // 0.25 becomes 0.75, and the bar shrinks as loading goes on.
    GlobalFunc::TryMusicStart(
        song, true, song->TryStart, song->TryEnd, [song](float progress) { song->downLoadProgress = 1.0f - progress; },
        1.0f);
}

// Every listening cell gets the message. Those showing the named song switch on and those showing
// another switch off, which clears the mark of the previous preview.
void SongItem::ModifyPlayState(int songId) {
    SongData* song = ShownSong();
    if (!song) return;
    if (songId == song->SongId) {
        SetPlayToggle(true);
        if (coverImg && coverImg->fillAmount() != 0.0f) {
            coverImg->SetFillAmount(0.0f);
            song->downLoadProgress = -1.0f;
        }
    } else {
        SetPlayToggle(false);
    }
}

void SongItem::Update() {
    SongData* song = ShownSong();
    if (!song || !downLoadProgress) return;
    // A value of zero or less means nothing is loading. The bar is then emptied once and not
    // written again on each frame.
    if (song->downLoadProgress > 0) downLoadProgress->SetFillAmount(song->downLoadProgress);
    else if (downLoadProgress->fillAmount() != 0.0f) downLoadProgress->SetFillAmount(0.0f);
}

// ---- Favourite and texts ----

void SongItem::ClickLikeState(e::PointerEventData&) { ClickLikeState(); }

void SongItem::ClickLikeState() {
    SongData* song = ShownSong();
    if (!song || !likeState) return;
    const bool on = !likeState->IsAtive();
    // The row is written before the message goes out, so a receiver that reads the song finds the
    // new value.
    song->SetFevorite(on ? 1 : 0);
    likeState->SetIsAtive(on);
    GlobalFunc::SendMessage(this, "", "ModifySongLikeState", song);
}

// Copies the row's state to the toggle without sending a message, so a refresh cannot set off
// another one.
void SongItem::RefreshLikeState() {
    if (sData && likeState) likeState->SetIsAtive(sData->Fevorite() == 1);
}

// conerMarkLocalKey and sData still hold what the last fill left, so the texts can be rebuilt
// without a new SetData. Before the first fill there may be no song, hence the test of sData.
void SongItem::RefreshTxt() {
    if (!cornerMarkTxt) return;
    ApplyCornerMark();
    if (needCompleteLevelTxt && sData) {
        needCompleteLevelTxt->SetText(UILocalization::Name("complete_lv_to_unlock", sData->Level - 1));
        needCompleteLevelTxt->SetFont(FontManager::GetFont(static_cast<int>(DataManager::SystemLanguage()), 1));
    }
}
