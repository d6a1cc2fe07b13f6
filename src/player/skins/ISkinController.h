#pragma once
// The slots of a character model that hold exchangeable skins (weapon, board), and what their holders answer.
#include "engine/core/Object.h"

// One skin slot of a character model. Holders (the runner, the shop preview, the showcase, the skin
// ad-unlock window) keep one per slot and talk to it only through this interface.
class ISkinController {
public:
    virtual ~ISkinController() = default;
    // Recycles the shown model, stores the id and shows that skin.
    virtual void ChangeSkin(int skinId) = 0;
    // Recycles the shown model; the skin id becomes 0, the colour index stays.
    virtual void Clear() = 0;
    // Recolours the shown model when the index differs from the stored one.
    virtual void ChangeColor(int colorIndex) = 0;
    // Stores the holder's mode; nothing else.
    virtual void SetMode(int mode) = 0;
    // The transform of the shown model; null when none is shown.
    virtual engine::Transform* Model() const = 0;
    // The skin id last asked for (kept when it showed nothing).
    virtual int DisplaySkiId() const = 0;
    virtual int CurrentSkin() const = 0;
};

// The holder's answer to whether a shown weapon's on/off effect part is on.
class IEffectHide {
public:
    virtual ~IEffectHide() = default;
    virtual bool IsShowHideEffect() const = 0;
};
