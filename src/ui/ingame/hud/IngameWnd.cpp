/*
 * Shows a running song's state: the window finds its widgets by name in its own tree, then lets
 * broadcast messages drive them. OnOpen subscribes, looks up the children and sets their first
 * state, after which a message such as RefreshHP, PlayerMiss or HitStarCrush reaches a handler
 * that writes a text, moves a bar or starts a tween. Progress is shared through tempRate, which
 * RefreshProgress stores and the star code compares with the thresholds set by SetStarPos. Work
 * that may end after the window has gone, such as flights and the judgement routine, holds a weak
 * pointer and checks it again before touching a widget.
 */
#include "ui/ingame/hud/IngameWnd.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <optional>

#include "core/DOTweenExtension.h"
#include "core/DefineValueSetting.h"
#include "core/Tools.h"
#include "core/UpdateManager.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/LanguagesManager.h"
#include "data/tables/SongData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/pool/ObjectPool.h"
#include "game/GlobalFunc.h"
#include "game/Gamer.h"
#include "game/ScoreManager.h"
#include "player/IPlayerHost.h"
#include "player/Player.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/hud/ComStar.h"
#include "ui/ingame/hud/HudText.h"
#include "ui/widgets/ComSlider.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/MulToggleItem.h"
#include "ui/widgets/ResourceTrackMoverManager.h"
#include "ui/widgets/SliderCompoent.h"

namespace e = engine;


