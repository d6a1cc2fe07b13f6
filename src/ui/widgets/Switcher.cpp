/*
 * Keeps an on/off flag and activates turnOn or turnOff to match.
 */
#include "ui/widgets/Switcher.h"

#include "core/GoTools.h"

void Switcher::SetIsOn(bool on) {
    _IsOn = on;
    SetState();
}

void Switcher::SetState() {
    GoTools::SetActive(turnOn, _IsOn);
    GoTools::SetActive(turnOff, !_IsOn);
}
