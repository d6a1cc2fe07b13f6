#pragma once
// LayoutElement: sizes an interface object asks of the layout groups that place it (minimum, preferred and
// flexible width and height; -1 means "not set", so the object's own graphic answers), or takes the object out
// of layout altogether. Every change marks the layout of the object dirty (engine/ui/Layout.h) and raises
// `onChanged`.
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout() const { return mIgnoreLayout; }
    void SetIgnoreLayout(bool on) { Set(mIgnoreLayout, on); }
    float minWidth() const { return mMinWidth; }
    void SetMinWidth(float v) { Set(mMinWidth, v); }
    float minHeight() const { return mMinHeight; }
    void SetMinHeight(float v) { Set(mMinHeight, v); }
    float preferredWidth() const { return mPreferredWidth; }
    void SetPreferredWidth(float v) { Set(mPreferredWidth, v); }
    float preferredHeight() const { return mPreferredHeight; }
    void SetPreferredHeight(float v) { Set(mPreferredHeight, v); }
    float flexibleWidth() const { return mFlexibleWidth; }
    void SetFlexibleWidth(float v) { Set(mFlexibleWidth, v); }
    float flexibleHeight() const { return mFlexibleHeight; }
    void SetFlexibleHeight(float v) { Set(mFlexibleHeight, v); }
    int layoutPriority() const { return mLayoutPriority; }
    void SetLayoutPriority(int v) { Set(mLayoutPriority, v); }

    // Raised after any field changed value.
    Event<> onChanged;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    // The layout that places this object is rebuilt before the next raycast or draw.
    void MarkDirty();
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkDirty();
        onChanged.Invoke();
    }
    bool mIgnoreLayout = false;
    float mMinWidth = -1.0f;
    float mMinHeight = -1.0f;
    float mPreferredWidth = -1.0f;
    float mPreferredHeight = -1.0f;
    float mFlexibleWidth = -1.0f;
    float mFlexibleHeight = -1.0f;
    int mLayoutPriority = 1;
};

}  // namespace engine
