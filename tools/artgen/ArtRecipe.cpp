/*
 * Turns a JSON recipe into images. DrawRecipe checks each image's name and size, starts a
 * transparent float canvas and, layer by layer, has ParseShape and ParsePaint fill a Shape and a
 * Paint for DrawLayer to blend in. The order of the layers in the array is thus their stacking
 * order. The parse helpers return false with a reason in `why`, and DrawRecipe puts the image and
 * layer in front of it. Coordinates are canvas pixels with y down until the finished canvas is
 * copied into a texture. RunRecipe adds the reading of the recipe and the writing of the PNG
 * files.
 */
#include "artgen/ArtRecipe.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "ToolFiles.h"

namespace artgen {
namespace {

using nlohmann::json;

// Channels run from 0 to 1 with straight alpha: the colour is not multiplied by a. The zero
// defaults make a transparent pixel, which a new canvas relies on.
struct RGBA {
    float r = 0, g = 0, b = 0, a = 0;
};

struct Point {
    float x = 0, y = 0;
};

// Paint: a flat colour or a linear gradient across the canvas at an angle (0 = left to right, 90 = top to
// bottom).
struct Paint {
    RGBA from, to;
    bool gradient = false;
    float angle = 0;
};

// A shape answers whether a point (canvas pixels, y down) is inside.
struct Shape {
    enum Kind { Full, Rect, Circle, Ring, Polygon } kind = Full;
    // x and y are the top left corner of a Rect but the centre of a Circle or Ring. A Ring's width
    // goes inwards from radius: 10 and 3 cover the distances from 7 to 10.
    float x = 0, y = 0, w = 0, h = 0, radius = 0, width = 0;
    std::vector<Point> points;

    bool Inside(float px, float py) const {
        switch (kind) {
            case Full:
                return true;
            case Rect: {
                if (px < x || py < y || px > x + w || py > y + h) return false;
                // Capped at half the shorter side so that the corner circles do not overlap: a 100
                // by 20 rect with radius 50 gets 10 and becomes a pill.
                float r = std::min({radius, w / 2, h / 2});
                if (r <= 0) return true;
                // Finds the nearest point of the rect shrunk by r, so only corners are cut. In a
                // 20 by 20 rect at the origin with r = 5, the point (1, 1) clamps to (5, 5), and
                // 16 + 16 = 32 is above 25: outside.
                float cx = std::clamp(px, x + r, x + w - r);
                float cy = std::clamp(py, y + r, y + h - r);
                float dx = px - cx, dy = py - cy;
                return dx * dx + dy * dy <= r * r;
            }
            case Circle: {
                float dx = px - x, dy = py - y;
                return dx * dx + dy * dy <= radius * radius;
            }
            case Ring: {
                float dx = px - x, dy = py - y;
                float d2 = dx * dx + dy * dy;
                // A width beyond the radius leaves no hole. Without the max, radius 10 and width
                // 15 would give -5, whose square opens a hole again.
                float inner = std::max(0.0f, radius - width);
                return d2 <= radius * radius && d2 >= inner * inner;
            }
            case Polygon: {
                bool in = false;  // even-odd rule
                // j trails i and starts at the last point, which closes the outline.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Point& a = points[i];
                    const Point& b = points[j];
                    // An edge counts only when its ends lie on different sides of py, so a
                    // horizontal edge never reaches the division by b.y - a.y. Each crossing to
                    // the right of the point flips the answer.
                    if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
                }
                return in;
            }
        }
        return false;
    }
};

bool ParseColor(const json& j, RGBA& out, std::string& why) {
    if (!j.is_string()) {
        why = "a colour must be \"#RRGGBB\" or \"#RRGGBBAA\", found " + j.dump();
        return false;
    }
    std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        why = "a colour must be \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"";
        return false;
    }
    auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    // Six digits mean full alpha: "#FF8000" gives 1, about 0.5, 0 and 1.
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
}

