/*
 * Turns the draw list of one frame into readable findings. CheckScreen first reduces the items, in
 * draw order, to the visible ones with their clipped boxes, then examines each alone and against
 * those drawn after it. Boxes are in screen pixels with y upwards; only the copied frame runs from
 * the top down, so ContrastOf converts between the two. Sprites and the surroundings of letters
 * are sampled on a grid, so those results are estimates. Nothing is kept between calls.
 */
#include "app/ScreenChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "devtools/screencheck/Contrast.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "ui/widgets/EventTriggerListener.h"

namespace app {

namespace e = engine;

namespace {

// Tagged looks for this tag on the node and all its parents, so tagging a container exempts its
// whole content from the overlap check.
constexpr std::string_view kOverlapMeant = "OverlapMeant";
// Fainter graphics are dropped before any check, so they neither cover a text nor count as a
// button.
constexpr float kVisibleAlpha = 0.05f;
// The tint alpha from which an image can hide what lies under it, used for full-screen covers and
// in OpaqueOver.
constexpr float kCoverAlpha = 0.3f;
constexpr float kMinCross = 3.0f;  // pixels both ways before two rects count as crossing

// An upright rectangle. Empty is also true for the inverted box that Intersect yields when two
// rectangles do not meet.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    bool Empty() const { return w() <= 0 || h() <= 0; }
};

// Rectangles that do not meet give a negative size, not zero: x ranges 0 to 10 and 20 to 30 give
// x0 = 20, x1 = 10 and a width of -10. Intersecting such a box again keeps it inverted, so one
// Empty test after several cuts is enough.
Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Neighbours that touch or graze do not count: a shared strip of 40 by 2 pixels is ignored, a
// patch of 3 by 3 counts.
bool Crosses(const Box& a, const Box& b) {
    const Box i = Intersect(a, b);
    return i.w() >= kMinCross && i.h() >= kMinCross;
}

// Takes the extremes of the four corners, so a mirrored quad still gives x0 <= x1. For a rotated
// quad the box is larger than the graphic itself.
Box QuadBox(const e::UIDrawItem& item) {
    Box b{item.quad[0].x, item.quad[0].y, item.quad[0].x, item.quad[0].y};
    for (const e::Vector2& p : item.quad) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// A point of the graphic's local rect on the screen (the quad maps the rect bilinearly).
e::Vector2 ToScreen(const e::UIDrawItem& item, const e::Rect& rect, float lx, float ly) {
    // A rect without width or height would divide by zero; its points fall on the left or bottom
    // edge instead. With x = -50 and width 100, lx = 0 gives u = 0.5.
    const float u = rect.width != 0 ? (lx - rect.x) / rect.width : 0.0f;
    const float v = rect.height != 0 ? (ly - rect.y) / rect.height : 0.0f;
    // Corners 0 and 3 are the bottom edge and 1 and 2 the top one: u runs along both edges, v from
    // the lower point to the upper.
    const e::Vector2 bottom = item.quad[0] + (item.quad[3] - item.quad[0]) * u;
    const e::Vector2 top = item.quad[1] + (item.quad[2] - item.quad[1]) * u;
    return bottom + (top - bottom) * v;
}

bool Tagged(const e::GameObject* go) {
    for (const e::Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject()->CompareTag(kOverlapMeant)) return true;
    return false;
}

// A label on its own button or a picture inside its panel is expected to lie over it, so such
// pairs are not compared. Siblings are.
bool Related(const e::GameObject* a, const e::GameObject* b) {
    return a->transform()->IsChildOf(b->transform()) || b->transform()->IsChildOf(a->transform());
}

bool IsButton(const e::GameObject* go) {
    return go->GetComponent<e::Selectable>() || go->GetComponent<EventTriggerListener>();
}

// What the checks need of one visible graphic.
struct Seen {
    // Points into the list given to CheckScreen, which must stay alive and unchanged while this is
    // used.
    const e::UIDrawItem* item = nullptr;
    const e::GameObject* go = nullptr;
    // Null for a graphic that is not a text; the checks branch on it.
    const e::Text* text = nullptr;
    Box box;   // on the screen, clipped by the masks above it and the screen
    Box ink;   // texts: the drawn lines; others: the box
    bool button = false;
};

// Joins the boxes of all glyph runs. A text's rect can be much larger than its letters, and
// measuring crossings on the rect would report blank space. Nothing is returned when there are no
// lines or no run has a width.
std::optional<Box> InkOf(const e::UIDrawItem& item, const e::Rect& rect) {
    if (!item.text || item.text->lines.empty()) return std::nullopt;
    std::optional<Box> ink;
    for (const e::TextLine& line : item.text->lines)
        for (const e::GlyphRun& run : line.runs) {
            if (run.width <= 0) continue;
            // Local y grows upwards: baseline 10, ascent 8 and height 12 give a run from 6 to 18.
            const float top = line.baseline + line.ascent;
            const float bottom = top - line.height;
            const e::Vector2 a = ToScreen(item, rect, run.origin.x, bottom);
            const e::Vector2 b = ToScreen(item, rect, run.origin.x + run.width, top);
            // The quad may be mirrored, so the two mapped corners are put in order before they
            // form a box.
            const Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
            if (!ink) ink = box;
            else ink = Box{std::min(ink->x0, box.x0), std::min(ink->y0, box.y0), std::max(ink->x1, box.x1),
                           std::max(ink->y1, box.y1)};
        }
    return ink;
}

// The sprite's texture region sampled on an n x n grid over the part `part` of the item's box (null: all).
template <typename F>
void SampleSprite(const e::UIDrawItem& item, const Box& box, const Box& part, int n, F&& each) {
    const e::Texture2D* texture = item.texture.get();
    // Here the callback never runs, so callers must cope with zero samples: OpaqueOver counts none
    // solid and FlatSprite answers false.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    const auto tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // The region in texels. A sprite's rect is used as it is, while uvRect is a fraction of the
    // texture: a uv width of 0.5 on 256 texels becomes 128.
    e::Rect r = item.sprite ? item.sprite->rect()
                            : e::Rect{item.uvRect.x * tw, item.uvRect.y * th, item.uvRect.width * tw, item.uvRect.height * th};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float fn = static_cast<float>(n);
            // Samples sit at cell centres and so stay off the edges: six over 60 pixels lie at 5,
            // 15 and so on up to 55.
            const float sx = part.x0 + (static_cast<float>(i) + 0.5f) * part.w() / fn;
            const float sy = part.y0 + (static_cast<float>(j) + 0.5f) * part.h() / fn;
            const float u = box.w() > 0 ? (sx - box.x0) / box.w() : 0.5f;
            const float v = box.h() > 0 ? (sy - box.y0) / box.h() : 0.5f;
            // The clamp keeps the lookup inside the texture when u or v reaches the far end of a
            // region at its border.
            const int px = std::clamp(static_cast<int>(r.x + u * r.width), 0, texture->width() - 1);
            const int py = std::clamp(static_cast<int>(r.y + v * r.height), 0, texture->height() - 1);
            each(texture->GetPixel32(px, py));
        }
}

// Whether an image draws something opaque over `part` of the screen.
bool OpaqueOver(const Seen& s, const Box& part) {
    if (s.item->color.a < kCoverAlpha) return false;
    // Without a texture the item is a plain tinted rectangle, solid over its whole area.
    if (!s.item->texture) return true;
    int solid = 0;
    SampleSprite(*s.item, QuadBox(*s.item), part, 6, [&](const e::Color32& c) {
        // Texel alpha times tint must reach 76.5 of 255: an opaque texel passes at a tint of 0.3,
        // a texel of 128 needs about 0.6.
        if (c.a * s.item->color.a >= 0.3f * 255.0f) ++solid;
    });
    // Three of the 36 samples are needed, so one or two stray opaque spots do not make a cover.
    return solid >= 3;
}

// Compares 144 samples with the first one, allowing each channel a difference of 2. Comparing with
// the first and not with the neighbour also catches a slow gradient, whose steps are tiny but add
// up.
bool FlatSprite(const e::UIDrawItem& item) {
    bool first = true, flat = true;
    e::Color32 seen{};
    SampleSprite(item, QuadBox(item), QuadBox(item), 12, [&](const e::Color32& c) {
        if (first) seen = c, first = false;
        else if (std::abs(c.r - seen.r) > 2 || std::abs(c.g - seen.g) > 2 || std::abs(c.b - seen.b) > 2 ||
                 std::abs(c.a - seen.a) > 2)
            flat = false;
    });
    // If first is still true, nothing was sampled and the sprite cannot be called flat.
    return !first && flat;
}

// The frame's pixels as rows from the top, for the contrast measure.
struct FramePixels {
    std::vector<std::uint8_t> rgba;
    // Holds a pointer into rgba, so rgba must not be resized after the constructor and the struct
    // must not be copied; CheckScreen builds it in place with emplace.
    screencheck::RgbaView view;
    explicit FramePixels(const e::Texture2D& frame) {
        const int w = frame.width(), h = frame.height();
        const std::vector<e::Color32> pixels = frame.GetPixels32();
        rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const e::Color32& c = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
                // The texture counts rows from the bottom, this buffer from the top: in a frame
                // 100 high, row 0 lands in row 99.
                std::uint8_t* out = &rgba[(static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
                out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            }
        view = {rgba.data(), w, h, w * 4};
    }
    screencheck::Rgb8 At(int x, int yTop) const {
        // A band around letters near the screen's edge reaches outside the frame; clamping repeats
        // the border pixels there. The frame must be at least one pixel each way.
        x = std::clamp(x, 0, view.width - 1);
        yTop = std::clamp(yTop, 0, view.height - 1);
        const std::uint8_t* p = &rgba[(static_cast<size_t>(yTop) * static_cast<size_t>(view.width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
};

struct Contrast {
    // 21:1 is black against white, the highest ratio the WCAG formula gives.
    double ratio = 21.0;
    screencheck::Rgb8 against;
};

// The text's contrast against what is drawn around it: the text colour (blended with what is under it when it
// is translucent) against the typical colour of a band a few pixels outside its letters' box, the median
// by luminance of that band, so the letters' own anti-aliased edge and a stray spot do not decide it.
std::optional<Contrast> ContrastOf(const FramePixels& frame, const Box& ink, e::Color colour) {
    // Rounded outwards so that the band starts clear of the letters. The upper edge becomes the
    // smaller row: y1 = 90 in a frame 100 high gives top = 10.
    const int x0 = static_cast<int>(std::floor(ink.x0)), x1 = static_cast<int>(std::ceil(ink.x1));
    const int top = frame.view.height - static_cast<int>(std::ceil(ink.y1));
    const int bottom = frame.view.height - static_cast<int>(std::floor(ink.y0));
    if (x1 - x0 < 2 || bottom - top < 2) return std::nullopt;
    std::vector<screencheck::Rgb8> band;
    // Four nested rings, 3 to 6 pixels outside the box, with every second pixel taken along each
    // side. Each ring adds pixels even for the smallest box, so the band is never empty and the
    // median below exists.
    constexpr int kFrom = 3, kTo = 6;
    for (int d = kFrom; d <= kTo; ++d) {
        for (int x = x0 - d; x <= x1 + d; x += 2) {
            band.push_back(frame.At(x, top - d));
            band.push_back(frame.At(x, bottom + d));
        }
        for (int y = top - d; y <= bottom + d; y += 2) {
            band.push_back(frame.At(x0 - d, y));
            band.push_back(frame.At(x1 + d, y));
        }
    }
    std::sort(band.begin(), band.end(), [](const screencheck::Rgb8& a, const screencheck::Rgb8& b) {
        return screencheck::RelativeLuminance(a) < screencheck::RelativeLuminance(b);
    });
    // This is a real pixel of the band, not an average: two thirds blue and one third white give
    // blue, not a pale mix that is nowhere on the screen.
    const screencheck::Rgb8 under = band[band.size() / 2];
    // Plain alpha blending per channel: a text value of 1.0 at alpha 0.5 over 100 gives 127.5 +
    // 50, rounded to 178.
    auto mix = [&](float t, std::uint8_t u) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(colour.a, 0.0f, 1.0f) * std::clamp(t, 0.0f, 1.0f) * 255.0f +
                                                     (1.0f - std::clamp(colour.a, 0.0f, 1.0f)) * static_cast<float>(u)));
    };
    const screencheck::Rgb8 drawn{mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b)};
    return Contrast{screencheck::ContrastRatio(drawn, under), under};
}

// Line breaks become blanks so that a finding stays on one line. Quotes inside the text are left
// as they are; JsonString in the tour escapes them on writing.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? ' ' : c;
    return out + "\"";
}

}  // namespace

