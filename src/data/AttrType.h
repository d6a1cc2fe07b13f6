#pragma once
// The attribute an item's bonus raises: the `Special` column of the unlockable items.
enum class AttrType : int { None = 0, Diamond = 1, Score = 2, Star = 3, Heart = 4, ALL = 999 };
