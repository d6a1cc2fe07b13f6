#pragma once
// Layers: every object is on one of 32 layers (GameObject::layer); cameras and lights draw the layers whose
// bits their culling mask holds. The names are our own table (see assets/README.md, "Layers"):
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", 8 "GUI", 9 "UIObject3D",
//   10 "Dimmed" (windows under the dimmed background of an upper window); the others have no name.
// So the main camera's mask -1025 (every bit but 10) leaves out the dimmed windows.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;
    static constexpr int kGUI = 8;
    static constexpr int kUIObject3D = 9;
    static constexpr int kDimmed = 10;
    static constexpr int kEverything = -1;

    LayerMask() = default;
    constexpr LayerMask(int mask) : mValue(mask) {}  // NOLINT: masks are plain integers in the game's code
    constexpr operator int() const { return mValue; }
    int value() const { return mValue; }
    bool Contains(int layer) const;

    // The layer of a name, or -1 for a name not in the table.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed layer or a number outside 0 to 31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(const std::vector<std::string>& names);
    // A mask with the bit of `layer` (0 for a number outside 0 to 31).
    static int Bit(int layer);

    // Whether a mask draws an object's layer.
    static bool Draws(int mask, const GameObject& object);

private:
    int mValue = 0;
};

}  // namespace engine
