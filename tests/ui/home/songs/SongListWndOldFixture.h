#pragma once
// The old song list's fixture over the song windows' fixture.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <type_traits>

#include "SongsFixture.h"
#include "data/DIYData.h"
#include "data/tables/HolidayDataManager.h"
#include "data/tables/SongConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "rhythm/BasicController.h"
#include "rhythm/DIYNotesWriter.h"
#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/home/songs/DIYImport.h"
#include "ui/home/songs/DIYSongItem.h"
#include "ui/home/songs/ImageItem.h"
#include "ui/home/songs/MusicWaver.h"
#include "ui/home/songs/SongListWndOld.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

namespace songstest {

class SongListWndOldTest : public SongsTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void SetHoliday(bool open);
    // Songs 3001.. with sort ids in order; `xmas` of them (from the first) of the Christmas card type; the
    // middle one is a level song.
    void ManySongs(int count, int xmas = 0);
    SongListWndOld& Open();
    static float ContentY(SongListWndOld& wnd) { return wnd.scroll->GetContentRectTransformPos().y; }
    static bool TabOn(SongListWndOld& wnd, int tab);
    static e::GameObject* LiveCell(SongListWndOld& wnd, int position) { return wnd.scroll->GetCellObj(position); }
};

}  // namespace songstest
