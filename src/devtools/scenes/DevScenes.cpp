/*
 * Makes the development scenes and their component types known to the engine by name. The scene
 * half registers a builder for each listed name, which loads a template and instantiates it when
 * it runs. The component half ties the type and field names used in those templates to C++ classes
 * and members. Neither half calls the other, but both must have run before a scene is loaded,
 * since building one needs its component types.
 */
#include "devtools/scenes/DevScenes.h"

#include "core/log/GameLog.h"
#include "devtools/scenes/CutMeshUtil.h"
#include "devtools/scenes/DebugUILine.h"
#include "devtools/scenes/ExpandScrollList.h"
#include "devtools/scenes/ExpandTipsScrollList.h"
#include "devtools/scenes/SheetWriter.h"
#include "devtools/scenes/TestCenterLineGen.h"
#include "devtools/scenes/TestGenMeshUV.h"
#include "devtools/scenes/TestHome.h"
#include "devtools/scenes/TestLineGen2.h"
#include "devtools/scenes/TestLoadModel.h"
#include "devtools/scenes/TestModelMove.h"
#include "devtools/scenes/TestOtherScrollTypeDemo.h"
#include "devtools/scenes/TestPlayerEffect.h"
#include "devtools/scenes/TestSceneDataChange.h"
#include "devtools/scenes/TestScrollDemo.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIModelView.h"
#include "track/SceneMonoData.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/SnapScrollList.h"
#include "ui/widgets/UICircularScrollViewPlus.h"

namespace e = engine;

namespace DevScenes {

namespace {

// The item kinds by their constant names, for the generators' editor values.
template <typename T>
e::ComponentTypeBuilder<T>& ItemTypeField(e::ComponentTypeBuilder<T>& builder) {
    // ItemType means two things here: &T::ItemType is the member of the component being
    // registered, while ItemType::EmptyRing and the rest are values of the type outside it. The
    // text "Diamond" in a template thus becomes ItemType::Diamond in that member. A new kind needs
    // its own pair here before a template can give it by name.
    return builder.Enum("ItemType", &T::ItemType,
                        {{"EmptyRing", ItemType::EmptyRing},
                         {"Ring2DRingforge", ItemType::Ring2DRingforge},
                         {"RotateRing", ItemType::RotateRing},
                         {"FlexRing", ItemType::FlexRing},
                         {"ScrewRing2D", ItemType::ScrewRing2D},
                         {"ColorRing", ItemType::ColorRing},
                         {"RangeRotateRing", ItemType::RangeRotateRing},
                         {"LineRing", ItemType::LineRing},
                         {"BlackHoleRing", ItemType::BlackHoleRing},
                         {"Diamond", ItemType::Diamond},
                         {"TimeTunnel", ItemType::TimeTunnel},
                         {"LineRingNew", ItemType::LineRingNew}});
}

// Runs as the builder of a registered scene, so a missing template is noticed when the scene is
// built and not at registration. The name "TestHome" is looked up as "DevScenes/TestHome"; if
// nothing loads, the error gives both texts and no object is created.
void BuildFromTemplate(const std::string& name) {
    const std::string path = "DevScenes/" + name;
    auto scene = e::Resources::Load<e::GameObjectTemplate>(path);
    if (!scene) {
        GameLog::Error("The development scene '{0}' has no template '{1}'", name, path);
        return;
    }
    // The loaded template is only the pattern; the scene's objects are the instance made from it
    // here.
    e::Object::Instantiate(scene);
}



}  // namespace

// A new scene needs its name here and a template of the same name under "DevScenes/". These are
// scene names, not component names: the scene TestCutMesh has no component of that name, and
// TestLoadModel is a component without a scene entry.
const std::vector<std::string>& Names() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const std::vector<std::string> kNames{"TestCutMesh",    "TestGenMeshUV",          "TestCenterLineGen",
                                                 "TestLineGen2",   "TestModelMove",          "TestScrollDemo",
                                                 "TestOtherScrollTypeDemo", "TestHome"};
    return kNames;
}

void RegisterScenes() {
    // The builder captures its own copy of the name, because it runs long after this loop has
    // moved on.
    for (const std::string& name : Names()) e::SceneManager::RegisterScene(name, [name] { BuildFromTemplate(name); });
}

