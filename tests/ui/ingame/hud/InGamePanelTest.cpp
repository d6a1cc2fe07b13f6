// The in-song panel with hearts on its shipped host template, driven as a host would: health texts, judgement
// texts, floating texts, the fever tip, the star markers, the countdown and the pause button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguagesManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/ingame/hud/InGamePanel.h"
#include "ui/widgets/SmallWidgetComponents.h"
#include "ui/widgets/WidgetComponents.h"

namespace e = engine;

namespace {

// Builds the panel from its shipped template for each test and keeps a reference to it. Tests call
// the panel's methods directly and then read its public parts, so renaming a part or changing a
// duration shows up here.
class InGamePanelTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        WidgetComponents::Register();
        SmallWidgetComponents::Register();
        // The template, the sprites, the controller and its clips are copied under the same
        // relative paths that they have in the shipped resources. This has to happen before the
        // load below, which looks in the test's own folder.
        for (const char* name : {"InGamePanel.prefab", "IconImg/hpBgRed.prefab", "IconImg/hpBgBlue.prefab",
                                 "IconImg/Sprites/icon_btn_red.png", "IconImg/Sprites/icon_btn_blue.png",
                                 "UI/Settlement/settle_star.png", "UI/InGamePanel/DoubleScoreTips.controller",
                                 "UI/InGamePanel/tips_idle.anim", "UI/InGamePanel/tips_over.anim"})
            Write(name, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name));
        auto host = e::Resources::Load<e::GameObjectTemplate>("InGamePanel");
        ASSERT_TRUE(host);
        e::GameObject* made = e::Object::Instantiate(host, Root().transform());
        ASSERT_TRUE(made);
        panel = made->GetComponent<InGamePanel>();
        ASSERT_TRUE(panel) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
        Frames(1);  // its start
    }
    InGamePanel& P() { return *panel; }
    // Colours come back in the order of the heart list, which is also the order in which hearts
    // turn grey.
    std::vector<e::Color> HeartColors() {
        std::vector<e::Color> colors;
        for (const auto& heart : P().hpObjs) colors.push_back(heart->GetComponent<e::Image>()->color());
        return colors;
    }
    // Expected labels are read from the language table rather than written out, so the tests hold
    // whatever the table's wording is.
    static std::string Label(const std::string& key) { return LanguagesManager::Instance()->Name(key); }

    e::Ref<InGamePanel> panel;
};

TEST_F(InGamePanelTest, TheHostTemplateSetsEveryReferenceAndStartsAtFullHealth) {
    InGamePanel& p = P();
    // Each reference is paired with its name, so a failure tells which one the template leaves
    // unset.
    const std::vector<std::pair<const char*, bool>> refs = {
        {"processBar", bool(p.processBar)}, {"popText", bool(p.popText)},
        {"bossSurplusTimesTxt", bool(p.bossSurplusTimesTxt)}, {"perfectBG", bool(p.perfectBG)},
        {"missBG", bool(p.missBG)}, {"goodBG", bool(p.goodBG)}, {"missAllScreen", bool(p.missAllScreen)},
        {"scoreText", bool(p.scoreText)}, {"ferverText", bool(p.ferverText)}, {"feverTimeImg", bool(p.feverTimeImg)},
        {"feverEnergyEffect", bool(p.feverEnergyEffect)}, {"pauseBtn", bool(p.pauseBtn)},
        {"countDownPanel", bool(p.countDownPanel)}, {"countDownText", bool(p.countDownText)},
        {"doubleScoreTips", bool(p.doubleScoreTips)}, {"notMissLine", bool(p.notMissLine)},
        {"notGoodObj", bool(p.notGoodObj)}, {"notGoodLine", bool(p.notGoodLine)},
        {"diamondAddScoreTxt", bool(p.diamondAddScoreTxt)}, {"hpTxt", bool(p.hpTxt)},
        {"hpTemplate", bool(p.hpTemplate)}, {"hpParent", bool(p.hpParent)}, {"hpTxtView", bool(p.hpTxtView)},
        {"hpBg", bool(p.hpBg)}, {"hpBgRightBottom", bool(p.hpBgRightBottom)}, {"hpReduceTxt", bool(p.hpReduceTxt)}};
    for (const auto& [name, set] : refs) EXPECT_TRUE(set) << name;
    ASSERT_EQ(p.stars.size(), 3u);
    for (const auto& star : p.stars) EXPECT_TRUE(star);
    EXPECT_EQ(p.hpTxt->text(), "3/3");
    EXPECT_TRUE(p.hpTemplate->GetComponent<e::Image>());
    EXPECT_TRUE(p.popText->transform()->parent()->gameObject()->GetComponent<e::CanvasGroup>());
    EXPECT_TRUE(p.doubleScoreTips->gameObject()->GetComponent<e::Animator>());
}

