/*
 * Drives the developer scenes' components through the engine test fixture. Most tests build lists,
 * templates and target objects by hand, assign them to a demo component and then step frames, so
 * references have to be in place before the first Frames call. Results are read back from cell
 * texts, anchored positions, callbacks and the log. The later tests start from assets instead: one
 * group loads whole scenes by name, another opens a window from prefabs copied into a test folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <tuple>

#include "data/TableManagerRegistry.h"
#include "devtools/scenes/DevScenes.h"
#include "devtools/scenes/ExpandScrollList.h"
#include "devtools/scenes/ExpandTipsScrollList.h"
#include "devtools/scenes/TestHome.h"
#include "devtools/scenes/TestModelMove.h"
#include "devtools/scenes/TestOtherScrollTypeDemo.h"
#include "devtools/scenes/TestSceneDataChange.h"
#include "devtools/scenes/TestScrollDemo.h"
#include "devtools/scenes/TestWnd.h"
#include "devtools/scenes/TestLoadModel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModelView.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "devtools/scenes/CutMeshUtil.h"
#include "devtools/scenes/TestGenMeshUV.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"
#include "track/SceneMonoData.h"
#include "ui/widgets/ListFixtures.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/SnapScrollList.h"
#include "ui/widgets/UICircularScrollViewPlus.h"
#include "ui/widgets/WidgetComponents.h"

namespace e = engine;

namespace {

// A cell template with a text child "Text1" (and a Button, so a tap reaches its list).
e::GameObject* TextCell(e::GameObject* canvas, const std::string& name, e::Vector2 size, const char* child = "Text1") {
    e::GameObject* cell = listfixtures::MakeTemplate(canvas, name, size);
    cell->AddComponent<e::Button>();
    e::GameObject::CreateUI(child, cell->transform())->AddComponent<e::Text>();
    return cell;
}

std::string TextOf(e::GameObject* cell, const char* child = "Text1") {
    e::Transform* t = cell ? cell->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<e::Text>()->text() : "<none>";
}

using TestHomeTest = testsupport::EngineTest;

TEST_F(TestHomeTest, LoadAllTablesCreatesEveryRegisteredManagerAndLogsItsName) {
    TestHome::LoadAllTables();
    const std::vector<std::string> names = TableManagerRegistry::TypeNames();
    // With no names the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(names.empty());
    const std::vector<std::string> lines = mLog.Lines(e::LogLevel::Info);
    for (const std::string& name : names) {
        // The log line is matched by its ending, since a prefix may stand before the name. The
        // character before the match must not be a letter or digit: for "Item", a line ending in
        // "BigItem  loaded." has the right ending but is preceded by "g" and is not counted.
        const std::string line = name + "  loaded.";
        const auto count = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.size() >= line.size() && l.compare(l.size() - line.size(), line.size(), line) == 0 &&
                   (l.size() == line.size() || !std::isalnum(static_cast<unsigned char>(l[l.size() - line.size() - 1])));
        });
        // Exactly one line means that the manager was neither skipped nor loaded twice.
        EXPECT_EQ(count, 1) << name;
        EXPECT_TRUE(TableManagerRegistry::Contains(name));
    }
}

using TestScrollDemoTest = testsupport::EngineTest;

TEST_F(TestScrollDemoTest, FillsBothListsWithTwiceTheIndexAndLogsATappedCell) {
    testsupport::ScrollViewScene first, second;
    auto* list1 = listfixtures::MakeList<UICircularScrollViewPlus>(first, {300, 400}, true);
    auto* list2 = listfixtures::MakeList<RandomGroupCircularScrollViewPlus>(second, {300, 400}, true);
    for (int k = 0; k < 3; ++k)
        list1->m_CellGameObject.emplace_back(TextCell(first.canvas, "t" + std::to_string(k), {300, 50.0f + 10.0f * static_cast<float>(k)}));
    for (int k = 0; k < 2; ++k)
        list2->m_CellGameObject.emplace_back(TextCell(second.canvas, "u" + std::to_string(k), {300, 60}));
    auto* demo = e::GameObject::Create("Demo")->AddComponent<TestScrollDemo>();
    // The lists can be assigned after AddComponent because the demo fills them only in the frames
    // stepped below.
    demo->VerticalScroll_1 = e::Ref<UICircularScrollViewPlus>(list1);
    demo->VerticalScroll_2 = e::Ref<RandomGroupCircularScrollViewPlus>(list2);
    Frames(2);

    for (auto* list : std::initializer_list<RecyclingScrollList*>{list1, list2}) {
        ASSERT_EQ(list->m_CellInfos.size(), 50u);
        // Cells are addressed from 1, so the first three show 2, 4 and 6.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(TextOf(list->GetCellObj(i)), std::to_string(2 * i));
    }
    // The template lists, padded with template 0.
    EXPECT_EQ(list1->m_CellInfos[4].prefabIndex, 2);
    // m_CellInfos counts from 0, so this is the fourteenth entry. It falls back to template 0,
    // while entry 4 above still has the last of the three templates.
    EXPECT_EQ(list1->m_CellInfos[13].prefabIndex, 0);
    EXPECT_EQ(list2->m_CellInfos[1].prefabIndex, 1);

    ASSERT_TRUE(list2->m_FuncOnClickCallBack);
    // The callback is called directly, without a simulated tap. Index 2 must be logged as 4, the
    // same doubled number the cell shows.
    list2->m_FuncOnClickCallBack(list2->GetCellObj(2), 2);
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "4"));
    // The demo wires clicks for the second list alone.
    EXPECT_FALSE(list1->m_FuncOnClickCallBack);
}

class ExpandListsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = e::GameObject::CreateUI("canvas");
    }
    // Parent of the lists and templates that the tests build; made anew for each test in SetUp.
    e::GameObject* canvas = nullptr;
};

using ExpandScrollListTest = ExpandListsTest;

TEST_F(ExpandScrollListTest, OpensAndClosesGroupsAndMovesTheCellsBelow) {
    auto* list = e::GameObject::CreateUI("list", canvas->transform())->AddComponent<ExpandScrollList>();
    list->headerTemplate = e::Ref<e::GameObject>(TextCell(canvas, "header", {300, 40}));
    list->subTemplate = e::Ref<e::GameObject>(TextCell(canvas, "sub", {300, 20}));
    // One entry per fill call: group, index within the group, and whether a sub cell was passed.
    std::vector<std::tuple<int, int, bool>> fills;
    list->Init([&](e::GameObject*, e::GameObject* sub, int i, int j) { fills.emplace_back(i, j, sub != nullptr); });
    // Each number between the bars is the count of sub cells in one group, so this makes four
    // groups.
    list->ShowList("3|2|5|8");

    ASSERT_EQ(list->GroupCount(), 4);
    // Headers and sub cells are filled up front, closed groups included: 4 headers and 18 sub
    // cells make 22 calls.
    EXPECT_EQ(fills.size(), 4u + 3 + 2 + 5 + 8);
    // A header is reported with index 0 and a null sub cell, and comes before the sub cells of its
    // own group.
    EXPECT_EQ(fills.front(), std::make_tuple(1, 0, false));
    EXPECT_EQ(fills[1], std::make_tuple(1, 1, true));
    // With all groups closed, only the four headers of height 40 count.
    EXPECT_FLOAT_EQ(list->ContentHeight(), 160);
    auto y = [](e::GameObject* go) { return go->rectTransform()->anchoredPosition().y; };
    // y falls going down, so the third header sits below two headers of 40.
    EXPECT_FLOAT_EQ(y(list->GetHeader(3)), -80);
    // The sub cell of a closed group exists but is inactive.
    EXPECT_FALSE(list->GetSubCell(2, 1)->activeSelf());

    list->GetHeader(2)->GetComponent<e::Button>()->onClick().Invoke();  // a tap on the second header
    EXPECT_TRUE(list->IsExpanded(2));
    EXPECT_TRUE(list->GetSubCell(2, 2)->activeSelf());
    // The first sub cell starts right below headers 1 and 2, at 2 * 40.
    EXPECT_FLOAT_EQ(y(list->GetSubCell(2, 1)), -80);
    // The two sub cells of height 20 push header 3 from -80 to -120, and the content grows by the
    // same 40.
    EXPECT_FLOAT_EQ(y(list->GetHeader(3)), -120);
    EXPECT_FLOAT_EQ(list->ContentHeight(), 200);

    // A second call on an open group closes it and moves the cells below back up.
    list->OnClickExpand(2);
    EXPECT_FALSE(list->IsExpanded(2));
    EXPECT_FLOAT_EQ(y(list->GetHeader(3)), -80);
    list->OnClickExpand(9);  // no such group
    // Group 4 has eight sub cells, so index 9 gives null.
    EXPECT_EQ(list->GetSubCell(4, 9), nullptr);

    // "x" and "-1" each still make a group, but one without sub cells, and each logs a message.
    // The new list also replaces the old four groups.
    list->ShowList("2|x|-1");
    EXPECT_EQ(list->GroupCount(), 3);
    EXPECT_EQ(list->GetSubCell(2, 1), nullptr);
    EXPECT_EQ(mLog.Count("counts as 0"), 2);
}

using ExpandTipsScrollListTest = ExpandListsTest;

TEST_F(ExpandTipsScrollListTest, ShowsTheTipAfterTheTappedCellAndHidesItOnASecondTap) {
    auto* list = e::GameObject::CreateUI("list", canvas->transform())->AddComponent<ExpandTipsScrollList>();
    list->cellTemplate = e::Ref<e::GameObject>(TextCell(canvas, "cell", {300, 50}));
    e::GameObject* tips = listfixtures::MakeTemplate(canvas, "tips", {300, 30});
    list->tips = e::Ref<e::GameObject>(tips);
    std::vector<int> clicks;
    // The first callback fills a cell, the second reports a tap.
    list->Init([](e::GameObject*, int) {}, [&](e::GameObject*, int i) { clicks.push_back(i); });
    list->ShowList(5);
    auto y = [](e::GameObject* go) { return go->rectTransform()->anchoredPosition().y; };
    EXPECT_FLOAT_EQ(list->ContentHeight(), 250);

    list->GetCellObj(2)->GetComponent<e::Button>()->onClick().Invoke();
    EXPECT_EQ(list->TipIndex(), 2);
    EXPECT_TRUE(tips->activeSelf());
    // The tip takes the place right after cell 2, at 2 * 50.
    EXPECT_FLOAT_EQ(y(tips), -100);
    // Cell 3 moves down by the tip's height: 100 + 30. The content grows from 250 to 280 in the
    // same way.
    EXPECT_FLOAT_EQ(y(list->GetCellObj(3)), -130);
    EXPECT_FLOAT_EQ(list->ContentHeight(), 280);

    // A tap on another cell moves the tip there without a closing tap first. The tip now follows
    // four cells, at -200, and cell 3 returns to -100.
    list->OnClickCell(4);
    EXPECT_FLOAT_EQ(y(tips), -200);
    EXPECT_FLOAT_EQ(y(list->GetCellObj(3)), -100);
    list->OnClickCell(4);
    // Index 0 means that no tip is shown, which works because cells count from 1.
    EXPECT_EQ(list->TipIndex(), 0);
    EXPECT_FALSE(tips->activeSelf());
    // The tap that hides the tip is reported to the callback as well.
    EXPECT_EQ(clicks, (std::vector<int>{2, 4, 4}));
}

using TestOtherScrollTypeDemoTest = ExpandListsTest;

TEST_F(TestOtherScrollTypeDemoTest, FillsTheThreeListsAndNamesTheTappedCellInTheTip) {
    auto* expand = e::GameObject::CreateUI("expand", canvas->transform())->AddComponent<ExpandScrollList>();
    expand->headerTemplate = e::Ref<e::GameObject>(TextCell(canvas, "header", {300, 40}));
    expand->subTemplate = e::Ref<e::GameObject>(TextCell(canvas, "sub", {300, 20}));
    auto* tipsList = e::GameObject::CreateUI("tipsList", canvas->transform())->AddComponent<ExpandTipsScrollList>();
    tipsList->cellTemplate = e::Ref<e::GameObject>(TextCell(canvas, "cell", {300, 50}));
    // The tip's text child is called "Text", unlike the "Text1" of the list cells, and the final
    // check looks it up by that name.
    e::GameObject* tips = TextCell(canvas, "tips", {300, 30}, "Text");
    tipsList->tips = e::Ref<e::GameObject>(tips);
    // The page list gets a scroll view scene of its own, and its page template hangs on that
    // scene's canvas.
    testsupport::ScrollViewScene pages = testsupport::MakeScrollView({300, 300});
    auto* flip = pages.view->AddComponent<SnapScrollList>();
    flip->m_CellGameObject = e::Ref<e::GameObject>(TextCell(pages.canvas, "page", {300, 300}));

    auto* demo = e::GameObject::Create("Demo")->AddComponent<TestOtherScrollTypeDemo>();
    demo->expandScroll = e::Ref<ExpandScrollList>(expand);
    demo->expandTipsScroll = e::Ref<ExpandTipsScrollList>(tipsList);
    demo->flipPageScroll = e::Ref<SnapScrollList>(flip);
    demo->expandTips = e::Ref<e::GameObject>(tips);
    Frames(2);

    ASSERT_EQ(expand->GroupCount(), 4);
    EXPECT_EQ(TextOf(expand->GetHeader(3)), "Click Me : 3");
    // A sub cell shows its index within the group: this is the last one of the last group.
    EXPECT_EQ(TextOf(expand->GetSubCell(4, 8)), "8");
    ASSERT_EQ(tipsList->CellCount(), 30);
    EXPECT_EQ(TextOf(tipsList->GetCellObj(7)), "Click Me : 7");
    ASSERT_EQ(flip->_cacheObject.size(), 10u);
    // _cacheObject counts from 0 while the page texts count from 1, so slot 9 shows 10.
    EXPECT_EQ(TextOf(flip->_cacheObject[9].get()), "Drag Me : 10");

    // The number in the tip's text has to be the index of the tapped cell.
    tipsList->OnClickCell(12);
    EXPECT_EQ(TextOf(tips, "Text"), "我是12号");
}

using TestModelMoveTest = testsupport::EngineTest;

// Reads the mover's z after every other behaviour's step of the normal and the late pass.
class MoveProbe : public e::Behaviour {
public:
    // Has to be set before the next frame is stepped, as both passes read it unchecked.
    e::Transform* target = nullptr;
    float inUpdate = 0, inLateUpdate = 0;
    // A late place in each pass is what makes the readings meaningful. If the probe ran before the
    // mover, inUpdate would hold the position from before the step, and the model case would read
    // 0.
    int ExecutionOrder() const override { return 1000; }

protected:
    void Update() override { inUpdate = target->position().z; }
    void LateUpdate() override { inLateUpdate = target->position().z; }
};

// Runs the same mover twice, as a model and as a camera. The first frame checks the direction, the
// second checks in which pass the move happens.
TEST_F(TestModelMoveTest, MovesAlongLocalZInTheNormalStepOrInTheLateStepForACamera) {
    for (bool isCamera : {false, true}) {
        SCOPED_TRACE(isCamera ? "camera" : "model");
        e::GameObject* go = e::GameObject::Create("Mover");
        go->transform()->SetEulerAngles({0, 90, 0});  // local z is world x
        auto* move = go->AddComponent<TestModelMove>();
        move->isCamera = isCamera;
        auto* probe = e::GameObject::Create("Probe")->AddComponent<MoveProbe>();
        probe->target = go->transform();
        Frames(1);
        // Distance covered in one frame: speed 100 for 1/60 of a second, about 1.667.
        const float step = 100.0f / 60.0f;
        EXPECT_NEAR(go->transform()->position().x, step, 1e-3f);
        EXPECT_NEAR(go->transform()->position().z, 0.0f, 1e-3f);
        // Turned back and returned to the origin, so that the next step runs along world z, the
        // axis the probe reads.
        go->transform()->SetEulerAngles({0, 0, 0});
        go->transform()->SetPosition({0, 0, 0});
        Frames(1);
        // A camera has not moved yet when the normal pass ends, so the probe reads 0 there and the
        // full step only in the late pass. A model shows the full step in both.
        EXPECT_NEAR(probe->inUpdate, isCamera ? 0.0f : step, 1e-3f);
        EXPECT_NEAR(probe->inLateUpdate, step, 1e-3f);
        // Both objects go before the loop's next round, so the first mover and probe take no part
        // in the second case.
        e::Object::Destroy(go);
        e::Object::Destroy(probe->gameObject());
        Frames(1);
    }
}

using TestSceneDataChangeTest = testsupport::EngineTest;

TEST_F(TestSceneDataChangeTest, TheSpaceKeyPlaysTheActionsOfEveryListedSceneryInARandomColour) {
    auto* change = e::GameObject::Create("Change")->AddComponent<TestSceneDataChange>();
    std::vector<SceneMonoData*> sceneries;
    for (int k = 0; k < 3; ++k) {
        sceneries.push_back(e::GameObject::Create("Scenery" + std::to_string(k))->AddComponent<SceneMonoData>());
        // -1 lies outside the range 0 to 4 checked below, so a scenery that has not been played
        // yet can be told apart.
        sceneries.back()->colorIndex = -1;
        change->datas.emplace_back(sceneries.back());
    }
    change->datas.emplace_back();  // a scenery that went away is passed over
    Frames(2);
    // Frames alone, without the key, must not play anything.
    for (auto* s : sceneries) EXPECT_EQ(s->colorIndex, -1);

    std::vector<int> seen;
    for (int press = 0; press < 20; ++press) {
        // Down and up are fed with a frame after each, which makes every round a separate press
        // instead of one long hold.
        e::Input::FeedKey(e::KeyCode::Space, true);
        Frames(1);
        e::Input::FeedKey(e::KeyCode::Space, false);
        Frames(1);
        for (auto* s : sceneries) {
            EXPECT_GE(s->colorIndex, 0);
            EXPECT_LE(s->colorIndex, 4);
            seen.push_back(s->colorIndex);
        }
    }
    // 20 presses on three sceneries give 60 samples from at most five values. Asking for three
    // different ones leaves almost no room for bad luck, yet a fixed colour fails.
    EXPECT_GT(std::set<int>(seen.begin(), seen.end()).size(), 2u) << "the colour is drawn at random";
}

class DevScenesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WidgetComponents::Register();  // the game's boot registers the interface's components
    }
};

TEST_F(DevScenesTest, EveryNamedSceneLoadsItsTemplateWithItsEditorValues) {
    for (const std::string& name : DevScenes::Names()) {
        SCOPED_TRACE(name);
        // Cleared for each scene, so a "has no template" message belongs to the scene named in the
        // trace.
        mLog.Clear();
        ASSERT_TRUE(e::SceneManager::HasScene(name));
        e::SceneManager::LoadScene(name);
        Frames(1);
        // The scene's root is instantiated from a template, hence the "(Clone)" after the name.
        EXPECT_TRUE(e::GameObject::Find(name + "(Clone)")) << "the scene's root object";
        EXPECT_FALSE(mLog.Contains("has no template"));
    }
    // From here on single scenes are looked at more closely, to show that the values stored in
    // their templates reach the components.
    e::SceneManager::LoadScene("TestGenMeshUV");
    Frames(1);
    auto* uv = e::Object::FindObjectOfType<TestGenMeshUV>();
    ASSERT_TRUE(uv);
    EXPECT_EQ(uv->Angle, 90.0f);
    EXPECT_EQ(uv->ItemType, ItemType::Ring2DRingforge);
    // The mesh must already be there after one frame.
    EXPECT_EQ(uv->GetComponent<e::MeshFilter>()->mesh()->vertexCount(), 54);

    e::SceneManager::LoadScene("TestCutMesh");
    Frames(1);
    auto* cut = e::Object::FindObjectOfType<CutMeshUtil>();
    ASSERT_TRUE(cut && cut->Test);
    // The result is polled for up to ten frames, because it need not be ready after the first one.
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(cut->result[1]); }, 10));

    e::SceneManager::LoadScene("TestOtherScrollTypeDemo");
    Frames(2);
    auto* expand = e::Object::FindObjectOfType<ExpandScrollList>();
    ASSERT_TRUE(expand);
    EXPECT_EQ(expand->GroupCount(), 4);
    EXPECT_EQ(TextOf(expand->GetHeader(1)), "Click Me : 1");
    auto* flip = e::Object::FindObjectOfType<SnapScrollList>();
    ASSERT_TRUE(flip);
    EXPECT_EQ(flip->_cacheObject.size(), 10u);

    e::SceneManager::LoadScene("TestScrollDemo");
    Frames(2);
    UICircularScrollViewPlus* plain = nullptr;
    // Picked by object name, as the scene may hold more than one list of this type. With no match
    // the pointer stays null and the ASSERT below stops the test.
    for (auto* list : e::Object::FindObjectsOfType<UICircularScrollViewPlus>())
        if (list->gameObject()->name() == "VerticalScroll_1") plain = list;
    ASSERT_TRUE(plain);
    EXPECT_EQ(TextOf(plain->GetCellObj(2)), "4");
}

}  // namespace

namespace {

// Copies only the two prefabs it needs into the test's own assets folder, then instantiates the
// interface root that the window opens under.
class TestWndTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        const std::string shipped = std::string(RINGBEAT_TEST_ASSETS) + "/Resources/";
        for (const char* name : {"UIRoot", "TestWnd"})
            Write(std::string(name) + ".prefab", testsupport::ReadText(shipped + name + ".prefab"));
        engine::Object::Instantiate(engine::Resources::Load<engine::GameObjectTemplate>("UIRoot"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no window is opened
        // without a root.
        ASSERT_TRUE(UIRoot::Instance());
    }
};

TEST_F(TestWndTest, OpensOverTheBackgroundWithTheReturnButton) {
    GlobalFunc::OpenWnd<TestWnd>();
    ASSERT_TRUE(TestWnd::Exist());
    const WindowStyle style = TestWnd::Instance()->WinStyle();
    EXPECT_TRUE(style.Contains(WindowStyle::Background));
    EXPECT_TRUE(style.Contains(WindowStyle::Return));
    EXPECT_FALSE(style.Contains(WindowStyle::MainMenu));
    TestWnd::Instance()->Close();
    // Closing takes effect at once: no frame is stepped between the two calls.
    EXPECT_FALSE(TestWnd::Exist());
}

}  // namespace

namespace {

using TestLoadModelTest = testsupport::EngineTest;

TEST_F(TestLoadModelTest, ShowsTheModelInTheInterfaceViewWithAnOpaqueWhiteImage) {
    e::GameObject* canvas = e::GameObject::CreateUI("canvas");
    canvas->AddComponent<e::Canvas>();
    e::GameObject* viewObject = e::GameObject::CreateUI("view", canvas->transform());
    auto* view = viewObject->AddComponent<e::UIModelView>();
    auto* image = e::GameObject::CreateUI("image", canvas->transform())->AddComponent<e::Image>();
    // Starts red and half transparent, so the final check proves that both the colour and the
    // alpha were overwritten.
    image->SetColor({1, 0, 0, 0.5f});
    e::GameObject* model = e::GameObject::Create("Model");
    auto* test = e::GameObject::Create("Test")->AddComponent<TestLoadModel>();
    test->go = e::Ref<e::GameObject>(model);
    test->modelView = e::Ref<e::UIModelView>(view);
    test->image = e::Ref<e::Graphic>(image);
    Frames(1);
    // The view is given the transform of the very object assigned above, not of a copy.
    EXPECT_EQ(view->model.get(), model->transform());
    EXPECT_EQ(image->color(), e::Color(1, 1, 1, 1));
}

}  // namespace