bool LooksLikeIdentifier(std::string_view text) {
    if (text.empty() || text.size() > 64) return false;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    const bool underscore = text.find('_') != std::string_view::npos;
    bool letters = false;
    for (char c : text) letters = letters || std::isalpha(static_cast<unsigned char>(c));
    // Digits and underscores alone, such as 12_30, are not a name.
    if (!letters) return false;
    if (underscore) return true;  // actor_3002, level_up_title
    // CamelCase of three or more words: ActorSkinTags (two-word names such as "iPhone" or "McKay" pass).
    int humps = 0;
    // Counts the steps from a small letter to a capital: ActorSkinTags has two, McKay one.
    for (size_t i = 1; i < text.size(); ++i)
        if (std::isupper(static_cast<unsigned char>(text[i])) && std::islower(static_cast<unsigned char>(text[i - 1])))
            ++humps;
    return humps >= 2;
}

std::string NodePath(const e::UIDrawItem& item) {
    if (!item.graphic) return "?";
    std::vector<std::string> names;
    for (const e::Transform* t = item.graphic->gameObject()->transform(); t; t = t->parent()) {
        std::string name = t->gameObject()->name();
        // Everything from the suffix on is cut, so an instance is reported under the name of its
        // template.
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        names.push_back(name);
        // The count runs upwards from the graphic, so a deep path loses its outermost names. Root
        // and layer names use up places too, although they are dropped below.
        if (names.size() >= 6) break;
    }
    // The interface root and its layers are the same for every window; they are left out.
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        // rfind with position 0 is a prefix test, so Layer3 is skipped and TopLayer is kept.
        if (*it == "UIRoot" || it->rfind("Layer", 0) == 0 || it->rfind("Canvas", 0) == 0) continue;
        path += (path.empty() ? "" : "/") + *it;
    }
    return path;
}

