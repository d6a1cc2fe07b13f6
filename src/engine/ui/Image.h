#pragma once
// Image: an interface graphic showing a sprite, optionally filled only in part (progress bars, radial timers).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/assets/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Type type() const { return mType; }
    void SetType(Type t);
    FillMethod fillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod m);
    // 0 .. 1; values outside are clamped.
    float fillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return mFillClockwise; }
    void SetFillClockwise(bool on);
    // Which edge or corner the fill starts from (meaning depends on the method: 0 = left/bottom/first corner).
    int fillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(int origin);
    bool preserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool on);

    // Sprite pixels per unit relative to the interface reference of 100 pixels per unit.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixel size (scaled by pixelsPerUnit); nothing without a sprite.
    void SetNativeSize() override;
    void FillDrawItem(UIDrawItem& item, const Rect& rect) const override;

    static constexpr float kReferencePixelsPerUnit = 100.0f;

private:
    std::shared_ptr<Sprite> mSprite;
    Type mType = Type::Simple;
    FillMethod mFillMethod = FillMethod::Radial360;
    float mFillAmount = 1.0f;
    bool mFillClockwise = true;
    int mFillOrigin = 0;
    bool mPreserveAspect = false;
};

}  // namespace engine
