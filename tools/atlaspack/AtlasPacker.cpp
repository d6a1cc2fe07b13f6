/*
 * Reads an atlas recipe, lays out the images of each atlas in one texture and writes the results
 * as PNG and index files. RunRecipe loads the recipe text and hands it to PackRecipe, which checks
 * the JSON, decodes the PNG images and calls Pack once per atlas. Pack turns the images into
 * cells, tries texture sizes through PlaceAll and then copies the pixels. No output is written
 * until the whole recipe has been packed in memory. Failures travel upwards as a false or null
 * result with a text in `error`, and the callers put the entry's position and the recipe path in
 * front.
 */
#include "atlaspack/AtlasPacker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "ToolFiles.h"
#include "engine/assets/Resources.h"

namespace atlaspack {
namespace {

using toolfiles::IsPlainName;
using toolfiles::ReadFile;

using nlohmann::json;

// One image's place in the layout. `input` is the index into the inputs, which still finds the
// image after the cells are sorted by size. The position is relative to the area inside the top
// and left padding, not to the texture itself.
struct Cell {
    size_t input = 0;
    int w = 0, h = 0;  // with extrusion and padding
    int x = 0, y = 0;  // top-left, y down
};

// A flat stretch of the layout's lower outline: from x to x + width, y is the first free row. The
// list is kept in x order and covers the full width without gaps or overlaps, which the span scan
// in PlaceAll relies on.
struct SkylineNode {
    int x, y, width;
};

// Places every cell in a w x h area; false when one does not fit.
bool PlaceAll(std::vector<Cell>& cells, int width, int height) {
    // At first the whole width is free from row 0. With width 8, a 4x4 cell turns the single node
    // into {0,4,4} and {4,0,4}. A following 4x2 cell would end at row 6 on the left node but at
    // row 2 on the right one, so it goes to x 4.
    std::vector<SkylineNode> sky{{0, 0, width}};
    for (Cell& c : cells) {
        int bestTop = std::numeric_limits<int>::max(), bestX = 0, bestIndex = -1, bestY = 0;
        for (size_t i = 0; i < sky.size(); ++i) {
            int x = sky[i].x;
            // Nodes are in x order, so once a cell starting here passes the right edge, the later
            // nodes are out too.
            if (x + c.w > width) break;
            // The cell rests on the highest node it spans.
            int y = 0, remaining = c.w;
            // A cell may be wider than its first node, so nodes are walked until its width is used
            // up. Space over the lower nodes of the span is given up, because the skyline then
            // rises past it.
            for (size_t j = i; remaining > 0 && j < sky.size(); ++j) {
                y = std::max(y, sky[j].y);
                remaining -= sky[j].width;
            }
            // Too tall at this spot, but a later node may have more room left, so the search goes
            // on.
            if (y + c.h > height) continue;
            if (y + c.h < bestTop || (y + c.h == bestTop && x < bestX)) {
                bestTop = y + c.h;
                bestX = x;
                bestY = y;
                bestIndex = static_cast<int>(i);
            }
        }
        // The cells placed so far keep positions from this attempt. A later call with another size
        // overwrites them, and the order of the cells is untouched.
        if (bestIndex < 0) return false;
        c.x = bestX;
        c.y = bestY;
        // Raise the skyline under the cell.
        SkylineNode top{bestX, bestY + c.h, c.w};
        std::vector<SkylineNode> next;
        // Nodes outside the cell's span are kept, and those under it give way to the raised one;
        // the last may leave a remainder on the right. The cell's left edge is the start of a
        // node, so exactly one covered node meets n.x <= top.x and `top` is added once.
        for (const SkylineNode& n : sky) {
            int nEnd = n.x + n.width, cEnd = top.x + top.width;
            if (nEnd <= top.x || n.x >= cEnd) {
                next.push_back(n);
                continue;
            }
            if (n.x < top.x) next.push_back({n.x, n.y, top.x - n.x});
            if (n.x <= top.x) next.push_back(top);
            if (nEnd > cEnd) next.push_back({cEnd, n.y, nEnd - cEnd});
        }
        std::sort(next.begin(), next.end(), [](auto& a, auto& b) { return a.x < b.x; });
        // Merge equal neighbours.
        sky.clear();
        // Neighbours of equal height become one node, which leaves fewer start positions to try
        // for the next cell.
        for (auto& n : next) {
            if (!sky.empty() && sky.back().y == n.y) sky.back().width += n.width;
            else sky.push_back(n);
        }
    }
    return true;
}

// An ofstream creates no folders, so the caller has to make them first; without them the open
// fails and the stream state returned here is false.
bool WriteFile(const std::string& path, const void* data, size_t size) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(f);
}

}  // namespace

