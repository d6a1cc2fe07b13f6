#pragma once
// The song list windows, the search windows and their cells and banners.
// Register adds them (the libraries below first) and may be called again; the app calls every library's in
// a fixed order at start-up (app/Registration.h), and tests call it through their test-support helper.
namespace library::ui_home_songs {
void Register();
// The song cells and the wave (SongsComponents.cpp).
void RegisterSongComponents();
// The recommendation banner's components (RecommendComponents.cpp).
void RegisterRecommendComponents();
}  // namespace library::ui_home_songs
