/*
 * Binds the scenery columns to the row's members and keeps the unlocked flag outside the row. The
 * flag goes through CryptoPrefs on each call, under a key built from Id, so Id must be filled
 * first and a reload of the table leaves the flag as it was.
 */
#include "data/tables/SceneData.h"

#include "core/CryptoPrefs.h"
#include "data/TableUtil.h"

namespace {
// Id 3 gives "SceneIsUnlock_3". Reader and writer share this helper; changing the text would cut
// off flags already saved.
std::string UnlockKey(int id) { return "SceneIsUnlock_" + std::to_string(id); }
}  // namespace

std::vector<std::string> SceneData::Obstacles() const { return TableUtil::StringArray(ObstacleNames); }

// An absent flag reads as locked, and LockType plays no part in the answer.
bool SceneData::IsUnlock() const { return CryptoPrefs::GetInt(UnlockKey(Id), 0) == 1; }

void SceneData::SetIsUnlock(bool value) { CryptoPrefs::SetInt(UnlockKey(Id), value ? 1 : 0); }

void SceneData::RegisterFields(TableFields<SceneData>& f) {
    f.Add("Id", &SceneData::Id);
    f.Add("Name", &SceneData::Name);
    f.Add("NextScene", &SceneData::NextScene);
    f.Add("ObstacleNames", &SceneData::ObstacleNames);
    f.Add("MinFireworkTime", &SceneData::MinFireworkTime);
    f.Add("MaxFireworkTime", &SceneData::MaxFireworkTime);
    f.Add("RoadWidth", &SceneData::RoadWidth);
    f.Add("PerfectAreaX", &SceneData::PerfectAreaX);
    f.Add("PerfectAreaRate", &SceneData::PerfectAreaRate);
    f.Add("PerfectAreaRateView", &SceneData::PerfectAreaRateView);
    f.Add("FrontDistance", &SceneData::FrontDistance);
    f.Add("BehindDistance", &SceneData::BehindDistance);
    f.Add("SceneDelay", &SceneData::SceneDelay);
    f.Add("NameToView", &SceneData::NameToView);
    f.Add("IconName", &SceneData::IconName);
    f.Add("IconNameSpecial", &SceneData::IconNameSpecial);
    f.Add("LockType", &SceneData::LockType);
    f.Add("LockNum", &SceneData::LockNum);
}
