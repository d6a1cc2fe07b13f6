/*
 * Drives small fixture windows through opening, hiding, showing and closing, and checks what the
 * rest of the interface sees at each step. The windows write a line for every hook call, and
 * Take() hands back the lines recorded since it was last called, so a comparison covers both the
 * content and the order of the calls. Other tests follow the effects on the camera mask, the
 * shared backgrounds, the analytics events and the idle ad timer. Timed behaviour is stepped with
 * Frames(), so results depend on frame counts.
 */
#include <gtest/gtest.h>

#include "core/AnalyticHelper.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/PostEvent.h"
#include "platform/JsonLinesAnalyticsClient.h"
#include "support/PointerInput.h"
#include "ui/framework/WindowFixtures.h"
#include "ui/widgets/EventTriggerListener.h"

using engine::GameObject;
using engine::LogLevel;
using windowtest::AWnd;
using windowtest::BWnd;
using windowtest::NoTemplateWnd;
using windowtest::ShopNewWnd;
using windowtest::WindowTest;
using Calls = std::vector<std::string>;
namespace e = engine;

namespace {
// The client is dereferenced without a check, so a recording client must be in place when this is
// called. The test that installs a JSON lines client reads that client's file instead.
platform::RecordingAnalyticsClient& Events() { return *AnalyticHelper::RecordingClient(); }
}  // namespace

TEST_F(WindowTest, InstanceIsFreshWhileClosedAndTheOpenOneUntilClose) {
    auto first = AWnd::Instance();
    auto second = AWnd::Instance();
    // Asking for an instance does not register it. Until one of them is opened, two calls give two
    // separate objects.
    EXPECT_NE(first, second);
    EXPECT_FALSE(AWnd::Exist());

    second->Open();
    ASSERT_TRUE(AWnd::Exist());
    EXPECT_EQ(AWnd::Instance(), second);
    EXPECT_EQ(second->WndObject()->name(), "AWnd");
    EXPECT_EQ(second->WndObject()->transform()->parent(), UIRoot::Instance()->SafeLayer(ECanvasLayer::SubWindow));

    second->Close();
    EXPECT_FALSE(AWnd::Exist());
    // The local pointer still keeps the closed window alive, so its address cannot be reused and
    // the inequality really means a new object.
    EXPECT_NE(AWnd::Instance(), second);
}

TEST_F(WindowTest, HooksSeeTheWindowAtTheirPlaceInEachStep) {
    auto w = AWnd::Instance();
    w->Open();
    w->Hide();
    w->Show();
    // Each line gives the state at the moment of the call. OnOpen runs before the window is
    // registered (reg=0) and OnActive after it. Hiding switches the object off first, so both
    // OnDeactive and OnHide see active=0, while OnShow runs before the object is switched on
    // again.
    EXPECT_EQ(Take(), (Calls{"AWnd.OnOpen obj=1 active=1 reg=0", "AWnd.OnActive obj=1 active=1 reg=1",
                             "AWnd.OnDeactive obj=1 active=0 reg=1", "AWnd.OnHide obj=1 active=0 reg=1",
                             "AWnd.OnShow obj=1 active=0 reg=1", "AWnd.OnActive obj=1 active=1 reg=1"}));

    // A vetoed close changes nothing: still open, registered and active.
    w->vetoClose = true;
    GameObject* go = w->WndObject();
    w->Close();
    EXPECT_EQ(Take(), (Calls{"AWnd.OnClose obj=1 active=1 reg=1"}));
    EXPECT_EQ(w->WndObject(), go);
    EXPECT_EQ(WindowManager::ActiveWindow(), w.get());

    w->vetoClose = false;
    w->Close();
    // OnClose still sees the whole window because it can refuse. OnDeactive comes after the object
    // and the registration are gone, so a hook there must not count on the window object.
    EXPECT_EQ(Take(), (Calls{"AWnd.OnClose obj=1 active=1 reg=1", "AWnd.OnDeactive obj=0 active=0 reg=0"}));
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
    // Hide and Show on a closed window run their hooks only.
    w->Hide();
    EXPECT_EQ(Take(), (Calls{"AWnd.OnHide obj=0 active=0 reg=0"}));
}

