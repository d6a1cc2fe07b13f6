#pragma once
// The game's facade: one static class reached from scenes, windows and tools. Its operations are grouped by area,
// each area in a source file of its own (GlobalFunc<Area>.cpp) and a block of its own below.
class GlobalFunc {
public:
    GlobalFunc() = delete;
};
