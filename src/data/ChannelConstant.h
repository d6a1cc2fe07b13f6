#pragma once
// Fixed build switches that once depended on the channel and are now the same for every install.
class ChannelConstant {
public:
    static bool IsSimpaChannel() { return true; }
    // The in-song story sequence runs.
    static bool IsPlotChannel() { return true; }
    // True for the ids 1001 and 1015 only.
    static bool IsSimpaChannelFile(int songdataId) { return songdataId == 1001 || songdataId == 1015; }
};
