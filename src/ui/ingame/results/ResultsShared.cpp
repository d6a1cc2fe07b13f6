#include "ui/ingame/results/ResultsShared.h"

#include "data/tables/SongData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"

namespace results_detail {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

std::string SongIdText(const SongData* song) {
    return !song || song->SongId < 1 ? "mysong" : std::to_string(song->SongId);
}

std::string SongNameText(const SongData* song) { return !song || song->SongId < 1 ? "mysong" : song->Name; }

// Through the ad facade, which keeps the banner's state and its cap; a window never makes the facade.
void ResultsAds::ShowBanner() {
    if (AdsManager* ads = AdsManager::Existing()) ads->ShowBanner();
}

void ResultsAds::HideBanner() {
    if (AdsManager* ads = AdsManager::Existing()) ads->HideBanner();
}

void ResultsAds::HideMREC() {
    if (AdsManager* ads = AdsManager::Existing()) ads->HideMREC();
}

}  // namespace results_detail
