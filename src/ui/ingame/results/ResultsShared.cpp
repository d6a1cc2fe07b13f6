#include "ui/ingame/results/ResultsShared.h"

#include "data/tables/SongData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"

namespace results_detail {

namespace {
AdNetwork* Network() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? ads->mAdNetwork.get() : nullptr;
}
}  // namespace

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

void ResultsAds::ShowBanner() {
    if (AdNetwork* network = Network()) network->showBanner();
}

void ResultsAds::HideBanner() {
    if (AdNetwork* network = Network()) network->hideBanner();
}

void ResultsAds::HideMREC() {
    if (AdNetwork* network = Network()) network->hideMrec();
}

}  // namespace results_detail
