/*
 * Drives the developer panel through its own controls: a test opens it with OpenPanel, types a
 * command or taps a button, then reads the result from the panel and from the shared managers and
 * stored preferences behind it. Hiding and destroying the panel are different outcomes here. A
 * hidden panel is the same object at the next opening and keeps its rows unless they were cleared,
 * while a destroyed one is replaced and its old reference must not be used. Settings are written
 * before OpenPanel where the panel has to show them. The last suite draws the panel offscreen and
 * checks pixel colours.
 */
#include "devtools/panel/CheatWnd2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "DevPanelFixture.h"
#include "core/ConstantData.h"
#include "core/CryptoPrefs.h"
#include "core/GoldFingerManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/WeaponData.h"
#include "data/tables/WeaponDataManager.h"
#include "devtools/panel/SongDataTableChangeWnd.h"
#include "engine/assets/Texture2D.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/DateTime.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Gamer.h"
#include "ui/framework/SharedParts.h"
#include "ui/widgets/UIResourceBar.h"
#include "support/DrawnScreen.h"

namespace e = engine;

namespace {

class CheatWnd2Test : public devpaneltest::DevPanelTest {
protected:
    // Gives the first weapon with either try-out unlock type, as a reference into the manager's
    // own list, so tries set through it are what the panel shows. With no such weapon it records a
    // failure and falls back to the first entry, which needs a list that is not empty.
    static WeaponData& TryoutWeapon() {
        for (WeaponData& weapon : WeaponDataManager::Instance()->GetAllItem())
            if (weapon.UnlockType == WeaponData::kTryUnlockType1 || weapon.UnlockType == WeaponData::kTryUnlockType2)
                return weapon;
        ADD_FAILURE() << "the shipped weapons have no try-out weapon";
        return WeaponDataManager::Instance()->GetAllItem().front();
    }
};

TEST_F(CheatWnd2Test, TheHiddenPartShowsAfterTheDebugLockWordAndAtEveryLaterOpening) {
    CheatWnd2& panel = OpenPanel();
    EXPECT_FALSE(Active(panel.Control("scrollView")));
    EXPECT_EQ(panel.CanvasLayer(), ECanvasLayer::Guide);
    EXPECT_TRUE(panel.WinStyle().Contains(WindowStyle::KeepOriginal));
    EXPECT_TRUE(panel.WinStyle().Contains(WindowStyle::IgnoreBlur));
    // The word is matched against the whole command text, and unlocking acts on the open panel at
    // once, so no second opening is needed for the first check.
    Command(panel, "tulvoPEX");
    EXPECT_TRUE(Active(panel.Control("scrollView")));
    EXPECT_TRUE(Active(panel.Control("BtnView")));
    EXPECT_TRUE(panel.Visible()) << "the debug-lock word leaves the panel up";
    // The unlock has to outlive the panel object, so the next check goes through a new OpenPanel
    // call and not through this reference.
    panel.Close();
    EXPECT_TRUE(Active(OpenPanel().Control("scrollView"))) << "a fresh panel";
}

TEST_F(CheatWnd2Test, AHideAndShowAddsASecondSetOfTryoutRowsAndLeavingByBackShowsOne) {
    CheatWnd2& panel = OpenPanel();
    ASSERT_EQ(panel.equipList.size(), 1u);
    Command(panel, "bloomO");  // hides
    EXPECT_FALSE(panel.Visible());
    EXPECT_TRUE(CheatWnd2::Exist());
    // Shows the same object again, which is why the older reference still works. Each show appends
    // one row per try-out weapon without clearing the earlier ones, so one row becomes two.
    OpenPanel();
    ASSERT_EQ(panel.equipList.size(), 2u);
    EXPECT_EQ(panel.equipList[1]->equipGO->transform()->GetSiblingIndex(),
              panel.equipList[0]->equipGO->transform()->GetSiblingIndex() + 1)
        << "after the rows already listed";
    // Held across the tap so that the row's object can be tested afterwards: the reference turns
    // false once the object is destroyed, even though the list that held the row is already empty.
    const e::Ref<e::GameObject> firstRow = panel.equipList[0]->equipGO;
    Click(panel.Control("Button1"));
    EXPECT_FALSE(panel.Visible());
    EXPECT_TRUE(panel.equipList.empty());
    EXPECT_FALSE(firstRow) << "destroyed at once";
    OpenPanel();
    EXPECT_EQ(panel.equipList.size(), 1u);
}

TEST_F(CheatWnd2Test, TryoutRowsShowTheTriesAndTheirButtonsMoveTheTryout) {
    WeaponData& weapon = TryoutWeapon();
    // The two try-out types keep their unlock number at different indexes, 0 for the first and 1
    // for the second.
    const int needed = weapon.GetUnlockNum(weapon.UnlockType == WeaponData::kTryUnlockType1 ? 0 : 1);
    // The test starts two tries short of the unlock number, so a smaller number would give a
    // negative count.
    ASSERT_GE(needed, 2);
    weapon.SetTryTimes(needed - 2);
    int64_t now = e::DateTime::UtcNow().Ticks();
    // The clock reads the local tick count, so adding to it moves time on without waiting. It has
    // to be in place before the last try is stamped, or the try-out would start at the real time
    // instead.
    e::DateTime::SetClock([&now] { return now; });
    weapon.SetLastTryDateTime(e::DateTime::Now());  // a try-out running
    CheatWnd2& panel = OpenPanel();
    ASSERT_EQ(panel.equipList.size(), 1u);
    equipInfo& row = *panel.equipList[0];
    EXPECT_EQ(row.equipNameText->text(), CheatWnd2::ShortWeaponName(weapon.Name));
    EXPECT_EQ(row.recordNumText->text(), std::to_string(needed - 2) + "/" + std::to_string(needed));
    EXPECT_TRUE(Active(row.addTime.get())) << "shown while the try-out runs";

    Click(row.addRecord.get());
    EXPECT_EQ(weapon.TryTimes(), needed - 1);
    EXPECT_EQ(row.recordNumText->text(), std::to_string(needed - 1) + "/" + std::to_string(needed));
    // The button stops one short of the unlock number. With 5 needed, the row starts at 3/5, the
    // first tap gives 4/5 and the second leaves it there.
    Click(row.addRecord.get());
    EXPECT_EQ(weapon.TryTimes(), needed - 1) << "never up to the unlock number through this button";

    Click(row.addTime.get());
    // Moves to 8 s after the tap, still inside the try-out; the next step of 3 s makes 11 s, just
    // past its end.
    now += 8 * e::DateTime::TicksPerSecond;
    EXPECT_TRUE(weapon.IsTrying());
    now += 3 * e::DateTime::TicksPerSecond;
    EXPECT_FALSE(weapon.IsTrying()) << "over about 10 s after the tap";
}

TEST_F(CheatWnd2Test, SongRowsAddCrownsAndStarsUpToThreeAndUnlockTheirSongs) {
    CheatWnd2& panel = OpenPanel();
    EXPECT_TRUE(panel.songList.empty()) << "nothing in the game makes the song rows";
    // Makes one row for each song in the table, so the row count must equal the manager's count.
    panel.InitSongs();
    ASSERT_EQ(panel.songList.size(), static_cast<size_t>(SongDataManager::Instance()->GetAllCount()));
    songInfo& row = *panel.songList[0];
    SongData* song = SongDataManager::Instance()->GetSongByName(row.songName);
    ASSERT_NE(song, nullptr);
    // The account's totals are read before any tap, so the later checks measure only what these
    // taps added.
    const int stars = DataManager::mAccount->TotalStar(), crowns = DataManager::mAccount->TotalCrown();
    for (int i = 0; i < 4; ++i) Click(row.addStar.get());
    Click(row.addCrown.get());
    EXPECT_EQ(song->StarNum(), 3);
    EXPECT_EQ(row.starNumText->text(), "3");
    EXPECT_EQ(DataManager::mAccount->TotalStar(), stars + 3) << "the fourth tap finds 3 stars and adds none";
    EXPECT_EQ(song->CrownNum(), 1);
    EXPECT_EQ(DataManager::mAccount->TotalCrown(), crowns + 1);
    // Works on every listed song at once; each row then hides its own unlock button, as nothing is
    // left for it to do.
    Click(panel.Control("UnlockAll"));
    for (const auto& each : panel.songList) {
        EXPECT_EQ(SongDataManager::Instance()->GetSongByName(each->songName)->IsUnLock(), 1) << each->songName;
        EXPECT_FALSE(Active(each->Unlock.get()));
    }
}

TEST_F(CheatWnd2Test, WeaponNamesLoseTheirFirstSixteenCharacters) {
    struct Case {
        std::string name, shown;
    };
    // The prefix weapon_name_key_ is exactly 16 characters, which leaves 4005. A name of exactly
    // 16 becomes empty, and a shorter one is kept whole. The accented case shows that characters
    // are counted and not bytes: é takes two bytes in UTF-8, so cutting 16 bytes would leave half
    // of the accents in place.
    for (const Case& c : {Case{"weapon_name_key_4005", "4005"}, Case{"0123456789abcdef", ""},
                          Case{"short", "short"}, Case{"ééééééééééééééééX", "X"}})
        EXPECT_EQ(CheatWnd2::ShortWeaponName(c.name), c.shown) << c.name;
}

TEST_F(CheatWnd2Test, TheSpeedFieldStoresEachKeystrokeThatParses) {
    CheatWnd2& panel = OpenPanel();
    e::InputField* speed = Field(panel, "speedIF");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->text(), "15");
    struct Step {
        const char* text;
        float stored;
    };
    // The steps build on each other, as a text that does not parse leaves the value of the step
    // before. Clearing the field therefore keeps 2.5 and does not store 0.
    for (const Step& s : {Step{"2", 2}, Step{"2.", 2}, Step{"2.5", 2.5f}, Step{"2.5x", 2.5f}, Step{"", 2.5f}}) {
        speed->SetText(s.text);
        EXPECT_FLOAT_EQ(ConstantData::gameSpeed, s.stored) << s.text;
    }
    e::InputField* rotate = Field(panel, "roateRate");
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->text(), "1.5");
    rotate->SetText("2.25");
    EXPECT_FLOAT_EQ(ConstantData::RoateRate(), 2.25f);
    rotate->SetText("fast");
    EXPECT_FLOAT_EQ(ConstantData::RoateRate(), 2.25f);
}

