// Clips and controllers as resources, and the animation components in templates.
#include <gtest/gtest.h>

#include "engine/animation/AnimationFixtures.h"
#include "engine/animation/Animation.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

const char* kWave = R"({"length": 1, "loop": true,
  "curves": [{"path": "Arm", "property": "localPosition", "x": {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                                                          {"time": 1, "value": 2, "inTangent": 2}]}},
             {"path": "Arm", "property": "localRotation", "z": [{"time": 0, "value": 0, "outTangent": 90},
                                                                 {"time": 1, "value": 90, "inTangent": 90}]}],
  "events": [{"time": 0.5, "name": "OnHit", "int": 3}]})";

const char* kRunner = R"({
  "parameters": [{"name": "attack", "type": "Trigger"}, {"name": "rotate", "type": "Bool", "default": true},
                 {"name": "atkInter", "type": "Float", "default": 0.4}],
  "layers": [{"name": "Base Layer", "defaultState": "Run",
    "states": [{"name": "Idle"},
               {"name": "Run", "clip": "Anim/wave", "speed": 2, "behaviours": [{"behaviour": "Recorder", "tag": "run"}]},
               {"name": "Attack", "clip": "Anim/wave"}],
    "transitions": [{"from": "*", "to": "Attack", "conditions": [{"parameter": "attack"}], "duration": 0.1},
                    {"from": "Attack", "to": "Run", "exitTime": 1, "duration": 0.1, "offset": 0.25}]}]})";

class AnimatorController : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        animtest::RegisterRecorder();
        animtest::Calls().clear();
        Write("Anim/wave.anim", kWave);
    }
};

TEST_F(AnimatorController, LoadsParametersStatesAndTransitions) {
    Write("Anim/Runner.controller", kRunner);
    auto c = e::Resources::Load<e::AnimatorController>("Anim/Runner");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->parameters().size(), 3u);
    EXPECT_TRUE(c->parameters()[1].defaultBool);
    EXPECT_FLOAT_EQ(c->parameters()[2].defaultFloat, 0.4f);
    const auto& layer = c->layers().at(0);
    EXPECT_EQ(layer.defaultState, 1);
    EXPECT_EQ(layer.states[1].clip, e::Resources::Load<e::AnimationClip>("Anim/wave"));
    EXPECT_FLOAT_EQ(layer.states[1].speed, 2.0f);
    ASSERT_EQ(layer.transitions.size(), 2u);
    EXPECT_EQ(layer.transitions[0].from, e::AnimatorStateTransition::kAnyState);
    EXPECT_FALSE(layer.transitions[0].hasExitTime);
    EXPECT_TRUE(layer.transitions[1].hasExitTime);
    EXPECT_FLOAT_EQ(layer.transitions[1].offset, 0.25f);
    EXPECT_EQ(layer.FindState(e::AnimatorHash("Base Layer.Attack")), 2);

    auto clip = layer.states[1].clip;
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].intParameter, 3);
    EXPECT_FLOAT_EQ(clip->curves()[1].axes[2].Evaluate(0.5f), 45.0f);
    EXPECT_FALSE(clip->curves()[1].hasAxis[0]);
}

TEST_F(AnimatorController, ABadFieldFailsTheLoadNamingFileAndField) {
    struct Case {
        const char* file;
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {"Anim/c1.controller", R"({"layers": [{"name": "L", "states": [{"name": "A", "speed": "fast"}]}]})",
         "field 'layers[0].states[0].speed': expected a number"},
        {"Anim/c2.controller", R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "Anim/none"}]}]})",
         "field 'layers[0].states[0].clip': no clip"},
        {"Anim/c3.controller",
         R"({"layers": [{"name": "L", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]}]})",
         "field 'layers[0].transitions[0].to': no state named 'B'"},
        {"Anim/c4.controller", R"({"parameters": [{"name": "p", "type": "Bool"}], "layers": [{"name": "L",
            "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "p", "mode": "Greater", "threshold": 1}]}]}]})",
         "field 'layers[0].transitions[0].conditions[0].mode'"},
        {"Anim/c5.controller", R"({"layers": [{"name": "L", "states": [{"name": "A",
            "behaviours": [{"behaviour": "Recorder", "colour": 1}]}]}]})",
         "field 'layers[0].states[0].behaviours[0].colour': unknown field"},
        {"Anim/c6.controller", R"({"layers": [{"name": "L", "states": [{"name": "A",
            "behaviours": [{"behaviour": "NoSuchBehaviour"}]}]}]})",
         "field 'layers[0].states[0].behaviours[0].behaviour'"},
        {"Anim/c7.controller", R"({"layers": [{"name": "L", "stats": []}]})", "field 'layers[0].stats': unknown field"},
        {"Anim/c8.controller", R"({"parameters": [{"name": "t", "type": "Trigger"}, {"name": "t", "type": "Bool"}],
            "layers": [{"name": "L", "states": [{"name": "A"}]}]})", "field 'parameters[1].name'"},
        {"Anim/c9.controller", R"({"layers": [{"name": "L", "states": [{"name": "A"}],
            "transitions": [{"from": "*", "to": "A"}]}]})", "field 'layers[0].transitions[0].conditions'"},
        {"Anim/k1.anim", R"({"length": 0})", "field 'length': must be a number above 0"},
        {"Anim/k2.anim", R"({"length": 1, "curves": [{"path": "A", "property": "localColour", "x": []}]})",
         "field 'curves[0].property'"},
        {"Anim/k3.anim", R"({"length": 1, "events": [{"time": 2, "name": "OnHit"}]})", "field 'events[0].time'"},
        {"Anim/k4.anim", R"({"length": 1, "curves": [{"path": "A", "property": "localScale", "y": [{"time": "x"}]}]})",
         "field 'curves[0].y'"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        Write(k.file, k.text);
        mLog.Clear();
        std::string path = std::string(k.file).substr(0, std::string(k.file).rfind('.'));
        bool loaded = std::string(k.file).ends_with(".anim") ? e::Resources::Load<e::AnimationClip>(path) != nullptr
                                                              : e::Resources::Load<e::AnimatorController>(path) != nullptr;
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, k.file)) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
        EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, k.field)) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
    }
}

