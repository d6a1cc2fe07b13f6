/*
 * Runs a confirmation that fires its action at most once per opening. OpenFor opens the window,
 * then sets the name and continueEvent; PlaySong runs that action and CloseEvent drops it.
 * hasClick is the latch between the two: once it is set, both return at once, until the next
 * OnOpen resets it.
 */
#include "ui/home/songs/DIYSongCofirmWnd.h"

#include <memory>

#include "core/ConstantData.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/songs/SongListWnd.h"
#include "ui/widgets/BtnData.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"

void DIYSongCofirmWnd::OpenFor(const std::string& path) {
    GlobalFunc::OpenWnd<DIYSongCofirmWnd>();
    if (!Exist()) return;
    std::shared_ptr<DIYSongCofirmWnd> wnd = Instance();
    wnd->SetChestData(path);
    // The action is stored in the window itself, so a captured shared_ptr would let the window
    // keep itself alive; the weak one breaks that cycle.
    std::weak_ptr<DIYSongCofirmWnd> weak = wnd;
    wnd->continueEvent = [path, weak] {
        SongListWnd::StartDIY(path);
        if (auto confirm = weak.lock()) confirm->continueEvent = nullptr;
    };
}

bool DIYSongCofirmWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    // Drops an action left from an earlier opening, which is why an opener must assign its own
    // after the window has opened.
    continueEvent = nullptr;
    InitVab();
    return Window::OnOpen();
}

void DIYSongCofirmWnd::InitVab() {
    closeRaycast = Control("CloseRaycast");
    if (engine::GameObject* go = closeRaycast.get())
        EventTriggerListener::Get(go)->onPointerClick = [this](engine::GameObject*, engine::PointerEventData&) {
            CloseEvent();
        };
    engine::GameObject* button = Control("CommonBtnItem");
    continueBtn = button ? button->GetComponent<ButtonItem>() : nullptr;
    if (ButtonItem* btn = continueBtn.get())
        btn->SetData(std::make_shared<BtnData>("go", BtnType::Normal, ConstantData::YellowBtn, 0),
                     [this](BtnData& data) { PlaySong(data); });
    engine::GameObject* name = Control("musicNameTxt");
    songNameTxt = name ? name->GetComponent<engine::Text>() : nullptr;
    BackWnd::Instance()->AddBackListen(BackCallback(this, &DIYSongCofirmWnd::BackBtn));
    hasClick = false;
}

bool DIYSongCofirmWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &DIYSongCofirmWnd::BackBtn));
    return Window::OnClose();
}

void DIYSongCofirmWnd::SetChestData(const std::string& path) {
    if (engine::Text* txt = songNameTxt.get()) txt->SetText(engine::AudioDecoder::ClipNameFromPath(path));
}

void DIYSongCofirmWnd::PlaySong(BtnData&) {
    if (hasClick) return;
    // Set before the action runs, so a second tap arriving meanwhile cannot start the song twice.
    hasClick = true;
    // The action may clear itself (the openers' actions do): it runs from a copy.
    if (std::function<void()> action = continueEvent) action();
}

void DIYSongCofirmWnd::CloseEvent() {
    if (hasClick) return;
    continueEvent = nullptr;
    Close();
}
