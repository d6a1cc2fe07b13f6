/*
 * Runs the developer panel's window: it finds its controls by name, fills them with the current
 * game values and writes edits back. OnOpen looks the controls up and keeps them for the other
 * methods; the Init methods run there and again in OnShow, so that a panel shown again displays
 * current values. Text commands go to CheatCommands, which calls back into the hide, close and
 * show methods here. The song and weapon lists consist of cloned template rows whose click
 * handlers point into `songList` and `equipList`, so DestroyRows has to detach the handlers before
 * the rows go. Controls the template lacks are skipped.
 */
#include "devtools/panel/CheatWnd2.h"

#include <charconv>
#include <cmath>

#include "core/ConstantData.h"
#include "core/CryptoPrefs.h"
#include "core/GoldFingerManager.h"
#include "core/Saturating.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/WeaponData.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIItem.h"

namespace e = engine;

namespace {

// Writes the shortest text that reads back as the same float, such as "0.1", with "." as the
// decimal point in every locale. CheatCommands::ParseFloat therefore accepts what the fields are
// filled with.
std::string FloatText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Looks on the object itself only; TextBelow also searches its children.
e::Text* TextOf(e::GameObject* go) { return go ? go->GetComponent<e::Text>() : nullptr; }

// The first Text on `go` or below it, inactive ones included.
e::Text* TextBelow(e::GameObject* go) { return go ? go->GetComponentInChildren<e::Text>(true) : nullptr; }

void SetText(e::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(e::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Three tries out of five needed read "3/5".
std::string RecordText(int tries, int needed) { return std::to_string(tries) + "/" + std::to_string(needed); }

}  // namespace

// Drops the first 16 characters: a name of 18 shows its last two, and one of exactly 16 gives an
// empty text.
std::string CheatWnd2::ShortWeaponName(const std::string& name) {
    size_t at = 0;
    for (int skipped = 0; skipped < 16; ++skipped) {
        if (at >= name.size()) return name;  // shorter than 16 characters: shown whole
        // Steps over one whole UTF-8 character: the first byte, then all continuation bytes, which
        // have the bit pattern 10xxxxxx. A three-byte character thus counts as one, and the cut
        // never falls inside a character.
        ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) ++at;
    }
    return name.substr(at);
}

// Assigns the handler instead of adding one, so binding the same button again on each show
// replaces the old action and a click runs it once.
void CheatWnd2::BindClick(e::GameObject* go, std::function<void()> action) {
    if (!go) return;
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](e::GameObject*,
                                                                                 e::PointerEventData&) { action(); };
}

// Returns null both when the control is missing and when it has no input field, so callers have
// one case to test.
e::InputField* CheatWnd2::Field(const std::string& name) const {
    e::GameObject* go = Control(name);
    return go ? go->GetComponent<e::InputField>() : nullptr;
}