namespace {

// The display's own components, known to templates once the registry is first used.

constexpr int kFlightStar = 5;
constexpr int kFlightInSongDiamond = 2;
// How long ShowEffect leaves a judgement's object on before hiding it.
constexpr float kEffectSeconds = 0.5f;

const e::Color kPerfectBg{1.0f, 0.81960785f, 0.1882353f, 1.0f};
const e::Color kGoodBg{0.0f, 0.7529412f, 1.0f, 1.0f};
const e::Color kMissBg{1.0f, 0.0f, 0.0f, 1.0f};

using hud_text::ParseInt;

// Passes null through, so the result of a lookup by name can be handed straight in without a test
// of its own.
template <typename T>
T* ComponentOf(e::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

std::string LanguageText(std::string_view key) { return LanguagesManager::Instance()->Name(key); }

// The dark plate drawn behind a text (its sibling "<name>Plate" before it) keeps the text readable over any
// sky or scenery: it is sized to the text as laid out, with a margin, and has no size while the text is empty.
void FitPlate(e::Text* text) {
    if (!text) return;
    e::Transform* parent = text->transform()->parent();
    // A text without such a sibling is left alone, so callers need not know which texts have a
    // plate.
    e::Transform* plate = parent ? parent->Find(text->gameObject()->name() + "Plate") : nullptr;
    e::RectTransform* rect = plate ? plate->gameObject()->rectTransform() : nullptr;
    if (!rect) return;
    constexpr float kMargin = 32.0f;
    const bool empty = text->text().empty();
    // Sets a floor for the height. At font size 40 the line counts as 46, so the plate is at least
    // 78 high; a text 100 wide gets a plate 164 wide, as the margin is added on both sides.
    const float lineHeight = static_cast<float>(text->fontSize()) * 1.15f;
    // The size is measured at the moment of the call, so code that changes a text or its font has
    // to call FitPlate afterwards.
    rect->SetSizeDelta(empty ? e::Vector2{0.0f, 0.0f}
                             : e::Vector2{text->preferredWidth() + 2 * kMargin,
                                          std::max(lineHeight, text->preferredHeight()) + kMargin});
}

}  // namespace


const std::array<e::Color, 5>& IngameWnd::flashColor() {
    // Built on the first call rather than at program start. The position in the array is the
    // runner's colour index, so the order matters; UpdateColor checks the range.
    static const std::array<e::Color, 5> colors{Tools::NewColor(255, 51, 152), Tools::NewColor(139, 19, 241),
                                                Tools::NewColor(15, 116, 230), Tools::NewColor(248, 196, 36),
                                                Tools::NewColor(15, 230, 162)};
    return colors;
}

IngameWnd::IngameWnd() = default;

IngameWnd::~IngameWnd() {
    // Covers a window destroyed without OnClose. The listeners capture a plain this, so they must
    // be gone before the object is.
    RemoveListeners();
    GameWindows::Ingame.Unregister(&mView);
}

// For callbacks that may run late: locking the result gives null once the window is destroyed. It
// is also empty when no shared_ptr owns the window, and such callbacks then do nothing.
std::weak_ptr<IngameWnd> IngameWnd::Self() {
    return std::dynamic_pointer_cast<IngameWnd>(weak_from_this().lock());
}

// ---- Opening and closing ----

bool IngameWnd::OnOpen() {
    AddListeners();
    BackWnd::Instance()->AddBackListen(BackCallback(this, &IngameWnd::BackBtn));
    GameWindows::Ingame.Register(&mView);
    // Has to come before the rest of OnOpen, which reads the references filled here.
    FindChildren();

    if (mPauseBtn)
        EventTriggerListener::Get(mPauseBtn.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            OnPauseClick();
        };
    if (mHitEffect) {
        mHitEffect->SetAlpha(0.0f);
        // The flash also covers the unsafe top edge above the canvas's safe area.
        e::Canvas* canvas = OwnCanvas();
        e::GameObject* safe = canvas ? Control("SafeArea", canvas->gameObject()) : nullptr;
        if (e::RectTransform* safeRect = safe ? safe->rectTransform() : nullptr) {
            e::RectTransform* rect = mHitEffect->rectTransform();
            e::Vector2 anchorMax = rect->anchorMax();
            // Stretches the flash past its parent's top by about the share the safe area leaves
            // free. A safe top of 0.95 gives 2 - 0.94905 = 1.05095, and a safe area reaching 1.0
            // still gives 1.001.
            anchorMax.y = 2.0f - 0.999f * safeRect->anchorMax().y;
            rect->SetAnchorMax(anchorMax);
        }
    }
    if (mFlashEffect) mFlashEffect->SetAlpha(0.0f);
    if (DataManager::Language() == "Turkish")
        for (e::GameObject* go : {mEvaluateText ? mEvaluateText->gameObject() : nullptr, mEvalLeft.get(), mEvalRight.get()})
            if (go && go->rectTransform()) go->rectTransform()->SetAnchoredPosition({0.0f, 0.0f});

    // Needs the bar and the stars from FindChildren. With no Gamer the list is empty and the stars
    // stay as the template placed them.
    SetStarPos();
    // The row is reached as the grandparent of the first key and hidden whole; GetKeyEvent still
    // sets the keys under it.
    if (keyList[0])
        if (e::Transform* list = keyList[0]->transform()->parent())
            if (e::Transform* row = list->parent()) row->gameObject()->SetActive(false);
    GetKeyEvent();
    if (mNewScore) mNewScore->SetText("Score:0");
    if (mNewDiamond) mNewDiamond->SetText("Diamond:0");
    // The gem count stays hidden until DiamondHitCrush shows it, but is filled in now so that it
    // already has a value when it appears.
    if (mGemRoot) mGemRoot->SetActive(false);
    if (mGemValue) mGemValue->SetText(TextFormat::FormatNumber(static_cast<int64_t>(ScoreManager::Instance()->RealDiamond()), "N0"));
    FitPlate(mGemValue.get());
    if (mCheerEffect) mCheerEffect->SetActive(false);
    // RefreshProgress ignores rates while this is set, so a window opened again after a passed run
    // would otherwise keep its bar still.
    hasGamePassed = false;

    e::GameObject* box = Control("icon_box");
    e::GameObject* key = Control("icon_key");
    // Exactly one of the two icons is shown: the box at a count of 2, the key at any other. The
    // one chosen is kept in goalIcon for the bounce in GamePassed.
    const bool showBox = DataManager::SettleThreedStarCount() == 2;
    if (box) box->SetActive(showBox);
    if (key) key->SetActive(!showBox);
    goalIcon = showBox ? box : key;
    return Window::OnOpen();
}

// Widgets are matched by name, so renaming one in the template must be followed here. A widget
// left null is tested for where it is used, and its part of the display is then skipped.
void IngameWnd::FindChildren() {
    mPauseBtn = Control("pauseBtn");
    mUIPosPoint = Control("UIPosPoint");
    mScoreTxt = ComponentOf<e::Text>(Control("ScoreTxt"));
    mEvaluateText = ComponentOf<e::Text>(Control("EvaluateText"));
    if (e::Transform* parent = mEvaluateText ? mEvaluateText->transform()->parent() : nullptr) {
        e::GameObject* frame = parent->gameObject();
        // Searched inside the frame, because the edge flash has children called left and right
        // too.
        mEvalLeft = Control("left", frame);
        mEvalRight = Control("right", frame);
        mEvalBg = ComponentOf<e::Image>(Control("bg", frame));
    }
    mHitEffect = ComponentOf<e::Image>(Control("HitEffect"));
    if (e::GameObject* flash = Control("FlashEffect")) {
        mFlashEffect = flash->GetComponent<e::CanvasGroup>();
        // The edge flash is faded through the alpha of this group, so one is added when the
        // template has none.
        if (!mFlashEffect) mFlashEffect = flash->AddComponent<e::CanvasGroup>();
        // Only the group's own children take the colour.
        for (e::Transform* child : flash->transform()->children()) {
            e::GameObject* go = child->gameObject();
            const std::string& name = go->name();
            if (name == "left") mFlashLeft = go->GetComponent<e::Image>();
            if (name == "right") mFlashRight = go->GetComponent<e::Image>();
            if (name == "left_particle") mFlashLeftParticle = go->GetComponent<e::ParticleSystem>();
            if (name == "right_particle") mFlashRightParticle = go->GetComponent<e::ParticleSystem>();
        }
    }
    mReduce = Control("Reduce");
    if (e::GameObject* hp = Control("HPSlider")) {
        mHpSlider = hp->GetComponent<SliderCompoent>();
        mHpState = hp->GetComponent<MulToggleItem>();
    }
    mHpText = ComponentOf<e::Text>(Control("hpText"));
    mHpReduceTxt = ComponentOf<e::Text>(Control("hpReduceTxt"));
    mMissAllScreen = ComponentOf<e::Image>(Control("missAllScreen"));
    if (e::GameObject* bar = Control("progressBar")) {
        // The bar's object can carry two slider components; SetProgressValue writes both to keep
        // them level.
        mProgressBar = bar->GetComponent<e::Slider>();
        mProgressCom = bar->GetComponent<ComSlider>();
    }
    // The number in the name is the index used everywhere else: starBg1 and mask1 take the second
    // entry of the star values.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        keyList[static_cast<size_t>(i)] = ComponentOf<ComToggle>(Control("Key" + n));
        comStars[static_cast<size_t>(i)] = ComponentOf<ComStar>(Control("starBg" + n));
        e::GameObject* mask = Control("mask" + n);
        starMask[static_cast<size_t>(i)] = mask ? mask->rectTransform() : nullptr;
    }
    mNewScore = ComponentOf<e::Text>(Control("NewScore"));
    mNewDiamond = ComponentOf<e::Text>(Control("NewDiamond"));
    mPerfect = Control("Perfect");
    mPerfectCombo = Control("PerfectCombo");
    mGood = Control("Good");
    mMiss = Control("Miss");
    mPerfectTxt = ComponentOf<e::Text>(Control("perfectTxt"));
    mPerfectComboTxt = ComponentOf<e::Text>(Control("perfectComboTxt"));
    mGoodTxt = ComponentOf<e::Text>(Control("goodTxt"));
    mMissTxt = ComponentOf<e::Text>(Control("missTxt"));
    // Fits the plates to the texts the template came with, so that an empty one shows no plate
    // before its first message.
    for (e::Text* text : {mScoreTxt.get(), mHpText.get(), mPerfectTxt.get(), mPerfectComboTxt.get(), mGoodTxt.get(),
                          mMissTxt.get()})
        FitPlate(text);
    mGemRoot = Control("GemRoot");
    mGemValue = mGemRoot ? ComponentOf<e::Text>(Control("value", mGemRoot.get())) : nullptr;
    mCheerEffect = Control("CheerEffect");
}

