/*
 * Fills two lists at scene start with one shared cell callback. The second list also gets a tap
 * callback, which reads back the label that the first callback wrote.
 */
#include "devtools/scenes/TestScrollDemo.h"

#include "core/log/GameLog.h"
#include "devtools/scenes/ListLayout.h"
#include "engine/ui/Text.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/UICircularScrollViewPlus.h"

namespace e = engine;

namespace {
constexpr int kCells = 50;
}

void TestScrollDemo::NormalCallBack(e::GameObject* cell, int index) {
    listlayout::SetChildText(cell, "Text1", std::to_string(2 * index));
}

void TestScrollDemo::ClickCallBack(e::GameObject* cell, int) {
    // A cell without a "Text1" label logs nothing.
    if (e::Text* text = listlayout::ChildText(cell, "Text1")) GameLog::Error(text->text());
}

void TestScrollDemo::Start() {
    if (VerticalScroll_1) {
        VerticalScroll_1->Init(&TestScrollDemo::NormalCallBack);
        // The template order is passed by address, so it lives in a member that outlasts this
        // call.
        VerticalScroll_1->ShowList(kCells, &mTemplates1);
    }
    if (VerticalScroll_2) {
        VerticalScroll_2->Init(&TestScrollDemo::NormalCallBack, &TestScrollDemo::ClickCallBack);
        VerticalScroll_2->ShowList(kCells, &mTemplates2);
    }
}
