/*
 * Reaching the end marks the item used, clears the camera's follow target and hides it.
 */
#include "track/EndingRing.h"

#include "track/ISongContext.h"

void EndingRing::Show() {
    Item::Show();
    if (m_Obj) DataInit(m_Obj.get());
}

void EndingRing::Calculate() {
    SetIsInUse(true);
    if (ISongContext* song = ISongContext::Current()) song->SetSpeedCameraFollow(nullptr);
    Hide();
}