void IngameWnd::AddListeners() {
    // Makes a second call replace the listeners instead of adding them twice, which would run each
    // handler two times per message.
    RemoveListeners();
    auto add = [this](const char* name, std::function<void(const std::any&)> listener) {
        // Name and token are kept together because RemoveListener needs both.
        mListeners.emplace_back(name, e::Messenger::AddListener(name, std::move(listener)));
    };
    add("RefreshHP", [this](const std::any& data) {
        // The pointer form of any_cast gives null on another type instead of throwing. The match
        // is exact: a payload holding a const char* is logged and ignored, not converted.
        if (const auto* text = std::any_cast<std::string>(&data)) RefreshHp(*text);
        else GameLog::Warn("RefreshHP: the health is not a text; ignored");
    });
    add("PlayerPerfect", [this](const std::any&) { PerfectEvent(); });
    add("PlayerNormal", [this](const std::any&) { NormalEvent(); });
    add("PlayerMiss", [this](const std::any&) { MissEvent(); });
    add("HitStarCrush", [this](const std::any& data) {
        if (const auto* pos = std::any_cast<e::Vector3>(&data)) StarAnima(*pos);
        else GameLog::Warn("HitStarCrush: the star ring's position is not a point; ignored");
    });
    add("DiamondHitCrush", [this](const std::any&) { DiamondHitCrush(); });
    add("GetChestKey", [this](const std::any&) { GetKeyEvent(); });
    add("FlashEffect", [this](const std::any&) { DoFlashEffect(); });
    add("FlashStart", [this](const std::any&) { FlashStart(); });
    add("FlashEnd", [this](const std::any&) { FlashEnd(); });
    add("PlayerModifyColor", [this](const std::any&) { SetFlashColor(); });
    add("GamePassed", [this](const std::any&) { GamePassed(); });
}

