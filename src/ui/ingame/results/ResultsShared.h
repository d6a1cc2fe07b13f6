#pragma once
// Small helpers of the results windows' files: null-safe control edits, the song's analytics texts, the
// banner calls the windows make on the ad network behind the ad facade, and the pieces every results window
// shares: the score total, the opening's analytics, the interstitial wait, the star pops, the song card's
// texts and the follow-up rewards of the results pop-up queue.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/AnalyticsClient.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CircleData;
class ComToggle;
class RandomGroupCircularScrollViewPlus;
class SongData;
class WindowBase;

namespace results_detail {

template <typename T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* go, bool active);
void SetText(engine::Text* text, const std::string& value);
// Binds a pointer click on the object to `action` (nothing without an object).
void OnClick(engine::GameObject* go, std::function<void()> action);
// Keeps the colour, replaces its alpha.
void SetAlpha(engine::Image* image, float alpha);
// The song's id for analytics: decimal, "mysong" for the player's own songs (ids below 1) and without a song.
std::string SongIdText(const SongData* song);
// The song's name, "mysong" likewise.
std::string SongNameText(const SongData* song);

// The banner and the medium rectangle of the ad network the facade drives; nothing without one.
struct ResultsAds {
    static void ShowBanner();
    static void HideBanner();
    static void HideMREC();
};

// How the results windows play their sounds: through the sound manager unless a test puts a recorder here.
struct ResultsSounds {
    static inline std::function<void(const std::string& sound)> hook;
    static void Play(const std::string& sound);
};

// The window when it is still open; null once it has been closed (its object is gone).
WindowBase* Alive(const std::weak_ptr<WindowBase>& self);

// ---- Settling ----

// The total score after adding `score` to the stored decimal text; unreadable text counts as 0 and the sum
// stops at the largest (or smallest) 64-bit value.
std::string AccumulatedScore(const std::string& stored, long long score);
// The run's new stars: the stars above the song's stored best go to the star total and the star mission
// (not for song 1 nor the player's own songs, ids below 2) and become its best. Returns the stars added.
int CreditImprovedStars(SongData* song, int runStars);
// Counts the result (this run of the app and stored) and, at three stars, the three-star results with the
// rating prompt's check and the song mission.
void CountResult(int runStars);
// At three stars, for a song of a player level: the song of the next level, when that unlocks it, is kept as
// the next level's song and its audio preloaded. Returns that song or null.
SongData* PreloadLevelSong(const SongData* song, int runStars);

// ---- The opening's analytics ----

// The parameters of the results events: user_new, song_id, scene_id, percent (at most 100) and stars.
platform::AnalyticsParams ResultParams(int runStars);
// "show_" + `windowName` with the parameters (attribution), the tutorial game's guide event, the star-total
// milestones up to `lastMilestone` (each once, in rising order; 50 also the common event), and the
// results-count milestones.
void FireOpeningEvents(const std::string& windowName, int runStars, int lastMilestone);
// The common play-button event: the active window's template (else `fallbackTemplate`) + "_song_" + the
// song id, type "song", and the method.
void ReportPlay(const std::string& method, const std::string& fallbackTemplate);

// ---- The timed sequence ----
// Make these routines into a named local and await that: temporaries inside an awaited expression (a lambda's
// std::function, a copied weak pointer) may be destroyed twice by the compiler we build with.

// Seconds of wall clock since `start`.
double WallSecondsSince(const engine::DateTime& start);
// While an interstitial is on screen: once more than 5 s of wall clock have passed since `start`, `release`
// runs (each test); the wait ends after 30 s at most, testing every second. Ends at once without an
// interstitial, and when the window closes.
engine::Routine WaitOutInterstitial(std::weak_ptr<WindowBase> self, engine::DateTime start,
                                    std::function<void()> release);
// The three stars "star_0" to "star_2": each goes into `starList` (while the window is open); the earned
// ones play the star sound and the animator state "SettlementWndStar", one star interval apart.
engine::Routine PopStars(std::weak_ptr<WindowBase> self, int runStars,
                         std::array<engine::Ref<engine::GameObject>, 3>* starList);

// ---- The song card ----

// "progress" (the run's progress) and "progressValue" (its percent, truncated, followed by "%").
void ShowProgress(WindowBase& wnd);
// The song's name in the Thai font for Thai songs, else the system language's plain font.
void ShowMusicName(engine::Text* text, const SongData* song);
// "diffFrame" and "diffTxt" for a difficulty 0 (no mark) to 4 (challenge).
void ShowDifficulty(WindowBase& wnd, int hard);
// The toggles "Key0" to "Key2": on for each key held; their parent hidden without keys.
void ShowChestKeys(WindowBase& wnd, std::array<engine::Ref<ComToggle>, 3>& keyList);

// ---- Follow-up rewards ----

// The first board priced in stars (lock type 4), still locked, whose unlock value (derived from its price) is
// at most the star total: unlocked at once. Null when none.
CircleData* UnlockStarRing();
// Queues the reward pop-up for a board unlocked by stars (pop-up configuration 6005, no ad): it shows the
// board and equips it; its continue plays `next` of the song played ("circles").
void QueueRingReward(CircleData* ring, std::function<SongData*(const SongData*)> next,
                     const std::string& fallbackTemplate);
// Opens the next queued pop-up of the results queue; false when none opened.
bool OpenNextPopUp();
// Queues a reward pop-up of the results queue; false (logged) when no reward window class is known.
bool QueueReward(int popUpConfigId, std::function<void()> openEvent);

// The list's cell template: when the list has none yet, a copy of the template `cellTemplate` goes in as the
// content's first child, where the list takes it from. False (logged) when the list stays without cells.
bool EnsureListCell(engine::GameObject* list, RandomGroupCircularScrollViewPlus& view, const std::string& cellTemplate);

// Back to the song list: the window closes, the scene camera goes off and the song list opens and fades in.
void BackToSongList(WindowBase& wnd);

}  // namespace results_detail
