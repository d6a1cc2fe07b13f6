#pragma once
// The colour-action timing asset ("Setting/ColorActionTime"): delays and angles the in-song controller, the
// camera and the runner's actions read. The defaults below are those of a new asset; the shipped file supplies
// the values. Times are in seconds unless stated.
#include "engine/assets/ScriptableAsset.h"

class ColorActionTime : public engine::ScriptableAsset {
public:
    float minDistanceRing = 300;     // milliseconds: gap to the neighbouring ring above which an attack is made
    float secondDistanceRing = 300;  // milliseconds: gap above which the plain attack is used
    float leftHandRate = 33.33f;     // percent chance of the alternate hand
    float winDelayTime = 0.9f;
    float turnTime = 2;
    float cameraTime = 0.8f;
    float lineTime = 0.2f;
    float lineTryTime = 0.2f;
    float lineEndTime = 0.2f;
    float lineTryEndTime = 0.2f;
    float largeAttack = 0.2f;
    float largeAttackCD = 0.2f;
    float blackDelayTime = 0.2f;
    float colorRingDelayTime = 0.2f;
    float SplitStartAngle = -200;  // degrees
    float SplitOffestAngle = 20;   // degrees
    float SplitTime = 0.2f;
    float BlackHoleDelayTime = 0.5f;
    float BlackHoleDelayShowTime = 0.1f;
    float BlackEndDelayTime = 0.2f;
    float JumpDelayTime = 0.2f;
    float LineJumpDelayTime = 0.2f;
    float ColorJumpDelayTime = 0.2f;
    float ActTimeDelay = 0.2f;
    float IdleCameraFov = 5;

    void Read(engine::JsonReader& r) override;
};
