#pragma once
// ColorRing: a whole ring from the ring skin's colour-ring template in the note's colour. Passing through it
// is always Perfect and gives the runner its colour ("PlayerModifyColor" with the note's 0-based chart
// position). Its object is held outside the arc list and goes back to the pool at the judgement.
#include "track/Ringforge.h"

class ColorRing : public Ringforge {
public:
    void Show() override;
    void DataInit(engine::GameObject* obj) override;
    void InitAction() override;
    CollisionResult GetCollisionResult(float angle) override;
    void Tirgger(CollisionResult CR, engine::Vector3 pos) override;
    void PlaySound() override;
};