TEST_F(InGamePanelTest, LosingHealthGreysHeartsFloatsTheLossAndTurnsRedAtTheLastHeart) {
    // The loss is the difference from the health shown before, so full health is sent first: going
    // from 3 to 2 then gives "-1".
    P().RefreshHp("3/3");
    EXPECT_TRUE(P().addScoreLists.empty()) << "no loss at full health";
    P().RefreshHp("2/3");
    ASSERT_EQ(P().hpObjs.size(), 3u);
    // Hearts go grey from the front of the list. At 2 of 3 the first is grey and the others stay
    // blue; at 1 of 3 the first two are grey and the remaining one turns red.
    EXPECT_EQ(HeartColors(), (std::vector<e::Color>{InGamePanel::hpGray, InGamePanel::hpBlue, InGamePanel::hpBlue}));
    ASSERT_EQ(P().addScoreLists.size(), 1u);
    e::GameObject* loss = P().addScoreLists[0].get();
    EXPECT_EQ(loss->GetComponent<e::Text>()->text(), "-1");
    EXPECT_EQ(loss->GetComponent<e::Text>()->color().r, InGamePanel::hpRed.r);
    const e::Vector3 heart0 = P().hpObjs[0]->transform()->position();
    EXPECT_NEAR(loss->transform()->position().x, heart0.x, 1e-3);
    // The text hangs one level above the hearts' own parent, so it sits at the first heart's place
    // without being one of that parent's children.
    EXPECT_EQ(loss->transform()->parent(), P().hpObjs[0]->transform()->parent()->parent());
    EXPECT_FLOAT_EQ(loss->transform()->localScale().x, 1.5f);
    EXPECT_EQ(P().hpTxt->text(), "2/3");
    EXPECT_EQ(P().hpTxt->color(), InGamePanel::hpBlue);
    // The pointer to the loss text is not used after this wait, since the text has left the list
    // by then.
    Seconds(0.8f);
    EXPECT_TRUE(P().addScoreLists.empty()) << "back to the pool when its move ends";

    P().RefreshHp("1/3");
    EXPECT_EQ(HeartColors(), (std::vector<e::Color>{InGamePanel::hpGray, InGamePanel::hpGray, InGamePanel::hpRed}));
    for (e::Graphic* part : {static_cast<e::Graphic*>(P().hpTxt.get()), static_cast<e::Graphic*>(P().hpTxtView.get()),
                             static_cast<e::Graphic*>(P().hpBgRightBottom.get())})
        EXPECT_EQ(part->color(), InGamePanel::hpRed);
    // The full-screen flash belongs to zero health; the last heart alone only changes colours.
    EXPECT_FALSE(P().missAllScreen->gameObject()->activeSelf());

    P().RefreshHp("0/3");
    ASSERT_TRUE(P().missAllScreen->gameObject()->activeSelf());
    float lowest = 1.0f;
    // 300 frames are 5 s. The lowest alpha is gathered frame by frame, because a single reading
    // could fall anywhere in the flash's cycle.
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        lowest = std::min(lowest, P().missAllScreen->color().a);
    }
    EXPECT_NEAR(lowest, 0.3f, 0.05f);
    EXPECT_TRUE(P().missScreenTweener.IsActive()) << "still flashing after 5 s";
    EXPECT_TRUE(P().missAllScreen->gameObject()->activeSelf());
    // The flash at zero health does not end by itself, so it takes this call to switch the screen
    // off.
    P().HideAllScreen();
    EXPECT_FALSE(P().missAllScreen->gameObject()->activeSelf());
}

TEST_F(InGamePanelTest, HealthTextsThatDoNotFitChangeNothing) {
    P().RefreshHp("3/3");
    // The texts cover a value above the maximum, letters, a missing slash, a missing half, a
    // negative value and a third part. Full health is shown beforehand, so a wrongly accepted text
    // would change the label, the hearts or the losses.
    for (const char* bad : {"5/3", "abc", "3", "a/3", "3/", "-1/3", "2/3/1"}) {
        SCOPED_TRACE(bad);
        P().RefreshHp(bad);
        EXPECT_EQ(P().hpTxt->text(), "3/3");
        EXPECT_EQ(P().hpObjs.size(), 3u);
        EXPECT_TRUE(P().addScoreLists.empty());
    }
    // One log line for each of the seven texts; adding a text to the list means raising this
    // number.
    EXPECT_EQ(mLog.Count("InGamePanel: health"), 7);
}

