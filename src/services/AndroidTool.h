#pragma once
// A few calls into the game's Android activity and a country lookup (template component "AndroidTool"; the
// last one created is `instance`; it survives scene loads).
//
// WWWToGetip asks the IP-geolocation endpoint (the setting "geolocationEndpoint"; empty: no request) for
// "/json/?fields=countryCode" and waits at most 5 s of frame time, then aborts. An error, no answer in time
// or a body that is not a JSON object leaves LocateInter as it was; otherwise LocateInter = the text member
// "countryCode" is "CN" (a missing or non-text member is not "CN").
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class AndroidTool : public engine::Behaviour {
public:
    static constexpr float kLookupSeconds = 5.0f;
    static inline engine::Ref<AndroidTool> instance;

    bool LocateInter = false;

    void CreatShortCut();
    bool HaveSimToGetIP();
    bool DeviceToGetIP();
    engine::Routine WWWToGetip();

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;
};
