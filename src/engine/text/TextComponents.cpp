// Registration of TextMesh, so templates can name it and copies carry its fields; the font helpers that
// templates use for Text and TextMesh.
#include "engine/assets/ComponentRegistry.h"
#include "engine/text/Library.h"
#include "engine/text/TextMesh.h"

namespace engine {

std::string FontTemplateName(const std::shared_ptr<Font>& font) {
    return font && font != Font::Default() ? font->path() : std::string();
}

std::shared_ptr<Font> FontFromTemplateName(const std::string& file) { return file.empty() ? nullptr : Font::Find(file); }

namespace {

void Register() {
    ComponentRegistry::Add<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text, &TextMesh::SetText)
        .Field(
            "font", [](const TextMesh& t) { return FontTemplateName(t.font()); },
            [](TextMesh& t, const std::string& file) { t.SetFont(FontFromTemplateName(file)); })
        .Field("fontSize", &TextMesh::fontSize, &TextMesh::SetFontSize)
        .Field("characterSize", &TextMesh::characterSize, &TextMesh::SetCharacterSize)
        .Field("color", &TextMesh::color, &TextMesh::SetColor);
}


}  // namespace
}  // namespace engine

void library::engine_text::Register() {
    static const bool registered = (::engine::Register(), true);
    (void)registered;
}

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_text_components() {}
