/*
 * Turns one colour index into changes on renderers and particle systems. MonoColorScheme stores
 * the index and passes its entries to ColorModule, which finds the process for the entry's type;
 * that process looks up the colour or texture and writes it. An index with no match, or an entry
 * without its target, leaves the object as it was.
 */
#include "track/ColorScheme.h"

#include "data/DataManager.h"
#include "track/ColorIndex.h"

engine::MaterialPropertyBlock& ColorProcess::_propertyBlock() {
    // The block may still carry the last renderer's values, so a process loads it from its own
    // renderer before setting a property.
    static engine::MaterialPropertyBlock block;
    return block;
}

void MaterialColorProcess::Progress(ColorSchemeData& data, int colorIndex) {
    // The cast is unchecked and holds because ColorModule::Motify picks the process by the entry's
    // exact type.
    auto& entry = static_cast<MaterialColorSchemeData&>(data);
    engine::Renderer* r = entry.CRenderer.get();
    if (!r) return;
    auto& block = _propertyBlock();
    auto c = ColorIndex::KeyColor(ColorIndex::SharedGradient(entry.MGradientType), colorIndex);
    if (!c) return;  // applying the unchanged renderer block would still overwrite the slot's own
    r->GetPropertyBlock(block);
    block.SetColor(entry.propertyName, *c);
    r->SetPropertyBlock(block, entry.matIndex);
}

void TextureSchemeProgress::Progress(ColorSchemeData& data, int colorIndex) {
    auto& entry = static_cast<TextureSchemeData&>(data);
    engine::Renderer* r = entry.CRenderer.get();
    // With three textures the indexes 0 to 2 pass, while -1 and 3 leave the slot alone.
    if (!r || colorIndex < 0 || static_cast<size_t>(colorIndex) >= entry.textures.size()) return;
    auto& block = _propertyBlock();
    r->GetPropertyBlock(block);
    block.SetTexture(entry.propertyName, entry.textures[static_cast<size_t>(colorIndex)]);
    r->SetPropertyBlock(block, entry.matIndex);
}

void ParticleColorSchemeProgress::Progress(ColorSchemeData& data, int colorIndex) {
    auto& entry = static_cast<ParticleColorSchemeData&>(data);
    engine::ParticleSystem* ps = entry.particleSystem.get();
    if (!ps) return;
    auto c = ColorIndex::KeyColor(ColorIndex::SharedGradient(entry.MGradientType), colorIndex);
    if (!c) return;
    // Removes the particles already out, which would otherwise keep the old colour beside the new
    // ones.
    ps->Clear();
    ps->SetStartColorRGB(*c);
}

// A new kind of entry needs a row here, or ColorModule skips it silently.
const std::vector<ColorNameAttritule>& ColorNameAttritule::All() {
    static const std::vector<ColorNameAttritule> list = [] {
        std::vector<ColorNameAttritule> l;
        l.push_back({typeid(MaterialColorSchemeData), [] { return std::unique_ptr<ColorProcess>(new MaterialColorProcess); }});
        l.push_back({typeid(TextureSchemeData), [] { return std::unique_ptr<ColorProcess>(new TextureSchemeProgress); }});
        l.push_back({typeid(ParticleColorSchemeData), [] { return std::unique_ptr<ColorProcess>(new ParticleColorSchemeProgress); }});
        l.push_back({typeid(MaterialCountSchemeData), [] { return std::unique_ptr<ColorProcess>(new MaterialCountSchemeProgress); }});
        return l;
    }();
    return list;
}

void ColorModule::Init() {
    MonoSingleton<ColorModule>::Init();
    _colorSchemeDatas.clear();
    for (const auto& entry : ColorNameAttritule::All())
        if (!_colorSchemeDatas.contains(entry.colorType)) _colorSchemeDatas.emplace(entry.colorType, entry.make());
}

void ColorModule::Motify(ColorSchemeData& data, int colorIndex) {
    // typeid on the reference gives the entry's real type, so a record derived from a listed one
    // finds no process.
    auto it = _colorSchemeDatas.find(std::type_index(typeid(data)));
    if (it != _colorSchemeDatas.end()) it->second->Progress(data, colorIndex);
}

void MonoColorScheme::Awake() {
    if (colorIndex != -1 && colorType != ColorType::None) SetColor(DataManager::LastPlayerColor());
}

void MonoColorScheme::SetColor(int useColorIndex) {
    // Stored first because Motify reads the member and not the argument.
    colorIndex = useColorIndex;
    Motify(MaterialColorSchemeDatas);
    Motify(TextureSchemeDatas);
    Motify(ParticleColorSchemeDatas);
    Motify(MaterialCountSchemeDatas);
}

void MonoColorScheme::Motify(ColorSchemeData& data) {
    if (ColorModule* module = ColorModule::Instance()) module->Motify(data, colorIndex);
}
