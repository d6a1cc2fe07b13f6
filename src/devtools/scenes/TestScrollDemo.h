#pragma once
// TestScrollDemo: fills two recycling lists when its scene starts: 50 cells of a list with several templates,
// and 50 cells of a grouped list whose taps log the cell's text. Each cell's "Text1" shows twice its index
// (counted from 1): 2, 4, 6 and so on.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}
class UICircularScrollViewPlus;
class RandomGroupCircularScrollViewPlus;

class TestScrollDemo : public engine::Behaviour {
public:
    engine::Ref<UICircularScrollViewPlus> VerticalScroll_1;
    engine::Ref<RandomGroupCircularScrollViewPlus> VerticalScroll_2;
    engine::Ref<engine::Button> btn;

    static void NormalCallBack(engine::GameObject* cell, int index);
    static void ClickCallBack(engine::GameObject* cell, int index);
    void OnClickSeeOtherScroll() {}

protected:
    void Start() override;

private:
    std::vector<int> mTemplates1{0, 1, 2, 0, 2, 0, 0, 1, 0, 2, 2, 1, 0};
    std::vector<int> mTemplates2{0, 1, 1, 0, 0, 0, 0, 1, 0};
};