bool CheatWnd2::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal + WindowStyle::IgnoreBlur;
    mWords = CheatWords::Load();
    mInput = Field("InputField");
    if (!mInput) GameLog::Warn("CheatWnd2: the template has no text field 'InputField'");
    BindClick(Control("Button"), [this] { CheatClick(); });
    BindClick(Control("Button1"), [this] { BackClick(); });
    BindClick(Control("ButtonL"), [this] { SwitchLang(); });

    mShakeView = Control("ShakeView");
    mContent = Control("content");
    mSongTemplate = Control("songInfo");
    mContentE = Control("contentE");
    mEquipTemplate = Control("equipInfo");
    mSongAll = Control("SongAll");
    // The templates themselves stay hidden; each clone is switched on when its row is built.
    SetActive(mSongTemplate.get(), false);
    SetActive(mEquipTemplate.get(), false);
    BindClick(Control("BtnView"), [this] { DoView(); });
    BindClick(Control("UnlockAll"), [this] { DoUnlockAll(); });
    BindClick(Control("AddStarsAll"), [this] { DoAddStarsAll(); });
    BindClick(Control("AddCrownsAll"), [this] { DoAddCrownsAll(); });
    BindClick(Control("ShakeSaveBtn"), [this] { SaveShakeData(); });
    // The order of these names is a contract with InitShake and SaveShakeData, which address the
    // fields by index: time, amount, type, decrease factor, then x, y and z. A missing field still
    // takes its place as null, so that the later ones do not shift.
    mShakeFields.clear();
    for (const char* name : {"ShakeTimeInputFiled", "ShakeAmountInputFiled", "ShakeTypeInputFiled",
                             "decreaseFactorInputFiled", "shakeVector3XInputFiled", "shakeVector3YInputFiled",
                             "shakeVector3ZInputFiled"})
        mShakeFields.emplace_back(Field(name));
    if (e::GameObject* go = Control("AutoRunToggle")) mAutoRunToggle = go->GetComponent<e::Toggle>();
    if (e::GameObject* go = Control("ActiveTrail")) mTrailToggle = go->GetComponent<e::Toggle>();
    mFovField = Field("FovInput");
    if (e::GameObject* go = Control("DropdownContent")) mDropdown = go->GetComponent<e::Dropdown>();
    if (e::GameObject* go = Control("DifficultySlider")) mSlider = go->GetComponent<e::Slider>();
    mSliderText = TextOf(Control("DifficultySliderText"));

    FillChannelLabel();
    // The two number fields: each change that parses stores its value.
    mRotateField = Field("roateRate");
    if (e::InputField* field = mRotateField.get()) {
        // Filled without notification, and before the listener is added, so showing the current
        // value does not write it back.
        field->SetTextWithoutNotify(FloatText(ConstantData::RoateRate()));
        mRotateToken = field->onValueChanged().Add([](const std::string& text) {
            if (auto v = CheatCommands::ParseFloat(text)) ConstantData::SetRoateRate(*v);
        });
    }
    mSpeedField = Field("speedIF");
    if (e::InputField* field = mSpeedField.get()) {
        field->SetTextWithoutNotify(FloatText(ConstantData::gameSpeed));
        mSpeedToken = field->onValueChanged().Add([](const std::string& text) {
            // Half-typed text such as "-" or "1e" does not parse and leaves the speed as it is
            // until the text becomes a number.
            auto v = CheatCommands::ParseFloat(text);
            if (!v) return;
            ConstantData::gameSpeed = *v;
            // A running game is told at once; without one the new speed is just stored.
            if (Gamer* gamer = Gamer::Instance()) gamer->ResetSpeed(true);
        });
    }
    // The flag is set by the debug-lock command in CheatCommands, so the hidden part stays
    // unlocked for later openings.
    SetActive(Control("scrollView"), CryptoPrefs::GetInt("hasOpenCheatGUI", 0) == 1);
    BindClick(Control("ButtonSongData"), [this] {
        GlobalFunc::OpenWnd("SongDataTableChangeWnd");
        Close();
    });
    InitShake();
    InitWeapons();
    InitAutoRun();
    InitFov();
    InitTrail();
    InitDiy();
    InitDifficulty();
    return Window::OnOpen();
}

// Values may have changed while the panel was hidden, so the fields are filled again. The field of
// view, trail and difficulty setups take their old listener off by its token before adding a new
// one, so repeated shows do not pile up listeners.
bool CheatWnd2::OnShow() {
    FillChannelLabel();
    InitWeapons();
    InitShake();
    InitAutoRun();
    InitFov();
    InitTrail();
    InitDiy();
    InitDifficulty();
    return Window::OnShow();
}

// These two listeners are added in OnOpen alone, so this is where they come off. The rows are
// destroyed before the base class closes the window.
bool CheatWnd2::OnClose() {
    if (e::InputField* field = mRotateField.get()) field->onValueChanged().Remove(mRotateToken);
    if (e::InputField* field = mSpeedField.get()) field->onValueChanged().Remove(mSpeedToken);
    DestroyRows();
    return Window::OnClose();
}

void CheatWnd2::FillChannelLabel() {
    SetText(TextOf(Control("ChannelLabel")),
            " channel:" + DataManager::OtherChannel() + ",ip:" + DataManager::CountryCodeByIp);
}

// ---- commands ----

