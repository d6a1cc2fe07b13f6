#pragma once
// The screen tour (developer builds, `ringbeat --tour DIR`): the game in its window on a fresh data folder
// with the shipped content, walked as a new player walks it (the story, a frame of play, the revive offer,
// the results, home, the planet map, the shop, the preparation window and each of its tabs), then every
// window class the program registers opened in turn over the preparation window. Each screen is written as
// DIR/<nn>-<screen>.png, and DIR/tour.json lists per screen what it asked for and did not find and what
// CheckScreen (ScreenChecks.h) finds wrong with the drawn frame:
//
//   {"language": "English", "screens": [{"name": "home", "png": "05-home.png", "missing": ["Sprite UI/x"],
//     "rawTexts": [...], "overlaps": [...], "lowContrast": [...], "clipped": [...], "flatSprites": [...]}]}
//
// A screen the walk cannot reach is listed with "reached": false. The tour's exit code is 0 once tour.json is
// written, whatever it lists; tests read the file.
#include <string>

namespace engine {
class SdlBackend;
}

namespace app {

struct TourOptions {
    std::string dir;       // where the pictures and tour.json go (made when missing)
    std::string language;  // the interface language ("English", "Spanish", ...); empty: the system's
};

// 0 when tour.json was written, 73 when the folder or a file could not be written.
int RunScreenTour(engine::SdlBackend& backend, const TourOptions& options);

}  // namespace app
