#pragma once
// Ringforge: the base of every ring drawn from generated arc meshes. A ring is a target arc in the note's
// colour, AngleArea degrees wide about MidAngle, plus SupplyNum "supply" arcs in other colours that share the
// rest of the circle with SupplySpace-degree gaps. When the note's time is reached the runner's angle is
// judged: inside the target arc (with a 15-degree allowance on each side) is a hit, Perfect near the middle
// and Normal further out; inside a supply arc (its exact width) is WrongColor; anything else is Miss, or
// None for a ring without a target arc. A hit or WrongColor gives the hit arc back to the pool at once.
//
// Inside a black-hole section every ring also has a copy mirrored about m_BlackAngle (270 degrees), and a
// runner in the mirrored target arc hits as well. Ring kinds that carry markers put one at the middle of the
// target arc: "PerfectPoint", "PerfectPoint_03" for a check point, "PerfectPoint_07" for a star point, with a
// check effect on a check point and, during the first run's guided songs, a guide arrow.
//
// Angles are degrees about the track axis, the convention of the runner's rotation. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "track/CollisionResult.h"
#include "track/Item.h"

class IColorRange;
class IRingforge;

// What the track asks of anything the runner can pass through.
class ICollision {
public:
    virtual ~ICollision() = default;
    virtual CollisionResult GetCollisionResult(float angle) = 0;
};

class Ringforge : public Item, public ICollision {
public:
    static constexpr const char* m_CenterRingName = "PerfectPoint";
    static constexpr const char* m_CenterRingName_03 = "PerfectPoint_03";
    static constexpr const char* m_CenterRingName_07 = "PerfectPoint_07";
    static constexpr const char* m_TutorialArrowName = "TutorialArrow2";
    // The allowance added to each side of a target arc.
    static constexpr float kOffsetAngle = 15.0f;

    // Auto-steering: the mirrored MidAngle inside a black-hole section when the mirror side is the nearer one.
    float GetAngle() const override;
    // Builds the arcs (the black-hole copy first), once, while the item is unused.
    void Show() override;
    // Gives every arc back and drops the runner action (without ending it).
    void Hide() override;
    // The hit sound, early, when the runner is already where the ring will judge it.
    void PreCalculate() override;
    // The judgement at the note's time, reported through Tirgger.
    void Calculate() override;
    // Places an arc and readies the ring for a new judgement.
    void DataInit(engine::GameObject* obj) override;

    // The judgement of one runner angle; gives the hit arc back to the pool.
    CollisionResult GetCollisionResult(float angle) override;

    virtual bool isShowPerfect() const { return false; }
    virtual void InitAction();
    // 1 in the middle of the arc of width Angle about midAngle, falling linearly to 0 at its edge (an edge
    // point gives 0, outside); IsOffsetAngle widens each side by 15 degrees. 1 for an arc of 360 or more.
    virtual float IsInArea(float cur, float midAngle, float Angle, bool IsOffsetAngle) const;
    // Reports a judgement: messages, chest key, vibration, the wrong note, score and diamonds.
    virtual void Tirgger(CollisionResult CR, engine::Vector3 pos);
    // The hit sound, once per ring.
    virtual void PlaySound();

    // The arcs of one set about MidAngle; answers the target arc.
    engine::GameObject* GenerateMeshRing(float MidAngle);
    // Marker, check effect and guide arrow of one arc.
    void GenerateCenterMesh(engine::GameObject* arc, float StartAngle, float Angle, int ColorIndex);
    // Places the marker (and the arrow) at the middle of the arc.
    void CreateCenterMesh(engine::GameObject* arc, engine::GameObject* marker, engine::GameObject* arrow,
                          float StartAngle, float Angle, int ColorIndex);
    // Gives one arc back to its pool under `type` and forgets it.
    void HideObj(ItemType type, engine::GameObject* arc);
    // Recycles the arc's child called `name`, when it has one.
    static void RecycleCenter(engine::GameObject* arc, const std::string& name);
    // The mirror of an angle about m_BlackAngle, modulo 360 with the sign of the dividend.
    float GetBlackHoleAngle(float angle) const;
    // Into [-180, 180] by steps of 360.
    static float angelFormat(float angle);
    static engine::Vector3 CalPos(float centerX, float centerY, float angle, float radius);
    // One chest key for a hit, with its message and mission step.
    void TryPlayHitSpecailEffect();
    // The note's colour on the object's colour scheme and every list colour modifier under it.
    void ResetColor(engine::GameObject* obj);
    // A hold-line's start or end arc: a pooled arc of `note`'s width and colour about `angle`, at the depth of
    // song time `time`, with its marker; appended to m_GoLst (a missing object too, so the indexes hold).
    engine::GameObject* BuildLineArc(const RingData& note, float angle, float time);
    // A hold-line's line effect from the pool under `parent`, coloured as the note: its "Rotate" child (handed
    // back in `rotate`) at (x, -lineHeight, 0) with particles lineHeight x 0.23 in size. None without the template.
    engine::GameObject* SpawnLineEffect(engine::Transform* parent, float x, engine::Ref<engine::GameObject>& rotate);

    // The shared supply-arc colour picker and arc generator.
    static IColorRange& _colorRange();
    static IRingforge& _generate();

    engine::Ref<engine::GameObject> m_BlackHoleObj;
    std::vector<engine::Ref<engine::GameObject>> m_GoLst;  // every arc held, in build order
    std::vector<std::pair<float, float>> m_SupplyLst;       // (start, width) of each supply arc built
    float m_BlackAngle = 270.0f;
    bool hasPlaySound = false;

protected:
    // The judgement against a target arc `width` degrees wide (the flex ring judges its narrowest width).
    CollisionResult Judge(float angle, float width);
    // The rate of the target arc about MidAngle (and its mirror in a black-hole section), with the allowance.
    float TargetRate(float angle, float width) const;
    // The runner's angle in [0, 360) when it comes negative; 0 without a song.
    static float RunnerAngle();
    // Hold-line notes (7, 8, 14, 15) play their sounds and show their arrows elsewhere.
    bool IsHoldLineNote() const;
    // The hold-line kinds built on this base (their markers sit lineOffset nearer the axis).
    bool IsLineKind() const;

private:
    // The supply arcs in m_SupplyLst order.
    std::vector<engine::Ref<engine::GameObject>> mSupplyObjs;
    bool mNarrowSupplyLogged = false;
};

// The plain ring: the base as it stands.
class Ring2DRingforge : public Ringforge {};
