#pragma once
// The skin shop's sections, top to bottom; the value is also the index of the section's toggle and the
// section part of DataManager::ShopSelect (section x Const::ShopMul + row id).
namespace UI::InGame {

enum class ShopType : int { Role = 0, Skate = 1, Weapon = 2, RingSkin = 3, None = 99 };

}  // namespace UI::InGame
