/*
 * Builds a synthetic menu hierarchy and hands back flat lists of its rects and texts, so that a
 * benchmark can touch each graphic without walking the tree. The objects are created in the
 * engine's global state and the lists hold plain pointers into it, so callers reset the engine
 * before building and drop the lists once they reset it again. The frame benchmark checks for
 * exactly 1,000 draw items, so a change to the loop bounds or to the graphics in a cell has to be
 * matched there.
 */
#pragma once
// The interface core's menu-sized benchmark tree: 1,000 graphics (200 of them texts) under two root canvases
// with nested canvases (some overriding sorting) and canvas groups.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace uibench {

namespace e = engine;

// Only graphics are listed in rects, not windows or rows. Each cell adds five entries in the order
// background, icon, frame, badge, label, so the rect of texts[j] is rects[5 * j + 4].
struct Menu {
    std::vector<e::RectTransform*> rects;
    std::vector<e::Text*> texts;
};

// 2 root canvases x 5 windows (each a nested canvas, every other one overriding sorting, with a group) x
// 4 rows x 5 cells; a cell holds a background, an icon, a frame, a badge and a label: 800 images and 200
// texts.
inline Menu BuildMenu() {
    Menu m;
    const char* layers[] = {"SubWindow", "Popup"};
    for (int c = 0; c < 2; ++c) {
        e::GameObject* root = e::GameObject::CreateUI("canvas");
        auto* canvas = root->AddComponent<e::Canvas>();
        canvas->SetSortingLayerName(layers[c]);
        for (int w = 0; w < 5; ++w) {
            e::GameObject* window = e::GameObject::CreateUI("window", root->transform());
            e::RectTransform* wr = window->rectTransform();
            wr->SetAnchorMin({0, 0});
            wr->SetAnchorMax({1, 1});
            wr->SetSizeDelta({-40, -40});
            auto* nested = window->AddComponent<e::Canvas>();
            // Windows 0, 2 and 4 override sorting; 1 and 3 get a sorting order as well but leave
            // the override off.
            nested->SetOverrideSorting(w % 2 == 0);
            nested->SetSortingOrder(w);
            window->AddComponent<e::CanvasGroup>()->SetAlpha(0.9f);
            for (int r = 0; r < 4; ++r) {
                e::GameObject* row = e::GameObject::CreateUI("row", window->transform());
                e::RectTransform* rr = row->rectTransform();
                rr->SetAnchorMin({0, 1});
                rr->SetAnchorMax({1, 1});
                rr->SetPivot({0.5f, 1});
                rr->SetSizeDelta({0, 200});
                // Rows hang from the window's top edge, 200 high at a pitch of 220, which puts
                // them at 0, -220, -440 and -660 with a gap of 20.
                rr->SetAnchoredPosition({0, -220.0f * static_cast<float>(r)});
                // Rows 1 and 3 carry a second group inside the window's own, so half of the cells
                // sit under two nested groups.
                if (r % 2) row->AddComponent<e::CanvasGroup>()->SetAlpha(0.5f);
                for (int k = 0; k < 5; ++k) {
                    e::GameObject* cell = e::GameObject::CreateUI("cell", row->transform());
                    e::RectTransform* cr = cell->rectTransform();
                    // Anchors split the row into fifths: column 2 runs from 0.4 to 0.6 of its
                    // width, then the size delta takes 10 off each dimension.
                    cr->SetAnchorMin({0.2f * static_cast<float>(k), 0});
                    cr->SetAnchorMax({0.2f * static_cast<float>(k + 1), 1});
                    cr->SetSizeDelta({-10, -10});
                    cell->AddComponent<e::Image>();
                    m.rects.push_back(cr);
                    for (const char* part : {"icon", "frame", "badge"}) {
                        e::GameObject* g = e::GameObject::CreateUI(part, cell->transform());
                        g->rectTransform()->SetSizeDelta({64, 64});
                        g->AddComponent<e::Image>();
                        m.rects.push_back(g->rectTransform());
                    }
                    e::GameObject* label = e::GameObject::CreateUI("label", cell->transform());
                    e::RectTransform* lr = label->rectTransform();
                    lr->SetAnchorMin({0, 0});
                    lr->SetAnchorMax({1, 0.3f});
                    lr->SetSizeDelta({0, 0});
                    auto* text = label->AddComponent<e::Text>();
                    text->SetFontSize(28);
                    text->SetAlignment(e::TextAnchor::MiddleCenter);
                    // The size is read before the push below, so labels run from "Song 0" to "Song
                    // 199" and no two texts are equal.
                    text->SetText("Song " + std::to_string(m.texts.size()));
                    m.texts.push_back(text);
                    m.rects.push_back(lr);
                }
            }
        }
    }
    return m;
}

}  // namespace uibench