TEST_F(WindowTest, OpenAndShowReportTheTemplateNameShowOnANeverOpenedWindowReportsNothing) {
    auto w = AWnd::Instance();
    w->Show();
    EXPECT_EQ(Take(), (Calls{"AWnd.OnShow obj=0 active=0 reg=0"}));
    EXPECT_EQ(Events().Count("show_AWnd"), 0);

    w->Open();
    w->Show();  // already visible: OnShow and the event again
    // One event comes from Open and one from the repeated Show. The Show before Open ran its hook
    // but added nothing, or this would be 3.
    ASSERT_EQ(Events().Count("show_AWnd"), 2);
    const auto& event = Events().events().back();
    EXPECT_EQ(event.params, (platform::AnalyticsParams{{"user_new", std::string("1")}, {"song_id", 0}, {"u", 0}}));
    EXPECT_FALSE(event.toAttribution);
}

TEST_F(WindowTest, AMissingTemplateLeavesTheWindowClosed) {
    bool opened = false;
    auto w = NoTemplateWnd::Instance();
    w->Open();
    opened = w->WndObject() != nullptr;
    EXPECT_FALSE(opened);
    EXPECT_TRUE(mLog.Contains(LogLevel::Error, "Window template 'Missing/NoSuchWnd' of NoTemplateWnd is missing"));
    EXPECT_TRUE(Take().empty());  // no OnOpen, no activation
    EXPECT_TRUE(WindowManager::AllWindows().empty());
    // The event name is "show_" followed by the template name, so this is the name a successful
    // open would have reported.
    EXPECT_EQ(Events().Count("show_Missing/NoSuchWnd"), 0);
    EXPECT_FALSE(NoTemplateWnd::Exist());
}

TEST_F(WindowTest, StyleFlagsSwitchTheCameraMaskAndTheSharedBackgrounds) {
    std::vector<std::string> backgrounds;
    WindowHooks::LocateDimmedBackground = [&] { backgrounds.push_back("dimmed"); };
    WindowHooks::LocateBlurBackground = [&](bool show) { backgrounds.push_back(show ? "blur on" : "blur off"); };
    e::Camera* camera = UIRoot::Instance()->MainUICamera();
    ASSERT_TRUE(camera);
    const int mask = camera->cullingMask();

    auto a = AWnd::Instance();
    a->openFlags = WindowStyle::CullingMask | WindowStyle::Background | WindowStyle::BackgroundBlur;
    a->Open();
    // CullingMask narrows the main interface camera to the GUI layer alone; the earlier mask has
    // to come back once the window closes.
    EXPECT_EQ(camera->cullingMask(), e::LayerMask::Bit(e::LayerMask::NameToLayer("GUI")));
    EXPECT_TRUE(mLog.Contains("LayerMask GUI : = "));
    auto b = BWnd::Instance();
    b->Open();  // neither BackgroundBlur nor IgnoreBlur: hides the blur another window asked for
    auto ignoring = windowtest::CWnd::Instance();
    ignoring->openFlags = WindowStyle::IgnoreBlur;
    ignoring->Open();
    // The first window adds "dimmed" and "blur on", the second adds "blur off", and the one with
    // IgnoreBlur adds nothing, which makes three entries for three opens.
    EXPECT_EQ(backgrounds, (std::vector<std::string>{"dimmed", "blur on", "blur off"}));

    backgrounds.clear();
    a->Hide();
    a->Show();
    a->Close();
    // Each of the three steps places the dimmed background again and then sets the blur: off for
    // Hide, on for Show, off for Close.
    EXPECT_EQ(backgrounds, (std::vector<std::string>{"dimmed", "blur off", "dimmed", "blur on", "dimmed", "blur off"}));
    EXPECT_EQ(camera->cullingMask(), mask);
    // The hooks are static and hold references to the local vector, so they must be emptied before
    // it goes out of scope.
    WindowHooks::LocateDimmedBackground = nullptr;
    WindowHooks::LocateBlurBackground = nullptr;
}

