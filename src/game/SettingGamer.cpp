#include "game/SettingGamer.h"

#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "player/Player.h"
#include "resources/SoundManager.h"

namespace e = engine;

void SettingGamer::InitUI() {
    // The window's buttons change and save the steering sensitivity while the song runs.
    GlobalFunc::OpenWnd("SensitivityWnd");
    ScoreManager::Instance()->noDamage = true;
    StartRoutine(StartSetting());
}

e::Routine SettingGamer::StartSetting() {
    co_await e::NextFrame{};
    GlobalFunc::SendMessage(this, "", "StartGame", 0);
}

void SettingGamer::GameOver(const std::any& message) {
    SetPlaying(false);
    // The split sweep would go on turning the runners of a stopped run.
    StopRoutine(_mSplitCo);
    _mSplitCo = {};
    for (Player* runner : BothRunners())
        if (runner) runner->Move(false);
    SoundManager::Instance()->StopMusic();
    ClearTurntable();
    const int* value = std::any_cast<int>(&message);
    if ((value ? *value : 1) == -1) {
        // The sensitivity window was closed; it loads "Game" again for the normal level. The listeners go
        // with the object, and the weak handles of the input, the items and the camera turn empty.
        ScoreManager::Instance()->noDamage = false;
        e::Object::Destroy(gameObject());
        return;
    }
    GlobalFunc::SendMessage(this, "", "RestartGame", false);
}