TEST_F(CheatWnd2Test, TheSpeedFieldResetsARunningControllersSpeedAtEachKeystrokeThatParses) {
    // The speed field reaches the running controller through its instance, so one must exist
    // before any text is entered.
    Gamer* gamer = e::GameObject::Create("GameManager")->AddComponent<Gamer>();
    ASSERT_EQ(Gamer::Instance(), gamer);
    GoldFingerManager::Instance()->playerSpeed = 10;  // the runner's speed, times the speed rate
    CheatWnd2& panel = OpenPanel();
    e::InputField* speed = Field(panel, "speedIF");
    ASSERT_NE(speed, nullptr);
    struct Step {
        const char* text;
        float rate, speed;
    };
    // The resulting speed is the runner's 10 times the current rate, not the number typed. "3" at
    // rate 2 gives 20; "3x" does not parse, so the speed stays 20 although the rate is now 3; "4"
    // at rate 3 gives 30.
    for (const Step& s : {Step{"3", 2, 20}, Step{"3x", 3, 20}, Step{"4", 3, 30}}) {
        // Changing the rate does not touch the controller by itself, which lets the "3x" step show
        // that no reset took place.
        DataManager::SetSpeedRate(s.rate);
        speed->SetText(s.text);
        EXPECT_FLOAT_EQ(gamer->speedOrDis(), s.speed * DataManager::TimeRate) << s.text;
    }
    // The manager is shared, so the speed set for this test is put back to 0.
    GoldFingerManager::Instance()->playerSpeed = 0;
}

