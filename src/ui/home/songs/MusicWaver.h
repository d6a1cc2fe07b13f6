#pragma once
// MusicWaver: the music that is playing drawn as eight coloured bars, one per octave band of its spectrum, in
// one to three rows by the device tier (tier 2: two rows, tier 3: three, any other: one). It sits in a window's
// template next to its bar template and animates itself every frame:
//
//   waver->Fade();      // a window leaving for the game: the bars fade out over 0.5 s of frames with music
//
// Every frame the spectrum is read once at 512 values; band k sums the 2^k values from position 2^k - 1
// (1, 2, 4 ... 128 values), its amplitude rises towards the sum at 40 per second and falls at 15, and its level
// is floor(ln(amplitude + 1) x 16) / 8, in whole steps of 1/8. A frame without a spectrum (nothing plays)
// changes nothing. Each bar has its own material (a copy of its image's) whose floats "_MaskOffset" (first
// row only), "_MaskOffsetMax", "_UVAlphaMin" (0.2 + 0.8 x level), "_UVOffset", "_UVOffsetMax" and
// "_AlphaFade" are written every frame; the bar's image shows the level as its vertical fill. The first row
// takes the palette red ... pink from band 0 to 7, the others the reverse. Bars are pooled copies of the bar
// template. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

class MusicWaver : public engine::Behaviour {
public:
    // Bands per row and rows; MaxRate follows the device tier when a waver is made.
    static inline int MaxLen = 8;
    static inline int MaxRate = 3;
    static constexpr int kSampleCount = 512;
    static constexpr float kRise = 40.0f;
    static constexpr float kFall = 15.0f;
    static constexpr float kFadePerSecond = 2.0f;

    // Where the spectrum comes from: the music source's (SoundManager) unless replaced (tests give a fixed one).
    // Empty answers mean nothing plays.
    static inline std::function<std::vector<float>(int)> SpectrumSource;

    // ---- set by the template ----
    engine::Ref<engine::GameObject> musicNoteTemplate;  // one bar: an image
    std::vector<engine::Ref<engine::Image>> mirrorMusicNoteImgs;
    float barSpacing = 44.0f;
    float rowSpacing = 70.0f;

    // ---- state ----
    std::vector<engine::Ref<engine::Image>> musicNoteImgs;  // row by row: index = row x MaxLen + band
    std::vector<std::shared_ptr<engine::Material>> mMaterial;  // the bars' materials, then the mirrored ones'
    std::vector<float> mCurAmout;
    int allSize = 0;
    bool IsStop = true;
    bool IsFade = false;
    float AlphaValue = 1.0f;

    void Fade() { IsFade = true; }
    // The shown level of band k (0 before its first frame).
    float Level(int band) const;
    // One frame of drawing with `seconds` of frame time (Update passes the frame's).
    void Draw(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void MakeMaterials();
    void SetBand(int band, float level);

    std::vector<float> mLevels;
    bool mMaterialsMade = false;
};
