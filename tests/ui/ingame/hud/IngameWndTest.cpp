/*
 * Runs the in-song display the way the game does: through messages sent by name and through the
 * interface it registers, with the results read from controls looked up by name. The fixture
 * supplies the account, the run controller and the runner, and what a test puts into these before
 * opening decides the first look. Most effects are timed, so the tests step frames of 1/60 s and
 * read values between the steps. Immediate results are checked before any frame runs, and a frame
 * added there would change what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ScoreManager.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/widgets/ComSlider.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/MulToggleItem.h"
#include "ui/widgets/ResourceTrackMoverManager.h"
#include "ui/widgets/SliderCompoent.h"

using namespace hudtest;
namespace e = engine;

namespace {

class IngameWndTest : public HudTest {
protected:
    std::string HpText() { return Part<e::Text>("hpText")->text(); }
    float HitAlpha() { return Part<e::Image>("HitEffect")->alpha(); }
    float FlashAlpha() { return Part<e::CanvasGroup>("FlashEffect")->alpha(); }
    // The index is not checked against the list, so it has to be 0, 1 or 2.
    ComStar* Star(int i) { return Wnd().comStars[static_cast<size_t>(i)].get(); }
    // Pops fade through the group on the text's parent; the text's own alpha tells nothing about
    // them.
    float PopAlpha(const std::string& text) {
        return Child(text)->transform()->parent()->gameObject()->GetComponent<e::CanvasGroup>()->alpha();
    }
    // Calls the click callback on the control directly, without a raycast, so it works whatever
    // covers the control. The display must be open, as that is where the callback comes from.
    void Click(const std::string& name) {
        e::GameObject* go = Child(name);
        e::PointerEventData data;
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }
};

TEST_F(IngameWndTest, TheTemplateHoldsEveryPartTheDisplayLooksUp) {
    auto t = e::Resources::Load<e::GameObjectTemplate>("IngameWnd");
    ASSERT_TRUE(t);
    Open();
    struct Case {
        const char* name;
        const char* kind;  // "object" for a plain object
    };
    // Some names appear twice with different kinds, because the display needs two components on
    // the same object, such as the slider and the look switch on "HPSlider".
    const Case cases[] = {
        {"pauseBtn", "object"},       {"UIPosPoint", "object"},      {"ScoreTxt", "Text"},
        {"EvaluateText", "Text"},     {"HitEffect", "Image"},        {"FlashEffect", "CanvasGroup"},
        {"Reduce", "object"},         {"HPSlider", "SliderCompoent"}, {"HPSlider", "MulToggleItem"},
        {"hpText", "Text"},           {"hpReduceTxt", "Text"},       {"missAllScreen", "Image"},
        {"progressBar", "Slider"},    {"progressBar", "ComSlider"},  {"Key0", "ComToggle"},
        {"Key1", "ComToggle"},        {"Key2", "ComToggle"},         {"starBg0", "ComStar"},
        {"starBg1", "ComStar"},       {"starBg2", "ComStar"},        {"mask0", "object"},
        {"mask1", "object"},          {"mask2", "object"},           {"NewScore", "Text"},
        {"NewDiamond", "Text"},       {"Perfect", "object"},         {"PerfectCombo", "object"},
        {"Good", "object"},           {"Miss", "object"},            {"perfectTxt", "Text"},
        {"perfectComboTxt", "Text"},  {"goodTxt", "Text"},           {"missTxt", "Text"},
        {"GemRoot", "object"},        {"CheerEffect", "object"},     {"icon_box", "object"},
        {"icon_key", "object"},
    };
    for (const Case& c : cases) {
        e::GameObject* go = Child(c.name);
        ASSERT_NE(go, nullptr) << c.name;
        const std::string kind = c.kind;
        // A kind that none of the lines below knows leaves this false, so a misspelt kind fails
        // instead of passing unnoticed.
        bool found = kind == "object";
        if (kind == "Text") found = go->GetComponent<e::Text>();
        if (kind == "Image") found = go->GetComponent<e::Image>();
        if (kind == "CanvasGroup") found = go->GetComponent<e::CanvasGroup>();
        if (kind == "SliderCompoent") found = go->GetComponent<SliderCompoent>();
        if (kind == "MulToggleItem") found = go->GetComponent<MulToggleItem>();
        if (kind == "Slider") found = go->GetComponent<e::Slider>();
        if (kind == "ComSlider") found = go->GetComponent<ComSlider>();
        if (kind == "ComToggle") found = go->GetComponent<ComToggle>();
        if (kind == "ComStar") found = go->GetComponent<ComStar>();
        EXPECT_TRUE(found) << c.name << " has no " << kind;
    }
    // The judgement frame's own parts, and the edge flash's four children.
    e::GameObject* frame = Child("EvaluateText")->transform()->parent()->gameObject();
    // The search starts at the frame, since "left" and "right" also exist under "FlashEffect" and
    // a search of the whole display could return the wrong pair.
    for (const char* name : {"left", "right"}) EXPECT_NE(Wnd().Control(name, frame), nullptr) << name;
    ASSERT_NE(Wnd().Control("bg", frame), nullptr);
    EXPECT_NE(Wnd().Control("bg", frame)->GetComponent<e::Image>(), nullptr);
    e::GameObject* flash = Child("FlashEffect");
    std::vector<std::string> direct;
    // Only direct children are gathered, and the comparison also fixes their order.
    for (e::Transform* child : flash->transform()->children()) direct.push_back(child->gameObject()->name());
    EXPECT_EQ(direct, (std::vector<std::string>{"left", "right", "left_particle", "right_particle"}));
    for (const char* name : {"left_particle", "right_particle"})
        EXPECT_NE(Wnd().Control(name, flash)->GetComponent<e::ParticleSystem>(), nullptr) << name;
    EXPECT_NE(Wnd().Control("value", Child("GemRoot"))->GetComponent<e::Text>(), nullptr);
    // The full path is checked here, as a lookup by name alone would not notice the text moving
    // out of the health bar.
    EXPECT_EQ(t->FindNode("Top/HPSlider/hpText") ? "found" : "", std::string("found"));
    for (int i = 0; i < 3; ++i) {
        ComStar* star = Star(i);
        EXPECT_TRUE(star->starBg && star->star && star->activeEffect && star->dis_activeEffect) << i;
    }
}

TEST_F(IngameWndTest, OpeningSetsUpTheDisplay) {
    // Stars and keys are set before opening, because the display reads them while it sets itself
    // up. Two stars select the box as the goal icon, and two keys light the first two toggles but
    // not the third.
    DataManager::SetSettleThreedStarCount(2);
    DataManager::mAccount->SetChestKeyNum(2);
    Open();
    EXPECT_EQ(HpText(), "100/100");
    EXPECT_EQ(HitAlpha(), 0.0f);
    EXPECT_EQ(FlashAlpha(), 0.0f);
    EXPECT_EQ(Part<e::Text>("NewScore")->text(), "Score:0");
    EXPECT_FALSE(Child("GemRoot")->activeSelf());
    EXPECT_FALSE(Child("CheerEffect")->activeSelf());
    EXPECT_TRUE(Child("icon_box")->activeSelf());
    EXPECT_FALSE(Child("icon_key")->activeSelf());
    EXPECT_EQ(Wnd().goalIcon.get(), Child("icon_box"));
    // The hidden row is two levels above the toggle. The toggles still follow the key count while
    // it is hidden.
    EXPECT_FALSE(Child("Key0")->transform()->parent()->parent()->gameObject()->activeSelf()) << "the key row is hidden";
    EXPECT_TRUE(Wnd().keyList[1]->IsAtive());
    EXPECT_FALSE(Wnd().keyList[2]->IsAtive());
    DataManager::mAccount->SetChestKeyNum(3);
    // The message carries no number; the display takes the new count from the account, which
    // therefore has to be changed first.
    e::Messenger::Send("GetChestKey");
    EXPECT_TRUE(Wnd().keyList[2]->IsAtive());
    // The hit flash reaches over the unsafe top edge: 2 - 0.999 x the safe area's top anchor.
    e::GameObject* safe = Wnd().Control("SafeArea", Wnd().OwnCanvas()->gameObject());
    ASSERT_NE(safe, nullptr);
    // With a safe top anchor of 0.9 this gives 2 - 0.8991 = 1.1009, so the flash reaches above its
    // parent by about as much as the safe area is cut off.
    EXPECT_FLOAT_EQ(Child("HitEffect")->rectTransform()->anchorMax().y,
                    2.0f - 0.999f * safe->rectTransform()->anchorMax().y);
    EXPECT_EQ(GameWindows::Ingame.Existing()->Visible(), true);
}

TEST_F(IngameWndTest, HealthMessagesMoveTheBarAndShowOnlyRealLosses) {
    struct Case {
        const char* before;
        const char* message;
        const char* text;    // shown afterwards
        const char* loss;    // the loss text made, "" for none
        int state;           // the bar's look
        int barValue, barMax;
    };
    // The rows at 61, 60, 31 and 30 sit on both sides of the two limits: the look changes at 60
    // and again at 30, with the limit itself belonging to the lower look.
    const Case cases[] = {
        {"80/100", "100/100", "100/100", "", 0, 100, 100},
        {"0/100", "50/100", "50/100", "", 1, 50, 100},       // a revive
        {"100/100", "80/100", "80/100", "-20", 0, 80, 100},
        {"100/100", "61/100", "61/100", "-39", 0, 61, 100},
        {"100/100", "60/100", "60/100", "-40", 1, 60, 100},
        {"100/100", "31/100", "31/100", "-69", 1, 31, 100},
        {"100/100", "30/100", "30/100", "-70", 2, 30, 100},
        {"999/100", "40/100", "999/100", "", 1, 40, 100},    // endless health keeps its text
        {"full", "40/100", "40/100", "", 1, 40, 100},        // an unreadable shown text is no loss
        {"50/100", "0/0", "0/0", "", 2, 0, 0},              // no maximum: the low look
    };
    Open();
    for (const Case& c : cases) {
        // The display takes the previous health from the text it shows, so writing the text is
        // enough to set up each row. From "100/100", a message of "61/100" shows "-39".
        Part<e::Text>("hpText")->SetText(c.before);
        // No frame runs between rows, so earlier losses are still in the list and only its growth
        // tells whether this row made one.
        const size_t lossesBefore = Wnd().addScoreLists.size();
        // Listeners receive a std::any, which keeps the exact type it was given, so the text is
        // sent as a std::string and not as a character pointer.
        e::Messenger::Send("RefreshHP", std::string(c.message));
        EXPECT_EQ(HpText(), c.text) << c.message;
        EXPECT_EQ(Part<MulToggleItem>("HPSlider")->curIndex, c.state) << c.message;
        EXPECT_EQ(Part<SliderCompoent>("HPSlider")->Value(), c.barValue) << c.message;
        EXPECT_EQ(Part<SliderCompoent>("HPSlider")->maxValue, c.barMax) << c.message;
        const bool lost = std::string(c.loss) != "";
        ASSERT_EQ(Wnd().addScoreLists.size(), lossesBefore + (lost ? 1 : 0)) << c.message;
        if (lost) {
            EXPECT_EQ(Wnd().addScoreLists.back()->GetComponent<e::Text>()->text(), c.loss);
        }
    }
    // Texts that are not two numbers joined by "/" change nothing.
    Part<e::Text>("hpText")->SetText("70/100");
    for (const char* bad : {"", "70", "a/100", "70/", "70/100/3", "7 0/100"}) {
        e::Messenger::Send("RefreshHP", std::string(bad));
        EXPECT_EQ(HpText(), "70/100") << bad;
        // The last row above sent "0/0", so the maximum stays 0 here; adding a row after it would
        // change this number.
        EXPECT_EQ(Part<SliderCompoent>("HPSlider")->maxValue, 0) << bad << ": the bar stays as the last good text left it";
    }
    EXPECT_TRUE(mLog.Contains("RefreshHP"));
}

TEST_F(IngameWndTest, ALossFlashesRedToTheHitValueAndBackInAFifthOfASecond) {
    // The strength of the flash is read from this shared value, so it is set before the loss is
    // sent.
    DataManager::hitValue = 0.6f;
    Open();
    e::Messenger::Send("RefreshHP", std::string("80/100"));
    float peak = 0;
    // The highest alpha is gathered over the whole flash, as the test does not depend on which
    // frame holds the peak.
    for (int i = 0; i < 12; ++i) {  // 0.2 s
        Frames(1);
        peak = std::max(peak, HitAlpha());
    }
    EXPECT_NEAR(peak, 0.6f, 0.02f);
    Frames(1);
    EXPECT_EQ(HitAlpha(), 0.0f);
    // A second loss during a flash starts the flash again from dark.
    e::Messenger::Send("RefreshHP", std::string("60/100"));
    // Three frames leave the first flash partway through. One frame after the next loss the alpha
    // has to be below 0.2, a third of the peak, which a flash that has just begun has not yet
    // reached.
    Frames(3);
    e::Messenger::Send("RefreshHP", std::string("40/100"));
    Frames(1);
    EXPECT_LT(HitAlpha(), 0.2f);
}

TEST_F(IngameWndTest, LossesInFlightRiseOneAfterAnotherAndGoBackToThePool) {
    Open();
    // All three losses come before any frame runs, so they are in flight together and get delays
    // of 0, 0.03 and 0.06 s.
    for (const char* hp : {"80/100", "60/100", "40/100"}) e::Messenger::Send("RefreshHP", std::string(hp));
    ASSERT_EQ(Wnd().addScoreLists.size(), 3u);
    // A copy of the references is kept, because the display's own list empties as the texts finish
    // and they are still examined afterwards.
    std::vector<e::Ref<e::GameObject>> texts = Wnd().addScoreLists;
    for (const auto& t : texts) EXPECT_EQ(t->transform()->parent()->gameObject(), Child("Reduce"));
    auto risen = [&](size_t i) { return texts[i]->transform()->localPosition().y > 0.01f; };
    Frames(1);  // 1/60 s: only the first has started
    EXPECT_TRUE(risen(0));
    EXPECT_FALSE(risen(1));
    EXPECT_FALSE(risen(2));
    Frames(2);  // 0.05 s: the second started after 0.03 s
    EXPECT_TRUE(risen(1));
    EXPECT_FALSE(risen(2));
    Frames(2);  // 0.083 s: the third after 0.06 s
    EXPECT_TRUE(risen(2));
    // With these 70 frames, 75 have passed, or 1.25 s, enough for the last delayed text to finish.
    Frames(70);
    EXPECT_TRUE(Wnd().addScoreLists.empty());
    for (const auto& t : texts) EXPECT_FALSE(t->activeSelf()) << "back in the pool";
    // Idle texts are counted under the object they are cloned from, and all three have to be back
    // there.
    EXPECT_EQ(e::ObjectPool::CountIdle(Child("hpReduceTxt")), 3);
}

TEST_F(IngameWndTest, JudgementsPopTheirTextInTheirColours) {
    // The settings are copied in before anything asks for them, since the combo limit used below
    // comes from them.
    CopyShipped("Setting/DefineValueSetting.json");
    Open();
    ASSERT_TRUE(Utils::DefineValueTools());
    const int comboCount = Utils::DefineValueTools()->comboCount;
    // A combo equal to the limit still counts as a plain perfect, and only one above it shows the
    // number. If the limit were 3, a combo of 3 would show "perfect" and 4 would show "perfect
    // ×4".
    ScoreManager::Instance()->SetCombineNum(comboCount);
    e::Messenger::Send("PlayerPerfect");
    EXPECT_EQ(Part<e::Text>("perfectTxt")->text(), "perfect");
    EXPECT_TRUE(Child("Perfect")->activeSelf());
    e::GameObject* frame = Child("EvaluateText")->transform()->parent()->gameObject();
    auto* bg = Wnd().Control("bg", frame)->GetComponent<e::Image>();
    // In steps of 255 this is 255, 209, 48. The colours are compared exactly, so the written
    // fractions must match the display's own.
    EXPECT_EQ(bg->color(), (e::Color{1.0f, 0.81960785f, 0.1882353f, 1.0f}));
    EXPECT_TRUE(Wnd().Control("left", frame)->activeSelf());

    ScoreManager::Instance()->SetCombineNum(comboCount + 1);
    e::Messenger::Send("PlayerPerfect");
    EXPECT_EQ(Part<e::Text>("perfectComboTxt")->text(), "perfect \u00D7" + std::to_string(comboCount + 1));
    EXPECT_TRUE(Child("PerfectCombo")->activeSelf());
    EXPECT_FALSE(Child("Perfect")->activeSelf()) << "one judgement effect at a time";
    // No frame has run since the message, so the old pop has to be put out at once and not left to
    // fade.
    EXPECT_EQ(PopAlpha("perfectTxt"), 0.0f) << "the new pop killed the old one";
    EXPECT_EQ(PopAlpha("perfectComboTxt"), 1.0f);

    e::Messenger::Send("PlayerNormal");
    EXPECT_EQ(Part<e::Text>("goodTxt")->text(), "good");
    EXPECT_EQ(bg->color(), (e::Color{0.0f, 0.7529412f, 1.0f, 1.0f}));
    // The side pieces of the frame show for a perfect and are hidden again for a good.
    EXPECT_FALSE(Wnd().Control("left", frame)->activeSelf());
    EXPECT_EQ(PopAlpha("perfectComboTxt"), 0.0f);

    e::Messenger::Send("PlayerMiss");
    EXPECT_EQ(Part<e::Text>("missTxt")->text(), "miss");
    EXPECT_EQ(bg->color(), (e::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    Frames(15);  // half of the miss flash
    const float half = Part<e::Image>("missAllScreen")->alpha();
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    e::Messenger::Send("PlayerMiss");
    // Read without a frame in between: the second miss must set the alpha back to full at once,
    // from wherever the first flash had got to.
    EXPECT_EQ(Part<e::Image>("missAllScreen")->alpha(), 1.0f) << "a miss restarts the full-screen flash";

    // The pop grows, shrinks, waits and fades; its effect goes after half a second.
    Frames(29);
    EXPECT_TRUE(Child("Miss")->activeSelf());
    Frames(2);
    EXPECT_FALSE(Child("Miss")->activeSelf());
    // By now the pop has grown and shrunk back to its resting scale of 0.8, at which it waits
    // before fading.
    EXPECT_NEAR(Child("missTxt")->transform()->parent()->localScale().x, 0.8f, 0.01f);
    Frames(70);
    EXPECT_EQ(PopAlpha("missTxt"), 0.0f);
}

TEST_F(IngameWndTest, StarMarkersSitAlongTheBarAtTheirShareOfTheSong) {
    Open({1.0f / 3.0f, 2.0f / 3.0f, 0.98f});
    const float width = Child("progressBar")->rectTransform()->sizeDelta().x;
    const float values[] = {1.0f / 3.0f, 2.0f / 3.0f, 0.98f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Star(i)->Threshold, values[i]);
        // A full song fills only 0.8 of the bar, so markers are scaled alike. On a bar 500 wide, a
        // star at 0.98 would sit at 0.98 x 500 x 0.8 = 392. The mask has to move with its marker.
        EXPECT_FLOAT_EQ(Star(i)->gameObject()->rectTransform()->anchoredPosition().x, values[i] * width * 0.8f) << i;
        EXPECT_FLOAT_EQ(Wnd().starMask[static_cast<size_t>(i)]->anchoredPosition().x, values[i] * width * 0.8f) << i;
        EXPECT_FALSE(Star(i)->IsAtive());
    }
    // Fewer star times leave the other markers where the template puts them.
    Wnd().Close();
    Frames(1);
    auto t = e::Resources::Load<e::GameObjectTemplate>("IngameWnd");
    // The expected place is read from the template, because the first opening had moved this
    // marker on its own copy.
    const float templateX = t->FindNode("Top/progressBar/Stars/starBg2")->anchoredPosition.x;
    Open({0.5f});
    EXPECT_FLOAT_EQ(Star(0)->gameObject()->rectTransform()->anchoredPosition().x, 0.5f * width * 0.8f);
    EXPECT_FLOAT_EQ(Star(2)->gameObject()->rectTransform()->anchoredPosition().x, templateX);
    EXPECT_FALSE(Star(2)->IsAtive());
}

TEST_F(IngameWndTest, StarRingsCountTheStarsReachedAndTheirFlightsLightThem) {
    Open({0.3f, 0.6f, 0.9f});
    IIngameWnd* view = GameWindows::Ingame.Existing();
    // Waits until no flight is left, with a limit so that a flight that never lands fails the test
    // instead of hanging it. Two more frames let the landing take effect.
    auto landAll = [&] {
        EXPECT_TRUE(FramesUntil([] { return ResourceTrackMoverManager::Instance()->allTrackObj.empty(); }, 10));
        Frames(2);
    };
    view->RefreshProgress(0.2f);
    // The message carries the place where the ring was hit, sent as a vector. The star count
    // depends on the progress at that moment: 0.2 is short of the first star time of 0.3, so it
    // stays 0.
    e::Messenger::Send("HitStarCrush", e::Vector3{0, 0, 5});
    EXPECT_EQ(mGamer->starCount, 0) << "no threshold passed yet";
    EXPECT_EQ(view->GetCurrentStarTransform(), Star(0)->transform());
    view->RefreshProgress(0.35f);  // passed before the flight lands: it still lights the star
    landAll();
    EXPECT_TRUE(Star(0)->IsAtive());
    EXPECT_EQ(view->GetCurrentStarTransform(), Star(1)->transform());

    view->RefreshProgress(0.65f);
    e::Messenger::Send("HitStarCrush", e::Vector3{0, 0, 5});
    // The count rises as soon as the ring is hit, while the marker lights only when the flight
    // arrives, so the two are checked on either side of the wait.
    EXPECT_EQ(mGamer->starCount, 2);
    landAll();
    EXPECT_TRUE(Star(1)->IsAtive());
    EXPECT_FALSE(Star(2)->IsAtive());

    view->RefreshProgress(0.95f);
    e::Messenger::Send("HitStarCrush", e::Vector3{0, 0, 5});
    EXPECT_EQ(mGamer->starCount, 3);
    landAll();
    EXPECT_TRUE(Star(2)->IsAtive());
    // All lit: the next flight goes to the first star and lights nothing.
    EXPECT_EQ(view->GetCurrentStarTransform(), Star(0)->transform());
    // The count stops at the number of stars, however many rings follow.
    e::Messenger::Send("HitStarCrush", e::Vector3{0, 0, 5});
    EXPECT_EQ(mGamer->starCount, 3);
    landAll();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Star(i)->IsAtive());
}

TEST_F(IngameWndTest, AfterThePassTheBarRunsToItsEndAndStays) {
    Open();
    IIngameWnd* view = GameWindows::Ingame.Existing();
    view->RefreshProgress(0.5f);
    // Progress is scaled by 0.8 before it reaches the bar, so 0.5 becomes 0.4; the last fifth is
    // kept for the pass. Both slider components must show the same value.
    EXPECT_FLOAT_EQ(Part<e::Slider>("progressBar")->value(), 0.4f);
    EXPECT_FLOAT_EQ(Part<ComSlider>("progressBar")->value(), 0.4f);
    view->RefreshProgress(1.0f);
    EXPECT_FLOAT_EQ(Part<e::Slider>("progressBar")->value(), 0.8f);
    e::Messenger::Send("GamePassed");
    e::Transform* goal = Wnd().goalIcon->transform();
    float biggest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Progress keeps arriving after the pass, as it would from a running song. If it were
        // still taken, the bar would be pulled back to 0.1 x 0.8 = 0.08.
        view->RefreshProgress(0.1f);
        // The icon's largest size is gathered over the half second, since it is back at 1 when the
        // loop ends.
        biggest = std::max(biggest, goal->localScale().x);
    }
    EXPECT_FLOAT_EQ(Part<e::Slider>("progressBar")->value(), 1.0f);
    EXPECT_FLOAT_EQ(Part<ComSlider>("progressBar")->value(), 1.0f);
    EXPECT_FLOAT_EQ(Wnd().tempRate, 1.0f) << "progress after the pass is ignored";
    EXPECT_NEAR(biggest, 1.7f, 0.05f) << "the goal icon pops";
    EXPECT_FLOAT_EQ(goal->localScale().x, 1.0f);
}

TEST_F(IngameWndTest, EdgeFlashes) {
    Open();
    // A start then a flash: lit, then dark again.
    e::Messenger::Send("FlashStart");
    // A started flash stays lit until another message ends it, so ten frames later it is still
    // near full.
    Frames(10);
    EXPECT_NEAR(FlashAlpha(), 1.0f, 0.01f);
    e::Messenger::Send("FlashEffect");
    Frames(40);
    EXPECT_EQ(FlashAlpha(), 0.0f);
    // An end during a flash fades from where the flash is.
    e::Messenger::Send("FlashEffect");
    // Three frames catch the flash while it is lit, and the assertion makes sure there is
    // something to fade from.
    Frames(3);
    const float now = FlashAlpha();
    ASSERT_GT(now, 0.3f);
    e::Messenger::Send("FlashEnd");
    Frames(1);
    EXPECT_LT(FlashAlpha(), now);
    // One frame may take off only a little. A fade that jumped to dark would fail here, and one
    // that first jumped to full would fail the check above.
    EXPECT_GT(FlashAlpha(), now - 0.2f);
    Frames(20);
    EXPECT_EQ(FlashAlpha(), 0.0f);
    // Showing the display again puts the flash out.
    e::Messenger::Send("FlashStart");
    Frames(10);
    Wnd().Hide();
    Wnd().Show();
    EXPECT_EQ(FlashAlpha(), 0.0f);
    // The second reading comes after ten more frames, to catch a start still running from before
    // the hide, which would light the edge again.
    Frames(10);
    EXPECT_EQ(FlashAlpha(), 0.0f);
}

TEST_F(IngameWndTest, TheFlashTakesTheRunnersColourAtTheEndOfTheFrameOfTheChange) {
    Open();
    e::GameObject* flash = Child("FlashEffect");
    auto* left = Wnd().Control("left", flash)->GetComponent<e::Image>();
    auto* particles = Wnd().Control("right_particle", flash)->GetComponent<e::ParticleSystem>();
    mRunner->nColorIndex = 2;
    // Starting a flash picks up the runner's colour at once, so no frame is needed before the
    // check.
    e::Messenger::Send("FlashEffect");
    EXPECT_EQ(left->color(), IngameWnd::flashColor()[2]);
    EXPECT_EQ(particles->main.startColor, IngameWnd::flashColor()[2]);
    // The colour ring's message comes before the runner's colour changes in the same frame.
    e::Messenger::Send("PlayerModifyColor", 3);
    mRunner->nColorIndex = 4;
    EXPECT_EQ(left->color(), IngameWnd::flashColor()[2]);
    Frames(1);
    EXPECT_EQ(left->color(), IngameWnd::flashColor()[4]);
    EXPECT_EQ(particles->main.startColor, IngameWnd::flashColor()[4]);
    // The channels are also checked against plain numbers, because the comparisons above take both
    // sides from the same table and would not notice a wrong entry.
    const e::Color last = IngameWnd::flashColor()[4];
    EXPECT_NEAR(last.r * 255.0f, 15.0f, 0.05f);
    EXPECT_NEAR(last.g * 255.0f, 230.0f, 0.05f);
    EXPECT_NEAR(last.b * 255.0f, 162.0f, 0.05f);
    EXPECT_EQ(last.a, 1.0f);
    // An index without a colour keeps the last one.
    mRunner->nColorIndex = 7;
    e::Messenger::Send("FlashStart");
    EXPECT_EQ(left->color(), IngameWnd::flashColor()[4]);
}

TEST_F(IngameWndTest, ScoreDiamondsAndCheer) {
    Open();
    IIngameWnd* view = GameWindows::Ingame.Existing();
    // One call fills three texts: the score appears both bare and with its label, the diamonds
    // only with theirs.
    view->ChangeScoreDiamond(1234, 7);
    EXPECT_EQ(Part<e::Text>("ScoreTxt")->text(), "1234");
    EXPECT_EQ(Part<e::Text>("NewScore")->text(), "Score:1234");
    EXPECT_EQ(Part<e::Text>("NewDiamond")->text(), "Diamond:7");
    view->RefreshScore(5);
    EXPECT_EQ(Part<e::Text>("ScoreTxt")->text(), "5");
    // The gem display starts hidden and is shown by the first diamond hit, so hiding it afterwards
    // is a real change.
    e::Messenger::Send("DiamondHitCrush");
    EXPECT_TRUE(Child("GemRoot")->activeSelf());
    view->HideResourceBar();
    EXPECT_FALSE(Child("GemRoot")->activeSelf());
    view->Cheer();
    EXPECT_TRUE(Child("CheerEffect")->activeSelf());
}

TEST_F(IngameWndTest, ThePauseButtonAndTheBackKeyPauseTheRun) {
    Open();
    Click("pauseBtn");
    EXPECT_EQ(Opened(), std::vector<std::string>{"PauseWnd"}) << "the controller's pause opens the pause window";
    EXPECT_EQ(mLog.Count("ShowNativeAd pause"), 1);
    // The newest callback on the list is the one the display added on opening, and it is called
    // directly in place of a key press.
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_EQ(Opened().size(), 2u);
    EXPECT_EQ(mLog.Count("ShowNativeAd pause"), 1) << "the back key asks for no ad";
}

TEST_F(IngameWndTest, ClosingSendsGameClearAndStopsListening) {
    // Counted before the test adds its own listener, so that the sums below are one for the test
    // and twelve for the display. Listening to another message in the display means changing the
    // twelve.
    const size_t before = e::Messenger::ListenerCount();
    int cleared = 0;
    // The callback writes to a local variable by reference, so it has to be removed with this
    // token before the test returns.
    const int token = e::Messenger::AddListener("GameClear", [&](const std::any&) { ++cleared; });
    Open();
    EXPECT_EQ(e::Messenger::ListenerCount(), before + 1 + 12);
    // Taken while the display is open, so closing must bring it down by exactly the display's own
    // callback.
    const size_t backs = BackWnd::Instance()->BackCallbacks().size();
    Wnd().Close();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(e::Messenger::ListenerCount(), before + 1);
    EXPECT_EQ(BackWnd::Instance()->BackCallbacks().size(), backs - 1);
    EXPECT_EQ(GameWindows::Ingame.Registered(), nullptr);
    // The display is gone by now, so a handler left behind would act on a closed window.
    e::Messenger::Send("RefreshHP", std::string("10/100"));  // nothing listens
    e::Messenger::RemoveListener("GameClear", token);
}

}  // namespace
