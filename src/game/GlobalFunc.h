#pragma once
// The game's facade: one static class reached from scenes, windows and tools. Its operations are grouped by area,
// each area in a source file of its own (GlobalFunc<Area>.cpp) and a block of its own below.
class GlobalFunc {
public:
    GlobalFunc() = delete;

    // Ring skins (GlobalFuncRingSkin.cpp).
    // Gives the ring skin row of `ringSkinId` to the running song's controller, when there is one, and to the
    // item manager, so rings already built take the new look at once; nothing for an id without a row.
    static void SwitchRing(int ringSkinId);
};
