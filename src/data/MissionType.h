#pragma once
// What a mission counts.
enum class MissionType : int { MissionCompletionMission = 1, KeyMission = 2, StarMission = 3, SongMission = 4 };
