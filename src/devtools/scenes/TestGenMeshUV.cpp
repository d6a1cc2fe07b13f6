/*
 * Awake must run before Update, which uses the generator made there without a null check.
 */
#include "devtools/scenes/TestGenMeshUV.h"

void TestGenMeshUV::Awake() { _creator = std::make_unique<TestLineGenerate>(mat, offestUp, offestDown); }

void TestGenMeshUV::Update() {
    _creator->Set(offestUp, offestDown);
    _creator->GenerateMesh(ItemType, gameObject(), startAngle, Angle, colorIndex);
}
