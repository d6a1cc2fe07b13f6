#pragma once
// DiamondRing: one diamond, or a fan of diamonds alternating right and left of the middle one, at one song
// time. The runner collects every diamond whose angle it passes close enough to: each collected diamond goes
// back to the pool at once and is reported to the judgement sink; a collecting call sends "DiamondHitCrush",
// vibrates and awards a chest key. A fan keeps collecting on the 6 frames after its time, so the runner can
// sweep through it. A missed diamond reports nothing.
#include <vector>

#include "track/Item.h"

class DiamondRing : public Item {
public:
    // How many frames after its time a fan goes on collecting.
    static constexpr int kFanRepeats = 6;

    void Show() override;
    void Hide() override;
    void PreCalculate() override;
    void Calculate() override;
    void DataInit(engine::GameObject* obj) override;
    // 1 - d / w for an angular distance d below the half width w (1 for w >= 360), else 0.
    virtual float IsInArea(float cur, float midAngle, float Angle) const;

    std::vector<engine::Ref<engine::GameObject>> objList;  // the diamonds still on the track, middle first
    std::vector<float> angleList;                          // their angles, same order
    bool hasPlaySound = false;

private:
    bool IsFan() const;
    float CatchWidth() const;
    void PlayCollectSound() const;
};
