/*
 * Turns the stored milliseconds into an offset in seconds and sets a panel up over it. Awake hands
 * Setup a getter and setter over mOffset, and derived panels edit the offset through getDelay and
 * setDelay. Setup calls their OnSetup and ShowOffset once the clip and track are measured. Nothing
 * here calls Store; saving is left to the derived panels.
 */
#include "ui/home/settings/MusicAdjustmentPanel.h"

#include <charconv>
#include <cmath>

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "game/GlobalFunc.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

float MusicAdjustmentPanel::TwoDecimals(float seconds) {
    // 0.057 becomes 0.058 and is cut to 0.05, while 0.0995 becomes 0.1005 and gives 0.10. An input
    // of 0 ends as negative zero, which OffsetText still shows with "+".
    const float nudged = seconds > 0.0f ? seconds + 0.001f : seconds - 0.001f;
    return std::trunc(nudged * 100.0f) / 100.0f;
}

std::string MusicAdjustmentPanel::OffsetText(float c) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(c));
    std::string digits = error == std::errc() ? std::string(buffer, end) : std::string("0");
    const std::string pattern = "0.00";
    // to_chars writes the shortest form, so 0.1 arrives as "0.1" and takes the pattern's last "0"
    // to become "0.10"; "0" takes ".00".
    if (digits.size() < pattern.size()) digits += pattern.substr(digits.size());
    return (c >= 0.0f ? "+" : "-") + digits + "s";
}

int MusicAdjustmentPanel::Milliseconds(float seconds) { return static_cast<int>(seconds * 1000.0f); }

void MusicAdjustmentPanel::Store(int milliseconds) { DataManager::SetMusicDelayTime(milliseconds); }

void MusicAdjustmentPanel::Awake() {
    mOffset = static_cast<float>(DataManager::MusicDelayTime()) / 1000.0f;
    Setup([this] { return mOffset; }, [this](float v) { mOffset = v; }, {}, {});
    GlobalFunc::StopBackMusic();
}

void MusicAdjustmentPanel::Setup(Getter getter, Setter setter, Action show, Action close) {
    getDelay = std::move(getter);
    // Every write of the edited offset is also the value the saving ending stores.
    setDelay = [this, setter = std::move(setter)](float v) {
        if (setter) setter(v);
        m_tmpDelayValue = v;
    };
    onShow = std::move(show);
    onClose = std::move(close);
    // A length of 0 stands for a missing clip and makes TrackY return 0 instead of dividing by it.
    clipLen = clip ? clip->length() : 0.0f;
    if (!clip) GameLog::Error("{0}: the calibration clip is missing; the track stays still", gameObject()->name());
    if (!audioSource) audioSource = gameObject()->AddComponent<e::AudioSource>();
    audioSource->SetClip(clip);
    audioSource->SetLoop(true);
    if (clip) audioSource->Play();
    GameLog::Warn("clipLen:{0}", clipLen);
    // Measured before ShowOffset, which may place marks through TrackY.
    viewportSize = ViewportSize();
    OnSetup();
    ShowOffset(getDelay ? getDelay() : 0.0f);
}

e::Vector2 MusicAdjustmentPanel::ViewportSize() const {
    if (!viewport) return {0.0f, 0.0f};
    const e::Rect rect = viewport->rect();
    return {rect.width, rect.height};
}

float MusicAdjustmentPanel::TrackY(float seconds) const {
    // On a track 600 high with a 4 s clip, second 1 lies at -150: time runs downwards from 0.
    return clipLen > 0.0f ? -viewportSize.y * seconds / clipLen : 0.0f;
}

void MusicAdjustmentPanel::SetY(e::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

void MusicAdjustmentPanel::Bind(e::GameObject* button, Action action) {
    if (!button) return;
    EventTriggerListener::Get(button)->onPointerClick = [action = std::move(action)](e::GameObject*,
                                                                                     e::PointerEventData&) {
        action();
    };
}

void MusicAdjustmentPanel::End(const Action& after) {
    const Action run = after;  // the owner may drop its actions when it closes
    if (onClose) onClose();
    gameObject()->SetActive(false);
    if (run) run();
}