TEST_F(CheatWnd2Test, TheDifficultyEditorShowsAndStoresThePerfectAreaOfTheChosenDifficulty) {
    CheatWnd2& panel = OpenPanel();
    auto* drop = panel.Control("DropdownContent")->GetComponent<e::Dropdown>();
    auto* slider = panel.Control("DifficultySlider")->GetComponent<e::Slider>();
    auto* text = panel.Control("DifficultySliderText")->GetComponent<e::Text>();
    ASSERT_TRUE(drop && slider && text);
    EXPECT_EQ(panel.current, 0);
    EXPECT_FLOAT_EQ(slider->value(), 40);
    EXPECT_EQ(text->text(), "40%");
    // Choosing an entry loads that difficulty's stored area into the slider, here 20 in place of
    // the first entry's 40.
    drop->SetValue(2);
    EXPECT_EQ(panel.current, 2);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    slider->SetValue(55);
    EXPECT_EQ(text->text(), "55%");
    Click(panel.Control("DifficultyBtn"));
    // Stored keys count from 1 while the dropdown counts from 0, so entry 2 is saved under
    // perfectArea_3 and under key 3 of the map.
    EXPECT_EQ(CryptoPrefs::GetInt("perfectArea_3", 0), 55);
    EXPECT_EQ(DataManager::hardToPerfect().at(3), 55);
    // The default equals the expected value, so this holds whether the key is absent or already
    // stores 40.
    EXPECT_EQ(CryptoPrefs::GetInt("perfectArea_1", 40), 40) << "only the chosen difficulty";
}