TEST_F(AnimatorController, TemplatesCarryAnimatorsThatTheFramePoses) {
    animtest::RegisterEventSink();
    Write("Anim/Runner.controller", kRunner);
    Write("Model.prefab", R"({"name": "Model",
        "components": [{"component": "Animator", "controller": "Anim/Runner", "speed": 0.5}],
        "children": [{"name": "Arm", "transform": {"position": [0, 1, 0]}}]})");
    auto t = e::Resources::Load<e::GameObjectTemplate>("Model");
    ASSERT_TRUE(t) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
    e::GameObject* model = e::Object::Instantiate(t);
    auto* sink = model->AddComponent<animtest::EventSink>();
    auto* animator = model->GetComponent<e::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FLOAT_EQ(animator->speed(), 0.5f);
    EXPECT_TRUE(animator->GetBool("rotate"));
    Frames(30);  // 0.5 s at animator speed 0.5 and state speed 2: half the clip
    e::Transform* arm = model->transform()->Find("Arm");
    EXPECT_NEAR(arm->localPosition().x, 1.0f, 1e-4);
    EXPECT_NEAR(arm->localPosition().y, 1.0f, 1e-6);
    EXPECT_NEAR(arm->localEulerAngles().z, 45.0f, 1e-3);
    EXPECT_EQ(animtest::Calls().front(), "enter run");
    Frames(2);
    EXPECT_EQ(sink->hits, std::vector<int>{3});

    // A copy of the live object runs its own state machine from the start.
    e::GameObject* copy = e::Object::Instantiate(model);
    EXPECT_EQ(copy->GetComponent<e::Animator>()->runtimeAnimatorController(), animator->runtimeAnimatorController());
    copy->GetComponent<e::Animator>()->SetTrigger("attack");
    Frames(1);
    EXPECT_TRUE(copy->GetComponent<e::Animator>()->IsInTransition(0));
    EXPECT_FALSE(animator->IsInTransition(0));
}

class Animation : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Write("Anim/wave.anim", kWave);
        Write("Anim/once.anim", R"({"length": 0.5, "curves": [{"path": "", "property": "localScale",
            "x": [{"time": 0, "value": 1}, {"time": 0.5, "value": 3}]}]})");
        Write("Door.prefab", R"({"name": "Door", "components": [{"component": "Animation", "clip": "Anim/once",
            "clips": ["Anim/once", "Anim/wave"]}], "children": [{"name": "Arm"}]})");
    }
};

TEST_F(Animation, PlaysTheDefaultClipAndNamedOnes) {
    auto t = e::Resources::Load<e::GameObjectTemplate>("Door");
    ASSERT_TRUE(t) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
    e::GameObject* door = e::Object::Instantiate(t);
    auto* anim = door->GetComponent<e::Animation>();
    ASSERT_TRUE(anim);
    EXPECT_TRUE(anim->IsPlaying("once"));  // plays automatically
    Frames(15);
    EXPECT_NEAR(door->transform()->localScale().x, 2.0f, 1e-3);
    Frames(20);
    EXPECT_FALSE(anim->isPlaying());  // a clip that does not loop ends, showing its last frame
    EXPECT_FLOAT_EQ(door->transform()->localScale().x, 3.0f);

    EXPECT_TRUE(anim->Play("wave"));
    Frames(90);  // the wave loops: 1.5 s shows its middle
    EXPECT_TRUE(anim->IsPlaying("wave"));
    EXPECT_NEAR(door->transform()->Find("Arm")->localPosition().x, 1.0f, 1e-3);

    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_TRUE(anim->IsPlaying("wave"));
    anim->wrapMode = e::WrapMode::ClampForever;
    EXPECT_TRUE(anim->Play());
    Frames(60);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FLOAT_EQ(door->transform()->localScale().x, 3.0f);
}

}  // namespace
