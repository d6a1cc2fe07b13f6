// The ray blockers of a track: placed from the chart, the song's difficulty and the seeded generator (seeded
// from the chart's last note, so a chart always gets the same blockers), sorted by time and bound to the items
// at their times. Also the renumbering of the older hold-lines after a missed hold.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/DataExtension.h"
#include "core/MeshGeneratorSetting.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/BlockerDataManager.h"
#include "data/tables/SongData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "rhythm/NumberText.h"
#include "rhythm/RingData.h"
#include "track/ItemManager.h"
#include "track/LineRing.h"
#include "track/RayBlocker.h"

namespace e = engine;

namespace {

// An empty list gives an empty string, and the separator goes in front of every element but the
// first.
template <typename T, typename F>
std::string Joined(const std::vector<T>& values, const char* separator, F&& text) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += text(values[i]);
    }
    return out;
}

std::string TimesText(const std::vector<float>& times) {
    return Joined(times, ", ", [](float t) { return NumberText::Format(t); });
}

// The walk over `count` candidates that places at most `c` of them: a first index drawn from the lower half
// of the mean spacing, then per placed candidate `place` (which draws what the kind needs) and a step from
// that half-spacing to the whole spacing, moved on past candidates closer than `least` seconds.
template <typename TimeOf, typename Place>
void Spread(std::size_t count, int c, float least, TimeOf&& timeOf, Place&& place) {
    if (c <= 0) return;
    const int n = static_cast<int>(count);
    // Mean spacing rounded up: 10 candidates for 3 blockers give d = 4 and lo = 2, so the walk
    // starts at index 0 or 1 and steps 2 to 4 candidates at a time.
    const int d = (n + c - 1) / c;
    // At least 1: 2 candidates for 2 blockers give d = 1, and a half of 0 would allow a step of 0
    // that places the same candidate twice.
    const int lo = d / 2 > 1 ? d / 2 : 1;
    int f = e::Random::Range(0, lo);
    int placed = 0;
    while (f < n && placed < c) {
        // place may draw from the generator before the step does. Every draw shifts the ones after
        // it, so changing their number or order changes all later blockers of a chart.
        place(static_cast<std::size_t>(f));
        ++placed;
        int j = f + e::Random::Range(lo, d + 1);
        while (j < n && timeOf(static_cast<std::size_t>(j)) - timeOf(static_cast<std::size_t>(f)) < least) ++j;
        f = j;
    }
}

int Direction() { return e::Random::value() > 0.5f ? 1 : -1; }

// Equal within max(1e-6 x the larger magnitude, 8 x the smallest positive float).
bool SameTime(float a, float b) {
    // The tolerance grows with the time: at 100 s it is 0.0001 s. The second term matters close to
    // 0, where the relative part vanishes.
    const float limit = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) <= limit;
}

}  // namespace

int ItemManager::BlockerDifficulty(const SongData* song) {
    const int hard = song ? song->DisplayHard() : 0;
    // The tables have four entries: a displayed difficulty past them uses the last.
    return std::clamp(hard == 0 ? 3 : hard - 1, 0, MeshGeneratorSetting::DifficultyCount - 1);
}

template <typename Kind>
Kind* ItemManager::SpawnBlocker(const TemplatePtr& original) {
    e::Transform* parent = m_RootObj ? m_RootObj->transform() : nullptr;
    e::GameObject* made = original ? e::ObjectPool::Spawn(original, parent) : nullptr;
    Kind* blocker = made ? made->GetComponent<Kind>() : nullptr;
    if (!blocker) {
        // A template that is missing or carries no blocker: an invisible blocker of the kind still judges.
        if (made) e::ObjectPool::Recycle(made);
        if (mMissingLogged.insert("blocker component").second)
            e::Log::Warning("A ray blocker template is missing or has no blocker component; its blockers are invisible");
        made = e::GameObject::Create("blocker", parent);
        blocker = made->AddComponent<Kind>();
    }
    // Blockers are appended in the order they are placed, crosses before singles, so the list is
    // not in time order until SortAndBindBlockers has run.
    rayBlockers.emplace_back(blocker);
    return blocker;
}

