#pragma once
// What a look at one drawn screen finds wrong with it, read off the interface draw list (UIDrawList.h) of
// the frame and the frame's pixels. The screen tour (ScreenTour.h) writes these per screen into tour.json.
//
//   ScreenContext context{width, height};
//   context.isUntranslated = [&](const std::string& text) { return missingKeys.contains(text); };
//   ScreenFindings found = CheckScreen(engine::UIDrawList::Build(), context);
//
// What counts:
// - raw texts: a shown text that a language lookup did not find (`isUntranslated`), or that looks like an
//   internal identifier (LooksLikeIdentifier);
// - overlaps: a text with something drawn over it (an opaque part of a later image, or a later text) that is
//   neither inside it nor around it, and two visible buttons whose rectangles cross (a full-screen tap area is
//   a backdrop, not a button), unless a node on either
//   side is tagged "OverlapMeant"; what is drawn under a later full-screen cover (a dim, a window's
//   background) is hidden and not looked at;
// - low contrast: a text whose colour stands below 3:1 against the typical colour drawn around its letters;
// - clipped: a text taller than its own rect that cuts lines off, or a word wider than a wrapping rect;
// - flat sprites: a visible image whose sprite is one flat colour (every sample the same, alpha included), or
//   an image with no sprite at all that is not a full-width background (a stand-in box).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct UIDrawItem;
class Texture2D;
}  // namespace engine

namespace app {

struct ScreenFindings {
    std::vector<std::string> rawTexts;
    std::vector<std::string> overlaps;
    std::vector<std::string> lowContrast;
    std::vector<std::string> clipped;
    std::vector<std::string> flatSprites;
};

struct ScreenContext {
    int width = 0;
    int height = 0;
    // True for a shown text that is a language key the current table lacks; empty: none is.
    std::function<bool(const std::string& text)> isUntranslated;
    // The drawn frame (origin bottom left), for the contrast of texts; null: contrast is not checked.
    const engine::Texture2D* frame = nullptr;
};

ScreenFindings CheckScreen(const std::vector<engine::UIDrawItem>& items, const ScreenContext& context);

// A text that reads as a name from code or a table, not as words for a player: "actor_3002", "board_4002",
// "ActorSkinTags", "level_up_title". Words with blanks, numbers and ordinary words are not.
bool LooksLikeIdentifier(std::string_view text);

// The object's path below its window ("PrepareWnd/Tabs/player"), for the findings.
std::string NodePath(const engine::UIDrawItem& item);

}  // namespace app
