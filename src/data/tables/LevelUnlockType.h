#pragma once
// What one thing a level gives is, and which kind of skin a level's skin reward is.
enum class LevelUnlockType : int { Song = 0, Skin = 1, Diamond = 2, Reborn = 3, HeadFrame = 4, Actor = 5 };

// Also the kind argument of SkinItemLookup::GetSkinItemData (1 character, 2 board, 3 weapon).
enum class LevelSkinType : int { Actor = 1, Skate = 2, Weapon = 3, Avatar = 4 };
