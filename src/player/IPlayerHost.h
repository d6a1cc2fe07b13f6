#pragma once
// IPlayerHost: what the runner's code reads of the in-song controller and of the item manager's hit flags.
// The in-song controller (a scene component of the game layer) implements it and registers itself as the
// current host while it lives; player code reaches it only through Current(), so it never includes game or
// track headers. Without an in-song controller (menus, the shop's previews) there is no current host and
// player code skips what needs one.
//
//   // in the in-song controller's Awake:
//   IPlayerHost::SetCurrent(this, LifeToken());
//   // in player code:
//   if (IPlayerHost* host = IPlayerHost::Current()) host->DoubleAttack(false);
#include <memory>

class IAIMove;
class Player;  // the runner

class IPlayerHost {
public:
    virtual ~IPlayerHost() = default;

    // The in-song controller's fields.
    virtual bool isPlaying() const = 0;       // a song is running
    virtual float PassedTime() const = 0;     // song time in seconds
    virtual float EndTime() const = 0;        // last item time + 0.25 s
    virtual float speedOrDis() const = 0;     // run speed in units per second
    virtual float NextRingTime() const = 0;   // time of the next ring
    virtual Player* player() const = 0;       // the runner
    virtual bool IsShowblackplayer() const = 0;  // the mirrored black-hole runner is shown

    // The in-song controller's operations on the runners.
    virtual void AIDragHandlePlay(float angle) = 0;
    virtual void DoubleAttack(bool flag) = 0;
    virtual void SetDoubleAtkEndTime() = 0;
    virtual void ShowPlayerAtkState() = 0;
    virtual void HidePlayerAtkState() = 0;
    virtual void ShowPlayerWeaponEffect() = 0;
    virtual void HidePlayerWeaponEffect() = 0;

    // The item manager's flags, set by a ring just before it reports a hit.
    virtual bool IsStar() const = 0;
    virtual bool IsCheck() const = 0;

    // The item manager's items in chart order (its m_ItemLst), as auto-steering walks them by index. A host
    // without an item manager has no items.
    virtual int ItemCount() const { return 0; }
    virtual IAIMove* ItemAt(int index) const {
        (void)index;
        return nullptr;
    }

    // The current host, or none. The handle is weak: it empties once `life` (the owning object's life token)
    // expires, so a destroyed in-song controller is never reached.
    static IPlayerHost* Current();
    static void SetCurrent(IPlayerHost* host, std::weak_ptr<const void> life);
    // Forgets `host` when it is the current one.
    static void ClearCurrent(const IPlayerHost* host);
};
