#pragma once
// GuideManager: the first-play tutorial's progress and the flags of the guides shown on the preparation
// screen. Class-wide members only; no instance is ever made.
//
//   if (GuideManager::NeedTutorial()) { ... }              // fewer than two tutorial steps done
//   GuideManager::SetTutorialCount(GuideManager::TutorialCount() + 1);
//   Tools::LoadBigTexture(GuideManager::TutorialIcon());   // the picture of the step just counted
//
// The stored values are ints in the encrypted preferences, read with their default at every access and
// written at once: "TutorialCount" (steps done, 0 at first) and "UseChallengeGuide" (1 once the challenge
// difficulty's guide has been shown). `isGuidinging` is run-wide: set while a guide overlay of the
// preparation screen runs, cleared by the overlay's close; Engine::Reset clears it. Main thread only.
//
// Loading tips: a fixed list of pictures with text keys; the stored "GuideIndex" (taken modulo the list)
// selects the tip to show and only grows: the loading window advances it at every hiding and when it skips a
// tip whose picture is not there yet.
//
// Picture cache: GetSpriteAsync hands a picture to its caller, at once when it is cached, else after a request
// that reads "loading/<name>" in the writable data folder or, without that file, fetches
// <content server>/Public/resources/loading/<name>.png and keeps it there once it decoded (a kept file that
// does not decode is deleted and fetched again at the next request). While a request for a name is in flight
// a second caller is not answered; a failed request is tried again at the next call. Names are the fixed tip
// and tutorial names, never outside input. Requests run on the interface root; Engine::Reset empties the
// cache.
//
//   GuideManager::GetSpriteAsync("img_leadpic12", [](std::shared_ptr<engine::Sprite> s) { ... }, 1900);
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// One loading tip.
struct GuideData {
    std::string gSpriteIcon;  // picture name
    std::string gText;        // text key of the tip text
};

class GuideManager {
public:
    GuideManager() = delete;

    // A guide overlay of the preparation screen is running.
    static inline bool isGuidinging = false;
    static bool GuidingRunning() { return isGuidinging; }
    static void SetGuidingRunning(bool running) { isGuidinging = running; }

    // "TutorialCount": tutorial steps completed.
    static int TutorialCount();
    static void SetTutorialCount(int value);
    // True while fewer than two tutorial steps are done.
    static bool NeedTutorial();
    // "UseChallengeGuide": the challenge difficulty's guide has been shown.
    static int UseChallengeGuide();
    static void SetUseChallengeGuide(int value);

    // The picture of the current tutorial step: "img_leadpic" + (TutorialCount + 2), or + 4 on the channel
    // "1010_ring" (whose pictures are its own).
    static std::string TutorialIcon();
    // The picture of the step after the current one (+ 3, or + 5 on "1010_ring").
    static std::string NextTutorialIcon();
    // The text key of the tutorial hint: "tips_color" at step 1, else "tips_change".
    static std::string GetTutorialKey();

    // ---- Loading tips and the picture cache (GuideManagerTips.cpp) ----

    // The border the loading window asks its tip pictures with (it has no effect).
    static constexpr int kTipBorder = 1900;

    // The tips, in their order: "img_leadpic1" / "download_line", "img_leadpic12" / "download_blackhole",
    // "img_leadpic13" / "download_laser".
    static const std::vector<GuideData>& GuideData2s();
    // The tip at GuideIndex modulo the number of tips.
    static const GuideData& GetCurrentData();
    // "GuideIndex", int, 0.
    static int GuideIndex();
    static void SetGuideIndex(int value);

    // Calls `onSuccess` before returning when the picture is cached (and returns none); otherwise starts a
    // request and returns its routine, or returns none when a request for the name is in flight (this caller
    // is then never answered). After a request `onSuccess` gets the picture, or none when it failed.
    // `border` has no effect.
    static std::optional<engine::RoutineHandle> GetSpriteAsync(
        const std::string& spriteName, std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess, int border);
    // The cached picture of that name, or none.
    static std::shared_ptr<engine::Sprite> FindSprite(const std::string& spriteName);
    // A request for the name is in flight.
    static bool IsRequested(const std::string& spriteName);
    // Where a picture is kept, and where it is fetched from (empty when no content server is set).
    static std::string SpriteFilePath(const std::string& spriteName);
    static std::string RemoteSpriteUrl(const std::string& spriteName);

private:
    static engine::Routine RequestDownload(std::string spriteName,
                                           std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess);
    static engine::Routine LoadSprite(std::string spriteName);
    static void HookReset();

    static inline std::map<std::string, std::shared_ptr<engine::Sprite>> spriteList;
    static inline std::mutex spriteListLock;
    static inline std::map<std::string, int> requestList;
    static inline bool sResetHooked = false;
};
