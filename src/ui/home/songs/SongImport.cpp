/*
 * Takes in a music file's path and opens the confirmation window for it, at once or after the
 * story. A message arrives by name at onSongExportFinishMessage, which extracts the text for
 * onSongExportFinish; a path that must wait goes into mHeld, which Update checks. Install arranges
 * for the receiver to be created with the main object.
 */
#include "ui/home/songs/SongImport.h"

#include <utility>

#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/core/SendMessage.h"
#include "game/GameWindows.h"
#include "game/MainScript.h"
#include "platform/NativeMessages.h"
#include "rhythm/BasicController.h"
#include "ui/home/songs/DIYSongCofirmWnd.h"

namespace e = engine;

namespace {
// Initialised for its side effect: the message name is tied to its handler without a call from
// elsewhere.
const bool kMessages = [] {
    e::ComponentMessages::Register<SongImport>("onSongExportFinish", &SongImport::onSongExportFinishMessage);
    return true;
}();
}  // namespace

SongImport* SongImport::Import() {
    (void)kMessages;
    if (SongImport* kept = _Instance.get()) return kept;
    e::GameObject* go = e::GameObject::Find(kObjectName);
    SongImport* import = go ? go->GetComponent<SongImport>() : nullptr;
    // Only an object made here is marked to survive scene loads; one already present is reused and
    // merely given the component if it lacks it.
    if (!go) {
        go = e::GameObject::Create(kObjectName);
        e::Object::DontDestroyOnLoad(go);
    }
    if (!import) import = go->AddComponent<SongImport>();
    _Instance = import;
    return import;
}

void SongImport::Install() {
    // A static local is initialised once, so calling Install again adds no second set of
    // listeners, which would show every notice twice.
    static const bool installed = [] {
        MainScript::AddPersistentSetup([](MainScript&) { SongImport::Import(); });
        BasicController::OnToast().Add([](const std::string& text) { HintBoxWnd::Show(text); });
        BasicController::OnCloseLoading().Add([] {
            if (ILoadingWnd* loading = GameWindows::Loading.Existing()) loading->Close();
        });
        return true;
    }();
    (void)installed;
}

void SongImport::onSongExportFinishMessage(const std::any& argument) {
    onSongExportFinish(platform::NativeMessages::TextOf(argument));
}

// A first play's story is still to come (not seen yet) or showing.
bool SongImport::StoryAhead() { return DataManager::IsPlotGame() == 0 || DataManager::PlotRunningGame; }

void SongImport::onSongExportFinish(const std::string& filePath) {
    GameLog::Info("On Export Finish " + filePath);
    if (filePath.empty() || filePath == " " || filePath == "not_mp3") return;
    if (StoryAhead()) {
        // A later hand-over replaces one still held.
        mHeld = filePath;
        GameLog::Info("SongImport: the story intro comes first; the song waits for its end");
        return;
    }
    DIYSongCofirmWnd::OpenFor(filePath);
}

void SongImport::Update() {
    if (mHeld.empty() || StoryAhead()) return;
    // The held path is emptied before the window opens, so the next Update does not open it again.
    const std::string path = std::exchange(mHeld, {});
    DIYSongCofirmWnd::OpenFor(path);
}