// The sprites of the result follow the order of `inputs`, while the layout follows the sorted
// cells. An empty input list passes too: every size holds zero cells, so the smallest one larger
// than the padding wins, which is 4x4 for a padding of 2.
std::shared_ptr<engine::SpriteAtlas> Pack(const std::string& atlasName, const std::vector<PackInput>& inputs,
                                          const PackOptions& options, std::string& error) {
    if (options.padding < 0 || options.extrude < 0 || options.maxSize < 1) {
        error = "padding and extrude must be at least 0 and maxSize at least 1";
        return nullptr;
    }
    std::set<std::string> names;
    std::vector<Cell> cells;
    long long area = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const PackInput& in = inputs[i];
        if (!in.image || in.image->width() == 0 || in.image->height() == 0) {
            error = "image \"" + in.name + "\" is empty";
            return nullptr;
        }
        if (!names.insert(in.name).second) {
            error = "the sprite name \"" + in.name + "\" is used twice";
            return nullptr;
        }
        Cell c;
        c.input = i;
        // Padding is counted once per cell and ends up on its right and bottom side; the top and
        // left margin of the texture is taken off the candidate size below. A 10x6 image with
        // extrude 1 and padding 2 gives a 14x10 cell.
        c.w = in.image->width() + 2 * options.extrude + options.padding;
        c.h = in.image->height() + 2 * options.extrude + options.padding;
        area += static_cast<long long>(c.w) * c.h;
        cells.push_back(c);
    }
    // Names are unique by now, so no two cells compare equal and the unstable sort still gives one
    // fixed order, whatever the order of the inputs.
    std::sort(cells.begin(), cells.end(), [&](const Cell& a, const Cell& b) {
        if (a.h != b.h) return a.h > b.h;
        if (a.w != b.w) return a.w > b.w;
        return inputs[a.input].name < inputs[b.input].name;
    });

    // Candidate sizes: powers of two, smallest area first, squarer first on ties.
    std::vector<std::pair<int, int>> sizes;
    for (int w = 1; w <= options.maxSize; w *= 2)
        for (int h = 1; h <= options.maxSize; h *= 2) sizes.push_back({w, h});
    // For area 8, 4x2 and 2x4 are equally far from square, so the last rule puts the wider 4x2
    // first. For area 16, 4x4 comes before 8x2.
    std::sort(sizes.begin(), sizes.end(), [](auto& a, auto& b) {
        long long aa = 1LL * a.first * a.second, bb = 1LL * b.first * b.second;
        if (aa != bb) return aa < bb;
        int da = std::abs(a.first - a.second), db = std::abs(b.first - b.second);
        if (da != db) return da < db;
        return a.first > b.first;
    });
    int width = 0, height = 0;
    for (auto [w, h] : sizes) {
        // The padding along the top and left edge of the texture.
        int innerW = w - options.padding, innerH = h - options.padding;
        // A size whose inner area is below the sum of the cells cannot work, so the placement is
        // skipped. The 14x10 cell needs 140 pixels: 16x8 leaves 14x6 = 84 and is passed over,
        // 16x16 leaves 14x14 = 196 and is tried. The 64-bit product keeps large sizes from
        // overflowing.
        if (innerW <= 0 || innerH <= 0 || 1LL * innerW * innerH < area) continue;
        if (PlaceAll(cells, innerW, innerH)) {
            width = w;
            height = h;
            break;
        }
    }
    // Candidate widths start at 1, so 0 can only mean that no size was accepted.
    if (width == 0) {
        error = "the images of atlas \"" + atlasName + "\" do not fit in " + std::to_string(options.maxSize) + "x" +
                std::to_string(options.maxSize);
        return nullptr;
    }

    auto texture = engine::Texture2D::Create(width, height);
    texture->SetName(atlasName);
    // Slots are filled through c.input, which undoes the sorting.
    std::vector<std::shared_ptr<engine::Sprite>> sprites(inputs.size());
    const int e = options.extrude;
    for (const Cell& c : cells) {
        const PackInput& in = inputs[c.input];
        int iw = in.image->width(), ih = in.image->height();
        // Top-left placement (y down) to the texture's bottom-left origin.
        int left = options.padding + c.x + e;
        // For the 10x6 image alone in 16x16, left is 2 + 0 + 1 = 3 and bottom is 16 - (2 + 0 + 1 +
        // 6) = 7. The image then fills rows 7 to 12, its extrusion rows 6 and 13, and rows 14 and
        // 15 are the top padding.
        int bottom = height - (options.padding + c.y + e + ih);
        // The loops run `e` pixels past the image on each side, so the corners are extruded as
        // well. The sprite's rectangle below covers the image alone.
        for (int y = -e; y < ih + e; ++y)
            for (int x = -e; x < iw + e; ++x)
                texture->SetPixel32(left + x, bottom + y, in.image->GetPixel32(x, y));  // reads clamp to the edge
        auto sprite = engine::Sprite::Create(texture, engine::Rect(float(left), float(bottom), float(iw), float(ih)),
                                             in.pivot, in.pixelsPerUnit, static_cast<uint32_t>(e),
                                             engine::SpriteMeshType::FullRect, in.border);
        if (!sprite) {
            error = "sprite \"" + in.name + "\" cannot be made (check its pivot, border and pixelsPerUnit)";
            return nullptr;
        }
        sprite->SetName(in.name);
        sprites[c.input] = std::move(sprite);
    }
    texture->Apply();
    return std::make_shared<engine::SpriteAtlas>(atlasName, texture, std::move(sprites));
}