void IngameWnd::RemoveListeners() {
    for (const auto& [name, token] : mListeners) e::Messenger::RemoveListener(name, token);
    // With the list empty a further call does nothing, so OnClose, the destructor and AddListeners
    // can each call this on the same window.
    mListeners.clear();
}

bool IngameWnd::OnClose() {
    RemoveListeners();
    // Built anew from the same object and method as in OnOpen, so the two places must change
    // together.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &IngameWnd::BackBtn));
    GameWindows::Ingame.Unregister(&mView);
    // The judgement routine runs on the UIRoot, not on this window, so closing has to stop it
    // explicitly.
    if (UIRoot* root = UIRoot::Instance(); root && mEffectRoutine) root->StopRoutine(mEffectRoutine);
    e::Messenger::Send("GameClear");
    return Window::OnClose();
}

void IngameWnd::Show() {
    Window::Show();
    // The pulse lives in sq, while FlashStart and FlashEnd start fades that no member holds and
    // that can be reached only through their target. Both kinds must stop before the alpha is
    // cleared, or a running fade would set it again.
    sq.Kill();
    if (mFlashEffect) {
        e::Tween::KillTarget(mFlashEffect.get());
        mFlashEffect->SetAlpha(0.0f);
    }
}

void IngameWnd::EventSubmit(platform::AnalyticsParams* data) {
    // Parameters from the caller go on unchanged; the song's own set is built only when none are
    // given.
    if (data) {
        Window::EventSubmit(data);
        return;
    }
    const SongData* song = DataManager::PlaySong;
    // With no song, or with an id below 1, song_id is sent as "mysong".
    platform::AnalyticsParams params{
        {"user_new", std::string(DataManager::IsFirstPlayTime ? "1" : "0")},
        {"song_id", song && song->SongId >= 1 ? std::to_string(song->SongId) : std::string("mysong")},
        {"scene_id", static_cast<int32_t>(DataManager::SelectedScene())}};
    Window::EventSubmit(&params);
}

// ---- Input ----

void IngameWnd::BackBtn() {
    if (Gamer* gamer = Gamer::Instance()) gamer->GamePause();
}

void IngameWnd::OnPauseClick() {
    // The back key pauses through the same method, but the ad belongs to the button alone.
    BackBtn();
    GlobalFunc::ShowNativeAd(NativeAdShowType::pause);
}

// ---- Score, diamonds, cheer ----

void IngameWnd::RefreshScore(int score) {
    if (!mScoreTxt) return;
    mScoreTxt->SetText(std::to_string(score));
    FitPlate(mScoreTxt.get());
}

void IngameWnd::ChangeScoreDiamond(int score, int diamond) {
    if (mNewScore) mNewScore->SetText("Score:" + std::to_string(score));
    if (mNewDiamond) mNewDiamond->SetText("Diamond:" + std::to_string(diamond));
    RefreshScore(score);
}

void IngameWnd::HideResourceBar() {
    if (mGemRoot) mGemRoot->SetActive(false);
}

void IngameWnd::Cheer() {
    if (mCheerEffect) mCheerEffect->SetActive(true);
}

void IngameWnd::DiamondHitCrush() {
    // Stays on from the first diamond until HideResourceBar or the next OnOpen.
    if (mGemRoot) mGemRoot->SetActive(true);
    e::GameObject* root = WndObject();
    if (!root) return;
    std::weak_ptr<IngameWnd> self = Self();
    ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(
        kFlightInSongDiamond, 1, root->transform()->position(),
        [self] {
            // Runs when the flight calls back, perhaps after the window has closed. The total is
            // read at that moment, so with several diamonds in flight the text shows the latest
            // count, not the one at the hit.
            auto wnd = self.lock();
            if (!wnd || !wnd->WndObject() || !wnd->mGemValue) return;
            wnd->mGemValue->SetText(
                TextFormat::FormatNumber(static_cast<int64_t>(ScoreManager::Instance()->RealDiamond()), "N0"));
            FitPlate(wnd->mGemValue.get());
        },
        270.0f, {});
}

void IngameWnd::GetKeyEvent() {
    // With 2 keys the toggles 0 and 1 are on and 2 is off; without an account all three are off.
    const int keys = DataManager::mAccount ? DataManager::mAccount->ChestKeyNum() : 0;
    for (int i = 0; i < 3; ++i)
        if (ComToggle* key = keyList[static_cast<size_t>(i)].get()) key->SetIsAtive(keys > i);
}

