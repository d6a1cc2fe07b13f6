#pragma once
// Colour schemes: the entries authored on an object (which renderer slot, particle system or texture follows
// the colour index, and from which gradient), the processes that apply each kind of entry, the module that
// routes an entry to the process serving its exact kind, and the scheme component itself.
//
// Material colours and textures go through one property block shared by every process, so recolouring a
// shown ring makes no material.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/GradientType.h"
#include "core/MonoSingleton.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

// Marks a scheme component of the player's board (Skate) or weapon (Weapon); both take the player's last
// colour on creation.
enum class ColorType { None = 0, Skate = 1, Weapon = 2 };

struct ColorSchemeData {
    static constexpr bool kTemplateRecord = true;
    virtual ~ColorSchemeData() = default;
    engine::Ref<engine::Renderer> CRenderer;
    int matIndex = 0;
};

struct MaterialColorSchemeData : ColorSchemeData {
    GradientType MGradientType = GradientType::Custom;
    std::string propertyName = "_TintColor";
};

struct MaterialCountSchemeData : ColorSchemeData {
    std::string propertyName = "_MainTex";
    std::vector<engine::MaterialPtr> mats;
};

struct ParticleColorSchemeData : ColorSchemeData {
    GradientType MGradientType = GradientType::Custom;
    engine::Ref<engine::ParticleSystem> particleSystem;
};

struct TextureSchemeData : ColorSchemeData {
    std::string propertyName = "_MainTex";
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
};

class ColorProcess {
public:
    virtual ~ColorProcess() = default;
    virtual void Progress(ColorSchemeData& data, int colorIndex) {}

protected:
    // The one block every process writes through.
    static engine::MaterialPropertyBlock& _propertyBlock();
};

class MaterialColorProcess : public ColorProcess {
public:
    void Progress(ColorSchemeData& data, int colorIndex) override;
};
class TextureSchemeProgress : public ColorProcess {
public:
    void Progress(ColorSchemeData& data, int colorIndex) override;
};
class ParticleColorSchemeProgress : public ColorProcess {
public:
    void Progress(ColorSchemeData& data, int colorIndex) override;
};
class MaterialCountSchemeProgress : public ColorProcess {
public:
    void Progress(ColorSchemeData&, int) override {}
};

// The processes and the record kind each serves: the one list registration reads.
struct ColorNameAttritule {
    std::type_index colorType;
    std::unique_ptr<ColorProcess> (*make)();
    static const std::vector<ColorNameAttritule>& All();
};

class ColorModule : public MonoSingleton<ColorModule> {
public:
    void Init() override;
    // Runs the process registered for the entry's exact kind; an unregistered kind is ignored.
    void Motify(ColorSchemeData& data, int colorIndex);

private:
    std::unordered_map<std::type_index, std::unique_ptr<ColorProcess>> _colorSchemeDatas;
};

class IColorScheme {
public:
    virtual ~IColorScheme() = default;
    virtual void SetColor(int colorIndex) = 0;
};

class MonoColorScheme : public engine::Behaviour, public IColorScheme {
public:
    int colorIndex = -1;
    std::vector<MaterialColorSchemeData> MaterialColorSchemeDatas;
    std::vector<TextureSchemeData> TextureSchemeDatas;
    std::vector<ParticleColorSchemeData> ParticleColorSchemeDatas;
    std::vector<MaterialCountSchemeData> MaterialCountSchemeDatas;
    ColorType colorType = ColorType::None;

    // Stores the index and applies every entry: material colours, textures, particle colours, material counts.
    void SetColor(int useColorIndex) override;
    int curIndex() const { return colorIndex; }
    // One entry with the stored index.
    void Motify(ColorSchemeData& data);
    template <typename T>
    void Motify(std::vector<T>& list) {
        for (auto& d : list) Motify(d);
    }
    // Re-applies the stored index.
    void TestColor() { SetColor(colorIndex); }

protected:
    // A board or weapon piece (authored index set and a ColorType) comes up in the player's last colour.
    void Awake() override;
};

// A scheme with three more authored lists that nothing reads; it behaves as its base.
class TextureColorScheme : public MonoColorScheme {
public:
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    std::vector<std::string> rendererColoPropertyName;
    std::vector<int> matIndex;
};