// Both lists are cleared first and filled as entries succeed, so after a failure they may hold the
// entries before the bad one. Use them only when the result is true.
bool PackRecipe(const std::string& recipeJson, const std::string& imageDir, std::vector<RecipeAtlas>& out,
                std::vector<RecipeLoose>& loose, std::string& error) {
    out.clear();
    loose.clear();
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test catches.
    json doc = json::parse(recipeJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("atlases") || !doc["atlases"].is_array()) {
        error = "the recipe must be a JSON object with an 'atlases' array";
        return false;
    }
    for (size_t a = 0; a < doc["atlases"].size(); ++a) {
        const json& atlasJson = doc["atlases"][a];
        std::string at = "atlases[" + std::to_string(a) + "]";
        if (!atlasJson.is_object() || !atlasJson.contains("name") || !atlasJson["name"].is_string() ||
            !IsPlainName(atlasJson["name"].get<std::string>())) {
            error = at + ": field 'name' must be a plain file name";
            return false;
        }
        std::string name = atlasJson["name"].get<std::string>();
        at += " \"" + name + "\"";
        PackOptions options;
        try {
            // A missing field keeps the default of PackOptions. A field of the wrong kind, such as
            // a text, makes value() throw, and the handler turns that into an error message.
            options.padding = atlasJson.value("padding", options.padding);
            options.extrude = atlasJson.value("extrude", options.extrude);
            options.maxSize = atlasJson.value("maxSize", options.maxSize);
        } catch (const json::exception&) {
            error = at + ": 'padding', 'extrude' and 'maxSize' must be integers";
            return false;
        }
        if (!atlasJson.contains("sprites") || !atlasJson["sprites"].is_array()) {
            error = at + ": field 'sprites' must be an array";
            return false;
        }
        std::vector<PackInput> inputs;
        for (size_t s = 0; s < atlasJson["sprites"].size(); ++s) {
            const json& sp = atlasJson["sprites"][s];
            std::string sat = at + " sprites[" + std::to_string(s) + "]: ";
            if (!sp.is_object() || !sp.contains("image") || !sp["image"].is_string() ||
                !IsPlainName(sp["image"].get<std::string>())) {
                error = sat + "field 'image' must name an image of the image folder";
                return false;
            }
            PackInput in;
            std::string image = sp["image"].get<std::string>();
            // Without a name of its own the sprite takes the image's name. An image listed twice
            // in one atlas therefore needs distinct names, or Pack refuses the repeat.
            in.name = sp.value("name", image);
            std::string path = imageDir + "/" + image + ".png";
            std::string bytes;
            if (!ReadFile(path, bytes)) {
                error = sat + path + " cannot be read";
                return false;
            }
            std::string why;
            in.image = engine::Texture2D::FromPNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &why);
            if (!in.image) {
                error = sat + path + ": " + why;
                return false;
            }
            // Reads an optional list of exactly `n` numbers. A missing field counts as success and
            // leaves `v` empty, which the lines after the calls take as the sign to keep the
            // default border or pivot.
            auto numbers = [&](const char* key, size_t n, std::vector<float>& v) {
                if (!sp.contains(key)) return true;
                const json& j = sp[key];
                if (!j.is_array() || j.size() != n ||
                    !std::all_of(j.begin(), j.end(), [](const json& x) { return x.is_number(); })) {
                    error = sat + "field '" + key + "' must be " + std::to_string(n) + " numbers";
                    return false;
                }
                v.clear();
                for (auto& x : j) v.push_back(x.get<float>());
                return true;
            };
            std::vector<float> border, pivot;
            if (!numbers("border", 4, border) || !numbers("pivot", 2, pivot)) return false;
            if (!border.empty()) in.border = {border[0], border[1], border[2], border[3]};
            if (!pivot.empty()) in.pivot = {pivot[0], pivot[1]};
            if (sp.contains("pixelsPerUnit")) {
                if (!sp["pixelsPerUnit"].is_number()) {
                    error = sat + "field 'pixelsPerUnit' must be a number";
                    return false;
                }
                in.pixelsPerUnit = sp["pixelsPerUnit"].get<float>();
            }
            inputs.push_back(std::move(in));
        }
        std::string why;
        auto atlas = Pack(name, inputs, options, why);
        if (!atlas) {
            error = at + ": " + why;
            return false;
        }
        out.push_back({name, atlas});
    }
    if (doc.contains("loose")) {
        if (!doc["loose"].is_array()) {
            error = "field 'loose' must be an array";
            return false;
        }
        for (size_t i = 0; i < doc["loose"].size(); ++i) {
            const json& l = doc["loose"][i];
            std::string at = "loose[" + std::to_string(i) + "]: ";
            if (!l.is_object() || !l.contains("image") || !l["image"].is_string() ||
                !IsPlainName(l["image"].get<std::string>())) {
                error = at + "field 'image' must name an image of the image folder";
                return false;
            }
            std::string output = l.value("output", std::string());
            std::string normal;
            // The normalized path is what gets stored, so RunRecipe builds the file name from it
            // and not from the recipe's raw text.
            if (!engine::Resources::NormalizePath(output, normal)) {
                error = at + "field 'output' must be a resource path inside the resources folder";
                return false;
            }
            std::string path = imageDir + "/" + l["image"].get<std::string>() + ".png";
            std::string bytes, why;
            if (!ReadFile(path, bytes)) {
                error = at + path + " cannot be read";
                return false;
            }
            auto tex = engine::Texture2D::FromPNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &why);
            if (!tex) {
                error = at + path + ": " + why;
                return false;
            }
            loose.push_back({l["image"].get<std::string>(), normal, tex});
        }
    }
    return true;
}

