/*
 * Builds a ring's arcs from pooled objects, judges the runner's angle against them and reports the
 * outcome. Show fills the arc lists through GenerateMeshRing, PreCalculate may play the hit sound
 * early, and Calculate judges through GetCollisionResult and Judge, then passes the result to
 * Tirgger. Judge gives a struck arc back itself; Hide returns whatever m_GoLst still holds. The
 * target is judged from the note's angles, not its mesh, so it can be hit even when no arc was
 * built.
 */
#include "track/Ringforge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ConstantData.h"
#include "core/DefineValueSetting.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "core/Vibration.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/WeaponData.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/render/ParticleSystem.h"
#include "engine/pool/ObjectPool.h"
#include "resources/SoundManager.h"
#include "rhythm/RingData.h"
#include "track/CircleColorRange.h"
#include "track/ColorScheme.h"
#include "track/IJudgementSink.h"
#include "track/ISongContext.h"
#include "track/ItemManager.h"
#include "track/LineGenerate.h"
#include "track/ModifyColor.h"
#include "track/TrackFunc.h"

namespace e = engine;

namespace {

constexpr const char* kCheckEffectName = "check_effect";
constexpr const char* kVibrateChannel = "1029_vib";

e::GameObject* Child(e::GameObject* obj, std::string_view name) {
    if (!obj) return nullptr;
    for (e::Transform* child : obj->transform()->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

// A pooled marker under `arc`; none when its template did not load (the item manager has logged it).
e::GameObject* SpawnUnder(const ItemManager::TemplatePtr& original, e::GameObject* arc) {
    return original ? e::ObjectPool::Spawn(original, arc->transform()) : nullptr;
}

bool IsHit(CollisionResult r) { return r == CollisionResult::Normal || r == CollisionResult::Perfect; }

}  // namespace

// One picker serves all rings, so GenerateMeshRing calls SetColorCount for its own note before it
// asks for the first colour.
IColorRange& Ringforge::_colorRange() {
    static CircleColorRange range;
    return range;
}

IRingforge& Ringforge::_generate() {
    static LineGenerate generate;
    return generate;
}

bool Ringforge::IsLineKind() const { return m_Type == ItemType::LineRing || m_Type == ItemType::LineRingNew; }

bool Ringforge::IsHoldLineNote() const { return m_Ring && IsHoldLineType(static_cast<ItemType>(m_Ring->Type)); }

float Ringforge::RunnerAngle() {
    const ISongContext* song = ISongContext::Current();
    const float a = song ? song->RunnerAngle() : 0.0f;
    return a < 0.0f ? a + 360.0f : a;
}

// Computes 2 x m_BlackAngle - angle: with 270, an angle of 30 gives 510 and then 150. An angle
// above 540 comes out negative, which IsInArea wraps back.
float Ringforge::GetBlackHoleAngle(float angle) const {
    return std::fmod(m_BlackAngle - (angle - m_BlackAngle), 360.0f);
}

float Ringforge::angelFormat(float angle) {
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

e::Vector3 Ringforge::CalPos(float centerX, float centerY, float angle, float radius) {
    const float rad = angle * e::Mathf::Deg2Rad;
    return {centerX + std::cos(rad) * radius, centerY + std::sin(rad) * radius, 0.0f};
}

float Ringforge::GetAngle() const {
    if (!m_Ring) return 0.0f;
    const float mid = m_Ring->MidAngle;
    // With the mirror axis at 270, the mirror is taken for a MidAngle within 90 degrees of 0: 30
    // gives 120, so the answer is 150, while 150 gives 240, wrapped to -120, and stays.
    if (m_IsBlackHole && angelFormat(mid + 90.0f) >= 0.0f) return GetBlackHoleAngle(mid);
    return mid;
}

void Ringforge::InitAction() {
    m_roleAction = RoleAction::CreateAtkAC(PreRingTime(), CurTime(), NextRingTime(), static_cast<int>(m_Type));
}

void Ringforge::DataInit(e::GameObject* obj) {
    Item::DataInit(obj);
    // Re-arms the sound when the ring's arcs are built again; otherwise PlaySound would stay
    // silent after the first use.
    hasPlaySound = false;
    preCalcTime = 0.1f;
}

void Ringforge::Show() {
    // A filled m_GoLst means the arcs are standing, so a repeated call builds nothing. Both sets
    // built below append to the same lists, which is how Judge also finds the mirrored supply
    // arcs.
    if (!m_GoLst.empty() || m_IsUse || m_Type == ItemType::ColorRing || !m_Ring) return;
    if (m_IsBlackHole) m_BlackHoleObj = GenerateMeshRing(GetBlackHoleAngle(m_Ring->MidAngle));
    InitAction();
    m_Obj = GenerateMeshRing(m_Ring->MidAngle);
}

e::GameObject* Ringforge::GenerateMeshRing(float MidAngle) {
    ItemManager* items = ItemManager::Instance();
    const float W = m_Ring->AngleArea;
    const float n = m_Ring->SupplyNum;
    const float s = m_Ring->SupplySpace;
    const int c = m_Ring->Color;
    IColorRange& colors = _colorRange();
    IRingforge& generate = _generate();
    colors.SetColorCount(static_cast<int>(n) + 1, c);

    e::GameObject* target = items->GetObj(m_Type);
    if (target) {
        generate.GenerateMesh(m_Type, target, MidAngle - W / 2.0f, W, c);
        DataInit(target);
        m_GoLst.emplace_back(target);
        GenerateCenterMesh(target, MidAngle - W / 2.0f, W, c);
    }

    // The n arcs share what the target and n + 1 gaps leave. With W = 60, n = 2 and s = 20, w is
    // (360 - 60 - 60) / 2 = 120; the arcs start at MidAngle + 50 and + 190, and the last gap ends
    // at + 330, where the target begins.
    const float w = n > 0.0f ? (360.0f - W - s * (n + 1.0f)) / n : 0.0f;
    // Arcs of zero or negative width are still built, but IsInArea answers 0 for them, so they
    // can't be struck. The flag keeps the mirrored set from repeating the warning.
    if (n > 0.0f && w <= 0.0f && !mNarrowSupplyLogged) {
        mNarrowSupplyLogged = true;
        e::Log::Warning("Ring at " + std::to_string(m_Ring->Time) + " s: " + std::to_string(n) +
                        " supply arcs with gaps of " + std::to_string(s) + " leave them " + std::to_string(w) +
                        " degrees wide");
    }
    for (int i = 0; static_cast<float>(i) < n; ++i) {
        const float a = s + (w + s) * static_cast<float>(i) + MidAngle + W / 2.0f;
        const int ci = colors.GenColor();
        e::GameObject* arc = items->GetObj(ItemType::Ring2DRingforge);
        if (!arc) continue;
        generate.GenerateMesh(m_Type, arc, a, w, ci);
        DataInit(arc);
        m_GoLst.emplace_back(arc);
        GenerateCenterMesh(arc, a, w, ci);
        // Both lists grow together, and only for an arc that was obtained, because Judge uses one
        // index for the angles and the object.
        m_SupplyLst.emplace_back(a, w);
        mSupplyObjs.emplace_back(arc);
    }
    return target;
}

void Ringforge::RecycleCenter(e::GameObject* arc, const std::string& name) {
    if (e::GameObject* child = Child(arc, name)) e::ObjectPool::Recycle(child);
}

void Ringforge::GenerateCenterMesh(e::GameObject* arc, float StartAngle, float Angle, int ColorIndex) {
    if (!arc || !_drawPerfectPoint().count(m_Type)) return;
    // An arc in another colour is a supply arc. It may come from the pool still carrying children
    // of an earlier use, so these are removed.
    if (ColorIndex != m_Ring->Color) {
        for (const char* name : {m_CenterRingName, m_CenterRingName_03, m_CenterRingName_07, m_TutorialArrowName})
            RecycleCenter(arc, name);
        return;
    }
    ItemManager* items = ItemManager::Instance();
    const bool check = IsCheckPoint();
    const bool star = IsStarPoint();

    std::string name = check ? m_CenterRingName_03 : m_CenterRingName;
    e::GameObject* marker = Child(arc, name);
    if (!marker) {
        // A reused arc may hold the marker of the other kind, which is recycled when the wanted
        // one has to be spawned.
        marker = SpawnUnder(check ? items->PerfectPoint_03 : items->PerfectPoint, arc);
        RecycleCenter(arc, check ? m_CenterRingName : m_CenterRingName_03);
    }
    // A star point outranks a check point: the marker chosen above is given back, so the arc keeps
    // just the star marker and gets no check effect.
    if (star) {
        if (marker) e::ObjectPool::Recycle(marker);
        marker = Child(arc, m_CenterRingName_07);
        if (!marker) marker = SpawnUnder(items->PerfectPoint_07, arc);
        name = m_CenterRingName_07;
    } else {
        RecycleCenter(arc, m_CenterRingName_07);
    }
    if (marker) {
        marker->SetName(name);
        static const MeshGeneratorSetting kDefaults;
        const auto mesh = Utils::MeshGeneratorSetting();
        const float scale = (mesh ? *mesh : kDefaults).PerfectPointScale;
        marker->transform()->SetLocalScale({scale, scale, scale});
    }

    if (marker && check && !star) {
        // The marker may be a reused one that still has its effect, so the old effect goes before
        // a new one is attached.
        RecycleCenter(marker, kCheckEffectName);
        if (e::GameObject* effect = items->SpawnCheckEffect(m_Ring->AngleArea)) {
            effect->SetName(kCheckEffectName);
            effect->transform()->SetParent(marker->transform(), false);
            effect->transform()->SetLocalScale(e::Vector3::one());
            effect->transform()->SetLocalPosition(e::Vector3::zero());
            effect->transform()->SetLocalRotation(e::Quaternion::identity());
            if (m_Ring->Time < 1.0f)
                if (auto* particles = effect->GetComponent<e::ParticleSystem>()) particles->Clear();
            const auto modifiers = effect->GetComponentsInChildren<ModifyColorrrrr2>(true);
            if (modifiers.size() >= 2)
                for (ModifyColorrrrr2* modifier : modifiers) modifier->SetColor(ColorIndex);
        }
    }

    e::GameObject* arrow = nullptr;
    if (!IsHoldLineNote() && TrackFunc::CheckNeedShowArrow(DataManager::PlaySong, static_cast<int>(m_Type), this)) {
        arrow = Child(arc, m_TutorialArrowName);
        if (!arrow) arrow = SpawnUnder(items->TutorialArrow, arc);
        if (arrow) {
            arrow->SetName(m_TutorialArrowName);
            TrackFunc::SetMonoColor(arrow, m_Ring->Color);
        }
    } else {
        RecycleCenter(arc, m_TutorialArrowName);
    }
    CreateCenterMesh(arc, marker, arrow, StartAngle, Angle, ColorIndex);
}

void Ringforge::CreateCenterMesh(e::GameObject* arc, e::GameObject* marker, e::GameObject* arrow, float StartAngle,
                                 float Angle, int ColorIndex) {
    // Without a marker the arrow isn't placed either, since it copies the marker's position and
    // rotation.
    if (!arc || !marker) return;
    const DefineValueSetting& tuning = Tuning();
    const float r = tuning.perfectOuterRadious - (IsLineKind() ? tuning.lineOffset : 0.0f);
    // An arc from 60 that is 60 wide has its middle at 90, which puts the marker straight above
    // the arc's centre at distance r.
    const float m = StartAngle + Angle / 2.0f;
    const e::Vector3 at = arc->transform()->localPosition();
    e::Transform* t = marker->transform();
    t->SetLocalPosition(CalPos(at.x, at.y, m, r));
    t->SetLocalEulerAngles({0.0f, 0.0f, m});
    if (arrow) {
        arrow->transform()->SetLocalPosition(t->localPosition());
        arrow->transform()->SetLocalRotation(t->localRotation());
    }
    if (auto* scheme = marker->GetComponent<MonoColorScheme>())
        if (scheme->curIndex() != ColorIndex) scheme->SetColor(ColorIndex);
}

void Ringforge::HideObj(ItemType type, e::GameObject* arc) {
    if (!arc) return;
    ItemManager::Instance()->ReturnObj(type, arc);
    // Only m_GoLst forgets the arc. Judge clears m_Obj and m_BlackHoleObj itself, while
    // mSupplyObjs keeps its entry so that its indexes still match m_SupplyLst.
    std::erase_if(m_GoLst, [arc](const e::Ref<e::GameObject>& held) { return held.get() == arc; });
}

void Ringforge::Hide() {
    if (m_GoLst.empty()) return;
    ItemManager* items = ItemManager::Instance();
    for (const e::Ref<e::GameObject>& arc : m_GoLst) {
        // An arc must go back under the type it was taken with, and only these two pointers tell
        // target arcs from supply arcs, so they are cleared after the loop.
        const bool target = arc.get() == m_Obj.get() || arc.get() == m_BlackHoleObj.get();
        items->ReturnObj(target ? m_Type : ItemType::Ring2DRingforge, arc.get());
    }
    m_GoLst.clear();
    m_SupplyLst.clear();
    mSupplyObjs.clear();
    m_BlackHoleObj = nullptr;
    m_Obj = nullptr;
    m_roleAction = nullptr;
}

float Ringforge::IsInArea(float cur, float midAngle, float Angle, bool IsOffsetAngle) const {
    if (Angle >= 360.0f) return 1.0f;
    // Adds or removes a single turn, so angles from -360 up to but not including 720 land in [0,
    // 360).
    auto wrap = [](float a) { return a < 0.0f ? a + 360.0f : a >= 360.0f ? a - 360.0f : a; };
    cur = wrap(cur);
    midAngle = wrap(midAngle);
    const float h = Angle / 2.0f + (IsOffsetAngle ? kOffsetAngle : 0.0f);
    if (h <= 0.0f) return 0.0f;  // nothing lies inside an arc without width
    const float d = std::fabs(cur - midAngle);
    if (d <= h) return 1.0f - d / h;
    // Measures the other way round the circle, for arcs that span 0. With cur 350, midAngle 10 and
    // Angle 60 without allowance, d is 340 and across is 20, giving 1 - 20 / 30 = 0.33.
    const float across = std::fabs(360.0f - d);
    if (across > h || across >= d) return 0.0f;
    return 1.0f - across / h;
}

float Ringforge::TargetRate(float angle, float width) const {
    float rate = IsInArea(angle, m_Ring->MidAngle, width, true);
    if (rate <= 0.0f && m_IsBlackHole) rate = IsInArea(angle, GetBlackHoleAngle(m_Ring->MidAngle), width, true);
    return rate;
}

CollisionResult Ringforge::Judge(float angle, float width) {
    if (!m_Ring) return CollisionResult::None;
    // The zero test is needed because the allowance alone would make a target without width 30
    // degrees wide.
    const float rate = width != 0.0f ? TargetRate(angle, width) : 0.0f;
    if (rate > 0.0f) {
        const float perfect = DataManager::SongDataPerfectRate();
        // The mirrored arc goes too, whichever of the two was struck. Clearing both pointers keeps
        // a later call from returning them twice.
        HideObj(m_Type, m_Obj.get());
        HideObj(m_Type, m_BlackHoleObj.get());
        m_Obj = nullptr;
        m_BlackHoleObj = nullptr;
        return rate >= perfect ? CollisionResult::Perfect : CollisionResult::Normal;
    }
    // Supply arcs come second, so the target's allowance wins where they overlap. A 60-degree
    // target about 90 reaches 135 with it; if a supply arc starts at 130, a runner at 132 still
    // scores 1 - 42 / 45 = 0.07, a hit.
    for (std::size_t i = 0; i < m_SupplyLst.size(); ++i) {
        const auto [start, w] = m_SupplyLst[i];
        if (IsInArea(angle, start + w / 2.0f, w, false) <= 0.0f) continue;
        if (i < mSupplyObjs.size()) HideObj(ItemType::Ring2DRingforge, mSupplyObjs[i].get());
        return CollisionResult::WrongColor;
    }
    return width > 0.0f ? CollisionResult::Miss : CollisionResult::None;
}

CollisionResult Ringforge::GetCollisionResult(float angle) { return Judge(angle, m_Ring ? m_Ring->AngleArea : 0.0f); }

// Repeats the tests of Judge without calling it, because Judge would give the arc back before the
// note's time. A hit, a wrong colour and a ring without a target sound early; a coming miss stays
// silent.
void Ringforge::PreCalculate() {
    Item::PreCalculate();
    if (!m_Ring || IsHoldLineNote()) return;
    const float a = RunnerAngle();
    const float W = m_Ring->AngleArea;
    if (W != 0.0f && TargetRate(a, W) > 0.0f) {
        PlaySound();
        return;
    }
    for (const auto& [start, w] : m_SupplyLst) {
        if (IsInArea(a, start + w / 2.0f, w, false) > 0.0f) {
            PlaySound();
            return;
        }
    }
    if (W <= 0.0f) PlaySound();
}

void Ringforge::PlaySound() {
    if (hasPlaySound) return;
    if (DataManager::IsHitSoundOn() == 1) SoundManager::Instance()->PlayHitSound("hit_normal", 0.03f, 1.0f);
    // Set even when hit sounds are switched off, so the ring counts as handled either way.
    hasPlaySound = true;
}

void Ringforge::Calculate() {
    Item::Calculate();
    const ISongContext* song = ISongContext::Current();
    GameLog::Debug("{0},{1}", song ? song->PassedTime() : 0.0f, CurTime());
    const float a = RunnerAngle();
    // The position is read before judging, because a hit gives m_Obj back to the pool and clears
    // it.
    e::Vector3 P;
    if (e::GameObject* target = m_Obj.get()) {
        e::GameObject* star = IsStarPoint() ? Child(target, m_CenterRingName_07) : nullptr;
        P = (star ? star : target)->transform()->position();
    } else {
        // Judged in the frame it came into view: no arc was built, so the hit is where the ring would stand.
        const e::Vector3 local{0.0f, 0.0f, (song ? song->speedOrDis() : 0.0f) * CurTime()};
        const e::GameObject* root = ItemManager::Instance()->RootObj();
        P = root ? root->transform()->TransformPoint(local) : local;
    }
    const CollisionResult CR = GetCollisionResult(a);
    Tirgger(CR, P);
    DropAction();
    // Covers a runner who reached an arc only after PreCalculate had found nothing under it.
    if (CR != CollisionResult::Miss && !hasPlaySound && !IsHoldLineNote()) PlaySound();
}

void Ringforge::TryPlayHitSpecailEffect() { AwardChestKey(); }

e::GameObject* Ringforge::BuildLineArc(const RingData& note, float angle, float time) {
    const ISongContext* song = ISongContext::Current();
    const float v = song ? song->speedOrDis() : 0.0f;
    const float W = note.AngleArea;
    e::GameObject* arc = ItemManager::Instance()->GetObj(m_Type);
    if (arc) {
        _generate().GenerateMesh(m_Type, arc, angle - W / 2.0f, W, note.Color);
        arc->transform()->SetLocalPosition({0.0f, 0.0f, v * time});
    }
    m_GoLst.emplace_back(arc);
    // GenerateCenterMesh compares with m_Ring's colour, so a `note` in another colour gets its
    // markers removed instead of placed. It ignores a null arc.
    GenerateCenterMesh(arc, angle - W / 2.0f, W, note.Color);
    return arc;
}

e::GameObject* Ringforge::SpawnLineEffect(e::Transform* parent, float x, e::Ref<e::GameObject>& rotate) {
    const ItemManager::TemplatePtr& original = ItemManager::Instance()->LineEffect;
    e::GameObject* effect = original ? e::ObjectPool::Spawn(original, parent) : nullptr;
    if (!effect) return nullptr;
    // `rotate` is written only when the child exists; otherwise the caller's value stays.
    if (e::Transform* r = effect->transform()->Find("Rotate")) {
        rotate = r->gameObject();
        const float h = Tuning().lineHeight;
        r->SetLocalPosition({x, -h, 0.0f});
        if (auto* particles = r->gameObject()->GetComponent<e::ParticleSystem>())
            particles->main.startSize = e::ParticleValue(h * 0.23f);
    }
    ResetColor(effect);
    return effect;
}

void Ringforge::ResetColor(e::GameObject* target) {
    if (!target || !m_Ring) return;
    if (auto* scheme = target->GetComponent<MonoColorScheme>()) scheme->SetColor(m_Ring->Color);
    for (ModifyColorrrrr2* modifier : target->GetComponentsInChildren<ModifyColorrrrr2>(true))
        modifier->SetColor(m_Ring->Color);
}

void Ringforge::Tirgger(CollisionResult CR, e::Vector3 pos) {
    ItemManager* items = ItemManager::Instance();
    // The flags are set before the messages go out, so a handler run by Send reads this note's
    // values. IsCheck changes only on a hit.
    items->IsStar = IsStarPoint();
    if (items->IsStar) e::Messenger::Send("HitStarCrush", pos);
    if (IsHit(CR)) {
        items->IsCheck = IsCheckPoint();
        const WeaponData* weapon = IsLineKind() ? DataManager::SelectedWeaponData() : nullptr;
        e::Messenger::Send(weapon && weapon->IsKnife() ? "HitKnifeCrush" : "HitCrush", CR);
        TryPlayHitSpecailEffect();
        // m_Ring is read without a check: Judge answers None when there is no ring, so a hit from
        // it implies one. Other callers must keep to that.
        const bool fierce = DataManager::OtherChannel() == kVibrateChannel &&
                            (m_Ring->Type == static_cast<int>(ItemType::ColorRing) || IsCheckPoint());
        Vibration::Vibrate(fierce ? ConstantData::Vibrate_Time_Fierce2 : ConstantData::Vibrate_Time_Fierce);
    }
    ISongContext* song = ISongContext::Current();
    if ((CR == CollisionResult::Miss || CR == CollisionResult::WrongColor) && song) song->SetWrongRingData(m_Ring);
    if (IJudgementSink* sink = IJudgementSink::Current()) {
        sink->SendResultScore(CR, song && song->IsShowblackplayer());
        sink->SendResultDiamond(CR, m_Type);
    }
}
