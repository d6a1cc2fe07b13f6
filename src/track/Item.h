#pragma once
// Item: one chart note placed on the track. The item manager creates the items when it builds a track, keeps
// them in chart order and calls ShowUpdate on each once per distinct song time. An item owns no scene object:
// while it is in view (from the show length before its time until 3 s after it) it borrows a pooled object of
// its kind from the manager and gives it back when it leaves. When the song clock reaches its note the item is
// judged once (Calculate), sends "AttachRing" and runs the note's actions; after that it is never shown again.
// A revive hides every item whose time is at or before the revive time for good.
//
// Kinds derive from Item and override the virtual steps; they reach the running song through ISongContext and
// report through IJudgementSink. Main thread only.
#include <map>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "player/IAIMove.h"
#include "player/RoleAction.h"
#include "track/ItemType.h"

class DefineValueSetting;
class MeshGeneratorSetting;
class RingData;
class Item;

// The data of "AttachRing": the item whose time was reached and the item after it in the list (none for the
// last one).
struct AttachRingMessage {
    Item* sender = nullptr;
    Item* next = nullptr;
};

class Item : public IAIMove, public std::enable_shared_from_this<Item> {
public:
    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    ~Item() override = default;

    // What auto-steering reads.
    float GetAngle() const override;  // the note's MidAngle
    bool IsInUse() const override { return mIsInUse; }
    virtual void SetIsInUse(bool inUse) { mIsInUse = inUse; }
    bool PreIsBlackHole() const override { return mPreIsBlackHole; }
    void SetPreIsBlackHole(bool value) { mPreIsBlackHole = value; }
    float PreRingTime() const override { return mPreRingTime; }
    void SetPreRingTime(float time) { mPreRingTime = time; }
    float NextRingTime() const { return mNextRingTime; }
    void SetNextRingTime(float time) { mNextRingTime = time; }
    float Time() const override { return CurTime(); }
    Kind AIMoveKind() const override { return Kind::Ordinary; }

    // Called once by the item manager right after construction; `ring` outlives the item.
    virtual void Init(ItemType type, RingData* ring);
    // Borrows the kind's object when the item holds none and has not been used, named after its kind.
    virtual void Show();
    virtual void ClearPerfect() {}
    // Gives the object back (ending the runner action first) when the item holds one.
    virtual void Hide();
    // The per-frame step (see the header note).
    virtual void ShowUpdate();
    // The first time only: sends "TriggerArea".
    virtual void TriggerArea();
    // Runs preCalcTime before the note's time; kinds play their hit sound early here.
    virtual void PreCalculate();
    // The judgement, at the note's time; the base only sets IsInUse.
    virtual void Calculate();
    // Places `obj` at the note's depth on the track and clears IsInUse and hasPreCalc.
    virtual void DataInit(engine::GameObject* obj);
    // Flash messages and scene events of the note's action tokens.
    virtual void DoAction(const RingData& note);
    // The item manager is dropping the track that holds this item (a rebuild): an item that changed
    // something outside its own objects while running gives it back here.
    virtual void Dropped() {}
    // "hitA" anywhere in the note's actions.
    virtual bool IsCheckPoint() const;
    // One of the note's "|"-separated actions is exactly "s".
    virtual bool IsStarPoint() const;

    ItemType RingType() const { return m_Type; }
    RingData* RingDataGet() const { return m_Ring; }
    float CurTime() const;
    bool IsUse() const { return m_IsUse; }
    // Within the view window of the running song (false without one).
    bool InView() const;
    engine::GameObject* Obj() const { return m_Obj.get(); }

    // The game-tuning asset, or a new asset's defaults when it cannot be loaded.
    static const DefineValueSetting& Tuning();
    // The mesh setting asset, or a new asset's defaults when it cannot be loaded.
    static const MeshGeneratorSetting& MeshTuning();
    // The kinds whose rings carry a perfect-point marker.
    static const std::map<ItemType, bool>& _drawPerfectPoint();

    ItemType m_Type = ItemType::EmptyRing;
    RingData* m_Ring = nullptr;  // the chart's own note, not a copy
    std::shared_ptr<RoleAction> m_roleAction;
    engine::Ref<engine::GameObject> m_Obj;
    bool m_IsBlackHole = false;
    bool m_IsUse = false;
    bool attacked = false;
    bool hasPreCalc = false;
    float preCalcTime = 0.0f;

protected:
    // Ends and drops the runner action, if any.
    void DropAction();
    // A hit's chest key: one more key in the wallet, "GetChestKey" and a step of the key mission.
    static void AwardChestKey();

private:
    bool mPreIsBlackHole = false;
    float mPreRingTime = 0.0f;
    float mNextRingTime = 0.0f;
    bool mIsInUse = false;
};
