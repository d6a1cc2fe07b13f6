/*
 * Wires the game up, drives it one engine frame per call and passes a command-line music file on
 * once, after the first frame that leaves the game settled.
 */
#include "app/PlaySession.h"

#include <cstdio>
#include <utility>

#include "app/SongRun.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerQueue.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "ui/home/prepare/PlotWnd.h"

namespace app {

bool GameSettled() {
    IPrepareWnd* prepare = GameWindows::Prepare.Existing();
    return (prepare && !prepare->WindowLoading()) || GlobalFunc::InGamming() || PlotWnd::Exist();
}

// An empty import path counts as already handed over, so Frame never looks for the moment.
PlaySession::PlaySession(engine::SdlBackend& backend, PlaySessionOptions options)
    : mBackend(backend), mOptions(std::move(options)), mImportDone(mOptions.importPath.empty()) {}

void PlaySession::Start() {
    InstallGame(mOptions.contentUrl);
    ChooseOpening(mOptions.opening);
    engine::SceneManager::LoadScene("GameStart");
}

void PlaySession::Frame() {
    if (mOptions.waitForLoads) engine::WorkerQueue::WaitIdle(10.0);
    mBackend.RunFrame();
    ++mFrames;
    if (!mImportDone && GameSettled()) HandOverImport();
}

void PlaySession::HandOverImport() {
    // Set before the delivery, so no later Frame can hand the same file over again.
    mImportDone = true;
    std::printf("import: %s handed to the game\n", mOptions.importPath.c_str());
    DeliverImport(mOptions.importPath);
}

}  // namespace app
