#pragma once
// The game's facade: one static class reached from scenes, windows and tools. Its operations are grouped by area,
// each area in a source file of its own (GlobalFunc<Area>.cpp) and a block of its own below.
class Item;
class SongData;
namespace engine {
class GameObject;
}

class GlobalFunc {
public:
    GlobalFunc() = delete;

    // Ring skins (GlobalFuncRingSkin.cpp).
    // Gives the ring skin row of `ringSkinId` to the running song's controller, when there is one, and to the
    // item manager, so rings already built take the new look at once; nothing for an id without a row.
    static void SwitchRing(int ringSkinId);

    // Rings and guide arrows (GlobalFuncRings.cpp).
    // Whether `item` of `song` shows the first run's guide arrows: only on the app's first run, in the songs of
    // sort id 1 and 2 while the player is still learning them; then for hold-lines, the first 15 items of the
    // list and the 3 items after a colour ring.
    static bool CheckNeedShowArrow(const SongData* song, int itemType, const Item* item);
    // Sets the colour index of the object's colour scheme, when it carries one.
    static void SetMonoColor(engine::GameObject* obj, int colorIndex);
};
