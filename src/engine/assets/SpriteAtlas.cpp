/*
 * Turns an atlas index in JSON and its PNG into sprites that share one texture, and writes such an
 * index back out. Reading runs in two steps: ReadIndexAndTexture parses the index and decodes the
 * PNG it names, then BuildAtlas checks the fields and makes the sprites. Load and LoadFile run
 * both steps in one call, Prepare and Finish run them apart, and FromIndex skips the first because
 * its caller brings the texture. The first problem found ends the read with an empty result and
 * one text that starts with the source's name.
 */
#include "engine/assets/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/PlainName.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Composes the error text as "source: reason" and gives false in every case. Callers that return a
// pointer ignore the result and return empty themselves. A null `error` drops the text, so the
// failure then shows only in the caller's empty result.
bool Fail(std::string* error, std::string_view source, const std::string& why) {
    if (error) *error = std::string(source) + ": " + why;
    return false;
}

// Reads one number into `out`. An absent optional field succeeds and leaves `out` as it was, so
// the caller sets the default beforehand; an optional field that is present but of the wrong type
// still fails. `why` is written on failure only.
bool ReadNumber(const json& obj, const char* key, float& out, bool required, std::string& why) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) why = "missing field '" + std::string(key) + "'";
        return !required;
    }
    if (!it->is_number()) {
        why = "field '" + std::string(key) + "' must be a number, found " + it->dump();
        return false;
    }
    out = it->get<float>();
    // A number such as 1e39 is valid JSON but too large for a float, so it is refused here before
    // it can reach the rectangle checks.
    if (!std::isfinite(out)) {
        why = "field '" + std::string(key) + "' is not finite";
        return false;
    }
    return true;
}

// The index as a JSON object, or empty with `error` set.
std::optional<json> ParseIndex(std::string_view indexJson, std::string_view source, std::string* error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next line tests, instead of throwing through the loader.
    json doc = json::parse(indexJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(error, source, "not a JSON object");
        return std::nullopt;
    }
    return doc;
}

// Gives the texture's file name, or an empty string with `error` set; the caller takes empty as
// failure. The name is later joined to the index's folder, so it has to pass IsPlainFileName
// first.
std::string TextureFileIn(const json& doc, std::string_view source, std::string* error) {
    auto it = doc.find("texture");
    if (it == doc.end() || !it->is_string()) {
        Fail(error, source, "field 'texture' must be the texture's file name");
        return {};
    }
    std::string file = it->get<std::string>();
    if (!IsPlainFileName(file)) {
        Fail(error, source, "field 'texture' must name a file beside the index, found \"" + file + "\"");
        return {};
    }
    return file;
}

