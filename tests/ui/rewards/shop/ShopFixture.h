#pragma once
// Fixture of the shop suites: the shipped tables, texts, templates and atlases; a wallet; rewarded ads
// played by the scripted network (one frame each); toasts and the equip and refresh messages recorded;
// and, for the windows, the interface root with its shared parts.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/HintBoxWnd.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/AdsManager.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/rewards/shop/ShopComponents.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/EventTriggerListener.h"

namespace shoptest {

// A recorded message: its name and the id it carried (-1 for other data).
using Sent = std::pair<std::string, int>;

class ShopTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ShopComponents::Register();
        LanguagesManager::Instance()->InitLanguage();
        DataManager::InitAllData();      // the wallet and the skin map, as the boot makes them
        DataManager::SetIsPlotGame(1);  // past the story introduction: the stored scene counts
        HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
        AdsManager::Instance();
        Network()->playFrames = 1;
        for (const char* name : {"EquipNewActor", "EquipNewCircle", "EquipNewWeapon", "EquipNewRing", "RefreshShopActor",
                                 "RefreshShopCircle", "RefreshShopScene", "RefreshSkinActor"}) {
            std::string message = name;
            engine::Messenger::AddListener(message, [this, message](const std::any& data) {
                const int* id = std::any_cast<int>(&data);
                sent.emplace_back(message, id ? *id : -1);
            });
        }
    }
    void TearDown() override {
        HintBoxWnd::SetPresenter(nullptr);
        EngineTest::TearDown();
    }

    static ScriptedAdNetwork* Network() {
        return dynamic_cast<ScriptedAdNetwork*>(AdsManager::Instance()->mAdNetwork.get());
    }

    // A screen-space canvas for parts built outside a window.
    engine::Transform* Canvas() {
        if (!mCanvas) {
            engine::GameObject* go = engine::GameObject::CreateUI("TestCanvas");
            go->AddComponent<engine::Canvas>();
            mCanvas = go->transform();
        }
        return mCanvas;
    }
    // A copy of a shipped template under the canvas, and its component T.
    template <typename T>
    T* Make(const std::string& templateName) {
        auto prefab = engine::Resources::Load<engine::GameObjectTemplate>(templateName);
        if (!prefab) {
            ADD_FAILURE() << templateName << ": " << testing::PrintToString(mLog.Lines(engine::LogLevel::Error));
            return nullptr;
        }
        engine::GameObject* go = engine::Object::Instantiate(prefab, Canvas());
        go->SetActive(true);
        return go->GetComponent<T>();
    }
    template <typename Row>
    static std::shared_ptr<ListItemData> Entry(Row* row) {
        return std::make_shared<ListItemData>(row);
    }

    static void Tap(engine::GameObject* go) {
        engine::PointerEventData data;
        EventTriggerListener::Get(go)->OnPointerClick(data);
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <typename C>
    static bool Shown(const engine::Ref<C>& c) {
        return c && c->gameObject()->activeSelf();
    }

    // The messages of that name sent so far, by id.
    std::vector<int> SentIds(const std::string& name) const {
        std::vector<int> ids;
        for (const Sent& s : sent)
            if (s.first == name) ids.push_back(s.second);
        return ids;
    }

    // The interface root with its resource bar and main menu, as the game scene has them.
    void CreateRoot() {
        auto root = engine::Resources::Load<engine::GameObjectTemplate>("UIRoot");
        ASSERT_TRUE(root);
        engine::Object::Instantiate(root);
        ASSERT_TRUE(UIRoot::Instance());
        BackWnd::Instance()->Open();
        UIRoot::Instance()->StartRoutine(UIRoot::Instance()->CreateCommonComponent());
        Frames(5);
        ASSERT_TRUE(UIRoot::Instance()->CommonComponentExists());
    }

    std::vector<Sent> sent;
    std::vector<std::string> toasts;

private:
    engine::Transform* mCanvas = nullptr;
};

}  // namespace shoptest
