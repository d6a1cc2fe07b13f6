#pragma once
// The two steps of the planet story shown to a new player.
#include <map>
#include <string>

#include "core/Singleton.h"

struct PlotData {
    int ID = 0;
    int nextID = 0;  // 0 ends the story
    std::string key;  // language key of the step's text
    int delayTime = 0;  // seconds before the step may move on
    std::string TapKey;  // language key of the tap prompt
};

class PlotManager : public Singleton<PlotManager> {
public:
    // The steps 1 ("planet_story_1", 5 s, "level_continue") and 2 ("planet_story_2", 3 s, "tap_to_start").
    void Init() override;
    // The step with that ID; nullptr when there is none.
    const PlotData* GetPlotData(int id) const;

private:
    std::map<int, PlotData> _plotDatas;
};
