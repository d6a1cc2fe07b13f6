#pragma once
// Setting assets, device tier, Unix time, colours from hex text and layers.
#include <memory>
#include <string_view>
#include <type_traits>

#include "core/TypeName.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/assets/Resources.h"

class UtilsColorSO;
class ColorActionTime;
class DefineValueSetting;
class DefineGradientSetting;
class MeshGeneratorSetting;

class Utils {
public:
    // ---- setting assets: each is loaded from its resource path on first use and kept; a missing asset
    // gives nullptr and the next access tries again ----

    // "Setting/ColorSO"
    static std::shared_ptr<UtilsColorSO> ColorTools();
    // "Setting/ColorActionTime"
    static std::shared_ptr<ColorActionTime> ColorActionTimeTools();
    // "Setting/DefineValueSetting"
    static std::shared_ptr<DefineValueSetting> DefineValueTools();
    // "Setting/DefineGradientSetting"
    static std::shared_ptr<::DefineGradientSetting> DefineGradientSetting();
    // "Setting/MeshGeneratorSetting"
    static std::shared_ptr<::MeshGeneratorSetting> MeshGeneratorSetting();

    // The device tier 1 (low), 2 (middle) or 3 (high) from the memory size and the Android SDK level; the
    // answer is kept for one second of real time.
    static int GetPhoneLevel();
    // 3 above 4500 MB of system memory, 1 below 2501 MB, else 2.
    static int GetPhoneMemoryLevel();

    // Whole seconds since 1970-01-01 00:00 UTC, truncated toward zero; a value that is not UTC (local or of
    // unspecified kind) is converted from the machine's local time first.
    static long long ConvertDateTimep(engine::DateTime time);

    // A colour from "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the "#" optional); (0, 0, 0, 0) for text that
    // is not of that form.
    static engine::Color HexToColor(std::string_view hex);

    // Where the first touch is this frame, as (x, y, 0) in screen pixels; (0, 0, 0) without a touch (a held
    // mouse button counts as the first touch where there is no touch screen).
    static engine::Vector3 GetInputPos();

    // The layer of the object and of all its descendants, inactive ones included.
    static void SetLayerRecursively(engine::GameObject* go, int layer);

    // Installs the Resources loader of setting asset type T under its type name ("ColorActionTime"): a
    // ScriptableAsset reads its fields, a JsonAsset keeps its one JSON object. Defined in
    // core/SettingRegistration.h (it needs the JSON library): include that header to call it.
    template <typename T>
    static void RegisterSetting();

    static constexpr const char* hexRegex = "^#?(?:[0-9a-fA-F]{3,4}){1,2}$";

private:
    static inline int phoneLevel = 2;
    static inline float lastGetTime = -100.0f;
    static inline bool sResetHooked = false;
    static void HookReset();
};
