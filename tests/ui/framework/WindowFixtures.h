/*
 * TestWnd turns what a window class normally fixes in its overrides into public fields, so a test
 * can set layer, priority or style flags on an instance before opening it. WindowTest writes the
 * templates first and then instantiates the root that loads from them, so a test body can open
 * windows straight away. The call list is emptied around each test, and Take reads and empties it
 * in between.
 */
#pragma once
// Windows for the framework's tests: each records its hooks (with what it saw at that moment) into one
// shared list, and the fixture gives a fresh interface root with the window templates in a folder of its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "support/TestSupport.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowManager.h"

namespace windowtest {

// A static inside an inline function is one object for the whole program, so windows and tests in
// different source files share the same list.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// T is the derived window class itself. It supplies the WindowClassName used in the recorded lines
// and selects the Window<T> base.
template <typename T>
class TestWnd : public Window<T> {
public:
    ECanvasLayer layer = ECanvasLayer::SubWindow;
    bool eligible = true;
    // When set, OnClose calls CancelClose before the base hook runs.
    bool vetoClose = false;
    // Added to the window's style in OnOpen, so a change made after opening has no effect on the
    // open window.
    int openFlags = 0;
    int priority = 100;
    bool cutOff = false;
    // Empty means the template name of the class.
    std::string prefabOverride;

    ECanvasLayer CanvasLayer() const override { return layer; }
    bool CanBeActiveWindow() const override { return eligible; }
    int PopWndPriority() const override { return priority; }
    bool IsCutOff() const override { return cutOff; }
    std::string PrefabName() const override {
        return prefabOverride.empty() ? Window<T>::PrefabName() : prefabOverride;
    }
    // Compares addresses, so another instance of the same class in the list doesn't count.
    bool Registered() const {
        for (const auto& w : WindowManager::AllWindows())
            if (w.get() == this) return true;
        return false;
    }

protected:
    bool OnOpen() override {
        // Recorded before the base hook runs, so the line shows the state in which the hook was
        // called. The other hooks do the same.
        Note("OnOpen");
        this->mWindowStyle = this->mWindowStyle + openFlags;
        return Window<T>::OnOpen();
    }
    bool OnClose() override {
        Note("OnClose");
        if (vetoClose) this->CancelClose();
        return Window<T>::OnClose();
    }
    bool OnShow() override {
        Note("OnShow");
        return Window<T>::OnShow();
    }
    bool OnHide() override {
        Note("OnHide");
        return Window<T>::OnHide();
    }
    void OnActive() override {
        Note("OnActive");
        Window<T>::OnActive();
    }
    void OnDeactive() override {
        Note("OnDeactive");
        Window<T>::OnDeactive();
    }

private:
    // Produces lines such as "AWnd.OnOpen obj=1 active=1 reg=0": whether the window object exists,
    // is active itself, and is in the manager's list. Without an object, active is 0 as well.
    void Note(const std::string& hook) {
        engine::GameObject* go = this->WndObject();
        Calls().push_back(std::string(T::WindowClassName) + "." + hook + " obj=" + (go ? "1" : "0") +
                          " active=" + (go && go->activeSelf() ? "1" : "0") + " reg=" + (Registered() ? "1" : "0"));
    }
};

class AWnd : public TestWnd<AWnd> {
public:
    RINGBEAT_WINDOW(AWnd, "AWnd");
};
class BWnd : public TestWnd<BWnd> {
public:
    RINGBEAT_WINDOW(BWnd, "BWnd");
};
class CWnd : public TestWnd<CWnd> {
public:
    RINGBEAT_WINDOW(CWnd, "CWnd");
};
class BackWnd : public TestWnd<BackWnd> {
public:
    RINGBEAT_WINDOW(BackWnd, "BackWnd");
};
// Queued pop-ups: one class, the template name chosen per instance.
class QueueWnd : public TestWnd<QueueWnd> {
public:
    RINGBEAT_WINDOW(QueueWnd, "AWnd");
};
class ShopWnd : public TestWnd<ShopWnd> {
public:
    RINGBEAT_WINDOW(ShopWnd, "ShopWnd");
};
class ShopNewWnd : public TestWnd<ShopNewWnd> {
public:
    // Shares its template with ShopWnd, which gives two classes with one template name.
    RINGBEAT_WINDOW(ShopNewWnd, "ShopWnd");
};
class NoTemplateWnd : public TestWnd<NoTemplateWnd> {
public:
    RINGBEAT_WINDOW(NoTemplateWnd, "Missing/NoSuchWnd");
};

// "Just a frame": a template whose root has a clickable frame and a few named children.
inline std::string WindowTemplate(const std::string& name) {
    // The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    // CloseBtn sits under the inactive Body, so a search has to include inactive objects to find
    // it.
    return R"({"name": ")" + name + R"(", "layer": 5, "rectTransform": {"sizeDelta": [600, 600]},
  "components": [{"component": "Image"}],
  "children": [
    {"name": "Title", "components": [{"component": "Text", "text": "title"}]},
    {"name": "Body", "active": false, "children": [{"name": "CloseBtn"}]}
  ]})";
}

class WindowTest : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Write("UIRoot.prefab", testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/UIRoot.prefab"));
        for (const char* name : {"AWnd", "BWnd", "CWnd", "BackWnd", "ShopWnd", "DWnd", "EWnd"})
            Write(std::string(name) + ".prefab", WindowTemplate(name));
        auto root = engine::Resources::Load<engine::GameObjectTemplate>("UIRoot");
        ASSERT_TRUE(root);
        engine::Object::Instantiate(root);
        ASSERT_TRUE(UIRoot::Instance());
        Calls().clear();
    }
    void TearDown() override {
        Calls().clear();
        AssetsFolderTest::TearDown();
    }
    // The calls recorded since the last Take, then forgotten.
    static std::vector<std::string> Take() {
        auto out = std::move(Calls());
        // A moved-from vector is valid but its content is unspecified, so it is cleared
        // explicitly.
        Calls().clear();
        return out;
    }
};

}  // namespace windowtest
