/*
 * Turns the messages of a running song into what the player sees: health, judgements, combo hits,
 * score, fever, stars and the countdown. Texts that pack a number or two values are parsed first,
 * and a malformed one is logged and dropped before the display changes. Judgements share one
 * label, whose running pop is killed by the next. Hits, score gains and health losses are pooled
 * copies that queue in a list and go back to the pool once they have risen. Health and judgements
 * also share one tween for the full-screen miss image.
 */
#include "ui/ingame/hud/InGamePanel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/LocalizationFont.h"
#include "data/UILocalization.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "resources/ImageUtil.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/ingame/hud/HudText.h"
#include "ui/widgets/SmallComponents.h"

namespace e = engine;


namespace {

using hud_text::ParseInt;

// Takes a raw object, so a Ref to a GameObject is passed as .get(); the Ref itself would select
// the template below, which goes through a component's gameObject().
void Show(e::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

template <typename T>
void Show(const e::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void SetColor(e::Graphic* graphic, e::Color color) {
    if (graphic) graphic->SetColor(color);
}

// The font of a style (0 to 3) in the player's language, through the text's localized font when it has one.
void SetFontType(e::Text* text, int type) {
    if (auto* local = text->gameObject()->GetComponent<LocalizationFont>()) {
        local->FontType = type;
        local->OnHasChanged();
    } else {
        text->SetFont(FontManager::GetFont(DataManager::SystemLanguage(), type));
    }
}

// A copy of a text template from the pool, at the template's place under the template's parent.
e::Text* SpawnText(const e::Text* original) {
    // A pooled copy may still carry what its last use left on it, such as the alpha of 0 at the
    // end of Float, so callers set text, alpha and scale again.
    e::Transform* from = original->transform();
    e::GameObject* copy =
        e::ObjectPool::Spawn(original->gameObject(), from->parent(), from->localPosition(), from->localRotation());
    return copy ? copy->GetComponent<e::Text>() : nullptr;
}

}  // namespace

// `notGoodLine` is not among the fields, because Start looks it up by its child name.
void InGamePanel::Register() {
    e::ComponentRegistry::Add<InGamePanel>("InGamePanel")
        .Field("processBar", &InGamePanel::processBar)
        .Field("popText", &InGamePanel::popText)
        .Field("bossSurplusTimesTxt", &InGamePanel::bossSurplusTimesTxt)
        .Field("perfectBG", &InGamePanel::perfectBG)
        .Field("missBG", &InGamePanel::missBG)
        .Field("goodBG", &InGamePanel::goodBG)
        .Field("missAllScreen", &InGamePanel::missAllScreen)
        .Field("scoreText", &InGamePanel::scoreText)
        .Field("ferverText", &InGamePanel::ferverText)
        .Field("feverTimeImg", &InGamePanel::feverTimeImg)
        .Field("feverEnergyEffect", &InGamePanel::feverEnergyEffect)
        .Field("pauseBtn", &InGamePanel::pauseBtn)
        .Field("countDownPanel", &InGamePanel::countDownPanel)
        .Field("countDownText", &InGamePanel::countDownText)
        .Field("doubleScoreTips", &InGamePanel::doubleScoreTips)
        .Field("notMissLine", &InGamePanel::notMissLine)
        .Field("notGoodObj", &InGamePanel::notGoodObj)
        .Field("diamondAddScoreTxt", &InGamePanel::diamondAddScoreTxt)
        .Field("hpTxt", &InGamePanel::hpTxt)
        .Field("stars", &InGamePanel::stars)
        .Field("hpTemplate", &InGamePanel::hpTemplate)
        .Field("hpParent", &InGamePanel::hpParent)
        .Field("hpTxtView", &InGamePanel::hpTxtView)
        .Field("hpBg", &InGamePanel::hpBg)
        .Field("hpBgRightBottom", &InGamePanel::hpBgRightBottom)
        .Field("hpReduceTxt", &InGamePanel::hpReduceTxt)
        .Field("maxSize", &InGamePanel::maxSize)
        .Field("zoomInTime", &InGamePanel::zoomInTime)
        .Field("zoomOutTime", &InGamePanel::zoomOutTime)
        .Field("delayTime", &InGamePanel::delayTime)
        .Field("fadeTime", &InGamePanel::fadeTime);
}

void InGamePanel::Start() {
    if (pauseBtn) pauseBtn->onClick().Add([this] { PauseEvent(); });
    if (notGoodObj)
        if (e::Transform* line = notGoodObj->transform()->Find("NotGoodLine")) notGoodLine = line->gameObject();
}

// ---- Health ----

void InGamePanel::RefreshHp(const std::string& text) {
    // Without a slash both halves count as unreadable, so "3" is refused just like "a/3" or
    // "-1/3".
    const size_t slash = text.find('/');
    const std::string_view view(text);
    const std::optional<int> now = slash == std::string::npos ? std::nullopt : ParseInt(view.substr(0, slash));
    const std::optional<int> total = slash == std::string::npos ? std::nullopt : ParseInt(view.substr(slash + 1));
    if (!now || !total || *now < 0 || *total < 0) {
        GameLog::Warn("InGamePanel: health '{0}' is not two whole numbers joined by '/'; ignored", text);
        return;
    }
    if (*now > *total) {
        GameLog::Warn("InGamePanel: health '{0}' is above its total; ignored", text);
        return;
    }
    // Hearts are only added here, up to the total, and later refreshes reuse them. The loop can
    // end short of the total when the template, its parent or a pooled object is missing, hence
    // the second bound in the colouring loop.
    while (static_cast<int>(hpObjs.size()) < *total && hpTemplate && hpParent) {
        e::GameObject* heart = e::ObjectPool::Spawn(hpTemplate.get(), hpParent.get());
        if (!heart) break;
        heart->SetActive(true);
        hpObjs.emplace_back(heart);
    }
    // Lost hearts are counted from the front: "1/3" turns indices 0 and 1 hpGray and index 2
    // hpRed, since one heart or fewer is low, while "2/3" gives one grey and two hpBlue.
    const bool low = *now <= 1;
    for (int i = 0; i < *total && i < static_cast<int>(hpObjs.size()); ++i) {
        e::GameObject* heart = hpObjs[static_cast<size_t>(i)].get();
        if (!heart) continue;
        SetColor(heart->GetComponent<e::Image>(), i < *total - *now ? hpGray : low ? hpRed : hpBlue);
    }
    const e::Color frame = low ? hpRed : hpBlue;
    SetColor(hpTxtView.get(), frame);
    SetColor(hpTxt.get(), frame);
    SetColor(hpBgRightBottom.get(), frame);
    if (hpBg) ImageUtil::SetImage(low ? "hpBgRed" : "hpBgBlue", hpBg.get());

    // The label still holds the previous health, so the loss is worked out before SetText
    // overwrites it. Going from "3/3" to "1/3" gives -2 at heart index 3 - 1 - 1 = 1, the last one
    // to turn grey. A gain, or an old label without a leading number, adds no loss text.
    if (hpTxt) {
        const std::string& shown = hpTxt->text();
        const std::optional<int> prev = ParseInt(std::string_view(shown).substr(0, shown.find('/')));
        const int heart = *total - *now - 1;
        if (prev && *now != *total && *now - *prev < 0 && heart >= 0 && heart < static_cast<int>(hpObjs.size()))
            AddLossText(*now - *prev, hpObjs[static_cast<size_t>(heart)].get());
        hpTxt->SetText(text);
    }
    // At zero health the image pulses between alpha 1 and 0.3 without an end of its own. The old
    // tween is killed first, because the one started by a MISS hides the image when it completes.
    if (*now == 0 && missAllScreen) {
        missScreenTweener.Kill();
        missAllScreen->gameObject()->SetActive(true);
        missAllScreen->SetAlpha(1.0f);
        missScreenTweener = e::DOFade(missAllScreen.get(), 0.3f, fadeTime).SetLoops(-1, e::LoopType::Yoyo);
        missScreenTweener.SetLink(missAllScreen->gameObject());
    }
}

// Hangs the number one level above the hearts' parent and then copies the heart's world position,
// since local coordinates differ between the levels. Losses join the same list as score gains, so
// the two wait for each other.
void InGamePanel::AddLossText(int value, e::GameObject* heart) {
    if (!hpReduceTxt || !heart) return;
    e::Transform* parent = heart->transform()->parent();
    e::Transform* grandparent = parent ? parent->parent() : nullptr;
    e::GameObject* copy = e::ObjectPool::Spawn(hpReduceTxt->gameObject(), grandparent);
    e::Text* text = copy ? copy->GetComponent<e::Text>() : nullptr;
    if (!text) return;
    copy->transform()->SetPosition(heart->transform()->position());
    copy->transform()->SetLocalRotation(hpReduceTxt->transform()->localRotation());
    addScoreLists.emplace_back(copy);
    text->SetColor(hpRed);
    SetFontType(text, 1);
    text->SetText(std::to_string(value));
    text->SetAlpha(1.0f);
    copy->transform()->SetLocalScale(e::Vector3::one() * 1.5f);
    Float(copy, text, 43.0f, 0.75f, 0.75f, addScoreLists, kScoreStagger);
}

// The copy must already be in `list`, whose length sets the delay: with two others still on their
// way, the new one is third and waits 2 x stagger. The list has to be a member of this panel,
// because the stored pointer is followed only while the panel exists.
void InGamePanel::Float(e::GameObject* copy, e::Text* text, float rise, float fade, float move,
                        std::vector<e::Ref<e::GameObject>>& list, float stagger) {
    const float delay = static_cast<float>(list.size() - 1) * stagger;
    e::DOFade(text, 0.0f, fade).SetDelay(delay).SetLink(copy);
    e::Ref<e::GameObject> handle(copy);
    std::vector<e::Ref<e::GameObject>>* owner = &list;
    e::Ref<InGamePanel> self(this);
    // Recycling hangs on the move, not on the fade, so `move` must be no shorter than `fade` or
    // the text would vanish half faded.
    e::DOLocalMoveY(copy->transform(), rise, move)
        .SetRelative()
        .SetDelay(delay)
        .SetLink(copy)
        .OnComplete([self, owner, handle] {
            if (self) owner->erase(std::remove(owner->begin(), owner->end(), handle), owner->end());
            if (handle) e::ObjectPool::Recycle(handle.get());
        });
}

// ---- Judgements ----

void InGamePanel::ShowText(const std::string& text) {
    // "12_PERFECT" shows the localized word followed by a multiplication sign and 12; a count of
    // "1" adds nothing. MISS and GOOD need a count too but do not show it. A kind outside these
    // three is shown as written, with the backgrounds left as they were.
    const size_t cut = text.find('_');
    const std::optional<int> count = cut == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(0, cut));
    if (!count) {
        GameLog::Warn("InGamePanel: judgement '{0}' is not a count and a kind joined by '_'; ignored", text);
        return;
    }
    const std::string countText = text.substr(0, cut);
    const std::string kind = text.substr(cut + 1);
    Show(notMissLine.get(), false);
    std::string label = kind;
    if (kind == "PERFECT") {
        label = UILocalization::Name("PERFECT");
        if (countText != "1") label += "\u00D7" + countText;
        Show(perfectBG, true);
        Show(missBG, false);
        Show(goodBG, false);
    } else if (kind == "MISS") {
        label = UILocalization::Name("MISS");
        Show(perfectBG, false);
        Show(missBG, true);
        Show(goodBG, false);
        // A fade left running would fight over the alpha and could hide the image in the middle of
        // the new flash. This also replaces the endless pulse of zero health by a single fade.
        missScreenTweener.Kill();
        if (missAllScreen) {
            missAllScreen->gameObject()->SetActive(true);
            missAllScreen->SetAlpha(1.0f);
            e::Ref<e::Image> screen = missAllScreen;
            missScreenTweener = e::DOFade(missAllScreen.get(), 0.3f, fadeTime * 0.5f).OnComplete([screen] {
                if (screen) screen->gameObject()->SetActive(false);
            });
            missScreenTweener.SetLink(missAllScreen->gameObject());
        }
    } else if (kind == "GOOD") {
        label = UILocalization::Name("GOOD");
        Show(perfectBG, false);
        Show(missBG, false);
        Show(goodBG, true);
    }
    PopLabel(label);
}

void InGamePanel::PopLabel(const std::string& label) { PlayTextAnimation(popText.get(), label); }

void InGamePanel::PlayTextAnimation(e::Text* text, const std::string& value) {
    // Has to come before the new alpha and scale are set: the kill handler of a running pop sets
    // the group's alpha to 0, which would blank the new label.
    popTweeners.Kill();
    if (!text) return;
    text->SetText(value);
    e::Transform* group = text->transform()->parent();
    if (!group) return;
    e::Ref<e::CanvasGroup> fade = group->gameObject()->GetComponent<e::CanvasGroup>();
    group->SetLocalScale(e::Vector3::zero());
    if (fade) fade->SetAlpha(1.0f);
    // Both callbacks share this flag after the call has returned. It tells a completed pop,
    // already faded out, from one cut short, whose alpha still has to be set to 0.
    auto finished = std::make_shared<bool>(false);
    e::Ref<InGamePanel> self(this);
    popTweeners = e::Sequence::Create();
    // The group grows from 0 to maxSize and settles at 0.8. Without a CanvasGroup there is neither
    // wait nor fade, and the label stays in view at that scale.
    popTweeners.Append(e::DOScale(group, maxSize, zoomInTime)).Append(e::DOScale(group, 0.8f, zoomOutTime));
    if (fade) popTweeners.AppendInterval(delayTime).Append(e::DOFade(fade.get(), 0.0f, fadeTime));
    popTweeners.SetLink(group->gameObject());
    popTweeners.OnComplete([finished] { *finished = true; });
    popTweeners.OnKill([self, fade, finished] {
        if (!*finished && fade) fade->SetAlpha(0.0f);
        if (!self) return;
        Show(self->notMissLine.get(), false);
        Show(self->notGoodObj.get(), false);
    });
}

// The pop starts before the line is switched on, because killing the previous pop hides the line.
// The line is 10 wider than its parent's text, so 120 gives 130; a TextGetSize is preferred over
// the text's own width, and with neither the line is 10 wide.
void InGamePanel::ShowNotMissLine() {
    Show(perfectBG, false);
    Show(missBG, true);
    PopLabel(UILocalization::Name("MISS"));
    if (!notMissLine) return;
    notMissLine->SetActive(true);
    e::Transform* parent = notMissLine->transform()->parent();
    float width = 0.0f;
    if (auto* size = parent ? parent->gameObject()->GetComponent<TextGetSize>() : nullptr) width = size->GetSize().x;
    else if (auto* text = parent ? parent->gameObject()->GetComponent<e::Text>() : nullptr) width = text->preferredWidth();
    e::RectTransform* rt = notMissLine->rectTransform();
    rt->SetSizeDelta({width + 10.0f, rt->sizeDelta().y});
}

// The kill handler of a pop hides this object, so it must be shown after the pop of its judgement
// has started, not before.
void InGamePanel::ShowNotGood() {
    if (!notGoodObj) return;
    notGoodObj->SetActive(true);
    if (!notGoodLine) return;
    float width = 0.0f;
    if (auto* size = notGoodObj->GetComponent<TextGetSize>()) width = size->GetSize().x;
    else if (auto* text = notGoodObj->GetComponent<e::Text>()) width = text->preferredWidth();
    e::RectTransform* rt = notGoodLine->rectTransform();
    rt->SetSizeDelta({width + 10.0f, rt->sizeDelta().y});
}

// ---- Floating texts ----

void InGamePanel::ShowSurplusTxt(const std::string& text) {
    // An 's' anywhere asks for emphasis and is stripped before parsing, so "12s" and "s12" both
    // give 12. Such a hit fades over 1.8 s instead of 0.6 and jumps to scale 2.5 before settling
    // at 1.5.
    std::string digits = text;
    const bool emphasised = digits.find('s') != std::string::npos;
    digits.erase(std::remove(digits.begin(), digits.end(), 's'), digits.end());
    const std::optional<int> hits = ParseInt(digits);
    if (!hits) {
        GameLog::Warn("InGamePanel: combo hits '{0}' are not digits; ignored", text);
        return;
    }
    if (!bossSurplusTimesTxt) return;
    e::Text* copy = SpawnText(bossSurplusTimesTxt.get());
    if (!copy) return;
    e::GameObject* go = copy->gameObject();
    e::RectTransform* rt = go->rectTransform();
    const e::Vector2 at = rt->anchoredPosition();
    rt->SetAnchoredPosition({at.x + static_cast<float>(e::Random::Range(-20, 20)),
                             at.y + static_cast<float>(e::Random::Range(0, 10))});
    hitLists.emplace_back(go);
    go->transform()->SetLocalScale(e::Vector3::one());
    float life = 0.6f;
    if (emphasised) {
        life = 1.8f;
        e::Sequence pop = e::Sequence::Create();
        pop.Append(e::DOScale(go->transform(), 2.5f, 0.15f)).Append(e::DOScale(go->transform(), 1.5f, 0.1f));
        pop.SetLink(go);
    }
    copy->SetText(UILocalization::Name("hits", *hits));
    copy->SetAlpha(1.0f);
    const float rise = 250.0f + static_cast<float>(e::Random::Range(0, 20));
    Float(go, copy, rise, life, life + 0.1f, hitLists, kHitStagger);
}

void InGamePanel::SetAddScoreText(const std::string& text) {
    // Only the first '_' splits, so the label may hold more of them: "N_+10" shows "+10" in white.
    // A kind other than D, S or N keeps the colour the copy came with.
    const size_t cut = text.find('_');
    if (cut == std::string::npos) {
        GameLog::Warn("InGamePanel: score text '{0}' is not a kind and a label joined by '_'; ignored", text);
        return;
    }
    if (!diamondAddScoreTxt) return;
    e::Text* copy = SpawnText(diamondAddScoreTxt.get());
    if (!copy) return;
    const std::string kind = text.substr(0, cut);
    addScoreLists.emplace_back(copy->gameObject());
    if (kind == "D" || kind == "S") copy->SetColor(kScoreCyan);
    else if (kind == "N") copy->SetColor(e::Color::white());
    copy->SetText(text.substr(cut + 1));
    copy->SetAlpha(1.0f);
    copy->transform()->SetLocalScale(e::Vector3::one());
    SetFontType(copy, 3);
    Float(copy->gameObject(), copy, 43.0f, 0.75f, 0.75f, addScoreLists, kScoreStagger);
}

void InGamePanel::UpdateScoreText(const std::string& text) {
    if (!scoreText) return;
    scoreText->SetText(text);
    e::RectTransform* rt = scoreText->gameObject()->rectTransform();
    // Anchoring at half the width holds the left edge in place as digits are added, given a
    // centred pivot: a width of 80 sits at x 40.
    const float width = scoreText->preferredWidth();
    rt->SetSizeDelta({width, rt->sizeDelta().y});
    rt->SetAnchoredPosition({width * 0.5f, 0.0f});
}

// ---- Fever ----

void InGamePanel::UpdateFever(int percent) {
    if (ferverText) ferverText->SetText(std::to_string(percent) + "%");
    // The flag remembers that 100 was reached, so the closing animation plays once, at the first
    // lower value: 100, 60, 40 runs it at 60 only.
    if (percent >= 100) {
        isFevering = true;
    } else if (isFevering) {
        StopFever(true);
        isFevering = false;
    }
    if (!feverEnergyEffect) return;
    if (!feverEnergyEffect->gameObject()->activeSelf()) feverEnergyEffect->gameObject()->SetActive(true);
    feverEnergyEffect->Play();
}

// Ends fever without a percentage; clearing the flag keeps the next UpdateFever below 100 from
// playing the closing animation again.
void InGamePanel::FeverEnd() {
    StopFever(true);
    isFevering = false;
}

void InGamePanel::StopFever(bool isOver) {
    if (!doubleScoreTips) return;
    if (auto* animator = doubleScoreTips->gameObject()->GetComponent<e::Animator>())
        animator->Play(isOver ? "DoubleScoreTipsOver" : "New State");
}

// Speed 0 holds the animation at its present frame; ResumeFever lets it go on from there at speed
// 1.
void InGamePanel::PauseFever() {
    if (!doubleScoreTips) return;
    if (auto* animator = doubleScoreTips->gameObject()->GetComponent<e::Animator>()) animator->SetSpeed(0.0f);
}

void InGamePanel::ResumeFever() {
    if (!doubleScoreTips) return;
    if (auto* animator = doubleScoreTips->gameObject()->GetComponent<e::Animator>()) animator->SetSpeed(1.0f);
}

// ---- Stars, countdown, pause and the rest ----

void InGamePanel::SetStarPos(int index, float value) {
    if (index < 0 || index >= static_cast<int>(stars.size()) || !stars[static_cast<size_t>(index)]) {
        GameLog::Warn("InGamePanel: no star marker {0}", index);
        return;
    }
    // `value` is both the place on the bar and the Threshold: 0.5 on a bar 600 wide gives x 300.
    // Without a bar the marker sits at x 0. The star ends unlit even if it was lit, so placing
    // comes before earning.
    ComStar* star = stars[static_cast<size_t>(index)].get();
    const float width = processBar ? processBar->gameObject()->rectTransform()->sizeDelta().x : 0.0f;
    e::RectTransform* rt = star->gameObject()->rectTransform();
    rt->SetAnchoredPosition({width * value, rt->anchoredPosition().y});
    star->Threshold = value;
    star->ActiveStar(false);
}

// Two countdowns at once would overwrite each other's digits, and the earlier one would hide the
// panel while the later still counts.
void InGamePanel::ShowCountDown() {
    StopRoutine(mCountDown);
    mCountDown = StartRoutine(CountDown());
}

e::Routine InGamePanel::CountDown() {
    for (const char* step : {"3", "2", "1"}) {
        Show(countDownPanel.get(), true);
        if (countDownText) countDownText->SetText(step);
        co_await e::Seconds{1.0f};
    }
    Show(countDownPanel.get(), false);
}

// Only the button and the score change here; OnResume has to run before the button can be pressed
// again.
void InGamePanel::PauseEvent() {
    Show(pauseBtn, false);
    Show(scoreText, false);
}

void InGamePanel::OnResume() {
    Show(scoreText, true);
    Show(pauseBtn, true);
}

// Moves the groups 5000 aside instead of deactivating them, so they can still be updated out of
// sight. The shift is relative: a second call adds another 5000, and OnResume does not undo it.
void InGamePanel::HideObjsInTutorial() {
    auto away = [](e::Transform* t) {
        if (t) t->SetLocalPosition(t->localPosition() + e::Vector3{5000.0f, 0.0f, 0.0f});
    };
    if (scoreText) away(scoreText->transform()->parent());
    if (processBar) away(processBar->transform());
    if (feverTimeImg) away(feverTimeImg->transform()->parent());
}

// Hides the image but leaves its tween alone; the next flash kills that.
void InGamePanel::HideAllScreen() { Show(missAllScreen, false); }

// The tips stay active at y 100000, so the fever methods can still drive their animator.
void InGamePanel::YouTubeXGProcess() {
    if (!doubleScoreTips) return;
    e::RectTransform* rt = doubleScoreTips->gameObject()->rectTransform();
    rt->SetAnchoredPosition({rt->anchoredPosition().x, 100000.0f});
}