// A missing optional field succeeds and leaves `out` alone, so the caller's initial value is the
// default. A present field of another type fails even when it is optional.
bool Number(const json& layer, const char* key, float& out, std::string& why, bool required = true) {
    auto it = layer.find(key);
    if (it == layer.end()) {
        if (required) why = "missing field '" + std::string(key) + "'";
        return !required;
    }
    if (!it->is_number()) {
        why = "field '" + std::string(key) + "' must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

bool Numbers(const json& layer, const char* key, size_t count, std::vector<float>& out, std::string& why) {
    auto it = layer.find(key);
    if (it == layer.end() || !it->is_array() || it->size() != count ||
        !std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
        why = "field '" + std::string(key) + "' must be " + std::to_string(count) + " numbers";
        return false;
    }
    out.clear();
    for (auto& v : *it) out.push_back(v.get<float>());
    return true;
}

bool ParseShape(const json& layer, Shape& shape, std::string& why) {
    std::string kind = layer.value("shape", std::string());
    std::vector<float> v;
    if (kind == "full") {
        shape.kind = Shape::Full;
    } else if (kind == "rect") {
        shape.kind = Shape::Rect;
        if (!Numbers(layer, "rect", 4, v, why)) return false;
        shape.x = v[0], shape.y = v[1], shape.w = v[2], shape.h = v[3];
        if (!Number(layer, "radius", shape.radius, why, false)) return false;
    } else if (kind == "circle" || kind == "ring") {
        shape.kind = kind == "circle" ? Shape::Circle : Shape::Ring;
        if (!Numbers(layer, "center", 2, v, why) || !Number(layer, "radius", shape.radius, why)) return false;
        shape.x = v[0], shape.y = v[1];
        if (shape.kind == Shape::Ring && !Number(layer, "width", shape.width, why)) return false;
    } else if (kind == "polygon") {
        shape.kind = Shape::Polygon;
        auto it = layer.find("points");
        if (it == layer.end() || !it->is_array() || it->size() < 3) {
            why = "field 'points' must hold at least three [x, y] points";
            return false;
        }
        for (auto& p : *it) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                why = "field 'points' must hold [x, y] points";
                return false;
            }
            shape.points.push_back({p[0].get<float>(), p[1].get<float>()});
        }
    } else if (kind == "star") {
        shape.kind = Shape::Polygon;
        float outer = 0, inner = 0, count = 5, rotation = 0;
        if (!Numbers(layer, "center", 2, v, why) || !Number(layer, "outer", outer, why) ||
            !Number(layer, "inner", inner, why) || !Number(layer, "count", count, why, false) ||
            !Number(layer, "rotation", rotation, why, false))
            return false;
        int n = static_cast<int>(count);
        if (n < 2) {
            why = "field 'count' must be at least 2";
            return false;
        }
        // Outer and inner points alternate, 180 / n degrees apart. With 5 tips and no rotation
        // there are ten points 36 degrees apart, the first at -90 and the second, an inner one, at
        // -54.
        for (int i = 0; i < 2 * n; ++i) {
            // The first point is straight up, then clockwise on screen.
            double a = (rotation - 90.0 + 180.0 * i / n) * M_PI / 180.0;
            float r = i % 2 == 0 ? outer : inner;
            shape.points.push_back({v[0] + r * static_cast<float>(std::cos(a)), v[1] + r * static_cast<float>(std::sin(a))});
        }
    } else {
        why = "field 'shape' must be one of full, rect, circle, ring, polygon, star";
        return false;
    }
    return true;
}

bool ParsePaint(const json& layer, Paint& paint, std::string& why) {
    // A 'color' wins over a 'gradient' in the same layer, which is then not even checked.
    if (layer.contains("color")) {
        if (!ParseColor(layer["color"], paint.from, why)) return false;
        paint.to = paint.from;
        return true;
    }
    auto g = layer.find("gradient");
    if (g == layer.end() || !g->is_object()) {
        why = "a layer needs a 'color' or a 'gradient' {from, to, angle}";
        return false;
    }
    if (!g->contains("from") || !g->contains("to")) {
        why = "field 'gradient' needs 'from' and 'to'";
        return false;
    }
    if (!ParseColor((*g)["from"], paint.from, why) || !ParseColor((*g)["to"], paint.to, why)) return false;
    paint.gradient = true;
    return Number(*g, "angle", paint.angle, why, false);
}

RGBA PaintAt(const Paint& p, float px, float py, int w, int h) {
    if (!p.gradient) return p.from;
    double a = p.angle * M_PI / 180.0;
    float dx = static_cast<float>(std::cos(a)), dy = static_cast<float>(std::sin(a));
    // Project onto the direction; the canvas corners span 0..1.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Taking the extremes of all four corners also serves directions that point left or up. At
    // angle 180 on a canvas 100 wide, lo is about -100 and hi about 0, so px = 25 gives t = 0.75
    // and `from` lies at the right edge.
    float lo = std::min({0.0f, fw * dx, fh * dy, fw * dx + fh * dy});
    float hi = std::max({0.0f, fw * dx, fh * dy, fw * dx + fh * dy});
    float t = hi > lo ? ((px * dx + py * dy) - lo) / (hi - lo) : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return {p.from.r + (p.to.r - p.from.r) * t, p.from.g + (p.to.g - p.from.g) * t,
            p.from.b + (p.to.b - p.from.b) * t, p.from.a + (p.to.a - p.from.a) * t};
}