TEST_F(WindowTest, FirstShowIsSentOncePerClassAcrossRuns) {
    // This client writes to a file, which still holds the events of the first launch after the
    // second SetUp().
    AnalyticHelper::SetClient(std::make_shared<platform::JsonLinesAnalyticsClient>());
    auto w = ShopNewWnd::Instance();
    w->Open();
    w->Close();
    ShopNewWnd::Instance()->Open();
    Frames(1);  // the preferences are written at the end of the frame
    SetUp();    // a new launch on the same data folder
    AnalyticHelper::SetClient(std::make_shared<platform::JsonLinesAnalyticsClient>());
    ShopNewWnd::Instance()->Open();

    const std::string file = testsupport::ReadText(platform::JsonLinesAnalyticsClient::FilePath());
    auto count = [&file](const std::string& fragment) {
        int n = 0;
        // The search resumes one character after each match, so the count covers the whole file,
        // both launches included.
        for (size_t at = file.find(fragment); at != std::string::npos; at = file.find(fragment, at + 1)) ++n;
        return n;
    };
    // The first-show event carries the class name, ShopNewWnd, while the ordinary one carries the
    // template name, ShopWnd. There are three opens, two before the relaunch and one after it, so
    // the ordinary event appears three times and the first-show event once.
    EXPECT_EQ(count(R"("service":"platform","kind":"event","name":"show_ShopNewWnd_first")"), 1);
    EXPECT_EQ(count(R"("service":"platform","kind":"event","name":"show_ShopWnd","params":{"user_new":"1","song_id":0,"u":0}})"), 3);
    // The fallback is 1, so a result of 0 can only come from a stored value and not from a missing
    // key.
    EXPECT_EQ(e::PlayerPrefs::GetInt("show_ShopNewWnd_first", 1), 0);
}

TEST_F(WindowTest, TheIdleAdTimerRunsWhileAWindowOfTheListIsActive) {
    // ShopNewWnd's template is "ShopWnd", which is on the list.
    ShopNewWnd::Instance()->Open();
    EXPECT_EQ(PostEvent::Instance()->progress(), PostEvent::CheckProgress::StartCheck);
    auto a = AWnd::Instance();
    a->layer = ECanvasLayer::Popup;
    a->Open();
    // A window that is not on the list has become the active one, which stops the check even
    // though the shop is still open underneath. Closing it makes the shop active again and the
    // check restarts.
    EXPECT_EQ(PostEvent::Instance()->progress(), PostEvent::CheckProgress::DisableCheck);
    a->Close();
    EXPECT_EQ(PostEvent::Instance()->progress(), PostEvent::CheckProgress::StartCheck);
}

TEST_F(WindowTest, PlayCustomAnimPlaysTheNamedOrTheDefaultClip) {
    auto w = AWnd::Instance();
    w->Open();
    w->PlayCustomAnim("open");  // no Animation on the object: nothing
    auto* animation = w->WndObject()->AddComponent<e::Animation>();
    for (const char* name : {"idle", "open"}) {
        auto clip = std::make_shared<e::AnimationClip>(name);
        clip->SetLength(2.0f);
        animation->AddClip(clip);
        // Only "idle" becomes the default clip. The call without a name must therefore pick it,
        // although "open" was added later and is playing by then.
        if (std::string(name) == "idle") animation->SetClip(clip);
    }
    w->PlayCustomAnim("open");
    EXPECT_TRUE(animation->IsPlaying("open"));
    w->PlayCustomAnim();
    EXPECT_TRUE(animation->IsPlaying("idle"));
}

TEST_F(WindowTest, FadeCloseWithoutClosingLeavesTheWindowOpenAtAlphaZero) {
    auto w = AWnd::Instance();
    w->Open();
    int done = 0;
    w->FadeClose(false, [&] { ++done; });
    Frames(30);
    // Halfway through, the callback must not have run yet; it belongs to the end of the fade,
    // which falls between frame 30 and frame 61.
    EXPECT_EQ(done, 0);
    Frames(31);
    EXPECT_EQ(done, 1);
    // With false the fade only makes the window transparent. It stays registered and open, which
    // is why FadeShow can bring the same window back.
    EXPECT_TRUE(AWnd::Exist());
    EXPECT_FLOAT_EQ(w->CanvasGroup()->alpha(), 0.0f);

    w->FadeShow();
    Frames(61);
    EXPECT_FLOAT_EQ(w->CanvasGroup()->alpha(), 1.0f);
    w->FadeClose(true, [&] { ++done; });
    Frames(61);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(AWnd::Exist());
}

TEST_F(WindowTest, GotoPrevWindowShowsItsListInOrderThenCloses) {
    auto a = AWnd::Instance();
    auto b = BWnd::Instance();
    auto c = windowtest::CWnd::Instance();
    a->Open();
    b->Open();
    b->Hide();
    c->Open();
    // The list mixes a hidden window, a null entry and a visible window, so one call covers all
    // three; the null is passed over.
    c->SetPrevWindow({b, nullptr, a});
    Take();
    c->GotoPrevWindow();
    // Both listed windows are shown before the current one closes. The hidden one reports active=0
    // in OnShow and the visible one active=1. OnActive of BWnd comes last, once CWnd has gone.
    EXPECT_EQ(Take(), (Calls{"BWnd.OnShow obj=1 active=0 reg=1", "AWnd.OnShow obj=1 active=1 reg=1",
                             "CWnd.OnClose obj=1 active=1 reg=1", "CWnd.OnDeactive obj=0 active=0 reg=0",
                             "BWnd.OnActive obj=1 active=1 reg=1"}));
    EXPECT_TRUE(c->PrevWindow().empty());
    EXPECT_FALSE(windowtest::CWnd::Exist());
    EXPECT_TRUE(b->Visible());
}