// The items must come in draw order, back to front: both the full-screen cover and the overlap
// check take a later item to lie on top.
ScreenFindings CheckScreen(const std::vector<e::UIDrawItem>& items, const ScreenContext& context) {
    ScreenFindings out;
    std::optional<FramePixels> frame;
    if (context.frame) frame.emplace(*context.frame);
    const Box screen{0, 0, static_cast<float>(context.width), static_cast<float>(context.height)};
    std::vector<Seen> seen;
    for (const e::UIDrawItem& item : items) {
        if (!item.graphic || item.color.a < kVisibleAlpha) continue;
        Seen s;
        s.item = &item;
        s.go = item.graphic->gameObject();
        s.text = dynamic_cast<const e::Text*>(item.graphic);
        s.box = Intersect(QuadBox(item), screen);
        if (item.clipped)
            s.box = Intersect(s.box, {item.clipRect.x, item.clipRect.y, item.clipRect.x + item.clipRect.width,
                                      item.clipRect.y + item.clipRect.height});
        if (s.box.Empty()) continue;
        if (s.text) {
            // A text of blanks only draws nothing, so it can be neither covered nor cut off.
            if (s.text->VisibleText().find_first_not_of(" \n\t") == std::string::npos) continue;
            const auto ink = InkOf(item, s.text->rectTransform()->rect());
            if (!ink) continue;
            // Letters may run past a mask or the screen; only the part that shows is compared and
            // measured.
            s.ink = Intersect(*ink, s.box);
            if (s.ink.Empty()) continue;
        } else {
            s.ink = s.box;
        }
        // The box is already cut to the screen, so an oversized backdrop does not exceed the
        // screen's area. On 1000 by 2000 pixels the limit is 1.9 million of 2 million.
        const bool fullScreen = s.box.w() * s.box.h() >= 0.95f * screen.w() * screen.h();
        // A full-screen tap area (a tap beside a pop-up closes it) is its backdrop, not a button beside others.
        s.button = IsButton(s.go) && !fullScreen;
        // A full-screen cover hides everything drawn before it.
        if (!s.text && item.color.a >= kCoverAlpha && fullScreen) seen.clear();
        // Pushed after the clear, so a cover hides what came before it but is itself still
        // checked.
        seen.push_back(s);
    }

    for (size_t i = 0; i < seen.size(); ++i) {
        const Seen& a = seen[i];
        const std::string path = NodePath(*a.item);
        if (a.text) {
            const std::string shown = a.text->VisibleText();
            if ((context.isUntranslated && context.isUntranslated(shown)) || LooksLikeIdentifier(shown))
                out.rawTexts.push_back(path + ": " + Quoted(shown));
            if (frame)
                if (const auto contrast = ContrastOf(*frame, a.ink, a.item->color); contrast && contrast->ratio < 3.0) {
                    char ratio[96];
                    std::snprintf(ratio, sizeof ratio, " %.2f:1 against #%02X%02X%02X", contrast->ratio,
                                  contrast->against.r, contrast->against.g, contrast->against.b);
                    out.lowContrast.push_back(path + ": " + Quoted(shown) + ratio);
                }
            const e::Rect rect = a.text->rectTransform()->rect();
            // Only Truncate drops lines; with any other mode a text taller than its rect is not
            // counted by height. The extra pixel absorbs rounding.
            bool cut = a.text->verticalOverflow() == e::VerticalWrapMode::Truncate &&
                       a.text->preferredHeight() > rect.height + 1.0f;
            // A wrapped line wider than its rect holds something that could not be broken. The
            // item's text is not null here, since InkOf returned a box for every text in seen.
            if (a.text->horizontalOverflow() == e::HorizontalWrapMode::Wrap)
                for (const e::TextLine& line : a.item->text->lines) cut = cut || line.width > rect.width + 1.0f;
            if (cut) {
                char size[96];
                std::snprintf(size, sizeof size, " (needs %.0fx%.0f, has %.0fx%.0f)", a.text->preferredWidth(),
                              a.text->preferredHeight(), rect.width, rect.height);
                out.clipped.push_back(path + ": " + Quoted(shown) + size);
            }
        } else {
            // Only the width counts, so a full-width bar without a sprite also passes as
            // background.
            const bool background = a.box.w() >= 0.9f * screen.w();
            if (!a.item->texture && !background && a.box.w() >= 4 && a.box.h() >= 4)
                out.flatSprites.push_back(path + ": a box with no sprite");
            else if (a.item->sprite && a.box.w() >= 6 && a.box.h() >= 6 && FlatSprite(*a.item))
                out.flatSprites.push_back(path + ": sprite '" + a.item->sprite->name() + "' is one flat colour");
        }
        // The tag lifts only the pair checks; the findings above are already recorded for a tagged
        // node as well.
        if (Tagged(a.go)) continue;
        // Here b is always drawn after a, so an image over an earlier text is reported and a text
        // over an earlier image is not. Each pair is visited once, so two crossing buttons give
        // one finding.
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Seen& b = seen[j];
            if (Tagged(b.go) || Related(a.go, b.go)) continue;
            const std::string other = NodePath(*b.item);
            // Two texts are compared letters against letters. For an image, ink equals its box,
            // and OpaqueOver samples just the shared part, so a transparent corner over a text
            // does not count.
            if (a.text && Crosses(a.ink, b.ink) &&
                (b.text || OpaqueOver(b, Intersect(a.ink, b.ink))))
                out.overlaps.push_back(other + " covers the text " + path + " " + Quoted(a.text->VisibleText()));
            else if (a.button && b.button && Crosses(a.box, b.box))
                out.overlaps.push_back("buttons " + path + " and " + other + " cross");
        }
    }
    return out;
}

}  // namespace app
