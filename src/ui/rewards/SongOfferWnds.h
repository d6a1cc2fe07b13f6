#pragma once
// The small pop-ups that hand the player a song or unlock songs. Each shows its song in a song cell made from
// the shipped template `CellTemplate` ("SongItem") under its control "SongItem", filled through the cell's
// ComListItem::SetData, and starts songs through GlobalFunc::GotoPlaySong on the interface root.
//
//   GiveSongWnd            opened by class name; the first opening previews the gift, every later one grants
//                          it at once: the recommended song (unlocked) or, when that one is already owned,
//                          500 diamonds, plus 1 revive coin. Its close area wakes 3.3 s after opening.
//   SongRewardWnd          the next locked song after a won song (the results window unlocks it and calls
//   NetworkRewardWnd       SetSongItem); playing it needs the network, the decline opens the network settings
//   NotEnoughDiamondWnd    a song whose diamond unlock failed: one rewarded ad unlocks and plays it; it hides
//                          on its exits, and opening it again shows the same window with the new song
//   AllSongUnlockWnd       the holiday missions' all-songs reward: every song unlocked at opening; its button
//                          plays the first song that was still locked
//
//   GlobalFunc::OpenWnd<NotEnoughDiamondWnd>([song] { NotEnoughDiamondWnd::Instance()->SetSongItem(song); });
//
// Main thread only.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/framework/GameWindowView.h"
#include "game/GameWindows.h"
#include "ui/framework/Window.h"
#include "ui/widgets/ButtonItem.h"

class ComListItem;
class SongData;

namespace offers {

// The song cell template the offer windows put under their control "SongItem".
inline std::string CellTemplate = "SongItem";

// Makes the song cell under `holder` once (a copy of CellTemplate) and shows `song` in it; the cell or null
// (logged) when the template is missing or has no cell component.
ComListItem* ShowSong(engine::GameObject* holder, SongData* song);

}  // namespace offers

// ---- the gift ----

class GiveSongWnd : public Window<GiveSongWnd> {
public:
    RINGBEAT_WINDOW(GiveSongWnd, "GiveSongWnd");
    static constexpr int kGiftDiamonds = 500;
    static constexpr float kCloseDelay = 3.0f;
    static constexpr float kCloseFade = 0.3f;
    // Where the revive coin goes when the song cell shows.
    static constexpr engine::Vector2 kCoinBelowSong{0, 10};

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }
    int PopWndPriority() const override { return 10; }

    engine::Ref<engine::GameObject> closeRaycast;
    engine::Ref<engine::GameObject> diamondItem;
    engine::Ref<engine::GameObject> songItem;
    engine::Ref<engine::GameObject> reviveItem;
    engine::Ref<engine::GameObject> tipsTxt;
    engine::Ref<ButtonItem> btn;
    // The variant label: "exit1" preview, "exit2" song gift, "exit3" diamond gift.
    std::string closeEventStr;
    // The song granted (or, in the preview, the one announced); null for diamonds.
    SongData* giftSong = nullptr;
    // The close area takes taps (after its fade-in).
    bool closeAwake = false;

    ~GiveSongWnd() override;
    void InitVab();
    void SetItemsData();
    // "show_songrewards" with the variant ("songshow": closeEventStr with "exit" read as "show").
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void ShowPreview();
    void GrantSong(SongData* song);
    void GrantDiamonds();
    void SetLabel(const std::string& value);
    void Bind(const std::string& key, std::function<void()> onTap);
    void CloseByArea();
};

// ---- the next song after a win ----

// The two twins differ only in their names.
template <typename T>
class SongRewardWndBase : public Window<T> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    engine::Ref<engine::GameObject> noThanksRaycaster;
    engine::Ref<engine::GameObject> closeRaycast;
    engine::Ref<engine::GameObject> continueBtn;
    engine::Ref<engine::GameObject> _songItem;
    SongData* sData = nullptr;

    ~SongRewardWndBase() override;
    void SetSongItem(SongData* song);
    // Continue: with a network, the song (unlocked when still locked) starts; without one, a toast.
    void ContinueEvent();
    // The decline: the phone's network settings.
    void ConnectOffline();
    void BackBtn() { this->Close(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    class View : public GameWindowView<T, ISongRewardWnd> {
    public:
        using GameWindowView<T, ISongRewardWnd>::GameWindowView;
        void SetSongItem(SongData* song) override { this->mWnd.SetSongItem(song); }
    };
    View mView{static_cast<T&>(*this)};
};

class SongRewardWnd : public SongRewardWndBase<SongRewardWnd> {
public:
    RINGBEAT_WINDOW(SongRewardWnd, "SongRewardWnd");
    static GameWindowSlot<ISongRewardWnd>& Slot() { return GameWindows::SongReward; }
};

class NetworkRewardWnd : public SongRewardWndBase<NetworkRewardWnd> {
public:
    RINGBEAT_WINDOW(NetworkRewardWnd, "NetworkRewardWnd");
    static GameWindowSlot<ISongRewardWnd>& Slot() { return GameWindows::NetworkReward; }
};

// Both twins are made in SongOfferWnds.cpp.
extern template class SongRewardWndBase<SongRewardWnd>;
extern template class SongRewardWndBase<NetworkRewardWnd>;

// ---- one ad for a song the player cannot pay ----

class NotEnoughDiamondWnd : public Window<NotEnoughDiamondWnd> {
public:
    RINGBEAT_WINDOW(NotEnoughDiamondWnd, "NotEnoughDiamondWnd");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    engine::Ref<engine::GameObject> noThanksRaycaster;
    engine::Ref<engine::GameObject> closeRaycast;
    engine::Ref<ButtonItem> continueBtn;
    engine::Ref<engine::GameObject> _songItem;
    SongData* sData = nullptr;

    ~NotEnoughDiamondWnd() override;
    // Puts the song in and reports "show_nodiamonds".
    void SetSongItem(SongData* song);
    // The ad paid: hidden, the song unlocked and started.
    void PlaySong();
    void BackBtn() { Hide(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;
    // The back key belongs to the window only while it shows.
    bool OnShow() override;
    bool OnHide() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    void InitVab();
    void AddBack();
    void RemoveBack();
    bool mBackAdded = false;
};

// ---- every song unlocked ----

class AllSongUnlockWnd : public Window<AllSongUnlockWnd> {
public:
    RINGBEAT_WINDOW(AllSongUnlockWnd, "AllSongUnlockWnd");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }
    bool IsCutOff() const override { return true; }

    // The results window's home action (it closes the results and opens the song list), installed by the
    // program that has the results window; without it the results window is only closed (logged).
    static inline std::function<void()> ResultsHome;

    engine::Ref<engine::GameObject> closeRaycast;
    engine::Ref<ButtonItem> nextBtn;
    // The first song that was still locked when the window opened; null when none was.
    SongData* nextSong = nullptr;

    ~AllSongUnlockWnd() override;
    // Takes nextSong, then unlocks every song row.
    void SetSongData();
    // Tap on the close area, the back key: "btn_xmas_quit2", closed.
    void CloseAction();
    void PlaySong();

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void InitVab();
};