// ---- Health ----

void IngameWnd::RefreshHp(const std::string& text) {
    const size_t slash = text.find('/');
    // "2/3" gives now = 2 and max = 3. Both parts must parse before any widget is touched, so a
    // malformed text changes nothing.
    const std::optional<int> now = slash == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(0, slash));
    const std::optional<int> max = slash == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(slash + 1));
    if (!now || !max) {
        GameLog::Warn("RefreshHP: '{0}' is not two whole numbers joined by '/'; ignored", text);
        return;
    }
    if (mHpSlider) {
        mHpSlider->SetMaxValue(*max);
        mHpSlider->SetValue(*now);
    }
    if (mHpState) {
        // "2/3" is about 0.67 and picks state 0, "1/3" is about 0.33 and picks 1, "1/4" is 0.25
        // and picks 2. A maximum of zero or less counts as an empty bar, which also avoids
        // dividing by zero.
        const float share = *max > 0 ? static_cast<float>(*now) / static_cast<float>(*max) : 0.0f;
        mHpState->SetDataIndex(share > 0.6f ? 0 : share > 0.3f ? 1 : 2);
    }
    if (!mHpText) return;
    const std::string& current = mHpText->text();
    // The previous health is not stored anywhere but read back from the text on screen, so that
    // text has to keep its number before the slash. If it does not parse, the new health is shown
    // without a loss.
    std::optional<int> shown = ParseInt(std::string_view(current).substr(0, current.find('/')));
    // The developer panel's endless health: the text keeps its value.
    if (shown && *shown == 999) return;
    // From "3/3" to "2/3" the loss is 2 - 3 = -1, so the floating text reads "-1" and the screen
    // edge flashes. A full health is never a loss, even when it is lower than before, as with
    // "2/2" after "3/3".
    if (shown && *now != *max && *now < *shown) {
        AddLossText(*now - *shown);
        DoHitEffect();
    }
    mHpText->SetText(text);
    FitPlate(mHpText.get());
}

void IngameWnd::AddLossText(int value) {
    if (!mHpReduceTxt || !mReduce) return;
    e::GameObject* copy = e::ObjectPool::Spawn(mHpReduceTxt->gameObject(), mReduce->transform(), e::Vector3::zero(),
                                               mHpReduceTxt->transform()->localRotation());
    if (!copy) return;
    // Added before the delay is worked out below, so the list then counts this text as well.
    addScoreLists.emplace_back(copy);
    auto* text = copy->GetComponent<e::Text>();
    text->SetText(std::to_string(value));
    // A copy from the pool may have ended an earlier move faded to zero, so its alpha and scale
    // are set afresh.
    text->SetAlpha(1.0f);
    copy->transform()->SetLocalScale(e::Vector3::one());
    e::Sequence rise = e::Sequence::Create();
    // Both parts start together, and the longer one sets the length: the text has risen after 0.2
    // seconds but goes back to the pool after a full second.
    rise.Append(e::DOLocalMoveY(copy->transform(), kLossRise, 0.2f)).Join(e::DOFade(text, 0.0f, 1.0f));
    // Spreads out losses that come close together: alone in the list a text starts at once, with
    // one other still in flight it waits one kLossStagger, with two others it waits two.
    rise.SetDelay(static_cast<float>(addScoreLists.size() - 1) * kLossStagger);
    rise.SetLink(copy);
    e::Ref<e::GameObject> handle(copy);
    std::weak_ptr<IngameWnd> self = Self();
    // The copy is recycled even if the window has gone by then; only the list entry needs the
    // window.
    rise.OnComplete([self, handle] {
        if (auto wnd = self.lock()) {
            auto& list = wnd->addScoreLists;
            list.erase(std::remove(list.begin(), list.end(), handle), list.end());
        }
        if (handle) e::ObjectPool::Recycle(handle.get());
    });
}

void IngameWnd::DoHitEffect() {
    if (!mHitEffect) return;
    // Ends the flash still running, so that two sequences do not drive the same alpha. A flash
    // takes 0.2 seconds in all, half up to the peak and half back.
    mHitSeq.Kill(true);
    e::Tween::CompleteTarget(mHitEffect.get());
    e::Tween::KillTarget(mHitEffect.get());
    const float peak = DataManager::hitValue;
    e::Tween up = DOTweenExtension::DoAlpha(mHitEffect.get(), 0.0f, peak, 0.1f);
    e::Tween down = DOTweenExtension::DoAlpha(mHitEffect.get(), peak, 0.0f, 0.1f);
    mHitEffect->SetAlpha(0.0f);  // the second fade set its start at once
    mHitSeq = e::Sequence::Create();
    mHitSeq.Append(up.SetEase(e::Ease::Linear)).Append(down.SetEase(e::Ease::Linear));
    mHitSeq.SetLink(mHitEffect->gameObject());
}

