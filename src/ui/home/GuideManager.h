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
#include <string>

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
};