TEST_F(InGamePanelTest, JudgementTextsShowTheirLabelAndBackground) {
    struct Case {
        const char* text;
        std::string label;
        bool perfect, good, miss;
    };
    // The text is a count, an underscore and a kind. The count is shown only for a perfect above
    // 1: "5_PERFECT" gets a "×5", while "1_PERFECT" and "3_MISS" show the bare label. The order of
    // the rows matters, because the last one expects the miss background left by the row before
    // it.
    const Case table[] = {
        {"5_PERFECT", Label("PERFECT") + "\u00D75", true, false, false},
        {"1_PERFECT", Label("PERFECT"), true, false, false},
        {"1_GOOD", Label("GOOD"), false, true, false},
        {"3_MISS", Label("MISS"), false, false, true},
        {"2_GREAT", "GREAT", false, false, true},  // another kind keeps the backgrounds
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.text);
        P().ShowText(c.text);
        EXPECT_EQ(P().popText->text(), c.label);
        EXPECT_EQ(P().perfectBG->gameObject()->activeSelf(), c.perfect);
        EXPECT_EQ(P().goodBG->gameObject()->activeSelf(), c.good);
        EXPECT_EQ(P().missBG->gameObject()->activeSelf(), c.miss);
    }
    P().ShowText("x_PERFECT");
    EXPECT_EQ(P().popText->text(), "GREAT") << "a count that is not a number changes nothing";
    // A miss flashes the screen once.
    P().ShowText("1_MISS");
    EXPECT_TRUE(P().missAllScreen->gameObject()->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(P().missAllScreen->gameObject()->activeSelf());
    // The pop grows, settles and fades out.
    Seconds(2.1f);
    // The fade is applied to the group on the text's parent, so the alpha of the text itself would
    // not show it.
    e::CanvasGroup* group = P().popText->transform()->parent()->gameObject()->GetComponent<e::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(InGamePanelTest, ComboTextsWithAnSLiveLongerAndAreEmphasised) {
    // The trailing "s" only marks the text as emphasised: "12s" and "12" carry the same number,
    // and the label is built from 12.
    P().ShowSurplusTxt("12s");
    ASSERT_EQ(P().hitLists.size(), 1u);
    e::GameObject* emphasised = P().hitLists[0].get();
    EXPECT_EQ(emphasised->GetComponent<e::Text>()->text(), LanguagesManager::Instance()->Name("hits", 12));
    // The emphasised text is read near the top of its growth, at 2.5, and again below once it has
    // settled at 1.5.
    Seconds(0.15f);
    EXPECT_NEAR(emphasised->transform()->localScale().x, 2.5f, 0.1f);
    P().ShowSurplusTxt("12");
    ASSERT_EQ(P().hitLists.size(), 2u);
    // The emphasised text is now 0.9 s old and the plain one 0.75 s, just past its 0.7 s move, so
    // only the first is left.
    Seconds(0.75f);
    EXPECT_EQ(P().hitLists.size(), 1u) << "the plain one lives 0.6 s and moves 0.7 s";
    EXPECT_EQ(P().hitLists[0].get(), emphasised);
    EXPECT_FLOAT_EQ(emphasised->transform()->localScale().x, 1.5f);
    // This brings the emphasised text to 2.0 s, past its 1.9 s.
    Seconds(1.1f);
    EXPECT_TRUE(P().hitLists.empty()) << "the emphasised one moves 1.9 s";
    // A number with other characters inside it is refused, so no text is added.
    P().ShowSurplusTxt("1x2");
    EXPECT_TRUE(P().hitLists.empty());
}

TEST_F(InGamePanelTest, ScoreTextsShownTogetherStartThreeHundredthsApart) {
    // All eight are added in the same frame, so only their delays set them apart. The part before
    // the underscore picks the colour, cyan for "D" and white for "N", and is cut from the shown
    // text.
    for (int i = 0; i < 8; ++i) P().SetAddScoreText(i % 2 ? "D_+20" : "N_+5");
    ASSERT_EQ(P().addScoreLists.size(), 8u);
    EXPECT_EQ(P().addScoreLists[1]->GetComponent<e::Text>()->color(), InGamePanel::kScoreCyan);
    EXPECT_EQ(P().addScoreLists[0]->GetComponent<e::Text>()->color(), e::Color::white());
    EXPECT_EQ(P().addScoreLists[1]->GetComponent<e::Text>()->text(), "+20");
    // Each takes 0.75 s after its delay of 0, 0.03, ..., 0.21 s.
    Frames(46);  // 0.767 s
    // The first text ends at 0.75 s and the second at 0.78 s, so at 0.767 s exactly one has gone.
    EXPECT_EQ(P().addScoreLists.size(), 7u);
    Frames(10);  // 0.933 s
    // The seventh ends at 0.18 + 0.75 = 0.93 s and the eighth at 0.96 s, which leaves one at 0.933
    // s.
    EXPECT_EQ(P().addScoreLists.size(), 1u);
    Frames(4);  // 1 s
    EXPECT_TRUE(P().addScoreLists.empty());
}

TEST_F(InGamePanelTest, FeverFallingFromFullEndsTheDoubleScoreTip) {
    e::Animator* tip = P().doubleScoreTips->gameObject()->GetComponent<e::Animator>();
    P().UpdateFever(100);
    EXPECT_TRUE(P().isFevering);
    EXPECT_EQ(P().ferverText->text(), "100%");
    EXPECT_TRUE(P().feverEnergyEffect->gameObject()->activeSelf());
    // The animator needs a frame to act on a change, so its state is read only after one has
    // passed.
    Frames(1);
    EXPECT_FALSE(tip->GetCurrentAnimatorStateInfo(0).IsName("DoubleScoreTipsOver"));
    // The tip ends because the value drops from full. The test reaches 100 first, as a plain 50
    // would not be such a fall.
    P().UpdateFever(50);
    EXPECT_FALSE(P().isFevering);
    EXPECT_EQ(P().ferverText->text(), "50%");
    Frames(1);
    EXPECT_TRUE(tip->GetCurrentAnimatorStateInfo(0).IsName("DoubleScoreTipsOver"));
    P().PauseFever();
    // Pausing freezes the animator through its speed instead of changing its state, so resuming
    // only has to set the speed back to 1.
    EXPECT_FLOAT_EQ(tip->speed(), 0.0f);
    P().ResumeFever();
    EXPECT_FLOAT_EQ(tip->speed(), 1.0f);
}

TEST_F(InGamePanelTest, TheCountdownShowsThreeTwoOneASecondApartThenHides) {
    P().ShowCountDown();
    EXPECT_TRUE(P().countDownPanel->activeSelf());
    EXPECT_EQ(P().countDownText->text(), "3");
    // The extra 0.05 s carries through the later waits, giving readings at 1.05, 2.05 and 3.05 s,
    // each just past a change and not on it.
    Seconds(1.05f);
    EXPECT_EQ(P().countDownText->text(), "2");
    Seconds(1.0f);
    EXPECT_EQ(P().countDownText->text(), "1");
    EXPECT_TRUE(P().countDownPanel->activeSelf());
    Seconds(1.0f);
    EXPECT_FALSE(P().countDownPanel->activeSelf());
}

TEST_F(InGamePanelTest, StarMarkersSitAtTheirShareOfTheBarAndThePauseButtonHidesTheScore) {
    const float width = P().processBar->gameObject()->rectTransform()->sizeDelta().x;
    P().SetStarPos(1, 0.5f);
    ComStar* star = P().stars[1].get();
    // The marker's place is its share times the bar's width: on a bar 400 wide, a share of 0.5
    // would put it at 200.
    EXPECT_FLOAT_EQ(star->gameObject()->rectTransform()->anchoredPosition().x, width * 0.5f);
    EXPECT_FLOAT_EQ(star->Threshold, 0.5f);
    EXPECT_FALSE(star->IsAtive());
    // With three markers the valid indices are 0 to 2, so 3 is refused with a log line.
    P().SetStarPos(3, 0.9f);
    EXPECT_EQ(mLog.Count("no star marker 3"), 1);

    e::PointerEventData tap;
    // The click goes through the button's own handler, so the panel's listener on it is tested as
    // well. Button and score stay hidden until the panel is told to resume.
    P().pauseBtn->OnPointerClick(tap);
    EXPECT_FALSE(P().pauseBtn->gameObject()->activeSelf());
    EXPECT_FALSE(P().scoreText->gameObject()->activeSelf());
    P().OnResume();
    EXPECT_TRUE(P().pauseBtn->gameObject()->activeSelf());
    EXPECT_TRUE(P().scoreText->gameObject()->activeSelf());
    P().UpdateScoreText("12345");
    const e::RectTransform* rt = P().scoreText->gameObject()->rectTransform();
    // The width follows the new text and the position is half of that width, so the two have to be
    // updated together whenever the score changes.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, rt->sizeDelta().x * 0.5f);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, P().scoreText->preferredWidth());
}

}  // namespace
