#pragma once
// RawImage: an interface graphic showing a whole texture (or the part of it in `uvRect`, in 0..1 texture
// units), e.g. a downloaded cover or a camera's render texture.
#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    Rect uvRect() const { return mUvRect; }
    void SetUvRect(Rect r);
    // Sizes the rectangle to the shown part of the texture in pixels; nothing without a texture.
    void SetNativeSize() override;
    void FillDrawItem(UIDrawItem& item, const Rect& rect) const override;

private:
    std::shared_ptr<Texture2D> mTexture;
    Rect mUvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
