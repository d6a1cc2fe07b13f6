#pragma once
// The game-tuning asset ("Setting/DefineValueSetting"). The defaults below are those of a new asset; the
// shipped file supplies the values.
#include <string>
#include <vector>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/ScriptableAsset.h"

class DefineValueSetting : public engine::ScriptableAsset {
public:
    int defaultScene = 0;
    bool isUseSave = false;
    bool GuideMode = false;
    float innerRadious = 0.6f;
    float outerRadious = 1.3f;
    float perfectOuterRadious = 1.3f;
    float screwRingExtraRadius = 0.5f;
    float lineHeight = 1.3f;
    float lineOffset = 0.1f;
    int comboCount = 5;
    float perfectLineDelta = 0.5f;
    float cameraTime = 0.5f;
    // Milliseconds per perfect tick of a hold line.
    int LinePerfectTimes = 10;
    float ShowWeaponTime = 0.1f;
    float rotateLIneSpeed = 10.0f;
    float EndDelay = 1.0f;
    float DiamondInter = 0.5f;
    int GroupCount = 6;
    int NumPerGroup = 12;
    float AngleSpace = 30.0f;
    float StartAngle = 240.0f;
    float DiamondSize = 0.2f;
    engine::AnimationCurve CameraCurve;
    // Audio file names of the songs shipped with the game.
    std::vector<std::string> InitSongs;
    // The longest own music the import and the authoring tool take, in minutes; longer files are refused
    // before they are decoded.
    float OwnSongMaxMinutes = 20.0f;

    void Read(engine::JsonReader& r) override;
};
