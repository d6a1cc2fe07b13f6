#pragma once
// One thing a level (or another reward) gives the player: a song, a skin, gems, revive coins, a head frame or
// a character's default skin. Settlement() hands it over; a song, item or skin that has no row gives nothing.
#include "data/tables/LevelUnlockType.h"

class LevelUnlockData {
public:
    virtual ~LevelUnlockData() = default;
    virtual LevelUnlockType levelUnlockType() const = 0;
    virtual void Settlement() = 0;
};

// The song's LockType becomes OPEN and its IsUnLock flag 1.
class LevelUnlockSongData : public LevelUnlockData {
public:
    explicit LevelUnlockSongData(int songId) : songId(songId) {}
    LevelUnlockType levelUnlockType() const override { return LevelUnlockType::Song; }
    void Settlement() override;
    int songId;
};

// StartUnlock of the character (1), board (2) or weapon (3) of that id.
class LevelUnlockSkinData : public LevelUnlockData {
public:
    LevelUnlockSkinData(LevelSkinType type, int skinId) : SkinType(type), skinId(skinId) {}
    LevelUnlockType levelUnlockType() const override { return LevelUnlockType::Skin; }
    void Settlement() override;
    LevelSkinType SkinType;
    int skinId;
};

// The wallet's gems raised by addGemCount.
class LevelUnlockDiamondData : public LevelUnlockData {
public:
    explicit LevelUnlockDiamondData(int addGemCount) : addGemCount(addGemCount) {}
    LevelUnlockType levelUnlockType() const override { return LevelUnlockType::Diamond; }
    void Settlement() override;
    int addGemCount;
};

// The revive coins (DataManager::ResCoin) raised by addRebornCount.
class LevelUnlockRebornData : public LevelUnlockData {
public:
    explicit LevelUnlockRebornData(int addRebornCount) : addRebornCount(addRebornCount) {}
    LevelUnlockType levelUnlockType() const override { return LevelUnlockType::Reborn; }
    void Settlement() override;
    int addRebornCount;
};

// Nothing to hand over: the head frame shown follows from the level (HeadFrameDataManager::GetLevel).
class LevelUnlockHeadFrame : public LevelUnlockData {
public:
    LevelUnlockHeadFrame(int headFrameid, int level) : headFrameid(headFrameid), level(level) {}
    LevelUnlockType levelUnlockType() const override { return LevelUnlockType::HeadFrame; }
    void Settlement() override {}
    int headFrameid;
    int level;
};

// The character's default skin: when it exists and is still locked, marked planet-unlocked and unlocked.
class LevelUnlockActorData : public LevelUnlockData {
public:
    explicit LevelUnlockActorData(int actorId) : ActorId(actorId) {}
    LevelUnlockType levelUnlockType() const override { return LevelUnlockType::Actor; }
    void Settlement() override;
    int ActorId;
};
