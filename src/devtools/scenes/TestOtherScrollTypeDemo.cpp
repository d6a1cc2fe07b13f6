/*
 * Fills three demo lists at scene start, each through callbacks that write a cell's index into its
 * text. The callbacks that fill cells are static and need no demo object; the click handlers do
 * need it, so they go through a guarded reference. In each block Init hands over the callbacks
 * before ShowList asks for cells.
 */
#include "devtools/scenes/TestOtherScrollTypeDemo.h"

#include "core/log/TextFormat.h"
#include "devtools/scenes/ExpandScrollList.h"
#include "devtools/scenes/ExpandTipsScrollList.h"
#include "devtools/scenes/ListLayout.h"
#include "engine/ui/Selectable.h"
#include "ui/widgets/SnapScrollList.h"

namespace e = engine;

void TestOtherScrollTypeDemo::ExpandCallBack(e::GameObject* cell, e::GameObject* subCell, int index, int subIndex) {
    listlayout::SetChildText(cell, "Text1", "Click Me : " + std::to_string(index));
    // subCell may be null, and then only the group cell's own text is written.
    if (subCell) listlayout::SetChildText(subCell, "Text1", std::to_string(subIndex));
}

void TestOtherScrollTypeDemo::ExpandTipsCallBack(e::GameObject* cell, int index) {
    listlayout::SetChildText(cell, "Text1", "Click Me : " + std::to_string(index));
}

void TestOtherScrollTypeDemo::OnClickExpandTipsCallBack(e::GameObject*, int index) {
    listlayout::SetChildText(expandTips.get(), "Text", TextFormat::Format("我是{0}号", index));
}

void TestOtherScrollTypeDemo::FlipPageCallBack(e::GameObject* cell, int index) {
    listlayout::SetChildText(cell, "Text1", "Drag Me : " + std::to_string(index));
}

void TestOtherScrollTypeDemo::Start() {
    // The lambdas below copy this reference and test it before each call, because the widgets may
    // keep them longer than this object lives.
    const e::Ref<TestOtherScrollTypeDemo> self(this);
    if (btn)
        btn->onClick().Add([self] {
            if (self) self->OnClickMainDemoScroll();
        });
    if (expandScroll) {
        expandScroll->Init(&TestOtherScrollTypeDemo::ExpandCallBack);
        expandScroll->ShowList("3|2|5|8");
    }
    if (expandTipsScroll) {
        expandTipsScroll->Init(&TestOtherScrollTypeDemo::ExpandTipsCallBack, [self](e::GameObject* cell, int index) {
            if (self) self->OnClickExpandTipsCallBack(cell, index);
        });
        expandTipsScroll->ShowList(30);
    }
    if (flipPageScroll) {
        flipPageScroll->Init(&TestOtherScrollTypeDemo::FlipPageCallBack, nullptr);
        flipPageScroll->ShowList(flipPageCell ? flipPageCell.get() : flipPageScroll->m_CellGameObject.get(), 10);
    }
}
