/*
 * Moves, sizes and switches interface elements from clocks and from change notifications. The
 * texture scroller recomputes its position from elapsed time, while the strip player accumulates
 * frame time. The sizing components subscribe to a text or graphic, refit in the callback, and
 * unsubscribe in OnDestroy with the token they kept, since the callbacks capture this. Missing
 * targets turn the work into a no-op.
 */
#include "ui/widgets/SmallComponents.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {
constexpr const char* kRawSpeedKey = "RawSpeed";
constexpr float kDefaultRawSpeed = 1.5f;
}  // namespace

// ---- UIRawImageRectAnimation ----

float UIRawImageRectAnimation::RawSpeed() { return engine::PlayerPrefs::GetFloat(kRawSpeedKey, kDefaultRawSpeed); }

void UIRawImageRectAnimation::SetRawSpeed(float speed) { engine::PlayerPrefs::SetFloat(kRawSpeedKey, speed); }

void UIRawImageRectAnimation::UpdateRectList() {
    const float elapsed = engine::Time::fixedTime() - DataManager::FixedOpenLevelTime;
    for (const auto& target : targets) {
        if (!target) continue;
        rt = target->uvRect();
        // This is the centre of the texture rectangle, so half its size is taken off below. With
        // v2 (0.1, 0), 4 s and speed 1.5 the centre is at x = 0.6, and a rectangle 1 wide starts
        // at 0.1.
        const engine::Vector2 centre = v2 * (elapsed * RawSpeed());
        rt.x = centre.x - rt.width / 2.0f;
        rt.y = centre.y - rt.height / 2.0f;
        target->SetUvRect(rt);
    }
}

// ---- UITextureAnim ----

void UITextureAnim::SetTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    listSprites.clear();
    // The height test also guards the division below.
    if (!texture || texture->height() <= 0) return;
    const int side = texture->height();
    // Whole frames only: a strip of 500 by 128 gives 3, and the last 116 columns are not used.
    const int count = texture->width() / side;
    for (int k = 0; k < count; ++k) {
        const engine::Rect frame(static_cast<float>(k * side), 0.0f, static_cast<float>(side), static_cast<float>(side));
        if (auto sprite = engine::Sprite::Create(texture, frame, {0.5f, 0.5f}, 100.0f)) listSprites.push_back(sprite);
    }
    if (!listSprites.empty() && playImage) playImage->SetSprite(listSprites[0]);
}

void UITextureAnim::Update() {
    if (listSprites.empty()) return;
    timer += engine::Time::deltaTime();
    if (timer <= playTimer) return;
    const int count = static_cast<int>(listSprites.size());
    // Brings any index into 0 to count - 1, negative ones too: -1 with 4 frames gives 3. It also
    // covers a kept playIndex after a shorter strip is set.
    const int frame = ((playIndex % count) + count) % count;
    if (playImage) playImage->SetSprite(listSprites[static_cast<size_t>(frame)]);
    ++playIndex;
    // Reset to zero rather than reduced by playTimer, so a long frame advances the strip by one
    // picture and the excess is dropped.
    timer = 0.0f;
}

// ---- text sizes ----

float TextFittedWidth(const engine::Text* text) {
    const engine::RectTransform* own = text->rectTransform();
    const float width = text->preferredWidth();
    // A text that prefers 300 in a rectangle 200 wide gives 200.
    return own ? std::min(width, own->rect().width) : width;
}

engine::Vector2 TextPreferredSize(const engine::Text* text, const engine::Component* self) {
    if (!text) return {};
    float height = text->preferredHeight();
    if (const auto* rect = self->gameObject()->GetComponent<engine::RectTransform>())
        height = std::min(height, rect->rect().height);
    return {text->preferredWidth(), height};
}

void LineGetSize::Awake() {
    text = GetComponent<engine::Text>();
    if (!text || !LinePoint) return;
    mToken = text->RegisterDirtyVerticesCallback([this] { AutoPointPosition(); });
    // Fits the line now, without waiting for the first notification.
    AutoPointPosition();
}

void LineGetSize::AutoPointPosition() {
    if (!text || !LinePoint) return;
    LinePoint->SetSizeWithCurrentAnchors(0, TextFittedWidth(text.get()));
}

void LineGetSize::OnDestroy() {
    if (text && LinePoint && mToken) text->UnregisterDirtyVerticesCallback(mToken);
    mToken = 0;
}

void TextGetSize::Start() {
    text = GetComponent<engine::Text>();
    if (!text || !leftPoint || !rightPoint) return;
    // Listens for layout changes, not vertex changes as LineGetSize does, and leaves the markers
    // where they are until the first one arrives.
    mToken = text->RegisterDirtyLayoutCallback([this] { AutoPointPosition(); });
}

void TextGetSize::AutoPointPosition() {
    if (!text || !leftPoint || !rightPoint) return;
    const float half = TextFittedWidth(text.get()) / 2.0f;
    // The markers lie symmetrically about x = 0: a fitted width of 120 with offset 8 puts them at
    // -68 and 68.
    leftPoint->SetAnchoredPosition({-half - offset, 0.0f});
    rightPoint->SetAnchoredPosition({half + offset, 0.0f});
}

void TextGetSize::OnDestroy() {
    if (text && leftPoint && rightPoint && mToken) text->UnregisterDirtyLayoutCallback(mToken);
    mToken = 0;
}

// ---- UGUISizeAutoChange ----

void UGUISizeAutoChange::Start() {
    if (!target) return;
    // Remembered apart from target, so that OnDestroy unsubscribes from the graphic that holds the
    // callback.
    mSubscribed = target;
    mToken = target->RegisterDirtyVerticesCallback([this] { Refit(); });
}

void UGUISizeAutoChange::Refit() {
    auto* own = gameObject()->GetComponent<engine::RectTransform>();
    if (!own || !target) return;
    const engine::RectTransform* rect = target->rectTransform();
    if (!rect) return;
    const engine::Rect r = rect->rect();
    // Axis 0 is the width and axis 1 the height. A target 200 wide with left 10 and right 15 gives
    // 225.
    own->SetSizeWithCurrentAnchors(0, r.width + left + right);
    own->SetSizeWithCurrentAnchors(1, r.height + bottom + top);
}

void UGUISizeAutoChange::OnDestroy() {
    // The target may outlive this component: its notification must not call back into a destroyed one.
    if (mSubscribed) mSubscribed->UnregisterDirtyVerticesCallback(mToken);
    mSubscribed.Reset();
}

// ---- UIUV ----

void UIUV::Start() {
    mat = std::make_shared<engine::Material>("UI/Default");
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetMaterial(mat);
}

void UIUV::SetTextureScaleAndOffset(float scaleX, float scaleY, float offsetX, float offsetY) {
    scale = {scaleX, scaleY};
    offset = {offsetX, offsetY};
    // Until Start has made the material, a call just stores the values in the fields.
    if (!mat) return;
    mat->SetMainTextureScale(scale);
    mat->SetMainTextureOffset(offset);
}

// ---- ClickManger ----

void ClickManger::Update() {
    // Polled once per frame, so several presses within one frame raise the event once.
    if (engine::Input::pointerDown() && !PointDownEvent.Empty()) PointDownEvent.Invoke();
}

// ---- SpriteToggle ----

void SpriteToggle::OnActiveChange() {
    // The sprite follows the isActive flag; without an image the state changes with nothing to
    // draw.
    if (img) img->SetSprite(GetStateSprite(isActive));
}
