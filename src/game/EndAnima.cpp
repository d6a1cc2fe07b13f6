/*
 * Plays the end-of-song finish as a three-state machine held in IsEnd and polled once per frame
 * through IsAnimationEnd. The first poll after Init runs StartAnim, which fixes the end times that
 * UpdateAnim and MoveToCenter compare with on later polls. The poll that sets IsEnd to 1 still
 * returns false; the next one returns true.
 */
#include "game/EndAnima.h"

#include "engine/core/Time.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "player/Player.h"
#include "resources/SoundManager.h"
#include "track/ItemManager.h"
#include "track/ItemType.h"

void EndAnima::Init() {
    IsEnd = -1;
    Gamer* gamer = Gamer::Instance();
    if (!gamer) return;
    // Growing a deque at its end keeps references to earlier elements valid, so older items' notes
    // stay in place.
    RingData& note = mEndNotes.emplace_back();
    note.Type = static_cast<int>(ItemType::EndingItem);
    note.Time = gamer->EndTime();
    int index = -1;
    ItemManager::Instance()->CreateItem(ItemType::EndingItem, note, index);
    note.DataIndex = index;
}

void EndAnima::StartAnim() {
    Gamer* gamer = Gamer::Instance();
    if (!gamer) return;
    const float t = gamer->PassedTime();
    m_Time = t + m_LengTime;
    m_PlayCenterTime = t + m_PlayCenterLengthTime;
    IsEnd = 0;
    if (IIngameWnd* wnd = GameWindows::Ingame.Existing(); wnd && wnd->Visible()) wnd->Cheer();
    SoundManager::Instance()->PlaySound("game_ending", 0, 1);
    m_Play.Reset();
    if (Player* runner = gamer->player(); runner && runner->transform()->childCount() > 0)
        m_Play = runner->transform()->GetChild(0);
    PlayX = m_Play ? m_Play->localPosition().x : 0.0f;
}

void EndAnima::UpdateAnim() {
    Gamer* gamer = Gamer::Instance();
    if (!gamer) return;
    // Started at song time 100, m_Time is 103.5 and the finish ends after 101.5.
    if (gamer->PassedTime() > m_Time - 2) IsEnd = 1;
    if (Player* runner = gamer->player()) runner->speed = gamer->speedOrDis() * 0.5f;
    MoveToCenter();
}

bool EndAnima::IsAnimationEnd() {
    if (IsEnd == 0) {
        UpdateAnim();
        return false;
    }
    if (IsEnd == -1) {
        StartAnim();
        return false;
    }
    return true;
}

void EndAnima::MoveToCenter() {
    Gamer* gamer = Gamer::Instance();
    engine::Transform* model = m_Play.get();
    if (!gamer || !model) return;
    // With a PlayX of 0.8 and 0.25 s left of the 1 s slide, x is 0.2.
    const float c = (m_PlayCenterTime - gamer->PassedTime()) / m_PlayCenterLengthTime * PlayX;
    engine::Vector3 pos = model->localPosition();
    pos.x = c > PlayX ? PlayX : (c <= 0 ? 0.0f : c);
    model->SetLocalPosition(pos);
}

void EndAnima::ResetAnim() {
    // PlayX is taken in StartAnim, so before that there is no position to restore.
    if (IsEnd == -1) return;
    engine::Time::SetTimeScale(1);
    if (engine::Transform* model = m_Play.get()) model->SetLocalPosition({PlayX, 0, model->localPosition().z});
}