void CheatWnd2::CheatClick() {
    // Hiding or closing inside the command must not end this object under the interpreter.
    auto self = weak_from_this().lock();
    // A copy, because the interpreter holds a reference to the text while a command may close the
    // window and its input field. `mWords` is passed by reference too and stays valid through
    // `self`.
    const std::string text = mInput ? mInput->text() : std::string();
    CheatCommands::Run(text, *this, mWords);
}

// One text can match several rows, each of which hides or closes. Once a close has taken the
// window object, the later calls do nothing.
void CheatWnd2::HidePanel() {
    if (WndObject()) Hide();
}

void CheatWnd2::ClosePanel() {
    if (WndObject()) Close();
}

// Called from the first row of the first stage, before any row of the same command can have closed
// the panel.
void CheatWnd2::ShowHiddenPart() {
    SetActive(Control("scrollView"), true);
    SetActive(Control("BtnView"), true);
}

void CheatWnd2::ShowShakeView() {
    if (WndObject()) SetActive(mShakeView.get(), true);
}

// ---- the panel's own buttons ----

void CheatWnd2::BackClick() {
    Hide();
    DestroyRows();
}

void CheatWnd2::DestroyRows() {
    // The handlers hold raw pointers to the row structs, so they are cleared before the object is
    // destroyed and before the lists release the structs.
    auto destroy = [](e::GameObject* row, std::initializer_list<e::GameObject*> buttons) {
        for (e::GameObject* button : buttons)
            if (button)
                if (auto* listener = button->GetComponent<EventTriggerListener>()) listener->onPointerClick = nullptr;
        if (row) e::Object::DestroyImmediate(row);
    };
    for (auto& row : songList) destroy(row->songGO.get(), {row->addCrown.get(), row->addStar.get(), row->Unlock.get()});
    for (auto& row : equipList) destroy(row->equipGO.get(), {row->addTime.get(), row->addRecord.get()});
    // Last, because the loops above still read the rows' objects and buttons.
    songList.clear();
    equipList.clear();
}

// Flips the control "UIRZT" under the UI root between shown and hidden; no language setting is
// touched here.
void CheatWnd2::SwitchLang() {
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    if (e::GameObject* rzt = UIItem::Control("UIRZT", root->gameObject()))
        rzt->SetActive(!rzt->activeSelf());
}

void CheatWnd2::DoView() {
    if (e::GameObject* content = mContent.get()) {
        // "SongAll" is set from the state read after the flip, so it is visible exactly when the
        // song list is. The weapon list below flips on its own state.
        content->SetActive(!content->activeSelf());
        SetActive(mSongAll.get(), content->activeSelf());
    }
    if (e::GameObject* contentE = mContentE.get()) contentE->SetActive(!contentE->activeSelf());
}

// ---- shake editor ----

void CheatWnd2::InitShake() {
    GoldFingerManager& gold = *GoldFingerManager::Instance();
    // In the order of `mShakeFields`; the loop's limit of 7 is the length of this array.
    const std::string values[] = {FloatText(gold.shakeTime),         FloatText(gold.shakeAmount),
                                  std::to_string(gold.shakeType),      FloatText(gold.shakeDecreaseFactor),
                                  FloatText(gold.shakeVector3.x),      FloatText(gold.shakeVector3.y),
                                  FloatText(gold.shakeVector3.z)};
    for (size_t i = 0; i < mShakeFields.size() && i < 7; ++i)
        if (e::InputField* field = mShakeFields[i].get()) field->SetTextWithoutNotify(values[i]);
    BindClick(Control("ShakeSaveBtn"), [this] { SaveShakeData(); });
}

// Stores field by field and stops at the first text that does not parse. With "0.5", "2" and "x"
// in the first three fields, time and amount are changed and the rest is not. The editor closes
// only after all seven are stored, so an editor that stays open means that a field was refused.
void CheatWnd2::SaveShakeData() {
    GoldFingerManager& gold = *GoldFingerManager::Instance();
    auto text = [this](size_t i) {
        e::InputField* field = i < mShakeFields.size() ? mShakeFields[i].get() : nullptr;
        // A missing field reads as an empty text, which does not parse and so stops the save at
        // that field.
        return field ? field->text() : std::string();
    };
    auto f = [&](size_t i) { return CheatCommands::ParseFloat(text(i)); };
    auto time = f(0);
    if (!time) return;
    gold.shakeTime = *time;
    auto amount = f(1);
    if (!amount) return;
    gold.shakeAmount = *amount;
    // The type must be a whole number: "1" is taken, "1.0" is refused.
    auto type = CheatCommands::ParseInt(text(2));
    if (!type) return;
    gold.shakeType = *type;
    auto factor = f(3);
    if (!factor) return;
    gold.shakeDecreaseFactor = *factor;
    auto x = f(4);
    if (!x) return;
    gold.shakeVector3.x = *x;
    auto y = f(5);
    if (!y) return;
    gold.shakeVector3.y = *y;
    auto z = f(6);
    if (!z) return;
    gold.shakeVector3.z = *z;
    SetActive(mShakeView.get(), false);
}