// ---- Judgements ----

void IngameWnd::SetJudgementLook(e::Color background, bool ornaments) {
    // The judgements share one frame, so each sets the colour and both ornaments in full and
    // nothing is left over from the one before.
    if (mEvalBg) mEvalBg->SetColor(background);
    if (mEvalLeft) mEvalLeft->SetActive(ornaments);
    if (mEvalRight) mEvalRight->SetActive(ornaments);
}

void IngameWnd::PerfectEvent() {
    SetJudgementLook(kPerfectBg, true);
    const int combo = ScoreManager::Instance()->CombineNum();
    auto settings = Utils::DefineValueTools();
    // With a count of 5 a combo of 5 still shows the plain text, and a combo of 6 is the first to
    // show "×6" after it.
    const int comboCount = settings ? settings->comboCount : 5;
    if (combo <= comboCount) {
        ShowASync(mPerfect.get());
        PlayTextAnimation(mPerfectTxt.get(), LanguageText("perfect"));
    } else {
        ShowASync(mPerfectCombo.get());
        PlayTextAnimation(mPerfectComboTxt.get(), TextFormat::Format("{0} \u00D7{1}", LanguageText("perfect"), combo));
    }
}

void IngameWnd::NormalEvent() {
    SetJudgementLook(kGoodBg, false);
    ShowASync(mGood.get());
    PlayTextAnimation(mGoodTxt.get(), LanguageText("good"));
}

void IngameWnd::MissEvent() {
    SetJudgementLook(kMissBg, false);
    // A second miss restarts the full-screen fade from full alpha instead of running beside the
    // first.
    missScreenTweener.Kill();
    if (mMissAllScreen) missScreenTweener = DOTweenExtension::DoAlpha(mMissAllScreen.get(), 1.0f, 0.0f, fadeTime);
    ShowASync(mMiss.get());
    PlayTextAnimation(mMissTxt.get(), LanguageText("miss"));
}

void IngameWnd::ShowASync(e::GameObject* effect) {
    UIRoot* root = UIRoot::Instance();
    // ShowEffect ends by hiding whatever preEffect then is. Left running, the routine of a perfect
    // would hide a miss that came 0.3 seconds later after just 0.2 seconds.
    if (root && mEffectRoutine) root->StopRoutine(mEffectRoutine);
    mEffectRoutine = {};
    if (!effect) return;
    // The routine switches the effect on and off again. Without a UIRoot there is nothing to run
    // it on, so the effect is only switched on.
    if (root)
        mEffectRoutine = root->StartRoutine(ShowEffect(Self(), effect));
    else
        effect->SetActive(true);
}

// The parameters are taken by value because a coroutine keeps them in its own frame, where they
// stay valid across the wait.
e::Routine IngameWnd::ShowEffect(std::weak_ptr<IngameWnd> self, e::Ref<e::GameObject> effect) {
    {
        // The strong pointer lives in this inner scope only, so the routine does not keep the
        // window alive while it waits.
        auto wnd = self.lock();
        if (!wnd) co_return;
        if (wnd->preEffect) wnd->preEffect->SetActive(false);
        if (effect) effect->SetActive(true);
        wnd->preEffect = effect;
    }
    co_await e::Seconds{kEffectSeconds};
    // The window may have closed or been destroyed during the wait, so it is locked and checked
    // again.
    auto wnd = self.lock();
    if (!wnd || !wnd->WndObject()) co_return;
    if (wnd->preEffect) wnd->preEffect->SetActive(false);
    wnd->preEffect = nullptr;
}

void IngameWnd::PlayTextAnimation(e::Text* txt, const std::string& value) {
    // Killing the last pop runs its OnKill, which sets that group's alpha to zero. It must
    // therefore come before SetAlpha(1.0f) below, or the same judgement twice in a row would pop
    // unseen.
    popTweeners.Kill();
    if (!txt) return;
    txt->SetText(value);
    if (auto font = FontManager::GetFont(DataManager::SystemLanguage(), 1)) txt->SetFont(font);
    // After both the text and the font are set, since either changes the measured width.
    FitPlate(txt);
    e::Transform* group = txt->transform()->parent();
    if (!group) return;
    e::Ref<e::CanvasGroup> fade = group->gameObject()->GetComponent<e::CanvasGroup>();
    // The pop grows from nothing to maxSize, settles at 0.8, holds for delayTime and fades.
    // Without a CanvasGroup it stops at 0.8.
    group->SetLocalScale(e::Vector3::zero());
    if (fade) fade->SetAlpha(1.0f);
    popTweeners = e::Sequence::Create();
    popTweeners.Append(e::DOScale(group, maxSize, zoomInTime)).Append(e::DOScale(group, 0.8f, zoomOutTime));
    if (fade) popTweeners.AppendInterval(delayTime).Append(e::DOFade(fade.get(), 0.0f, fadeTime));
    popTweeners.SetLink(group->gameObject());
    // Holds the group, not the window, so it works after the window has gone; the reference is
    // tested in case the group has gone too.
    popTweeners.OnKill([fade] {
        if (fade) fade->SetAlpha(0.0f);
    });
}