// Crosses come first because their times decide where singles may stand. Both draw from one seeded
// sequence, so the cross step also shifts the draws of the single step.
void ItemManager::PlaceBlockers(const std::vector<RingData>& notes) {
    if (notes.empty()) return;
    const MeshGeneratorSetting& s = Item::MeshTuning();
    const auto h = static_cast<std::size_t>(BlockerDifficulty(DataManager::PlaySong));
    BlockerDataManager* table = BlockerDataManager::Instance();
    // The seed is in whole seconds: last notes at 93.2 and 93.4 s give the same one.
    e::Random::InitState(DataExtension::RoundToInt(notes.back().Time));

    std::vector<float> crossTimes;
    if (s.FourRayCount[h] > 0 && table->IsSwitch(BlockerType::Cross)) {
        std::vector<float> candidates;
        for (std::size_t i = 1; i < notes.size(); ++i) {
            const RingData& note = notes[i];
            if (notes[i - 1].Type == static_cast<int>(ItemType::ScrewRing2D) || IsInBlackHole(note)) continue;
            const float before = notes[i - 1].Time;
            // A gap of 2 s or more takes a cross at its middle, so notes at 10 and 13 s give 11.5;
            // in a shorter gap a ColorRing note offers its own time.
            if (note.Time - before >= 2.0f) {
                candidates.push_back((note.Time + before) / 2.0f);
            } else if (note.Type == static_cast<int>(ItemType::ColorRing)) {
                candidates.push_back(note.Time);
            }
        }
        GameLog::Debug("avlTime: " + TimesText(candidates) + ", count: " + std::to_string(candidates.size()));
        const bool fan = DataManager::IsUseSpecBlocker();
        Spread(
            candidates.size(), s.FourRayCount[h], s.FourRayInter, [&](std::size_t i) { return candidates[i]; },
            [&](std::size_t i) {
                // Spread visits candidates by rising index, so with a chart in time order
                // crossTimes rises too, which the walk over the singles relies on.
                crossTimes.push_back(candidates[i]);
                FourRayBlocker* cross = fan ? SpawnBlocker<SpecRayBlocker>(SpecRay) : SpawnBlocker<FourRayBlocker>(FourRay);
                const int direction = Direction();
                cross->Init(candidates[i], 0.0f, s.FourRaySpeed[h], direction);
            });
        GameLog::Debug("fourRayTime: " + TimesText(crossTimes) + ", count: " + std::to_string(crossTimes.size()));
    }

    if (table->IsSwitch(BlockerType::Single)) {
        std::vector<const RingData*> candidates;
        // j is the latest cross passed so far, or 0 before the first. It moves forward only, so
        // the notes have to be in time order.
        std::size_t j = 0;
        const std::size_t crosses = crossTimes.size();
        for (const RingData& note : notes) {
            if (note.Type != static_cast<int>(ItemType::Ring2DRingforge) || IsInBlackHole(note)) continue;
            const float t = note.Time;
            while (crosses > 0 && j + 1 < crosses && t > crossTimes[j + 1]) ++j;
            // With no cross, one cross, or after the last one there is no pair to stand between,
            // so the ring qualifies at once.
            bool candidate = crosses == 0 || j + 1 >= crosses;
            if (!candidate) {
                // With a SingleFourRayInter of 2, crosses at 20 and 30 s leave 22 to 28 s for
                // singles. Crosses at 20 and 23 s give 22 and 21, and the min and max below turn
                // them into the window 21 to 22.
                const float from = crossTimes[j] + s.SingleFourRayInter;
                const float to = crossTimes[j + 1] - s.SingleFourRayInter;
                candidate = t >= std::min(from, to) && t <= std::max(from, to);
            }
            if (candidate) candidates.push_back(&note);
        }
        GameLog::Debug("avlData: " + Joined(candidates, "\n", [](const RingData* n) { return n->ToString(); }) +
                      ", count: " + std::to_string(candidates.size()));
        std::vector<float> singleTimes;
        Spread(
            candidates.size(), s.SingleRayCount[h], s.SingleRayInter,
            [&](std::size_t i) { return candidates[i]->Time; },
            [&](std::size_t i) {
                const RingData& note = *candidates[i];
                singleTimes.push_back(note.Time);
                SingleRayBlocker* ray = SpawnBlocker<SingleRayBlocker>(SingleRay);
                const int direction = Direction();
                ray->Init(note.Time, note.MidAngle, note.AngleArea, s.SingleRaySpeed[h], direction);
            });
        GameLog::Debug("singleRayTime: " + TimesText(singleTimes) + ", count: " + std::to_string(singleTimes.size()));
    }
}

void ItemManager::SortAndBindBlockers() {
    // Equal times keep their placing order, cross before single; an empty handle sorts as time 0.
    std::stable_sort(rayBlockers.begin(), rayBlockers.end(), [](const auto& a, const auto& b) {
        return (a ? a->time : 0.0f) < (b ? b->time : 0.0f);
    });
    std::size_t k = 0;
    for (const std::shared_ptr<Item>& item : m_ItemLst) {
        if (k >= rayBlockers.size()) break;
        RayBlocker* blocker = rayBlockers[k].get();
        if (!blocker) {
            ++k;
            continue;
        }
        const float t = item->CurTime();
        if (SameTime(t, blocker->time)) {
            blocker->bindItem = item;
            ++k;
        } else if (t > blocker->time) {
            ++k;
        }
    }
}

// Starts at the first line that has not ended and follows lines that begin where the one before
// stops. Neighbouring lines of 10 to 12, 12 to 14 and 20 to 22 s give indexes 1 and 2, and the
// third ends the walk.
void ItemManager::RefreshLineRingIndex() {
    int k = 0;
    float chainEnd = 0.0f;
    std::vector<LineRing*> chain;
    for (const std::shared_ptr<Item>& item : m_ItemLst) {
        auto* line = dynamic_cast<LineRing*>(item.get());
        if (!line) {
            k = 0;
            continue;
        }
        if (line->IsEnd()) continue;
        const float t = line->CurTime();
        // A chainEnd of 0 means no line has been taken yet, so the first running line is accepted
        // whatever its time.
        if (chainEnd > 0.0f && std::abs(t - chainEnd) > 0.0001f) break;
        if (chainEnd == 0.0f || std::abs(t - chainEnd) < 0.0001f) {
            line->LineIndex = ++k;
            chain.push_back(line);
            chainEnd = line->m_EndRing ? line->m_EndRing->Time : t;
        }
    }
    for (LineRing* line : chain) line->RefreshAction();
}
