#pragma once
// The reward windows other interface libraries open by name and then talk to. Each window registers its view
// in its slot while it is open (as with game/GameWindows.h):
//
//   GlobalFunc::OpenWnd("SongRewardWnd", [song] {
//       if (ISongOfferWnd* wnd = OfferWindows::SongReward.Existing()) wnd->SetSongItem(song);
//   });
//   GlobalFunc::OpenWnd("XmasMissionWnd", [] {
//       if (IXmasMissionWnd* wnd = OfferWindows::XmasMission.Existing()) wnd->SetFromSongList(false);
//   });
//
// Main thread only; Engine::Reset forgets every registration.
#include "game/GameWindows.h"

class SongData;

// A pop-up that offers one song (the next locked song after a won song): the opener puts the song in.
class ISongOfferWnd : public IGameWindow {
public:
    virtual void SetSongItem(SongData* song) = 0;
};

// The holiday mission window. It counts as opened from the song list unless its opener says otherwise;
// where it came from decides what its all-songs reward's button does.
class IXmasMissionWnd : public IGameWindow {
public:
    virtual void SetFromSongList(bool fromSongList) = 0;
    virtual bool FromSongList() const = 0;
};

class OfferWindows {
public:
    OfferWindows() = delete;
    static inline GameWindowSlot<ISongOfferWnd> SongReward;
    static inline GameWindowSlot<ISongOfferWnd> NetworkReward;
    static inline GameWindowSlot<IXmasMissionWnd> XmasMission;
};