// The atlas an index describes over `texture`, or empty with `error` set.
std::shared_ptr<SpriteAtlas> BuildAtlas(const json& doc, std::shared_ptr<Texture2D> texture, std::string_view source,
                                        std::string* error) {
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != SpriteAtlas::kFormat) {
        Fail(error, source, std::string("field 'format' must be \"") + SpriteAtlas::kFormat + "\"");
        return nullptr;
    }
    auto version = doc.find("version");
    // The number must be written as an integer: 1 is accepted, 1.0 is parsed as a floating-point
    // value and refused.
    if (version == doc.end() || !version->is_number_integer() || version->get<int>() != SpriteAtlas::kVersion) {
        Fail(error, source, "field 'version' must be " + std::to_string(SpriteAtlas::kVersion));
        return nullptr;
    }
    std::string why;
    float width = 0, height = 0;
    if (!ReadNumber(doc, "width", width, true, why) || !ReadNumber(doc, "height", height, true, why)) {
        Fail(error, source, why);
        return nullptr;
    }
    // Rectangles are stored in pixels, so an index that belongs to a texture of another size would
    // cut out the wrong areas. This catches an index and a PNG that do not come from the same
    // packing.
    if (static_cast<int>(width) != texture->width() || static_cast<int>(height) != texture->height()) {
        Fail(error, source,
             "the index is for a texture of " + std::to_string(static_cast<int>(width)) + "x" +
                 std::to_string(static_cast<int>(height)) + " but the texture is " +
                 std::to_string(texture->width()) + "x" + std::to_string(texture->height()));
        return nullptr;
    }
    auto list = doc.find("sprites");
    if (list == doc.end() || !list->is_array()) {
        Fail(error, source, "field 'sprites' must be an array");
        return nullptr;
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        // The place named in error texts. It starts as sprites[3] and, once the name is known,
        // grows to sprites[3] "img_cover1".
        std::string at = "sprites[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            Fail(error, source, at + " must be an object");
            return nullptr;
        }
        auto nameIt = e.find("name");
        if (nameIt == e.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
            Fail(error, source, at + ": field 'name' must be a non-empty text");
            return nullptr;
        }
        std::string spriteName = nameIt->get<std::string>();
        at += " \"" + spriteName + "\"";
        // GetSprite stops at the first match, so a second sprite of the same name could never be
        // reached.
        if (!names.insert(spriteName).second) {
            Fail(error, source, at + ": the name is used twice");
            return nullptr;
        }
        Rect r;
        // These values stand when the index leaves the optional fields out, because ReadNumber
        // does not touch them then.
        float px = 0.5f, py = 0.5f, ppu = 100.0f;
        if (!ReadNumber(e, "x", r.x, true, why) || !ReadNumber(e, "y", r.y, true, why) ||
            !ReadNumber(e, "width", r.width, true, why) || !ReadNumber(e, "height", r.height, true, why) ||
            !ReadNumber(e, "pivotX", px, false, why) || !ReadNumber(e, "pivotY", py, false, why) ||
            !ReadNumber(e, "pixelsPerUnit", ppu, false, why)) {
            Fail(error, source, at + ": " + why);
            return nullptr;
        }
        // Sprite::Create makes the same test but only logs it; testing here puts the sprite's
        // place in the index into the returned error.
        if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.xMax() > width || r.yMax() > height) {
            Fail(error, source, at + ": the rectangle lies outside the texture");
            return nullptr;
        }
        if (!(ppu > 0)) {
            Fail(error, source, at + ": field 'pixelsPerUnit' must be positive");
            return nullptr;
        }
        Vector4 border;
        if (auto b = e.find("border"); b != e.end()) {
            if (!b->is_array() || b->size() != 4 || !std::all_of(b->begin(), b->end(), [](const json& v) {
                    return v.is_number() && v.get<float>() >= 0;
                })) {
                Fail(error, source, at + ": field 'border' must be four numbers of at least 0 (left, bottom, right, top)");
                return nullptr;
            }
            border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
            // Opposite sides must fit together, x being left, y bottom, z right and w top. For a
            // sprite 120 wide, 60 and 60 pass and leave no middle, while 61 and 60 add up to 121
            // and are refused.
            if (border.x + border.z > r.width || border.y + border.w > r.height) {
                Fail(error, source, at + ": field 'border' is wider than the sprite");
                return nullptr;
            }
        }
        auto sprite = Sprite::Create(texture, r, {px, py}, ppu, 0, SpriteMeshType::FullRect, border);
        if (!sprite) {
            Fail(error, source, at + ": the sprite cannot be made");
            return nullptr;
        }
        // Create has named the sprite after the texture; without this line GetSprite could not
        // find it by its name in the index.
        sprite->SetName(spriteName);
        sprites.push_back(std::move(sprite));
    }
    std::string atlasName;
    if (auto it = doc.find("atlas"); it != doc.end()) {
        if (!it->is_string()) {
            Fail(error, source, "field 'atlas' must be the atlas name, found " + it->dump());
            return nullptr;
        }
        atlasName = it->get<std::string>();
    }
    // An absent or empty name falls back to the source's file name without extension:
    // "Atlas/Cover.atlas" gives "Cover".
    if (atlasName.empty()) atlasName = std::filesystem::path(std::string(source)).stem().string();
    return std::make_shared<SpriteAtlas>(std::move(atlasName), std::move(texture), std::move(sprites));
}

// Reads the index and the PNG it names beside it; `src` gives the index file.
bool ReadIndexAndTexture(const AssetSource& src, json& doc, std::shared_ptr<Texture2D>& texture, std::string* error) {
    std::string indexText, why;
    if (!src.ReadText(indexText, why)) {
        Fail(error, src.file, "cannot be read: " + why);
        return false;
    }
    auto parsed = ParseIndex(indexText, src.file, error);
    if (!parsed) return false;
    doc = std::move(*parsed);
    std::string textureFile = TextureFileIn(doc, src.file, error);
    if (textureFile.empty()) return false;
    // Tested only after the index is parsed, so that the message can name the texture the caller
    // has to load.
    if (src.memory) {
        // An entry holds one file, and a loader sees only its own entry: the PNG cannot be reached from here.
        Fail(error, src.file,
             "an atlas cannot be loaded from an asset bundle (its texture \"" + textureFile +
                 "\" is another entry); load the texture and read the index with SpriteAtlas::FromIndex");
        return false;
    }
    // Only `file` is set, so the PNG is read from disk even when the index's own bytes were read
    // ahead.
    AssetSource png;
    png.file = (std::filesystem::path(src.file).parent_path() / textureFile).string();
    std::vector<uint8_t> bytes;
    if (!png.ReadBytes(bytes, why)) {
        Fail(error, src.file, "its texture " + png.file + " cannot be read: " + why);
        return false;
    }
    texture = Texture2D::FromPNG(bytes.data(), bytes.size(), &why);
    if (!texture) {
        Fail(error, png.file, why);
        return false;
    }
    texture->SetName(std::filesystem::path(textureFile).stem().string());
    return true;
}

// Both steps in one call, for the callers that do not split the work between threads.
std::shared_ptr<SpriteAtlas> LoadIndexAndTexture(const AssetSource& src, std::string* error) {
    json doc;
    std::shared_ptr<Texture2D> texture;
    if (!ReadIndexAndTexture(src, doc, texture, error)) return nullptr;
    return BuildAtlas(doc, std::move(texture), src.file, error);
}

}  // namespace

