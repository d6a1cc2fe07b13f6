/*
 * Init fills the step table, so GetPlotData finds nothing before it; its pointers refer into the
 * map and do not outlast another Init.
 */
#include "data/PlotManager.h"

void PlotManager::Init() {
    _plotDatas = {
        {1, PlotData{1, 2, "planet_story_1", 5, "level_continue"}},
        {2, PlotData{2, 0, "planet_story_2", 3, "tap_to_start"}},
    };
    Singleton::Init();
}

const PlotData* PlotManager::GetPlotData(int id) const {
    auto it = _plotDatas.find(id);
    return it == _plotDatas.end() ? nullptr : &it->second;
}
