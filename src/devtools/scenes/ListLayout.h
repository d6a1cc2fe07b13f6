#pragma once
// The shared steps of the development lists: where cells go, making a cell from a template, and stacking
// cells top-down.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace listlayout {

// `content` when set, else the content of the ScrollRect on `owner`, else the owner's own transform.
engine::Transform* ContentOf(const engine::Ref<engine::RectTransform>& content, engine::GameObject* owner);
// An active copy of `cellTemplate` under `parent`, named `name`; null (logged) without a template.
engine::GameObject* MakeCell(const engine::Ref<engine::GameObject>& cellTemplate, engine::Transform* parent,
                             std::string name);
// Puts `cell` at the top-left offset y below the content's top; returns y past it and the spacing.
float Stack(engine::GameObject* cell, float y, float spacing);
// Gives the content the height (a RectTransform content only).
void SetHeight(engine::Transform* content, float height);
// The text element of the child `child` of `cell` (null when there is none), and setting its text.
engine::Text* ChildText(engine::GameObject* cell, const std::string& child);
void SetChildText(engine::GameObject* cell, const std::string& child, const std::string& text);

}  // namespace listlayout
