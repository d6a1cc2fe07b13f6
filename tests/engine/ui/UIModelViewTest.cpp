// The model view: its camera, render target and layer, as the headless engine records them (cameras, the
// interface draw list, object layers).
#include "engine/ui/UIModelView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIDrawList.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::GameObject;
using engine::Vector3;

namespace {

class UIModelView : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::CreateUI("Canvas")->AddComponent<e::Canvas>();
        cell = GameObject::CreateUI("Cell", canvas->transform());
        cell->rectTransform()->SetSizeDelta({200, 100});
        // The model stands away from the scene, with a part that is switched off for now.
        model = GameObject::Create("Item");
        model->transform()->SetPosition({500, 0, 0});
        GameObject::Create("Blade", model->transform());
        hidden = GameObject::Create("Glow", model->transform());
        hidden->SetActive(false);
        screenCamera = GameObject::Create("Main")->AddComponent<e::Camera>();
    }

    static bool Listed(const e::Camera* cam) {
        auto all = e::Camera::allCameras();
        return std::find(all.begin(), all.end(), cam) != all.end();
    }

    e::Canvas* canvas = nullptr;
    GameObject* cell = nullptr;
    GameObject* model = nullptr;
    GameObject* hidden = nullptr;
    e::Camera* screenCamera = nullptr;
};

TEST_F(UIModelView, DrawsItsModelThroughItsOwnCameraIntoTheImageOfTheElement) {
    auto* view = cell->AddComponent<e::UIModelView>();
    view->model = model->transform();
    view->cameraDistance = 4;
    Frames(1);

    e::Camera* cam = view->camera();
    ASSERT_NE(cam, nullptr);
    EXPECT_NE(cam->transform()->parent(), cell->transform());  // not laid out by the canvas
    EXPECT_TRUE(Listed(cam));
    EXPECT_EQ(cam->cullingMask(), 1 << e::LayerMask::kUIObject3D);
    EXPECT_EQ(e::LayerMask::NameToLayer(e::UIModelView::kLayerName), e::LayerMask::kUIObject3D);
    for (GameObject* part : {model, model->transform()->GetChild(0)->gameObject(), hidden}) {
        EXPECT_EQ(part->layer(), e::LayerMask::kUIObject3D) << part->name();
        EXPECT_TRUE(cam->Draws(*part));
    }
    // Before the screen's cameras, in front of the model, looking at it.
    auto order = e::Camera::allCameras();
    EXPECT_LT(std::find(order.begin(), order.end(), cam), std::find(order.begin(), order.end(), screenCamera));
    EXPECT_EQ(cam->transform()->position(), Vector3(500, 0, -4));
    Vector3 seen = cam->WorldToViewportPoint(model->transform()->position());
    EXPECT_NEAR(seen.x, 0.5f, 1e-5f);
    EXPECT_NEAR(seen.y, 0.5f, 1e-5f);
    EXPECT_NEAR(seen.z, 4.0f, 1e-4f);

    // The target has the element's size in pixels and is what the element's raw image shows.
    ASSERT_NE(cam->targetTexture(), nullptr);
    EXPECT_EQ(cam->targetTexture(), view->renderTexture());
    EXPECT_EQ(cam->targetTexture()->width(), 200);
    EXPECT_EQ(cam->targetTexture()->height(), 100);
    ASSERT_NE(view->image(), nullptr);
    EXPECT_EQ(view->image()->texture(), cam->targetTexture()->texture());
    auto items = e::UIDrawList::Build();
    auto shown = std::find_if(items.begin(), items.end(),
                              [&](const e::UIDrawItem& i) { return i.graphic == view->image(); });
    ASSERT_NE(shown, items.end());
    EXPECT_EQ(shown->texture, cam->targetTexture()->texture());
    for (const e::UIDrawItem& i : items) EXPECT_EQ(i.renderer, nullptr);  // the model is not drawn as interface 3D
}

TEST_F(UIModelView, TheTargetFollowsTheElementsPixelSize) {
    auto* view = cell->AddComponent<e::UIModelView>();
    view->model = model->transform();
    Frames(1);
    auto first = view->renderTexture();
    Frames(1);
    EXPECT_EQ(view->renderTexture(), first);  // same size: kept

    canvas->SetScaleFactor(2);
    cell->rectTransform()->SetSizeDelta({150, 80});
    Frames(1);
    ASSERT_NE(view->renderTexture(), first);
    EXPECT_EQ(view->renderTexture()->width(), 300);
    EXPECT_EQ(view->renderTexture()->height(), 160);
    EXPECT_EQ(view->camera()->targetTexture(), view->renderTexture());
    EXPECT_EQ(view->image()->texture(), view->renderTexture()->texture());
}

TEST_F(UIModelView, ItsCameraDrawsOnlyWhileTheViewIsOnWithAModelAndGoesWithIt) {
    auto* view = cell->AddComponent<e::UIModelView>();
    Frames(1);
    e::Camera* cam = view->camera();
    ASSERT_NE(cam, nullptr);
    EXPECT_FALSE(Listed(cam));  // nothing to show

    view->model = model->transform();
    Frames(1);
    EXPECT_TRUE(Listed(cam));
    cell->SetActive(false);
    EXPECT_FALSE(Listed(cam));
    cell->SetActive(true);
    EXPECT_TRUE(Listed(cam));

    e::Ref<GameObject> holder = cam->gameObject();
    e::Object::Destroy(cell);
    Frames(1);  // the view goes at the end of this frame and stops its camera at once
    EXPECT_FALSE(Listed(cam));
    Frames(1);  // the camera's object goes at the end of the next
    EXPECT_FALSE(holder);
    EXPECT_TRUE(model->transform() != nullptr);  // the model is not the view's to destroy
}

TEST_F(UIModelView, ACopiedViewHasACameraAndTargetOfItsOwn) {
    auto* view = cell->AddComponent<e::UIModelView>();
    view->model = model->transform();
    Frames(1);
    GameObject* copy = e::Object::Instantiate(cell, canvas->transform());
    auto* other = copy->GetComponent<e::UIModelView>();
    ASSERT_NE(other, nullptr);
    Frames(1);
    ASSERT_NE(other->camera(), nullptr);
    EXPECT_NE(other->camera(), view->camera());
    EXPECT_NE(other->renderTexture(), view->renderTexture());
    EXPECT_EQ(other->image()->texture(), other->renderTexture()->texture());
    EXPECT_EQ(copy->GetComponents<e::RawImage>().size(), 1u);  // the copied image is reused, not doubled
}

}  // namespace