// The quoted names are what the templates are matched against, and each field name repeats its
// member's spelling. The compiler checks the member pointer but not the text, so renaming either
// one means changing the templates along with it.
void RegisterComponents() {
    using e::ComponentRegistry;
    // Start cuts the object given as Test, so a template has to set it to one with a mesh filter
    // and a mesh renderer; otherwise the cut logs an error and ends. The working lists and the
    // result are filled by the cut itself and are not offered as fields.
    ComponentRegistry::Add<CutMeshUtil>("CutMeshUtil").Field("Test", &CutMeshUtil::Test);
    // The builder is kept in a variable so that, after the plain fields, it can be handed to
    // ItemTypeField for the enum.
    auto uv = ComponentRegistry::Add<TestGenMeshUV>("TestGenMeshUV");
    uv.Field("startAngle", &TestGenMeshUV::startAngle)
        .Field("Angle", &TestGenMeshUV::Angle)
        .Field("colorIndex", &TestGenMeshUV::colorIndex)
        .Field("mat", &TestGenMeshUV::mat)
        .Field("offestUp", &TestGenMeshUV::offestUp)
        .Field("offestDown", &TestGenMeshUV::offestDown);
    ItemTypeField(uv);
    // Shares the item kinds with TestGenMeshUV but not all field names: the angle is "angle" here
    // and "Angle" there, each following its own class.
    auto center = ComponentRegistry::Add<TestCenterLineGen>("TestCenterLineGen");
    center.Field("startAngle", &TestCenterLineGen::startAngle)
        .Field("angle", &TestCenterLineGen::angle)
        .Field("colorIndex", &TestCenterLineGen::colorIndex)
        .Field("line", &TestCenterLineGen::line)
        .Field("center", &TestCenterLineGen::center)
        .Field("Radius", &TestCenterLineGen::Radius)
        .Field("centerAngle", &TestCenterLineGen::centerAngle)
        .Field("centerRate", &TestCenterLineGen::centerRate)
        .Field("centerBianAngle", &TestCenterLineGen::centerBianAngle)
        .Field("left1", &TestCenterLineGen::left1)
        .Field("left2", &TestCenterLineGen::left2);
    ItemTypeField(center);
    ComponentRegistry::Add<TestLineGen2>("TestLineGen2")
        .Field("startMidAngle", &TestLineGen2::startMidAngle)
        .Field("startAngleArea", &TestLineGen2::startAngleArea)
        .Field("endRingMidAngle", &TestLineGen2::endRingMidAngle)
        .Field("endAngleArea", &TestLineGen2::endAngleArea)
        .Field("colorIndex", &TestLineGen2::colorIndex)
        .Field("obj1", &TestLineGen2::obj1)
        .Field("obj2", &TestLineGen2::obj2)
        .Field("obj3", &TestLineGen2::obj3);
    ComponentRegistry::Add<TestHome>("TestHome");
    ComponentRegistry::Add<TestSceneDataChange>("TestSceneDataChange").Field("datas", &TestSceneDataChange::datas);
    ComponentRegistry::Add<TestModelMove>("TestModelMove")
        .Field("speed", &TestModelMove::speed)
        .Field("isCamera", &TestModelMove::isCamera);
    ComponentRegistry::Add<TestPlayerEffect>("TestPlayerEffect").Field("effect", &TestPlayerEffect::effect);
    ComponentRegistry::Add<TestLoadModel>("TestLoadModel")
        .Field("go", &TestLoadModel::go)
        .Field("modelView", &TestLoadModel::modelView)
        .Field("image", &TestLoadModel::image);
    ComponentRegistry::Add<TestScrollDemo>("TestScrollDemo")
        .Field("VerticalScroll_1", &TestScrollDemo::VerticalScroll_1)
        .Field("VerticalScroll_2", &TestScrollDemo::VerticalScroll_2)
        .Field("btn", &TestScrollDemo::btn);
    // Only the templates, the parent and the spacing come from editor values. The callback that
    // fills the cells is no field and has to be given in code through Init.
    ComponentRegistry::Add<ExpandScrollList>("ExpandScrollList")
        .Field("headerTemplate", &ExpandScrollList::headerTemplate)
        .Field("subTemplate", &ExpandScrollList::subTemplate)
        .Field("content", &ExpandScrollList::content)
        .Field("m_Spacing", &ExpandScrollList::m_Spacing);
    ComponentRegistry::Add<ExpandTipsScrollList>("ExpandTipsScrollList")
        .Field("cellTemplate", &ExpandTipsScrollList::cellTemplate)
        .Field("tips", &ExpandTipsScrollList::tips)
        .Field("content", &ExpandTipsScrollList::content)
        .Field("m_Spacing", &ExpandTipsScrollList::m_Spacing);
    ComponentRegistry::Add<TestOtherScrollTypeDemo>("TestOtherScrollTypeDemo")
        .Field("expandScroll", &TestOtherScrollTypeDemo::expandScroll)
        .Field("expandTipsScroll", &TestOtherScrollTypeDemo::expandTipsScroll)
        .Field("flipPageScroll", &TestOtherScrollTypeDemo::flipPageScroll)
        .Field("flipPageCell", &TestOtherScrollTypeDemo::flipPageCell)
        .Field("expandTips", &TestOtherScrollTypeDemo::expandTips)
        .Field("btn", &TestOtherScrollTypeDemo::btn);
    ComponentRegistry::Add<SheetWriterTest>("SheetWriterTest").Field("path", &SheetWriterTest::path);
    // The two markers have no values to set, but are registered so that templates can name them.
    ComponentRegistry::Add<DebugUILine>("DebugUILine");
    ComponentRegistry::Add<ToggleSceneObject>("ToggleSceneObject");
}

}  // namespace DevScenes

// Asked for by the library's link options so the scenes and components are in every program that links it.
