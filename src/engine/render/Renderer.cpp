/*
 * Keeps a renderer's material slots and property blocks, and resolves what each slot draws with.
 * Three lists are indexed by slot: mShared and mOwned have the same length, while mSlotBlocks
 * grows only as far as the highest slot given a block and is never longer than mShared. The
 * setters keep those lengths in step, and materials() swaps shared entries for private copies on
 * demand. The Resolved* lookups layer the blocks over the material without changing either.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

namespace engine {

Bounds Renderer::bounds() const { return {transform()->position(), {}}; }

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    mShared = std::move(materials);
    // New materials count as shared again, even if this renderer had made its own copies before,
    // so the next materials() call copies them.
    mOwned.assign(mShared.size(), false);
    // Blocks of slots that are gone go with them.
    if (mSlotBlocks.size() > mShared.size()) mSlotBlocks.resize(mShared.size());
}

// With no slots yet, this creates slot 0; otherwise it replaces slot 0 and leaves the others
// alone. The overload with a slot number never adds one.
void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (mShared.empty()) {
        mShared.push_back(std::move(m));
        mOwned.push_back(false);
    } else {
        mShared.front() = std::move(m);
        mOwned.front() = false;
    }
}

void Renderer::SetSharedMaterial(int slot, MaterialPtr m) {
    if (slot < 0 || static_cast<size_t>(slot) >= mShared.size()) {
        Log::Warning("Renderer '" + name() + "': no material slot " + std::to_string(slot) + " to set");
        return;
    }
    mShared[static_cast<size_t>(slot)] = std::move(m);
    mOwned[static_cast<size_t>(slot)] = false;
}

const std::vector<MaterialPtr>& Renderer::materials() {
    for (size_t i = 0; i < mShared.size(); ++i) {
        // Skipping owned slots is what makes the copy happen once. A null slot stays unowned, so a
        // material put there later is still copied.
        if (mOwned[i] || !mShared[i]) continue;
        auto copy = std::make_shared<Material>(*mShared[i]);
        copy->SetName(mShared[i]->name() + " (Instance)");
        mShared[i] = std::move(copy);
        mOwned[i] = true;
    }
    return mShared;
}

MaterialPtr Renderer::material() {
    if (mShared.empty()) return nullptr;
    // Called for its effect: it gives every non-null slot its own copy, not just the first one.
    materials();
    return mShared.front();
}

void Renderer::SetMaterial(MaterialPtr m) {
    SetSharedMaterial(std::move(m));
    // Must follow SetSharedMaterial, which clears the flag and guarantees that slot 0 exists.
    // Marking it owned stops materials() from copying `m`; a null stays unowned.
    mOwned.front() = mShared.front() != nullptr;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { mBlock = block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= mShared.size()) {
        Log::Warning("Renderer '" + name() + "': property block for material slot " + std::to_string(slot) +
                     " ignored; it has " + std::to_string(mShared.size()) + " materials");
        return;
    }
    // Grows just far enough: a first block for slot 2 makes three entries, the first two without a
    // block.
    if (mSlotBlocks.size() <= static_cast<size_t>(slot)) mSlotBlocks.resize(static_cast<size_t>(slot) + 1);
    auto& kept = mSlotBlocks[static_cast<size_t>(slot)];
    // An empty block is stored as no entry, which lets HasPropertyBlock test for presence alone.
    if (block.isEmpty()) kept.reset();
    else kept = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const { out = mBlock; }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int slot) const {
    // The slot is checked against mSlotBlocks, which may be shorter than the material list; a slot
    // beyond it simply has no block.
    if (slot >= 0 && static_cast<size_t>(slot) < mSlotBlocks.size() && mSlotBlocks[static_cast<size_t>(slot)])
        out = *mSlotBlocks[static_cast<size_t>(slot)];
    else
        out.Clear();
}

bool Renderer::HasPropertyBlock() const {
    if (!mBlock.isEmpty()) return true;
    for (const auto& b : mSlotBlocks) {
        if (b) return true;
    }
    return false;
}

// The pointer leads into mSlotBlocks, so use it before the blocks are next changed.
const PropertyValues* Renderer::SlotBlock(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= mSlotBlocks.size()) return nullptr;
    const auto& b = mSlotBlocks[static_cast<size_t>(slot)];
    return b ? &b->values() : nullptr;
}

Material* Renderer::SlotMaterial(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= mShared.size()) return nullptr;
    return mShared[static_cast<size_t>(slot)].get();
}

Renderer::PropertySource Renderer::ResolvedSource(int slot, std::string_view property) const {
    const int id = Shader::PropertyToID(property);
    if (const PropertyValues* b = SlotBlock(slot); b && b->Has(id)) return PropertySource::SlotBlock;
    // Material is also the answer when the slot has no material and the value would be the plain
    // default.
    return mBlock.values().Has(id) ? PropertySource::RendererBlock : PropertySource::Material;
}

namespace {

// The slot block's value of this kind, else the renderer block's, else the material's (or the plain default).
template <typename T, typename FindFn, typename MaterialFn>
T Resolve(const PropertyValues* slotBlock, const PropertyValues& rendererBlock, int id, FindFn find,
          const Material* m, MaterialFn fromMaterial, T fallback) {
    // Tests whether an entry was found, not its value, so a float of 0 in a block still wins. With
    // 2 in the slot block, 3 in the renderer block and 1 in the material the result is 2; without
    // the slot block it is 3.
    if (slotBlock) {
        if (const T* v = find(*slotBlock, id)) return *v;
    }
    if (const T* v = find(rendererBlock, id)) return *v;
    return m ? fromMaterial(*m, id) : fallback;
}

}  // namespace

Color Renderer::ResolvedColor(int slot, std::string_view property) const {
    // The name is turned into an id once, and that id serves both blocks and the material.
    const int id = Shader::PropertyToID(property);
    return Resolve<Color>(SlotBlock(slot), mBlock.values(), id, [](const PropertyValues& v, int i) { return v.FindColor(i); },
                          SlotMaterial(slot), [](const Material& m, int i) { return m.GetColor(i); }, Color::white());
}

float Renderer::ResolvedFloat(int slot, std::string_view property) const {
    const int id = Shader::PropertyToID(property);
    return Resolve<float>(SlotBlock(slot), mBlock.values(), id, [](const PropertyValues& v, int i) { return v.FindFloat(i); },
                          SlotMaterial(slot), [](const Material& m, int i) { return m.GetFloat(i); }, 0.0f);
}

Vector4 Renderer::ResolvedVector(int slot, std::string_view property) const {
    const int id = Shader::PropertyToID(property);
    return Resolve<Vector4>(SlotBlock(slot), mBlock.values(), id, [](const PropertyValues& v, int i) { return v.FindVector(i); },
                            SlotMaterial(slot), [](const Material& m, int i) { return m.GetVector(i); }, Vector4{});
}

std::shared_ptr<Texture2D> Renderer::ResolvedTexture(int slot, std::string_view property) const {
    const int id = Shader::PropertyToID(property);
    // T is itself a shared pointer here, so the lookup yields a pointer to one: a block entry
    // holding a null texture would still hide the material's texture.
    return Resolve<std::shared_ptr<Texture2D>>(
        SlotBlock(slot), mBlock.values(), id, [](const PropertyValues& v, int i) { return v.FindTexture(i); }, SlotMaterial(slot),
        [](const Material& m, int i) { return m.GetTexture(i); }, nullptr);
}

}  // namespace engine