TEST_F(CheatWnd2Test, TheShakeEditorStoresFieldsInOrderAndStaysOpenAtOneThatDoesNotParse) {
    CheatWnd2& panel = OpenPanel();
    // The command hides the panel and also shows the editor inside it; the panel has to be shown
    // again before the editor can be checked.
    Command(panel, "shake@1_2_3");
    EXPECT_FALSE(panel.Visible());
    OpenPanel();
    e::GameObject* view = panel.Control("ShakeView");
    EXPECT_TRUE(Active(view)) << "the editor the command showed is up at the next show";
    const char* fields[] = {"ShakeTimeInputFiled",     "ShakeAmountInputFiled",   "ShakeTypeInputFiled",
                            "decreaseFactorInputFiled", "shakeVector3XInputFiled", "shakeVector3YInputFiled",
                            "shakeVector3ZInputFiled"};
    EXPECT_EQ(Field(panel, fields[0])->text(), "0.1");
    // Paired with the field names by index. The second value is not a number, so saving stores the
    // time, stops at the amount and leaves the type at 4 instead of 7.
    const char* values[] = {"0.5", "x", "7", "12", "1", "2", "3"};
    for (int i = 0; i < 7; ++i) Field(panel, fields[i])->SetText(values[i]);
    Click(panel.Control("ShakeSaveBtn"));
    GoldFingerManager& gold = *GoldFingerManager::Instance();
    EXPECT_FLOAT_EQ(gold.shakeTime, 0.5f);
    EXPECT_FLOAT_EQ(gold.shakeAmount, 0.3f);
    EXPECT_EQ(gold.shakeType, 4) << "nothing after the field that failed";
    EXPECT_TRUE(Active(view));
    // Only the bad field is corrected. The others still hold their typed texts, so this save runs
    // through to the last one and closes the editor.
    Field(panel, fields[1])->SetText("0.4");
    Click(panel.Control("ShakeSaveBtn"));
    EXPECT_FLOAT_EQ(gold.shakeAmount, 0.4f);
    EXPECT_EQ(gold.shakeType, 7);
    EXPECT_FLOAT_EQ(gold.shakeDecreaseFactor, 12);
    EXPECT_FLOAT_EQ(gold.shakeVector3.z, 3);
    EXPECT_FALSE(Active(view));
}

TEST_F(CheatWnd2Test, ToggleFieldOfViewAndButtonControlsStoreTheirValues) {
    DataManager::SetPlayerTrailActive(true);
    CryptoPrefs::SetInt("hasOpenCheatGUI", 1);  // the controls are in the hidden part
    CheatWnd2& panel = OpenPanel();
    auto* trail = panel.Control("ActiveTrail")->GetComponent<e::Toggle>();
    auto* autoRun = panel.Control("AutoRunToggle")->GetComponent<e::Toggle>();
    ASSERT_TRUE(trail && autoRun);
    EXPECT_TRUE(trail->isOn());
    trail->SetIsOn(false);
    EXPECT_FALSE(DataManager::PlayerTrailActive());
    // Unlike the trail toggle, which stores as it changes, this one only sets what its button will
    // store.
    autoRun->SetIsOn(true);
    EXPECT_FALSE(DataManager::AutoMoveSetting()) << "stored by its button only";
    Click(panel.Control("AutoRunBtn"));
    EXPECT_TRUE(DataManager::AutoMoveSetting());

    e::InputField* fov = Field(panel, "FovInput");
    ASSERT_NE(fov, nullptr);
    Click(panel.Control("FovBtn"));
    EXPECT_FLOAT_EQ(DataManager::DefineTempFov(), 85.702f) << "unedited, the shown value";
    fov->SetText("");
    // Typed text goes to the focused field. It was emptied first so that the typed 70 is the whole
    // text and is not joined to the value shown before.
    fov->ActivateInputField();
    ASSERT_TRUE(fov->isFocused());
    e::Input::FeedText("70\n");  // typed, then return ends the edit
    // Fed text is taken up when a frame runs, so the edit ends here and not at the call above.
    Frames(1);
    EXPECT_FALSE(fov->isFocused());
    Click(panel.Control("FovBtn"));
    EXPECT_FLOAT_EQ(DataManager::DefineTempFov(), 70);

    // Hiding and showing again binds each control once.
    const size_t handlers = trail->onValueChanged().Count();
    // Hides the panel without destroying it, so the next show meets controls that already have
    // their handlers. Binding them again would raise the count and run a handler twice per change.
    Command(panel, "bloomC");
    OpenPanel();
    EXPECT_EQ(trail->onValueChanged().Count(), handlers);
    trail->SetIsOn(true);
    EXPECT_TRUE(DataManager::PlayerTrailActive());
}