TEST_F(WindowTest, AfterPreLoadTheFirstOpenLoadsNothing) {
    auto w = AWnd::Instance();
    UIRoot::Instance()->StartRoutine(w->PreLoad());
    Frames(3);
    // PreLoad is a routine and needs frames to finish. Clearing the log afterwards means that a
    // creation message found below could only come from Open.
    mLog.Clear();
    w->Open();
    EXPECT_TRUE(AWnd::Exist());
    EXPECT_FALSE(mLog.Contains("Create Prefab Name AWnd"));
    // The counterpart: a window that was not preloaded does log its creation, so the missing
    // message above is meaningful.
    BWnd::Instance()->Open();
    EXPECT_TRUE(mLog.Contains("Create Prefab Name BWnd"));
}

TEST_F(WindowTest, ControlFindsChildrenByNameIgnoringCase) {
    auto w = AWnd::Instance();
    EXPECT_EQ(w->Control("Title"), nullptr);  // not open
    w->Open();
    GameObject* go = w->WndObject();
    EXPECT_EQ(w->Control("title"), go->transform()->Find("Title")->gameObject());
    EXPECT_EQ(w->Control("CLOSEBTN"), go->transform()->Find("Body/CloseBtn")->gameObject());
    // With false a name in the wrong case finds nothing, although the same child was found as
    // CLOSEBTN just before.
    EXPECT_EQ(w->Control("closebtn", false), nullptr);
    // A null object to search in gives null and not a search of the whole window.
    EXPECT_EQ(w->Control("Title", nullptr), nullptr);
}

// A window closes itself from a click on its own frame and, in the same handler, a new window of the class
// opens: the new one is all that lookups see (ASan keeps the handler's end honest).
TEST_F(WindowTest, AWindowClosesItselfFromItsOwnButton) {
    // The tap below is a real pointer event, and it needs a raycaster on the layer to reach the
    // window.
    UIRoot::Instance()->RootLayer(ECanvasLayer::SubWindow)->gameObject()->AddComponent<e::GraphicRaycaster>();
    auto old = AWnd::Instance();
    old->Open();
    std::shared_ptr<AWnd> fresh;
    int clicks = 0;
    // The handler keeps a raw pointer to its window on purpose. A shared pointer here would be one
    // more owner and would keep the window alive after old.reset().
    EventTriggerListener::Get(old->WndObject())->onPointerClick = [&, w = old.get()](GameObject*, e::PointerEventData&) {
        ++clicks;
        w->Close();
        fresh = AWnd::Instance();
        fresh->Open();
        w->Close();  // a second close of the closed window is harmless
    };
    GameObject* dying = old->WndObject();
    old.reset();  // only the window's own registrations hold it now
    Frames(1);
    testsupport::PointerTap({540, 960});
    ASSERT_EQ(clicks, 1);
    ASSERT_TRUE(fresh && fresh->WndObject());
    // The old object is compared by address only; it must not be dereferenced after the tap.
    EXPECT_NE(fresh->WndObject(), dying);
    EXPECT_EQ(GameObject::Find("AWnd"), fresh->WndObject());
    EXPECT_EQ(fresh->Control("Title")->transform()->parent(), fresh->WndObject()->transform());
    e::Transform* safe = UIRoot::Instance()->SafeLayer(ECanvasLayer::SubWindow);
    EXPECT_EQ(safe->childCount(), 1);
    EXPECT_EQ(fresh->WndObject()->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(WindowManager::AllWindows().size(), 1u);
    EXPECT_EQ(WindowManager::ActiveWindow(), fresh.get());
    // One more frame lets work left for later run, and the new window must still be the registered
    // one afterwards.
    Frames(1);
    EXPECT_EQ(AWnd::Instance(), fresh);
}

TEST_F(WindowTest, OnClickedTimeOutQuitEndsTheFrameLoop) {
    auto w = AWnd::Instance();
    w->Open();
    EXPECT_FALSE(e::Loop::quitRequested());
    w->OnClickedTimeOutQuit(w->WndObject());
    EXPECT_TRUE(e::Loop::quitRequested());
}
