/*
 * Creates each registered table manager in turn and logs those that were made, all before the song
 * list window opens.
 */
#include "devtools/scenes/TestHome.h"

#include "core/log/GameLog.h"
#include "data/TableManagerRegistry.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/songs/SongListWnd.h"

void TestHome::LoadAllTables() {
    for (const std::string& name : TableManagerRegistry::TypeNames()) {
        if (TableManagerRegistry::Create(name)) GameLog::Info(name + "  loaded.");
    }
}

void TestHome::Start() {
    LoadAllTables();
    GlobalFunc::OpenWnd<SongListWnd>();
}
