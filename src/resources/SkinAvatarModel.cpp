/*
 * Registers a loader that turns a JSON asset into a SkinAvatarModel and fetches the textures its
 * entries name. The loader parses the text and lets Read fill the model; a failure at either step
 * yields no model and an error text, while unknown fields only cause a warning.
 */
#include "resources/SkinAvatarModel.h"

#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"

// A loader of its own: the list is read by hand, so the generic setting-asset reader would report it unread.
void SkinAvatarModel::Register() {
    engine::Resources::RegisterLoader<SkinAvatarModel>(
        "SkinAvatarModel", {".json", ".asset"},
        [](const engine::AssetSource& src, std::string& error) -> std::shared_ptr<SkinAvatarModel> {
            std::string text;
            if (!src.ReadText(text, error)) return nullptr;
            // With these arguments the parser throws no exception; bad text comes back as a
            // discarded value, tested next.
            engine::Json j = engine::Json::parse(text, nullptr, false);
            if (j.is_discarded()) {
                error = "invalid JSON";
                return nullptr;
            }
            auto model = std::make_shared<SkinAvatarModel>();
            model->SetName(src.name);
            engine::JsonReader reader(j);
            model->Read(reader);
            if (!reader.ok()) {
                error = reader.error();
                return nullptr;
            }
            std::string unread;
            // Read takes this list from the raw data, not through a reader field, so it has to be
            // excepted here.
            for (auto& k : reader.UnreadKeys())
                if (k != "PlayerSkinDatas") unread += (unread.empty() ? "" : ", ") + k;
            if (!unread.empty())
                engine::Log::Warning("Resources: '" + src.path + src.extension + "' has fields that are not read: " +
                                     unread);
            return model;
        });
}

void SkinAvatarModel::Read(engine::JsonReader& reader) {
    // A missing list is no error: the model keeps the entries it has.
    if (!reader.ok() || !reader.Has("PlayerSkinDatas")) return;
    const engine::Json& list = reader.data()["PlayerSkinDatas"];
    if (!list.is_array()) {
        reader.Fail("PlayerSkinDatas", "expected an array, found " + engine::JsonKind(list));
        return;
    }
    // Entries are collected here and moved into the model only after the last one passes, so a
    // failure leaves PlayerSkinDatas unchanged. A bad third entry is reported as
    // "PlayerSkinDatas[2]".
    std::vector<PlayerAvatarData> entries;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = "PlayerSkinDatas[" + std::to_string(i) + "]";
        engine::JsonReader entry(list[i]);
        PlayerAvatarData d;
        std::string texturePath;
        // An explicit null counts as no texture, the same as leaving the field out.
        bool hasTexture = entry.Has("modelTexture2D") && !list[i]["modelTexture2D"].is_null();
        entry.Field("matIndex", d.matIndex).Field("propName", d.propName);
        if (hasTexture) entry.Field("modelTexture2D", texturePath);
        entry.Enum("avatarPos", d.avatarPos,
                   {{"None", AvatarPos::None}, {"Cloth", AvatarPos::Cloth}, {"Hair", AvatarPos::Hair}});
        // Checked before the texture load, which needs a path that was read properly.
        if (!entry.ok()) {
            reader.Fail(at, entry.error());
            return;
        }
        if (d.matIndex < 0) {
            reader.Fail(at, "field 'matIndex' must be at least 0");
            return;
        }
        if (hasTexture) {
            d.modelTexture2D = engine::Resources::Load<engine::Texture2D>(texturePath);
            if (!d.modelTexture2D) {
                reader.Fail(at, "field 'modelTexture2D': no texture at the resource path '" + texturePath + "'");
                return;
            }
        }
        entries.push_back(std::move(d));
    }
    PlayerSkinDatas = std::move(entries);
}
