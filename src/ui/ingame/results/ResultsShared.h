#pragma once
// Small helpers of the results window's files: null-safe control edits, the song's analytics texts and the
// banner calls the window makes on the ad network behind the ad facade.
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SongData;

namespace results_detail {

template <typename T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* go, bool active);
void SetText(engine::Text* text, const std::string& value);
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

}  // namespace results_detail