// ---- Progress and stars ----

void IngameWnd::SetProgressValue(float value) {
    if (mProgressBar) mProgressBar->SetValue(value);
    if (mProgressCom) mProgressCom->SetValue(value);
}

void IngameWnd::RefreshProgress(float rate) {
    // GamePassed is then filling the bar to its end, and a late progress report would pull it
    // back.
    if (hasGamePassed) return;
    // Kept unscaled, because the star thresholds are compared with the rate itself; only the bar
    // is scaled by maxVal.
    tempRate = rate;
    SetProgressValue(maxVal * rate);
}

void IngameWnd::SetStarPos() {
    Gamer* gamer = Gamer::Instance();
    SetStarPos(gamer ? gamer->starValues : std::vector<float>{});
}

void IngameWnd::SetStarPos(const std::vector<float>& starValues) {
    // This is the bar's width only while its left and right anchors coincide. Without a bar it is
    // 0, and the stars go to x 0.
    const float width = mProgressBar ? mProgressBar->gameObject()->rectTransform()->sizeDelta().x : 0.0f;
    for (size_t i = 0; i < 3 && i < starValues.size(); ++i) {
        ComStar* star = comStars[i].get();
        if (!star) continue;
        const float value = starValues[i];
        star->Threshold = value;
        // Scaled like the bar, so a star sits where the bar stands when the rate equals its
        // threshold. Were maxVal 0.9 and the width 500, a threshold of 0.4 would give x = 180.
        const float x = value * width * maxVal;
        e::RectTransform* rect = star->gameObject()->rectTransform();
        const float y = rect->anchoredPosition().y;
        rect->SetAnchoredPosition({x, y});
        if (starMask[i]) starMask[i]->SetAnchoredPosition({x, y});
        star->ActiveStar(false);
    }
}

int IngameWnd::FirstReachedUnlitStar() const {
    for (size_t i = 0; i < comStars.size(); ++i) {
        const ComStar* star = comStars[i].get();
        // The comparison is strict, so a rate equal to the threshold has not reached the star.
        // With thresholds 0.3, 0.6 and 0.9, a rate of 0.65 and the first star lit, the result is
        // 1.
        if (star && star->Threshold < tempRate && !star->IsAtive()) return static_cast<int>(i);
    }
    return -1;
}

e::Transform* IngameWnd::GetCurrentStarTransform() const {
    // Unlike FirstReachedUnlitStar this ignores the thresholds: it gives the next star to be lit,
    // or the first star once all are lit.
    for (const auto& star : comStars)
        if (star && !star->IsAtive()) return star->transform();
    return comStars[0] ? comStars[0]->transform() : nullptr;
}

void IngameWnd::StarAnima(e::Vector3 worldPos) {
    e::RectTransform* rootRect = WndObject() ? WndObject()->rectTransform() : nullptr;
    e::Camera* mainCamera = e::Camera::main();
    UIRoot* root = UIRoot::Instance();
    e::Camera* uiCamera = root ? root->MainUICamera() : nullptr;
    // Takes the point from the world to the screen with the main camera, then into this window's
    // rectangle with the UI camera. If that last step fails, the marker keeps its old place.
    if (mUIPosPoint && rootRect && mainCamera) {
        const e::Vector3 screen = mainCamera->WorldToScreenPoint(worldPos);
        e::Vector2 local;
        if (e::RectTransformUtility::ScreenPointToLocalPointInRectangle(rootRect, {screen.x, screen.y}, uiCamera, local))
            mUIPosPoint->rectTransform()->SetAnchoredPosition(local);
    }
    // The run's star count: the first star reached and not lit yet.
    if (const int reached = FirstReachedUnlitStar(); reached >= 0)
        if (Gamer* gamer = Gamer::Instance()) gamer->starCount = reached + 1;
    // Read after the marker has moved, so the flight starts over the ring as seen on screen.
    // Without a marker the unconverted world position is used.
    const e::Vector3 from = mUIPosPoint ? mUIPosPoint->transform()->position() : worldPos;
    std::weak_ptr<IngameWnd> self = Self();
    ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(
        kFlightStar, 1, from,
        [self] {
            if (auto wnd = self.lock(); wnd && wnd->WndObject()) wnd->ActiveStarEff();
        },
        0.0f, {});
}

