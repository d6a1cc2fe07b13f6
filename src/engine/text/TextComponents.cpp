// Registration of Text and TextMesh, so templates can name them and copies carry their fields.
#include "engine/ComponentRegistry.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"

namespace engine::detail {
namespace {

// Fonts appear in templates as a file name or path that Font::Find takes ("" = the default font).
std::string FontFile(const std::shared_ptr<Font>& font) { return font ? font->path() : std::string(); }
std::shared_ptr<Font> FontFromFile(const std::string& file) { return file.empty() ? nullptr : Font::Find(file); }

}  // namespace

void RegisterTextComponents() {
    ComponentRegistry::Add<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text, &Text::SetText)
        .Field(
            "font", [](const Text& t) { return t.font() == Font::Default() ? std::string() : FontFile(t.font()); },
            [](Text& t, const std::string& file) { t.SetFont(FontFromFile(file)); })
        .Field("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Field("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Field("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Enum<TextAnchor>("alignment", &Text::alignment, &Text::SetAlignment,
                          {{"UpperLeft", TextAnchor::UpperLeft},
                           {"UpperCenter", TextAnchor::UpperCenter},
                           {"UpperRight", TextAnchor::UpperRight},
                           {"MiddleLeft", TextAnchor::MiddleLeft},
                           {"MiddleCenter", TextAnchor::MiddleCenter},
                           {"MiddleRight", TextAnchor::MiddleRight},
                           {"LowerLeft", TextAnchor::LowerLeft},
                           {"LowerCenter", TextAnchor::LowerCenter},
                           {"LowerRight", TextAnchor::LowerRight}})
        .Enum<HorizontalWrapMode>("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow,
                                  {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})
        .Enum<VerticalWrapMode>("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow,
                                {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});

    ComponentRegistry::Add<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text, &TextMesh::SetText)
        .Field(
            "font", [](const TextMesh& t) { return t.font() == Font::Default() ? std::string() : FontFile(t.font()); },
            [](TextMesh& t, const std::string& file) { t.SetFont(FontFromFile(file)); })
        .Field("fontSize", &TextMesh::fontSize, &TextMesh::SetFontSize)
        .Field("characterSize", &TextMesh::characterSize, &TextMesh::SetCharacterSize)
        .Field("color", &TextMesh::color, &TextMesh::SetColor);
}

}  // namespace engine::detail
