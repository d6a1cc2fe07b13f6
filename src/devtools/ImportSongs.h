#pragma once
// Bulk chart import of the test songs: every ".mp3" below "<asset folder>/DIYTestSongs" (subfolders
// included, links not followed) gets a chart in "<asset folder>/DIYNotes", made by the chart generator of
// the scene object "basic". One song at a time; a song that yields no chart does not hold up the rest.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class BasicController;
class RhythmTool;

class ImportSongs : public engine::Behaviour {
public:
    std::string songPath = "DIYTestSongs";
    std::string diyPath = "DIYNotes";
    engine::Ref<BasicController> bControl;
    engine::Ref<RhythmTool> tool;
    // File name without extension -> full path, in the order found (name order). Of two files with one
    // name the first found is kept; the other is reported.
    std::vector<std::pair<std::string, std::string>> songs;
    double chartTimeoutSeconds = 900.0;

    bool finished() const { return mFinished; }
    int chartsWritten() const { return mWritten; }

protected:
    void Start() override;

private:
    void ListSongs();
    engine::Routine loadSong();

    bool mFinished = false;
    int mWritten = 0;
};
