/*
 * Keeps three current colours and copies them into the raw image's material through ShowCurrent.
 * ApplyColor and TweenBackColor take their goal from the theme, while Resume and Fade alter only
 * the alpha of the current colours. The two timed changes are routines that alter the current
 * colours a step at a time and wait between steps. Without a raw image there is no material, and
 * the colour calls then show nothing.
 */
#include "ui/widgets/UIGradient2.h"

#include "engine/core/Loop.h"
#include "engine/ui/RawImage.h"
#include "game/GlobalFunc.h"
#include "ui/widgets/ThemeManager.h"

namespace {
constexpr const char* kTop = "_TopColor";
constexpr const char* kMiddle = "_MiddleColor";
constexpr const char* kBottom = "_BottomColor";

// Initialising this constant registers the hook; tweenId is static and would otherwise keep its
// page number across an engine reset.
const bool kPageResetHooked = [] {
    engine::Engine::AddResetHook([] { UIGradient2::tweenId = 0; });
    return true;
}();
}  // namespace

engine::Gradient UIGradient2::DefaultGradient() {
    engine::Gradient g;
    g.SetKeys({{engine::Color::black(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}

// The outputs are written only on success, so on false the caller's colours are untouched.
bool UIGradient2::ThemeColors(engine::Color& top, engine::Color& middle, engine::Color& bottom) {
    auto manager = ThemeManager::Instance();
    if (!manager) return false;
    const ThemeData* back = manager->GetBackTheme(GlobalFunc::currentTheme());
    if (!back || back->gradient.colorKeys().size() < 3) return false;
    const auto& keys = back->gradient.colorKeys();
    top = keys[0].color;
    middle = keys[1].color;
    bottom = keys[2].color;
    return true;
}

// The pointer is cached only once a raw image is found, so a null result is looked up afresh at
// the next call.
engine::Material* UIGradient2::Mat() {
    if (!_material) {
        auto* image = GetComponent<engine::RawImage>();
        if (!image) return nullptr;
        if (!image->material()) image->SetMaterial(std::make_shared<engine::Material>("UI/Default"));
        _material = image->material();
    }
    return _material.get();
}

void UIGradient2::ShowCurrent() { SetColor(currentTopColor, currentMidColor, currentBotColor); }

void UIGradient2::ApplyColor(const engine::Gradient&) {
    engine::Color top, middle, bottom;
    if (!ThemeColors(top, middle, bottom)) return;
    currentTopColor = top;
    currentMidColor = middle;
    currentBotColor = bottom;
    ShowCurrent();
}

void UIGradient2::SetColor(engine::Color top, engine::Color middle, engine::Color bottom) {
    engine::Material* m = Mat();
    if (!m) return;
    m->SetColor(kTop, top);
    m->SetColor(kMiddle, middle);
    m->SetColor(kBottom, bottom);
}

engine::Color UIGradient2::GetColorTop() {
    engine::Material* m = Mat();
    return m ? m->GetColor(kTop) : engine::Color{};
}

engine::Color UIGradient2::GetColorBot() {
    engine::Material* m = Mat();
    return m ? m->GetColor(kBottom) : engine::Color{};
}

void UIGradient2::Resume() {
    currentTopColor.a = 1.0f;
    currentMidColor.a = 1.0f;
    currentBotColor.a = 1.0f;
    ShowCurrent();
}

void UIGradient2::TweenBackColor(int page, float time) { StartRoutine(TweenColor(page, time, kSteps)); }

// Starts from the colours in the material, not from the current fields, because SetColor can show
// others without touching the fields.
engine::Routine UIGradient2::TweenColor(int page, float duration, int steps) {
    engine::Material* m = Mat();
    engine::Color targets[3];
    if (!m || steps < 1 || !ThemeColors(targets[0], targets[1], targets[2])) co_return;
    const float interval = duration / static_cast<float>(steps);
    engine::Color* current[3] = {&currentTopColor, &currentMidColor, &currentBotColor};
    const char* names[3] = {kTop, kMiddle, kBottom};
    engine::Color delta[3];
    for (int i = 0; i < 3; ++i) {
        *current[i] = m->GetColor(names[i]);
        // Alpha gets no delta, since each step sets it to 1.
        delta[i] = {targets[i].r - current[i]->r, targets[i].g - current[i]->g, targets[i].b - current[i]->b, 0.0f};
    }
    const float share = 1.0f / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) {
        // Tested before each step, so a routine for an older page ends without writing again.
        if (page != tweenId) co_return;
        for (int i = 0; i < 3; ++i) {
            // Red from 0.2 to 0.8 has a delta of 0.6 and rises by 0.06 a step.
            current[i]->r += delta[i].r * share;
            current[i]->g += delta[i].g * share;
            current[i]->b += delta[i].b * share;
            current[i]->a = 1.0f;
        }
        ShowCurrent();
        // The first step precedes the first wait: over 0.5 s the tenth colour shows after nine
        // waits of 0.05 s.
        co_await engine::Seconds{interval};
    }
}

void UIGradient2::Fade(float time) { StartRoutine(FadeColor(time, kSteps)); }

engine::Routine UIGradient2::FadeColor(float duration, int steps) {
    if (steps < 1) co_return;
    const float interval = duration / static_cast<float>(steps);
    const float share = 1.0f / static_cast<float>(steps);
    // Below this the alpha counts as gone (ten steps of 0.1 leave a rounding remainder).
    constexpr float kGone = 1e-4f;
    // The top colour's alpha decides when to stop. From 1 it takes ten steps of 0.1; from 0.5 only
    // five, so a half-faded background is done in half the time.
    while (currentTopColor.a > 0.0f) {
        for (engine::Color* c : {&currentTopColor, &currentMidColor, &currentBotColor}) {
            c->a -= share;
            if (c->a < kGone) c->a = 0.0f;
        }
        ShowCurrent();
        co_await engine::Seconds{interval};
    }
}
