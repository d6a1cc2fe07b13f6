#pragma once
// MusicAdjustmentPanel: what the two audio-latency calibration panels share. A looping calibration clip plays
// while `line` runs down a track of `viewport`'s height H once per pass of the clip; the player moves the
// offset being edited (seconds, shown by `delayText` as signed seconds with two decimals: "-0.09s", "+0.10s")
// until what the track shows meets the beat heard. The stored offset is the encrypted int "MusicDelayTime4" in
// milliseconds (DataManager::MusicDelayTime, default -90), which the in-song controller applies between the
// song's audio and its clock.
//
// On creation a panel reads the stored offset, sets itself up over it (Setup: the clip, its audio source, the
// track's size, the first display) and stops the menu music. The endings run `onClose`, deactivate the panel
// and then run the action the owner gave (`closeEvent`, or `confirmEvent` for the tap panel's Close).
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

class MusicAdjustmentPanel : public engine::Behaviour {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;
    using Action = std::function<void()>;

    // Clip time of the track's marker point before the offset and `defaultTime` are added.
    static constexpr float kMarkerTime = 1.333f;

    // The offset cut to two decimals: nudged by 0.001 away from zero (down at 0), x 100 cut toward zero, / 100.
    static float TwoDecimals(float seconds);
    // "+" when c >= 0, else "-"; the digits of |c| laid over "0.00"; then "s".
    static std::string OffsetText(float c);
    // The stored form of an offset: milliseconds cut toward zero.
    static int Milliseconds(float seconds);

    // ---- set in the template
    std::shared_ptr<engine::AudioClip> clip;
    float defaultTime = 0.0f;
    engine::Ref<engine::Text> delayText;
    engine::Ref<engine::RectTransform> line;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;

    // ---- state
    Getter getDelay;
    Setter setDelay;
    Action onShow;
    Action onClose;
    Action closeEvent;
    engine::Ref<engine::AudioSource> audioSource;
    float clipLen = 0.0f;
    engine::Vector2 viewportSize{0.0f, 0.0f};
    float timeCount = 0.0f;
    bool playing = false;
    float m_tmpDelayValue = 0.0f;  // the edited offset, as the saving ending stores it

    // Keeps the actions, loops the clip on an audio source of its own, measures the track and shows the
    // offset the getter gives.
    void Setup(Getter getter, Setter setter, Action show, Action close);

protected:
    void Awake() override;

    // The track's size as this panel measures it.
    virtual engine::Vector2 ViewportSize() const;
    // The first display of the offset, once the panel is set up.
    virtual void ShowOffset(float offset) = 0;
    // The extra set-up of the panel kind.
    virtual void OnSetup() {}
    // The click of `button` runs `action` (nothing for a missing button).
    void Bind(engine::GameObject* button, Action action);
    // onClose, deactivation, then `after`.
    void End(const Action& after);
    // Stores `milliseconds` as the offset.
    static void Store(int milliseconds);
    // Vertical position on the track of clip time `seconds`: -H x seconds / clipLen (0 without a clip).
    float TrackY(float seconds) const;
    static void SetY(engine::RectTransform* rect, float y);

private:
    float mOffset = 0.0f;  // the offset the getter and setter of the panel's start read and write
};
