#pragma once
// Makes the colour components known to templates by name ("MonoColorScheme", "ModifyColorrrrr", ...). Start-up
// calls Register once, before the first template that names one of them is loaded; calling it again is harmless.
class TrackColorComponents {
public:
    static void Register();

private:
    // The material, texture and UV colour modifiers (TrackModifyColorComponents.cpp).
    static void RegisterModifiers();
};

// The authored names of `GradientType`, for every template field of that type.
#define TRACK_GRADIENT_TYPE_NAMES                                                                 \
    {{"Custom", GradientType::Custom},         {"Gradient", GradientType::Gradient},              \
     {"Highlight", GradientType::Highlight},   {"Scene", GradientType::Scene},                    \
     {"WeaponFare", GradientType::WeaponFare}, {"NewWeaponFare", GradientType::NewWeaponFare}}