// ---- try-out weapons ----

void CheatWnd2::InitWeapons() {
    e::GameObject* templ = mEquipTemplate.get();
    e::GameObject* parent = mContentE.get();
    if (!templ || !parent) return;
    for (WeaponData& weapon : WeaponDataManager::Instance()->GetAllItem()) {
        // Only weapons with one of the two try-out unlock types get a row.
        if (weapon.UnlockType != WeaponData::kTryUnlockType1 && weapon.UnlockType != WeaponData::kTryUnlockType2)
            continue;
        e::GameObject* go = e::Object::Instantiate(templ, parent->transform());
        go->SetActive(true);
        auto row = std::make_unique<equipInfo>();
        row->equipGO = go;
        // The row keeps the address of the weapon, so the table must leave its entries in place
        // while the list exists.
        row->_wd = &weapon;
        row->equipName = ShortWeaponName(weapon.Name);
        row->equipNameText = TextOf(UIItem::Control("equipName", go));
        SetText(row->equipNameText.get(), row->equipName);
        row->recordNum = weapon.TryTimes();
        // The needed number comes from entry 0 for the first try-out type and from entry 1 for the
        // second.
        row->recordNumAll = weapon.GetUnlockNum(weapon.UnlockType == WeaponData::kTryUnlockType1 ? 0 : 1);
        row->recordNumText = TextBelow(UIItem::Control("recordsNum", go));
        SetText(row->recordNumText.get(), RecordText(row->recordNum, row->recordNumAll));
        row->addTime = UIItem::Control("BtnTime", go);
        row->addRecord = UIItem::Control("BtnAddRecord", go);
        // The time button acts on a running trial, so it is shown only while the weapon is being
        // tried. This is decided once, when the row is built.
        SetActive(row->addTime.get(), weapon.IsTrying());
        // The pointer stays good when `equipList` grows, because the list moves the unique_ptr and
        // not the struct it owns.
        equipInfo* info = row.get();
        BindClick(row->addTime.get(), [this, info] { DoTime(*info); });
        BindClick(row->addRecord.get(), [this, info] { DoAddRecord(*info); });
        equipList.push_back(std::move(row));
    }
}

void CheatWnd2::DoTime(equipInfo& row) {
    if (!row._wd) return;
    // Sets the start of the trial back so that TryDuration minutes from it end 10 seconds from
    // now. With a duration of 30 at 12:00:00 the stored time is 11:30:10.
    row._wd->SetLastTryDateTime(e::DateTime::Now().AddMinutes(-row._wd->TryDuration).AddSeconds(10));
}

void CheatWnd2::DoAddRecord(equipInfo& row) {
    GameLog::Error("加一天");
    if (!row._wd) return;
    // Stops one short of the needed number: with 5 needed, 3 becomes 4, and at 4 nothing more is
    // added. The last try has to come from elsewhere.
    if (row._wd->TryTimes() + 1 >= row.recordNumAll) return;
    row._wd->SetTryTimes(Saturating::Add(row._wd->TryTimes(), 1));
    // Read back from the weapon, so the label shows what was really stored.
    row.recordNum = row._wd->TryTimes();
    SetText(row.recordNumText.get(), RecordText(row.recordNum, row.recordNumAll));
}

void CheatWnd2::DoMoveOnDay(equipInfo& row) {
    if (row._wd) row._wd->SetLastTryDateTime(row._wd->LastTryDateTime().AddDays(-1));
}

// ---- songs ----

