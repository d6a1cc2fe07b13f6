/*
 * Positions list cells with a running offset: a caller finds the parent, makes cells under it,
 * passes each through Stack while feeding the returned y into the next call, and hands the last y
 * to SetHeight.
 */
#include "devtools/scenes/ListLayout.h"

#include "core/log/GameLog.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace e = engine;

namespace listlayout {

e::Transform* ContentOf(const e::Ref<e::RectTransform>& content, e::GameObject* owner) {
    if (content) return content.get();
    if (auto* scroll = owner->GetComponent<e::ScrollRect>(); scroll && scroll->content()) return scroll->content();
    return owner->transform();
}

e::GameObject* MakeCell(const e::Ref<e::GameObject>& cellTemplate, e::Transform* parent, std::string name) {
    if (!cellTemplate) {
        GameLog::Error("The list has no template for the cell '{0}'", name);
        return nullptr;
    }
    e::GameObject* cell = e::Object::Instantiate(cellTemplate.get(), parent);
    cell->SetName(std::move(name));
    cell->SetActive(true);
    return cell;
}

float Stack(e::GameObject* cell, float y, float spacing) {
    e::RectTransform* rect = cell ? cell->rectTransform() : nullptr;
    // A missing cell takes no room, not even the spacing, so the cells after it close up.
    if (!rect) return y;
    // Anchors and pivot all sit at the top-left, so the offset does not depend on the content's
    // height.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -y});
    // A cell 40 high at y 100 with spacing 5 is placed at -100 and returns 145; the last cell adds
    // its spacing too.
    return y + rect->sizeDelta().y + spacing;
}

void SetHeight(e::Transform* content, float height) {
    auto* rect = dynamic_cast<e::RectTransform*>(content);
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

e::Text* ChildText(e::GameObject* cell, const std::string& child) {
    e::Transform* found = cell ? cell->transform()->Find(child) : nullptr;
    return found ? found->gameObject()->GetComponent<e::Text>() : nullptr;
}

void SetChildText(e::GameObject* cell, const std::string& child, const std::string& text) {
    if (e::Text* label = ChildText(cell, child)) label->SetText(text);
}

}  // namespace listlayout
