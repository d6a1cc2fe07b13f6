/*
 * Checks that the localized text components show the right text, font, size and width for the
 * current language, and keep them right when it changes. The fixture puts a font table in place
 * and starts in English; a test then builds a label, gives it a key and may switch language
 * through Choose. A switch reaches the live components through the OnLanguageChange event of the
 * shared LanguagesManager. Results that come a frame later, such as the appended string, are read
 * only after Frames.
 */
#include <fstream>
#include <sstream>

#include "DataTestSupport.h"
#include "data/FontManager.h"
#include "data/LocalizationComponents.h"
#include "data/LocalizationFont.h"
#include "data/LocalizationMember.h"
#include "data/LocalizationText.h"
#include "data/LocalizationTextAutoWidth.h"
#include "data/LocalizationTextMesh.h"
#include "engine/assets/GameObjectTemplate.h"

namespace {

using datatest::Fixture;

class Localization : public datatest::LanguageTest {
protected:
    void SetUp() override {
        datatest::LanguageTest::SetUp();
        // The order inside Fonts matters: a LocalizationFont with FontType 1 takes the second file
        // of the group, the bold one. English has no group on purpose, so it shows the fallback to
        // the default font.
        Ship("Font/FontManager.json", R"({"defaultFont": "DejaVuSans.ttf",
            "FontGroups": [{"Language": "Thai", "Fonts": ["NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"]},
                           {"Language": "French", "Fonts": ["DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"]}]})");
        // The language is stored before InitLanguage runs, because that call loads the texts of
        // the stored language.
        mStored = "English";
        LanguagesManager::Instance()->InitLanguage();
    }
    // The player picks a language: store it, then reload the texts (as the language window does).
    void Choose(const std::string& language) {
        mStored = language;
        LanguagesManager::Instance()->InitLanguage();
    }
    // The text and its font size are set before the localization component is added, so the
    // component finds them in place. An empty key skips ChangeKey, which leaves the shown text
    // alone and lets a test set fields before the first refresh.
    template <typename C>
    C* Label(const std::string& key, const std::string& shown = "") {
        auto* go = engine::GameObject::CreateUI("label");
        auto* t = go->AddComponent<engine::Text>();
        t->SetText(shown);
        t->SetFontSize(20);
        auto* c = go->AddComponent<C>();
        if (!key.empty()) c->ChangeKey(key);
        return c;
    }
};

}  // namespace

TEST_F(Localization, TextFollowsLanguageChangesWhileAlive) {
    auto* loc = Label<LocalizationText>("tap_to_start");
    EXPECT_EQ(loc->text->text(), "Tap to start");
    Choose("French");
    EXPECT_EQ(loc->text->text(), "Touchez pour commencer");
    loc->ChangeKey("level_continue");
    EXPECT_EQ(loc->text->text(), "Niveau\nterminé");

    // A destroyed component leaves the event.
    const size_t before = LanguagesManager::Instance()->OnLanguageChange.Count();
    // The frame after Destroy lets the removal take effect before the count is read. The count is
    // compared with its earlier value, so other subscribers do not matter.
    engine::Object::Destroy(loc->gameObject());
    Frames(1);
    EXPECT_EQ(LanguagesManager::Instance()->OnLanguageChange.Count(), before - 1);
    Choose("English");  // nothing left to reach the destroyed one
}

TEST_F(Localization, AddStringIsAppendedOnceAFrameAfterEachRefresh) {
    auto* go = engine::GameObject::CreateUI("label");
    go->AddComponent<engine::Text>();
    auto* loc = go->AddComponent<LocalizationText>();
    // The key is assigned directly and OnHasChanged called by hand, so that this refresh already
    // sees both the key and addString.
    loc->key = "tap_to_start";
    loc->addString = " >";
    loc->OnHasChanged();
    EXPECT_EQ(loc->text->text(), "Tap to start");
    Frames(1);
    EXPECT_EQ(loc->text->text(), "Tap to start >");
    // Two more frames would show "Tap to start > >" if the append ran every frame.
    Frames(2);
    EXPECT_EQ(loc->text->text(), "Tap to start >");

    Choose("French");
    EXPECT_EQ(loc->text->text(), "Touchez pour commencer");
    Frames(1);
    EXPECT_EQ(loc->text->text(), "Touchez pour commencer >");

    // Two refreshes within one frame still append once.
    Choose("English");
    // Each call refreshes the label, so two pending appends would give the suffix twice.
    Choose("English");
    Frames(2);
    EXPECT_EQ(loc->text->text(), "Tap to start >");
}

TEST_F(Localization, HidesPlaceholdersWhenAsked) {
    auto* go = engine::GameObject::CreateUI("label");
    go->AddComponent<engine::Text>();
    auto* loc = go->AddComponent<LocalizationText>();
    // Set before ChangeKey, whose refresh fills the text. Only the placeholder goes: the English
    // text that gives "Score +7%" with the value 7 becomes "Score +%".
    loc->isHideSpecail = true;
    loc->ChangeKey("score_bonus");
    EXPECT_EQ(loc->text->text(), "Score +%");
}

