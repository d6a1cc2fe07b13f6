#pragma once
// TimeTunnel: a tunnel laid along the track from its start note (type 12) to the end note the item manager
// hands it (type 13). Its tunnel object (a template m_length units long at scale 1) is stretched along the
// track to the section's length. The tunnel mode (the scenery's tunnel toggle off) begins 0.45 of the
// tunnel's duration before its start time and ends at its end time; a quarter of the way in, the level moves
// on to the next scenery of the scene table: the controller's scenery id and scenery change, and
// "ChangeSceneState" tells the level scene where the new scene state begins (endPos).
//
// Its per-frame step is its own: no revive check, no runner action, no "AttachRing" and no note actions. The
// object is shown from the view window of the start until 3 s after the end. With an empty scene table there
// is no next scenery: the tunnel then changes nothing and logs an error.
#include "track/SceneStateData.h"
#include "track/SectionItem.h"

class TimeTunnel : public SectionItem {
public:
    Kind AIMoveKind() const override { return Kind::TimeTunnel; }

    void Init(ItemType type, RingData* ring) override;
    // Borrows the tunnel object (when it holds none and is unused), scales and places it.
    void Show() override;
    void Hide() override;
    void ShowUpdate() override;
    // At the switch time: the scenery change.
    void Calculate() override;

    void TimeTunnelStart();
    void TimeTunnelEnd();

    float EndTime() const;
    // The track position handed to the next scene state: speedOrDis x t - (m_length - L) + (L / m_length) x
    // (e - t), with L the tunnel's length (e - t) x speedOrDis.
    float EndPosition() const;

    float m_length = 60.0f;
    float m_SwitchTime = 0.0f;
    bool hasShow = false;
    bool tunnelEnd = false;
    float endPos = 0.0f;
    SceneStateData _sceneStateData;
};