void IngameWnd::ActiveStarEff() {
    // Looks for the star again instead of carrying its index through the flight, so stars light
    // from the first onwards whichever flight calls back first.
    if (const int reached = FirstReachedUnlitStar(); reached >= 0)
        comStars[static_cast<size_t>(reached)]->ActiveStar(true);
}

void IngameWnd::GamePassed() {
    // Set before the tween starts, so that progress reports stop reaching the bar it moves.
    hasGamePassed = true;
    mPassTween.Kill();
    float* shown = &mPassValue;
    *shown = maxVal;
    // Carries the bar from maxVal, where a rate of 1 leaves it, to its full length.
    mPassTween = e::Tween::To([shown] { return *shown; },
                              [this, shown](float v) {
                                  *shown = v;
                                  SetProgressValue(v);
                              },
                              1.0f, 0.2f)
                     .SetEase(e::Ease::Linear);
    // The setter uses this, so the tween must not outlast the window's object.
    if (WndObject()) mPassTween.SetLink(WndObject());
    if (goalIcon) {
        e::Transform* icon = goalIcon->transform();
        // An earlier bounce may have been cut off while enlarged. The new one waits 0.2 seconds,
        // the time the bar takes to fill, before it grows.
        icon->SetLocalScale(e::Vector3::one());
        mGoalSeq.Kill();
        mGoalSeq = e::Sequence::Create();
        mGoalSeq.AppendInterval(0.2f).Append(e::DOScale(icon, 1.7f, 0.16f)).Append(e::DOScale(icon, 1.0f, 0.08f));
        mGoalSeq.SetLink(goalIcon.get());
    }
}

// ---- Edge flash ----

void IngameWnd::UpdateColor() {
    IPlayerHost* host = IPlayerHost::Current();
    Player* runner = host ? host->player() : nullptr;
    if (!runner) return;
    const int index = runner->nColorIndex;
    // The valid indices are 0 to 4; any other is logged, and the flash keeps its last colours.
    if (index < 0 || index >= static_cast<int>(flashColor().size())) {
        GameLog::Warn("IngameWnd: the runner's colour index {0} has no flash colour; kept", index);
        return;
    }
    const e::Color color = flashColor()[static_cast<size_t>(index)];
    if (mFlashLeft) mFlashLeft->SetColor(color);
    if (mFlashRight) mFlashRight->SetColor(color);
    if (mFlashLeftParticle) mFlashLeftParticle->main.startColor = color;
    if (mFlashRightParticle) mFlashRightParticle->main.startColor = color;
}

void IngameWnd::DoFlashEffect() {
    UpdateColor();
    if (!mFlashEffect) return;
    // Stops a fade left by FlashStart or FlashEnd, which sq does not hold and which would pull the
    // alpha against this pulse.
    e::Tween::KillTarget(mFlashEffect.get());
    sq.Kill();
    sq = e::Sequence::Create();
    // One pulse of half a second: 0.1 in, 0.1 held and 0.3 out. FlashStart and FlashEnd split the
    // same shape in two, and the light stays on between them.
    sq.Append(e::DOFade(mFlashEffect.get(), flashAlpha, 0.1f).SetEase(e::Ease::OutExpo))
        .AppendInterval(0.1f)
        .Append(e::DOFade(mFlashEffect.get(), 0.0f, 0.3f).SetEase(e::Ease::Linear));
    sq.SetLink(mFlashEffect->gameObject());
}

void IngameWnd::FlashStart() {
    sq.Kill();
    UpdateColor();
    if (!mFlashEffect) return;
    e::Tween::KillTarget(mFlashEffect.get());
    e::DOFade(mFlashEffect.get(), flashAlpha, 0.1f).SetEase(e::Ease::OutExpo);
}

void IngameWnd::FlashEnd() {
    sq.Kill();
    if (!mFlashEffect) return;
    e::Tween::KillTarget(mFlashEffect.get());
    e::DOFade(mFlashEffect.get(), 0.0f, 0.3f).SetEase(e::Ease::Linear);
}

void IngameWnd::SetFlashColor() {
    std::weak_ptr<IngameWnd> self = Self();
    // The colour is read in the late update, not when the message arrives, so an index the runner
    // changes later in the same frame is still picked up.
    UpdateManager::Instance()->ExecuteInLateUpdate([self] {
        if (auto wnd = self.lock(); wnd && wnd->WndObject()) wnd->UpdateColor();
    });
}