void CheatWnd2::InitSongs() {
    e::GameObject* templ = mSongTemplate.get();
    e::GameObject* parent = mContent.get();
    if (!templ || !parent) return;
    for (SongData& song : SongDataManager::Instance()->GetAllItem()) {
        e::GameObject* go = e::Object::Instantiate(templ, parent->transform());
        go->SetActive(true);
        auto row = std::make_unique<songInfo>();
        row->songGO = go;
        // The row keeps the song's name and not its address; the click handlers look the song up
        // again by this name.
        row->songName = song.Name;
        row->crownNum = song.CrownNum();
        row->starNum = song.StarNum();
        row->isUnlock = song.IsUnLock();
        row->songNameText = TextOf(UIItem::Control("songName", go));
        row->crownNumText = TextBelow(UIItem::Control("crowns", go));
        row->starNumText = TextBelow(UIItem::Control("stars", go));
        SetText(row->songNameText.get(), row->songName);
        SetText(row->crownNumText.get(), std::to_string(row->crownNum));
        SetText(row->starNumText.get(), std::to_string(row->starNum));
        row->addCrown = UIItem::Control("BtnCrown", go);
        row->addStar = UIItem::Control("BtnStar", go);
        row->Unlock = UIItem::Control("BtnUnlock", go);
        // The unlock button disappears only for state 1; with any other state it stays.
        if (row->isUnlock == 1) SetActive(row->Unlock.get(), false);
        songInfo* info = row.get();
        BindClick(row->addCrown.get(), [this, info] { DoAddCrown(*info); });
        BindClick(row->addStar.get(), [this, info] { DoAddStar(*info); });
        BindClick(row->Unlock.get(), [this, info] { DoUnLock(*info); });
        songList.push_back(std::move(row));
    }
}

namespace {

// One more crown or star for the row's song while it holds 0 to 2: the song's count, the row's shown count
// and the wallet's total each go up by one.
void AddOne(songInfo& row, int (SongData::*get)() const, void (SongData::*set)(int), int& shown,
            engine::Text* text, int (Account::*total)() const, void (Account::*setTotal)(int)) {
    SongData* song = SongDataManager::Instance()->GetSongByName(row.songName);
    // A count of 2 is the last that still goes up, so 3 is the most this can reach. An unknown
    // song changes nothing, the wallet included.
    if (!song || (song->*get)() > 2 || (song->*get)() < 0) return;
    (song->*set)((song->*get)() + 1);
    // Counts up from the number the row read when it was built; it is not read back from the song.
    shown += 1;
    SetText(text, std::to_string(shown));
    if (Account* account = DataManager::mAccount.get()) (account->*setTotal)((account->*total)() + 1);
}

}  // namespace

// The member pointers select which count AddOne works on; the star version below differs only in
// them.
void CheatWnd2::DoAddCrown(songInfo& row) {
    AddOne(row, &SongData::CrownNum, &SongData::SetCrownNum, row.crownNum, row.crownNumText.get(),
           &Account::TotalCrown, &Account::SetTotalCrown);
}

void CheatWnd2::DoAddStar(songInfo& row) {
    AddOne(row, &SongData::StarNum, &SongData::SetStarNum, row.starNum, row.starNumText.get(), &Account::TotalStar,
           &Account::SetTotalStar);
}

void CheatWnd2::DoUnLock(songInfo& row) {
    SongData* song = SongDataManager::Instance()->GetSongByName(row.songName);
    // Only state 0 is unlocked, so pressing the button again, or using the button for all songs,
    // does nothing to songs already open.
    if (!song || song->IsUnLock() != 0) return;
    song->SetIsUnLock(1);
    row.isUnlock = 1;
    SetActive(row.Unlock.get(), false);
}

// Goes over the rows, not the song table: songs without a row are left out, and with an empty list
// nothing happens.
void CheatWnd2::DoUnlockAll() {
    for (auto& row : songList) DoUnLock(*row);
}

// Each press adds one star per row, so a song with none needs three presses to be full, and a full
// one is skipped by AddOne.
void CheatWnd2::DoAddStarsAll() {
    for (auto& row : songList) DoAddStar(*row);
}

