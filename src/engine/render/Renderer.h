#pragma once
// Renderer: the base of components that draw with materials. Shared materials may be used by many renderers;
// `material()` / `materials()` give this renderer its own copies (made once, on first use), so changing them
// leaves the other renderers alone.
//
// Property blocks change what one renderer draws without touching its materials: one block for the whole
// renderer and one per material slot. A slot's property resolves as the slot's block, else the renderer's
// block, else the slot's material (its value, else its shader's default); the Resolved* lookups answer that
// for the drawing backend and tests. A block for a slot past the renderer's materials is ignored with a
// warning.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Behaviour {
public:
    // The world-space box around what the renderer draws; a renderer without geometry answers a box of
    // size 0 at its object's position.
    virtual Bounds bounds() const;

    const std::vector<MaterialPtr>& sharedMaterials() const { return mShared; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    MaterialPtr sharedMaterial() const { return mShared.empty() ? nullptr : mShared.front(); }
    void SetSharedMaterial(MaterialPtr m);
    // Replaces the material of one slot (shared, as with SetSharedMaterials); a slot past the end is refused
    // with a warning.
    void SetSharedMaterial(int slot, MaterialPtr m);

    // This renderer's own copies of its materials (the shared ones are replaced by them).
    const std::vector<MaterialPtr>& materials();
    MaterialPtr material();
    // Gives this renderer `m` as its own material in slot 0 (no copy is made).
    void SetMaterial(MaterialPtr m);

    // Whether the renderer casts and receives shadows (kept for the backends that draw them: On and true).
    ShadowCastingMode shadowCastingMode() const { return mShadowCasting; }
    void SetShadowCastingMode(ShadowCastingMode mode) { mShadowCasting = mode; }
    bool receiveShadows() const { return mReceiveShadows; }
    void SetReceiveShadows(bool receive) { mReceiveShadows = receive; }

    int sortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    // The sorting layer (a name of the project's sorting-layer table) the renderer draws in among the
    // interface's canvases; "Default" unless set.
    const std::string& sortingLayerName() const { return mSortingLayerName; }
    void SetSortingLayerName(std::string_view name) { mSortingLayerName = std::string(name); }

    // The renderer's block: copied in; an empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // The block of one material slot.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot);
    // Copies the renderer's (or the slot's) block into `out`, which is emptied first.
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    void GetPropertyBlock(MaterialPropertyBlock& out, int slot) const;
    bool HasPropertyBlock() const;

    // What slot `slot` draws a property with (see above); a slot without a material reads the defaults.
    Color ResolvedColor(int slot, std::string_view property) const;
    float ResolvedFloat(int slot, std::string_view property) const;
    Vector4 ResolvedVector(int slot, std::string_view property) const;
    std::shared_ptr<Texture2D> ResolvedTexture(int slot, std::string_view property) const;
    // Where that value comes from.
    enum class PropertySource { SlotBlock, RendererBlock, Material };
    PropertySource ResolvedSource(int slot, std::string_view property) const;

private:
    const PropertyValues* SlotBlock(int slot) const;
    Material* SlotMaterial(int slot) const;

    std::vector<MaterialPtr> mShared;
    std::vector<bool> mOwned;  // which slots already hold this renderer's own copy
    ShadowCastingMode mShadowCasting = ShadowCastingMode::On;
    bool mReceiveShadows = true;
    int mSortingOrder = 0;
    std::string mSortingLayerName = "Default";
    MaterialPropertyBlock mBlock;
    std::vector<std::optional<MaterialPropertyBlock>> mSlotBlocks;
};

}  // namespace engine
