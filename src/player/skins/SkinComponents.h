#pragma once
// Makes the skin components known to templates by name ("WeaponDefaultColor", "AvatarController",
// "TailController", "RotateAnimation", "UIPlayer", "SlotShowManager", "PlayerShow", "UIPlayerShow",
// "SkinUIShowController", "SkinModelCenter"). Called by the player's registration;
// calling it again is harmless.
class SkinComponents {
public:
    static void Register();
};
