#pragma once
// Which gradient of the colour settings asset (UtilsColorSO) a colour index refers to.
enum class GradientType { Custom = 0, Gradient = 1, Highlight = 2, Scene = 3, WeaponFare = 4, NewWeaponFare = 5 };