TEST_F(Localization, ThaiUsesTheThaiFontAndOthersTheOriginalFont) {
    auto* loc = Label<LocalizationText>("tap_to_start");
    auto original = loc->oriFont;
    ASSERT_TRUE(original);
    Choose("Thai");
    EXPECT_EQ(loc->text->font()->familyName(), "Noto Sans Thai");
    Choose("French");
    // French has its own group in the font table, yet this component returns to the font it
    // started with; only LocalizationFont uses that group.
    EXPECT_EQ(loc->text->font(), original);
}

TEST_F(Localization, WidthsFollowTheMeasuredText) {
    // Built without a key so that useSizeData is on before the first refresh measures the text.
    auto* fit = Label<LocalizationText>("");
    fit->useSizeData = true;
    fit->ChangeKey("tap_to_start");
    auto* rect = fit->gameObject()->rectTransform();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, fit->text->preferredWidth());
    // Only the width follows the text; the height stays at 100.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 100.0f);
    const float english = rect->sizeDelta().x;
    Choose("French");
    EXPECT_GT(rect->sizeDelta().x, english);  // "Touchez pour commencer" is longer

    auto* plain = Label<LocalizationText>("tap_to_start");
    // Without useSizeData the width keeps its 100 too, while LocalizationTextAutoWidth below needs
    // no flag.
    EXPECT_FLOAT_EQ(plain->gameObject()->rectTransform()->sizeDelta().x, 100.0f);

    auto* autoWidth = Label<LocalizationTextAutoWidth>("tap_to_start");
    EXPECT_FLOAT_EQ(autoWidth->gameObject()->rectTransform()->sizeDelta().x, autoWidth->text->preferredWidth());
}

TEST_F(Localization, MemberFormatsItsArgumentAndKeepsTextWithoutKey) {
    auto* keep = Label<LocalizationMember>("", "typed by hand");
    EXPECT_EQ(keep->text->text(), "typed by hand");
    Choose("French");
    EXPECT_EQ(keep->text->text(), "typed by hand");

    auto* go = engine::GameObject::CreateUI("member");
    go->AddComponent<engine::Text>();
    auto* member = go->AddComponent<LocalizationMember>();
    member->addValue1 = "12";
    member->ChangeKey("score_bonus");
    // The language is still French from the step above, hence the space before the percent sign.
    EXPECT_EQ(member->text->text(), "Score +12 %");
}

TEST_F(Localization, TextMeshFollowsTheLanguage) {
    auto* go = engine::GameObject::Create("mesh");
    auto* mesh = go->AddComponent<engine::TextMesh>();
    auto* loc = go->AddComponent<LocalizationTextMesh>();
    loc->ChangeKey("tap_to_start");
    EXPECT_EQ(mesh->text(), "Tap to start");
    Choose("French");
    EXPECT_EQ(mesh->text(), "Touchez pour commencer");
}

TEST_F(Localization, FontComponentPicksFontAndSizeByLanguage) {
    auto* go = engine::GameObject::CreateUI("f");
    auto* text = go->AddComponent<engine::Text>();
    // The size must be set before LocalizationFont is added, because the component records it as
    // oriSize and goes back to it later.
    text->SetFontSize(30);
    auto* lf = go->AddComponent<LocalizationFont>();
    EXPECT_EQ(lf->oriSize, 30);
    EXPECT_EQ(text->font(), engine::Font::Default());  // English has no group: the default font

    lf->FontType = 1;
    // The two lists are matched by position: Thai is at 0 and gets size 24, French is at 1, past
    // the end of the sizes.
    lf->targetLanguage = {static_cast<int>(engine::SystemLanguage::Thai), static_cast<int>(engine::SystemLanguage::French)};
    lf->languageFontSize = {24};
    Choose("Thai");
    EXPECT_EQ(text->font()->name(), "Noto Sans Thai Bold");
    EXPECT_EQ(text->fontSize(), 24);
    // French is listed, but has no size entry: the original size.
    Choose("French");
    EXPECT_EQ(text->font()->name(), "DejaVu Sans Condensed Bold");
    EXPECT_EQ(text->fontSize(), 30);

    // With no target languages only the font changes.
    lf->targetLanguage.clear();
    Choose("Thai");
    // languageFontSize still holds 24, but no listed language leads to it.
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(text->font()->familyName(), "Noto Sans Thai");
}

TEST_F(Localization, TemplatesSetTheFieldsBeforeTheFirstRefresh) {
    // Registration comes before the load because the prefab names these components as text.
    LocalizationComponents::Register();
    Ship("UI/Prompt.prefab", R"({
      "name": "Prompt",
      "components": [
        {"component": "Text", "fontSize": 24},
        {"component": "LocalizationFont", "FontType": 1, "targetLanguage": [10], "languageFontSize": [28]},
        {"component": "LocalizationMember", "key": "score_bonus", "addValue1": "7", "useSizeData": true}
      ]
    })");
    auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>("UI/Prompt");
    ASSERT_TRUE(tmpl);
    auto* go = engine::Object::Instantiate(tmpl);
    auto* text = go->GetComponent<engine::Text>();
    // No ChangeKey or frame comes between Instantiate and this check, so key and addValue1 must be
    // filled in before the component first refreshes. The size 28 shows that language 10 in the
    // prefab matches the current one, English.
    EXPECT_EQ(text->text(), "Score +7%");
    EXPECT_EQ(text->fontSize(), 28);
    EXPECT_FLOAT_EQ(go->rectTransform()->sizeDelta().x, text->preferredWidth());
    Choose("French");
    EXPECT_EQ(text->text(), "Score +7 %");
}