void CheatWnd2::DoAddCrownsAll() {
    for (auto& row : songList) DoAddCrown(*row);
}

// ---- automatic play, field of view, trail, own songs ----

void CheatWnd2::InitAutoRun() {
    // The toggle alone changes nothing: its state is stored when "AutoRunBtn" is clicked. The
    // trail toggle further down works at once instead.
    if (e::Toggle* toggle = mAutoRunToggle.get()) toggle->SetIsOnWithoutNotify(DataManager::AutoMoveSetting());
    BindClick(Control("AutoRunBtn"), [this] {
        if (e::Toggle* toggle = mAutoRunToggle.get()) DataManager::SetAutoMoveSetting(toggle->isOn());
    });
}

void CheatWnd2::InitFov() {
    // Until an edit ends, the button stores the value the field shows.
    fov_value = DataManager::DefineTempFov();
    if (e::InputField* field = mFovField.get()) {
        field->onEndEdit().Remove(mFovToken);
        field->SetTextWithoutNotify(FloatText(fov_value));
        mFovToken = field->onEndEdit().Add([this](const std::string& text) {
            // A text that does not parse counts as 0, and the button would then store 0.
            // DataManager is not touched until that click.
            fov_value = CheatCommands::ParseFloat(text).value_or(0.0f);
        });
    }
    BindClick(Control("FovBtn"), [this] { DataManager::SetDefineTempFov(fov_value); });
}

void CheatWnd2::InitTrail() {
    e::Toggle* toggle = mTrailToggle.get();
    if (!toggle) return;
    // Taken off before the toggle is set and a new one added, so each change is stored once
    // however often the panel was shown.
    toggle->onValueChanged().Remove(mTrailToken);
    toggle->SetIsOnWithoutNotify(DataManager::PlayerTrailActive());
    mTrailToken = toggle->onValueChanged().Add([](bool on) { DataManager::SetPlayerTrailActive(on); });
}

void CheatWnd2::InitDiy() {
    BindClick(Control("OpenDiyBtn"), [] { GlobalFunc::GetPerMissionScanning(); });
}

// ---- difficulty editor ----

namespace {

int PerfectArea(int difficulty) {
    const auto& areas = DataManager::hardToPerfect();
    // A lookup with find leaves the table as it is: a difficulty without an entry reads as 0 and
    // is not added.
    const auto it = areas.find(difficulty);
    return it == areas.end() ? 0 : it->second;
}

}  // namespace

void CheatWnd2::ShowSliderValue(float value) {
    // The fraction is cut off, as it is when the value is stored: 72.9 shows "72%" and saves 72.
    SetText(mSliderText.get(), TextFormat::Format("{0}%", {static_cast<int>(value)}));
}

void CheatWnd2::InitDifficulty() {
    // `current` is the dropdown's index and starts at 0, while the table's keys start at 1. Every
    // access therefore adds one: the first dropdown entry reads and writes key 1.
    current = 0;
    e::Dropdown* drop = mDropdown.get();
    e::Slider* slider = mSlider.get();
    if (drop) {
        drop->onValueChanged().Remove(mDropToken);
        drop->SetValueWithoutNotify(0);
        mDropToken = drop->onValueChanged().Add([this](int v) {
            current = v;
            // Loads the stored value of the newly chosen difficulty, so a slider position that was
            // not saved with the button is lost on a change.
            if (e::Slider* s = mSlider.get()) s->SetValue(static_cast<float>(PerfectArea(v + 1)));
        });
    }
    if (slider) {
        slider->onValueChanged().Remove(mSliderToken);
        // Added before the value is set below, so that a change made there already reaches the
        // label.
        mSliderToken = slider->onValueChanged().Add([this](float x) { ShowSliderValue(x); });
        slider->SetValue(static_cast<float>(PerfectArea(current + 1)));
        // Sets the label directly from what the slider holds, so it is right even if setting the
        // value raised no change.
        ShowSliderValue(slider->value());
    }
    BindClick(Control("DifficultyBtn"), [this] {
        // The only place here that writes the table; moving the slider just updates the label.
        if (e::Slider* s = mSlider.get()) DataManager::SetPerfectArea(current + 1, static_cast<int>(s->value()));
    });
}