TEST_F(CheatWnd2Test, TheGestureOpensThePanelAndItsButtonsReachTheSharedParts) {
    CreateSharedParts();
    // Sends five taps to the resource bar's own listener, six frames apart, which is 0.1 s at the
    // 1/60 s step. The panel is then fetched by its instance because the gesture opened it, not
    // OpenPanel.
    for (int i = 0; i < 5; ++i) {
        e::PointerEventData data;
        EventTriggerListener::Get(Root().ResourceBar()->Control("GM"))->OnPointerClick(data);
        Frames(6);
    }
    ASSERT_TRUE(CheatWnd2::Exist());
    CheatWnd2& panel = *CheatWnd2::Instance();
    ASSERT_NE(Root().RZT(), nullptr);
    EXPECT_FALSE(Root().RZT()->SelfObject()->activeSelf());
    Click(panel.Control("ButtonL"));
    EXPECT_TRUE(Root().RZT()->SelfObject()->activeSelf());
    Click(panel.Control("ButtonL"));
    EXPECT_FALSE(Root().RZT()->SelfObject()->activeSelf());

    // Starts from off, so the command has to turn the counter on for its label to be active.
    GoldFingerManager::Instance()->SetShowFps(false);
    Command(panel, "fps");
    EXPECT_TRUE(Root().Fps()->SelfObject()->activeSelf());
    EXPECT_FALSE(panel.Visible());

    // The command before this hid the panel, so it is shown again for the next button.
    OpenPanel();
    Click(panel.Control("ButtonSongData"));
    EXPECT_TRUE(SongDataTableChangeWnd::Exist());
    EXPECT_FALSE(CheatWnd2::Exist());
}

TEST_F(CheatWnd2Test, ACommandThatClosesThePanelDestroysItAndTheNextOpeningIsFresh) {
    CheatWnd2& panel = OpenPanel();
    // This command destroys the panel where others only hide it, so the reference above is
    // finished. The next opening has one row, not the two a second show would give, and an empty
    // command field.
    Command(panel, "player@4");
    EXPECT_FALSE(CheatWnd2::Exist());
    EXPECT_EQ(DataManager::Data_SelectedPlayerId(), 3002);
    CheatWnd2& fresh = OpenPanel();
    EXPECT_EQ(fresh.equipList.size(), 1u);
    EXPECT_EQ(fresh.Input()->text(), "");
}

}  // namespace

namespace {

class CheatWnd2DrawnTest : public devpaneltest::DevPanelTest {};

TEST_F(CheatWnd2DrawnTest, TheDrawnPanelShowsItsCommandRowAndTheHiddenPartOnceUnlocked) {
    testsupport::DrawnScreen screen;
    std::string error;
    // Skipping keeps a machine without an offscreen window from reporting a failure.
    if (!screen.Open(error)) GTEST_SKIP() << "no offscreen window: " << error;
    CryptoPrefs::SetInt("hasOpenCheatGUI", 1);
    CheatWnd2& panel = OpenPanel();
    // The rows must exist before the picture is taken, as the last checks read the first one's
    // colour.
    panel.InitSongs();
    screen.Take(5, "CHEATWND2_SCREENSHOT");
    auto at = [&](float x, float yFromTop) { return screen.At(x, yFromTop); };
    // Uses loose bounds instead of one exact colour, so small shading differences do not matter.
    auto greenish = [](e::Color c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.6f; };
    // "Run" sits right of the command field near the top: (370 + 540) / 1080 across, (960 - 700) / 1920 down.
    EXPECT_TRUE(greenish(at(910.0f / 1080.0f, 260.0f / 1920.0f))) << "the Run button";
    // The song rows' list fills the lower left once the hidden part is shown.
    const e::Color row = at(300.0f / 1080.0f, (960.0f + 230.0f + 45.0f) / 1920.0f);
    // 0x2E is 46, about 0.18 on the 0 to 1 scale, so with the tolerance a red from about 0.13 to
    // 0.23 passes.
    EXPECT_NEAR(row.r, 0x2E / 255.0f, 0.05f) << "the first song row";
    EXPECT_NEAR(row.b, 0x50 / 255.0f, 0.05f);
}

}  // namespace
