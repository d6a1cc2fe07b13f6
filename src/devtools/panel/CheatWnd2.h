#pragma once
// CheatWnd2: the hidden developer panel of developer builds, opened by the resource bar's hidden gesture. Its
// input field and "Button" run a typed command (CheatCommands); its direct controls edit developer values:
// rotation sensitivity ("roateRate"), the game speed ("speedIF", which also rebuilds a running level), the
// shake form ("ShakeView"), automatic play, the camera's field of view, the player trail, the perfect area of
// each difficulty, and the try-out weapons' rows ("contentE"). The group "scrollView" is shown only once the
// debug-lock command has been typed on this install (stored int "hasOpenCheatGUI" 1).
//
// Opening runs every set-up step; showing again after a hide re-runs the ones that follow the game's values
// and adds the try-out rows once more after those already listed. "Button1" hides the panel and destroys
// every row. Each set-up step first removes the listeners it adds, so listeners never pile up.
//
// Canvas layer Guide; the style adds KeepOriginal and IgnoreBlur. Registered by DevPanel::Register only.
#include <memory>
#include <string>
#include <vector>

#include "devtools/panel/CheatCommands.h"
#include "engine/core/Handle.h"
#include "ui/framework/Window.h"

namespace engine {
class Dropdown;
class GameObject;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine
class WeaponData;

// One song row.
struct songInfo {
    engine::Ref<engine::GameObject> songGO;
    engine::Ref<engine::Text> songNameText, crownNumText, starNumText;
    engine::Ref<engine::GameObject> addCrown, addStar, Unlock;
    std::string songName;
    int crownNum = 0;
    int starNum = 0;
    int isUnlock = 0;
};

// One try-out weapon row.
struct equipInfo {
    engine::Ref<engine::GameObject> equipGO;
    engine::Ref<engine::Text> equipNameText, recordNumText;
    engine::Ref<engine::GameObject> addTime, addRecord;
    WeaponData* _wd = nullptr;
    std::string equipName;
    int recordNum = 0;
    int recordNumAll = 0;
};

class CheatWnd2 : public Window<CheatWnd2>, public ICheatPanel {
public:
    RINGBEAT_WINDOW(CheatWnd2, "CheatWnd2");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

    // "Button": runs the input field's text as a command.
    void CheatClick();
    // "Button1": hides the panel and destroys every song and try-out row.
    void BackClick();
    // "ButtonL": shows or hides the language switcher ("UIRZT" under the interface root).
    void SwitchLang();
    // "BtnView": toggles the song rows' parent ("SongAll" follows it) and the try-out rows' parent.
    void DoView();
    // "ShakeSaveBtn": parses the seven shake fields in order into GoldFingerManager and hides "ShakeView";
    // a field that does not parse stops there (the fields before keep their new values, the view stays).
    void SaveShakeData();

    // One row per song, in table order (nothing in the game calls it: the song list stays empty).
    void InitSongs();
    void DoAddCrown(songInfo& row);
    void DoAddStar(songInfo& row);
    void DoUnLock(songInfo& row);
    void DoUnlockAll();
    void DoAddStarsAll();
    void DoAddCrownsAll();

    // Try-out rows: "BtnTime" ends the try-out 10 s from now; "BtnAddRecord" adds one try while that stays
    // below the unlock number; DoMoveOnDay (no button) moves the try-out start a day back.
    void DoTime(equipInfo& row);
    void DoAddRecord(equipInfo& row);
    void DoMoveOnDay(equipInfo& row);

    // What a weapon row shows of a weapon name: the name without its first 16 characters (code points); a
    // shorter name whole.
    static std::string ShortWeaponName(const std::string& name);

    // ICheatPanel: what commands do to the panel.
    void HidePanel() override;
    void ClosePanel() override;
    void ShowHiddenPart() override;
    void ShowShakeView() override;

    std::vector<std::unique_ptr<songInfo>> songList;
    std::vector<std::unique_ptr<equipInfo>> equipList;
    int current = -1;       // the difficulty index of the drop-down
    float fov_value = 0;    // the last parsed field-of-view text

    engine::InputField* Input() const { return mInput.get(); }

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    void FillChannelLabel();
    void InitShake();
    void InitWeapons();
    void InitAutoRun();
    void InitFov();
    void InitTrail();
    void InitDiy();
    void InitDifficulty();
    void ShowSliderValue(float value);
    void DestroyRows();
    void BindClick(engine::GameObject* go, std::function<void()> action);
    engine::InputField* Field(const std::string& name) const;

    CheatWords mWords;
    engine::Ref<engine::InputField> mInput;
    engine::Ref<engine::InputField> mRotateField, mSpeedField, mFovField;
    std::vector<engine::Ref<engine::InputField>> mShakeFields;
    engine::Ref<engine::Toggle> mAutoRunToggle, mTrailToggle;
    engine::Ref<engine::Dropdown> mDropdown;
    engine::Ref<engine::Slider> mSlider;
    engine::Ref<engine::Text> mSliderText;
    engine::Ref<engine::GameObject> mShakeView, mContent, mSongTemplate, mContentE, mEquipTemplate, mSongAll;
    // Listener tokens, removed before each set-up adds its own again.
    int mTrailToken = 0, mFovToken = 0, mDropToken = 0, mSliderToken = 0, mRotateToken = 0, mSpeedToken = 0;
};
