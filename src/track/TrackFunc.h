#pragma once
// Track-side bodies of two facade operations (GlobalFunc forwards to them): the first-run guide arrows and
// the colour index of a scene object.
class Item;
class SongData;
namespace engine {
class GameObject;
}

class TrackFunc {
public:
    TrackFunc() = delete;

    // Whether `item` of `song` shows guide arrows. Only on the app's first run, in the songs of sort id 1 and
    // 2 while neither has 3 stars and they have not both been played with one of them twice: always for
    // hold-lines (item types 7, 8, 14, 15), else for the first 15 items of the list and the 3 items after a
    // colour ring.
    static bool CheckNeedShowArrow(const SongData* song, int itemType, const Item* item);
    // Sets the colour index of the object's colour scheme, when it carries one.
    static void SetMonoColor(engine::GameObject* obj, int colorIndex);
};