// Because packing comes before the first write, an error in the recipe or in an image leaves the
// output folder as it was. A failed write stops the run, and files written earlier stay.
bool RunRecipe(const std::string& recipePath, const std::string& imageDir, const std::string& outDir,
               std::string& error) {
    std::string text;
    if (!ReadFile(recipePath, text)) {
        error = recipePath + ": cannot be read";
        return false;
    }
    std::vector<RecipeAtlas> atlases;
    std::vector<RecipeLoose> loose;
    if (!PackRecipe(text, imageDir, atlases, loose, error)) {
        error = recipePath + ": " + error;
        return false;
    }
    std::string dir = outDir + "/Atlas";
    std::error_code ec;
    // The error code is not looked at here: if the folder is missing afterwards, WriteFile fails
    // and reports it.
    std::filesystem::create_directories(dir, ec);
    for (auto& a : atlases) {
        auto png = a.atlas->texture()->EncodeToPNG();
        // The index gets the bare PNG file name, without a folder, as both files are written side
        // by side.
        std::string index = a.atlas->ToIndex(a.name + ".png");
        std::string pngPath = dir + "/" + a.name + ".png";
        std::string indexPath = dir + "/" + a.name + engine::SpriteAtlas::kIndexExtension;
        if (!WriteFile(pngPath, png.data(), png.size()) || !WriteFile(indexPath, index.data(), index.size())) {
            error = dir + ": cannot write atlas \"" + a.name + "\"";
            return false;
        }
    }
    for (auto& l : loose) {
        // The output may name subfolders, so its parent is created for each entry. The extension
        // is appended as text, so a dot in the name survives: "a.b" becomes "a.b.png".
        std::filesystem::path file = std::filesystem::path(outDir) / (l.output + ".png");
        std::filesystem::create_directories(file.parent_path(), ec);
        auto png = l.texture->EncodeToPNG();
        if (!WriteFile(file.string(), png.data(), png.size())) {
            error = file.string() + ": cannot be written";
            return false;
        }
    }
    return true;
}

}  // namespace atlaspack