// Straight-alpha "over" blending with the shape's coverage from 4x4 samples per pixel.
void DrawLayer(std::vector<RGBA>& canvas, int w, int h, const Shape& shape, const Paint& paint, bool erase) {
    // Sixteen samples a pixel, at 0.125, 0.375, 0.625 and 0.875 along each axis, so coverage moves
    // in steps of 1/16.
    constexpr int kSamples = 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (shape.Inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                                     static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples))
                        ++inside;
            if (inside == 0) continue;
            float coverage = static_cast<float>(inside) / (kSamples * kSamples);
            RGBA& d = canvas[static_cast<size_t>(y) * w + x];
            if (erase) {
                // Erasing lowers alpha by the covered share and keeps the colour: 12 of 16 samples
                // leave a quarter of the alpha.
                d.a *= 1.0f - coverage;
                continue;
            }
            RGBA s = PaintAt(paint, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, w, h);
            float sa = s.a * coverage;
            // Opaque red covering half a pixel of opaque blue gives sa = 0.5 and oa = 1, an even
            // mix. Over an empty pixel oa is 0.5, and dividing by it brings back full red at half
            // alpha, so soft edges do not darken.
            float oa = sa + d.a * (1.0f - sa);
            if (oa <= 0) {
                d = {};
                continue;
            }
            d.r = (s.r * sa + d.r * d.a * (1.0f - sa)) / oa;
            d.g = (s.g * sa + d.g * d.a * (1.0f - sa)) / oa;
            d.b = (s.b * sa + d.b * d.a * (1.0f - sa)) / oa;
            // Alpha is stored last because the three lines above still need the old d.a.
            d.a = oa;
        }
    }
}

}  // namespace

bool DrawRecipe(const std::string& recipeJson, std::vector<DrawnImage>& out, std::string& error) {
    out.clear();
    json doc = json::parse(recipeJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("images") || !doc["images"].is_array()) {
        error = "the recipe must be a JSON object with an 'images' array";
        return false;
    }
    std::set<std::string> names;
    std::vector<DrawnImage> drawn;
    for (size_t i = 0; i < doc["images"].size(); ++i) {
        const json& img = doc["images"][i];
        // The place put in front of messages grows as more is known, up to a form like images[0]
        // "sky" layers[2].
        std::string at = "images[" + std::to_string(i) + "]";
        if (!img.is_object() || !img.contains("name") || !img["name"].is_string()) {
            error = at + ": field 'name' must be a text";
            return false;
        }
        std::string name = img["name"].get<std::string>();
        at += " \"" + name + "\"";
        // RunRecipe builds a path from the name, so a separator must not get through.
        if (!toolfiles::IsPlainName(name)) {
            error = at + ": a name may hold letters, digits, '_', '-' and '.' only";
            return false;
        }
        if (!names.insert(name).second) {
            error = at + ": the name is used twice";
            return false;
        }
        std::vector<float> size;
        std::string why;
        if (!Numbers(img, "size", 2, size, why)) {
            error = at + ": " + why;
            return false;
        }
        int w = static_cast<int>(size[0]), h = static_cast<int>(size[1]);
        // Fractions are already cut off here, so a side of 0.5 has become 0 and is refused. At the
        // upper limit the canvas alone takes 4096 * 4096 * 16 bytes, or 256 MiB.
        if (w < 1 || h < 1 || w > 4096 || h > 4096) {
            error = at + ": field 'size' must be 1 to 4096 pixels per side";
            return false;
        }
        auto layers = img.find("layers");
        if (layers == img.end() || !layers->is_array()) {
            error = at + ": field 'layers' must be an array";
            return false;
        }
        std::vector<RGBA> canvas(static_cast<size_t>(w) * h);
        for (size_t l = 0; l < layers->size(); ++l) {
            const json& layer = (*layers)[l];
            std::string lat = at + " layers[" + std::to_string(l) + "]: ";
            if (!layer.is_object()) {
                error = lat + "a layer must be an object";
                return false;
            }
            Shape shape;
            Paint paint;
            bool erase = layer.value("erase", false);
            // An erase layer needs no paint, and a colour given on one is ignored.
            if (!ParseShape(layer, shape, why) || (!erase && !ParsePaint(layer, paint, why))) {
                error = lat + why;
                return false;
            }
            DrawLayer(canvas, w, h, shape, paint, erase);
        }
        auto tex = engine::Texture2D::Create(w, h);
        tex->SetName(name);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const RGBA& c = canvas[static_cast<size_t>(y) * w + x];
                // The recipe's y runs down; the texture's runs up.
                tex->SetPixel(x, h - 1 - y, engine::Color(c.r, c.g, c.b, c.a));
            }
        }
        drawn.push_back({name, tex});
    }
    // `out` was emptied at the start and is filled only here, so a failure in a later image does
    // not hand out the earlier ones.
    out = std::move(drawn);
    return true;
}

// All images are drawn before the first file is written, so a malformed recipe writes nothing. A
// failed write, however, leaves the files written before it in place.
bool RunRecipe(const std::string& recipePath, const std::string& outDir, std::string& error) {
    std::string text;
    if (!toolfiles::ReadFile(recipePath, text)) {
        error = recipePath + ": cannot be read";
        return false;
    }
    std::vector<DrawnImage> images;
    if (!DrawRecipe(text, images, error)) {
        error = recipePath + ": " + error;
        return false;
    }
    std::error_code ec;
    // `ec` keeps this call from throwing and is not looked at: if the folder is missing, the file
    // below does not open and the test of `f` reports it.
    std::filesystem::create_directories(outDir, ec);
    for (auto& img : images) {
        auto png = img.texture->EncodeToPNG();
        std::string path = outDir + "/" + img.name + ".png";
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!f) {
            error = path + ": cannot be written";
            return false;
        }
    }
    return true;
}

}  // namespace artgen
