#pragma once
// ScrewRing2D: a spiral band that winds along the track from its note's MidAngle through AngleArea degrees
// towards increasing angles; one full turn spans the depth the runner covers in 0.4 s, so the spiral is
// travelled at 900 degrees per second of song time. At the note's time it scores one Perfect (whatever the
// runner does) and pauses the auto-steering. A runner within 10 degrees of the spiral's head is caught at once,
// one within 30 degrees on the frame after it came that close; a caught runner is carried along the spiral
// (its rotation set each frame) with the camera scaling off. Every frame the mesh is rebuilt as the part of
// the spiral not yet travelled, starting at the runner. Used up, the spiral gives its object back, turns the
// camera scaling on and resumes the auto-steering. A runner that stays further than 30 degrees away is never
// caught: the spiral shrinks ahead of it until it is used up.
//
// The view window never takes the object away (Hide does nothing); a track rebuilt while the spiral runs
// gives back what the spiral took (the pause, and the camera scaling when it caught the runner). With a run
// speed of 0 the spiral has no depth to travel and ends at its time; so does a spiral never shown (its time
// came on its first frame in view).
#include <memory>
#include <vector>

#include "track/Item.h"
#include "track/LineGenerate.h"

class ISongContext;

class ScrewRing2D : public Item {
public:
    Kind AIMoveKind() const override { return Kind::Spiral; }

    // Borrows a type-4 object (when it holds none and is unused) and builds the whole spiral on it.
    void Show() override;
    void Hide() override {}
    void ShowUpdate() override;
    void Calculate() override;
    void DataInit(engine::GameObject* obj) override;
    void Dropped() override;

    virtual void InitAction() {}
    // Writes the spiral from StartAngle through Angle degrees into obj's mesh with the song's ring material 3.
    virtual void GenerateMesh(engine::GameObject* obj, float StartAngle, float Angle, int ColorIndex);

    // The band's vertices, normals and texture coordinates; sets the radii, the vertex step and zInterval.
    LineGenerate::ArcMesh GenerateMeshScrew(float StartAngle, float Angle, int ColorIndex);
    std::vector<int> GenerateTrangles(float Angle) const;
    // The alpha ramp of LineGenerate::GetAngleRate with this item's edge values; the build does not use it.
    float GetAngleRate(float Angle, float AngleMax) const;

    float extraAngle = 0.0f;
    float innerRadious = 0.4f;
    float outerRadious = 2.0f;
    int verticesAngle = 5;
    float zInterval = 0.0f;
    bool IsTrigger = false;
    float m_BianAngle = 30.0f;
    float m_BianRate = 0.1f;
    float m_RateMax = 0.8f;
    float m_StartAngle = 0.0f;
    bool isStart = false;
    float offset = 0.0f;
    bool hasBigArea = false;

private:
    // The spiral is used up (or cannot run): object back, camera scaling on, steering resumed.
    void UsedUp(ISongContext& song);
    // Forgets what the running spiral took.
    void ClearHeld();

    bool mPausedSteering = false;  // this spiral set the auto-steering's pause
    // The context whose camera scaling this spiral turned off, held weakly.
    ISongContext* mScalingOff = nullptr;
    std::weak_ptr<const void> mScalingLife;
};
