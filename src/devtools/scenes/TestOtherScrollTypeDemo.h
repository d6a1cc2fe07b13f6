#pragma once
// TestOtherScrollTypeDemo: fills three list kinds when its scene starts: an expandable list of four groups
// (3, 2, 5 and 8 sub-cells), 30 cells of a list whose tapped cell shows a tip that names it ("我是{0}号"), and 10
// pages of the snap carousel.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}
class ExpandScrollList;
class ExpandTipsScrollList;
class SnapScrollList;

class TestOtherScrollTypeDemo : public engine::Behaviour {
public:
    engine::Ref<ExpandScrollList> expandScroll;
    engine::Ref<ExpandTipsScrollList> expandTipsScroll;
    engine::Ref<SnapScrollList> flipPageScroll;
    engine::Ref<engine::GameObject> flipPageCell;  // the page template (the carousel's own when not set)
    engine::Ref<engine::GameObject> expandTips;
    engine::Ref<engine::Button> btn;

    static void ExpandCallBack(engine::GameObject* cell, engine::GameObject* subCell, int index, int subIndex);
    static void ExpandTipsCallBack(engine::GameObject* cell, int index);
    void OnClickExpandTipsCallBack(engine::GameObject* cell, int index);
    static void FlipPageCallBack(engine::GameObject* cell, int index);
    void OnClickMainDemoScroll() {}

protected:
    void Start() override;
};