// What Prepare hands to Finish: the parsed but still mostly unchecked index and the decoded
// texture. The header only declares it, so including that header does not pull in the JSON
// library.
struct SpriteAtlas::Prepared {
    json doc;
    std::shared_ptr<Texture2D> texture;
};

// Makes no sprites and checks only what it needs to find and decode the PNG. Errors in the format,
// the version or the sprites therefore appear in Finish.
std::shared_ptr<SpriteAtlas::Prepared> SpriteAtlas::Prepare(const AssetSource& src, std::string& error) {
    auto prepared = std::make_shared<Prepared>();
    if (!ReadIndexAndTexture(src, prepared->doc, prepared->texture, &error)) return nullptr;
    return prepared;
}

// Leaves `prepared` unchanged and shares its texture with the new atlas. The atlas ends up with
// the resource's name, whatever the index's 'atlas' field says.
std::shared_ptr<SpriteAtlas> SpriteAtlas::Finish(const Prepared& prepared, const AssetSource& src, std::string& error) {
    auto atlas = BuildAtlas(prepared.doc, prepared.texture, src.file, &error);
    if (atlas) atlas->SetName(src.name);
    return atlas;
}

// Does the work of Prepare and Finish in one call, and names the atlas after the resource in the
// same way.
std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const AssetSource& src, std::string& error) {
    std::string why;
    auto atlas = LoadIndexAndTexture(src, &why);
    if (!atlas) {
        error = why;
        return nullptr;
    }
    atlas->SetName(src.name);
    return atlas;
}

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture2D> texture,
                         std::vector<std::shared_ptr<Sprite>> sprites)
    : mName(std::move(name)), mTexture(std::move(texture)), mSprites(std::move(sprites)) {}

// A linear search in index order. Empty entries are passed over because the public constructor
// takes its list unchecked.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (auto& s : mSprites)
        if (s && s->name() == spriteName) return s;
    return nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromIndex(std::string_view indexJson, std::shared_ptr<Texture2D> texture,
                                                    std::string_view source, std::string* error) {
    // BuildAtlas dereferences the texture without a test of its own, so an empty one has to stop
    // here.
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        Fail(error, source, "no texture");
        return nullptr;
    }
    auto doc = ParseIndex(indexJson, source, error);
    return doc ? BuildAtlas(*doc, std::move(texture), source, error) : nullptr;
}

// With only the path set there is no resource name, so the atlas keeps the name from the index or,
// failing that, from the file.
std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const std::string& indexPath, std::string* error) {
    AssetSource src;
    src.file = indexPath;
    return LoadIndexAndTexture(src, error);
}

// Writes the header fields through the JSON library and the sprite list by hand, which is how the
// two get different layouts. The ordered type keeps the fields in the order they are assigned.
// Without a texture the size is written as 0 by 0.
std::string SpriteAtlas::ToIndex(std::string_view textureFile) const {
    using ordered = nlohmann::ordered_json;
    // Whole numbers are written without a fraction.
    auto num = [](float v) -> ordered {
        // 120.0 is written as 120 and 0.5 stays 0.5. The size limit keeps the cast well inside the
        // integer's range and also holds back infinities, which equal their own floor.
        if (std::floor(v) == v && std::fabs(v) < 1e9f) return static_cast<long long>(v);
        return v;
    };
    ordered doc;
    doc["format"] = kFormat;
    doc["version"] = kVersion;
    doc["atlas"] = mName;
    doc["texture"] = std::string(textureFile);
    doc["width"] = mTexture ? mTexture->width() : 0;
    doc["height"] = mTexture ? mTexture->height() : 0;
    // One sprite per line keeps the index readable and its diffs small.
    std::string out = doc.dump(2);
    // Cuts the closing brace and the line break before it, which reopens the object so that the
    // sprite list can follow as its last field.
    out.erase(out.size() - 2);  // "\n}"
    out += ",\n  \"sprites\": [";
    bool first = true;
    for (auto& s : mSprites) {
        if (!s) continue;
        Rect r = s->rect();
        Vector2 p = s->normalizedPivot();
        Vector4 b = s->border();
        ordered e;
        e["name"] = s->name();
        e["x"] = num(r.x);
        e["y"] = num(r.y);
        e["width"] = num(r.width);
        e["height"] = num(r.height);
        e["pivotX"] = num(p.x);
        e["pivotY"] = num(p.y);
        e["pixelsPerUnit"] = num(s->pixelsPerUnit());
        e["border"] = {num(b.x), num(b.y), num(b.z), num(b.w)};
        out += (first ? "\n    " : ",\n    ") + e.dump();
        first = false;
    }
    // If no sprite was written, `first` is still true and the bracket closes at once, giving
    // "sprites": []; otherwise it goes on a line of its own.
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

}  // namespace engine
