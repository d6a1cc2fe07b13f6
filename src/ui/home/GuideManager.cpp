/*
 * Derives the tutorial test, the picture names and the hint key from the stored step count, which
 * is read again at each call, so a count just set shows in the next answer.
 */
#include "ui/home/GuideManager.h"

#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "engine/core/Loop.h"

namespace {

constexpr const char* kTutorialCountKey = "TutorialCount";
constexpr const char* kUseChallengeGuideKey = "UseChallengeGuide";
constexpr const char* kRingChannel = "1010_ring";

// Between tests the engine is reset as if the process started again; the run-wide flag follows.
const int kResetHook = engine::Engine::AddResetHook([] { GuideManager::isGuidinging = false; });

// With one step done, TutorialIcon gives 1 + 2, "img_leadpic3", and NextTutorialIcon gives
// "img_leadpic4"; on the ring channel the second offset applies and they give "img_leadpic5" and
// "img_leadpic6".
std::string LeadPicture(int offset, int ringChannelOffset) {
    const bool ring = DataManager::OtherChannel() == kRingChannel;
    return "img_leadpic" + std::to_string(GuideManager::TutorialCount() + (ring ? ringChannelOffset : offset));
}

}  // namespace

int GuideManager::TutorialCount() { return CryptoPrefs::GetInt(kTutorialCountKey, 0); }
void GuideManager::SetTutorialCount(int value) { CryptoPrefs::SetInt(kTutorialCountKey, value); }
bool GuideManager::NeedTutorial() { return TutorialCount() < 2; }

int GuideManager::UseChallengeGuide() { return CryptoPrefs::GetInt(kUseChallengeGuideKey, 0); }
void GuideManager::SetUseChallengeGuide(int value) { CryptoPrefs::SetInt(kUseChallengeGuideKey, value); }

std::string GuideManager::TutorialIcon() { return LeadPicture(2, 4); }
std::string GuideManager::NextTutorialIcon() { return LeadPicture(3, 5); }

std::string GuideManager::GetTutorialKey() { return TutorialCount() == 1 ? "tips_color" : "tips_change"; }
