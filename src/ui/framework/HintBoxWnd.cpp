/*
 * Shows short toast lines, fed by the core hook through Raise. Raise opens the window and queues
 * the text; a per-frame callback takes texts off the queue at a limited rate and turns each into a
 * copy of a hidden template. Each copy is driven by its own tween sequence, which moves it, waits,
 * then removes it from the lists and destroys it. The text and type queues are parallel and must
 * be pushed and popped together.
 */
#include "ui/framework/HintBoxWnd.h"

#include <algorithm>
#include <memory>

#include "core/ControlHelper.h"
#include "core/HintBoxWnd.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIItem.h"

using namespace engine;

namespace ui {


namespace {

constexpr size_t kMaxWaiting = 3;

engine::CanvasGroup* GroupOf(GameObject* go) {
    if (!go) return nullptr;
    engine::CanvasGroup* group = go->GetComponent<engine::CanvasGroup>();
    // Adds a group when the object has none, so a line can be faded whether or not its template
    // includes one.
    return group ? group : go->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void HintBoxWnd::Install() {
    ::HintBoxWnd::SetPresenter([](const std::string& text, int type) { Raise(text, type); });
}

void HintBoxWnd::Uninstall() { ::HintBoxWnd::SetPresenter(nullptr); }

void HintBoxWnd::Raise(const std::string& text, int type) {
    // Queuing happens in the open callback because ShowMessage and the re-parenting need an
    // existing window instance and object.
    GlobalFunc::OpenWnd<HintBoxWnd>([text, type] {
        std::shared_ptr<HintBoxWnd> wnd = Instance();
        wnd->ShowMessage(text, type);
        UIRoot* root = UIRoot::Instance();
        if (Transform* canvas = root ? root->RootLayer(wnd->CanvasLayer()) : nullptr)
            wnd->WndObject()->transform()->SetParent(canvas, true);
    });
}

bool HintBoxWnd::OnOpen() {
    GameObject* go = WndObject();
    mMessagePrefab = Control("message");
    mMessage2Prefab = Control("message2");
    mMessage3Prefab = Control("message3");
    // The templates stay hidden; SpawnMessageLine activates only the copies it makes.
    for (GameObject* prefab : {mMessagePrefab.get(), mMessage2Prefab.get(), mMessage3Prefab.get()})
        if (prefab) prefab->SetActive(false);
    mControlHelper = ControlHelper::Attach(go);
    if (mControlHelper) {
        // The helper holds a weak pointer, so its callback neither keeps the window alive nor runs
        // on one that is gone.
        std::weak_ptr<HintBoxWnd> weak = std::static_pointer_cast<HintBoxWnd>(shared_from_this());
        mControlHelper->OnUpdate = [weak] {
            if (auto self = weak.lock()) self->FrameUpdate();
        };
    }
    _RT = go->rectTransform();
    return Window::OnOpen();
}

void HintBoxWnd::ShowMessage(const std::string& text, int type) {
    // Counts waiting texts only, not lines already on screen. A text over the limit is dropped
    // without notice.
    if (mMessageQueue.size() >= kMaxWaiting) return;
    if (mTweens.empty()) mTimer = 0.0f;  // nothing on screen: show it on the next frame
    mMessageQueue.push_back(text);
    mMessageTypeQueue.push_back(type);
}

void HintBoxWnd::FrameUpdate() {
    // Returning here also stops the timer, which runs down only while a text waits. A text
    // arriving 1 s after the previous line, with that line still up, therefore still waits the
    // full 0.3 s.
    if (mMessageQueue.empty()) return;
    // Drops from the front, the oldest: with A, B and C waiting, A goes and B and C remain.
    while (mMessageQueue.size() > static_cast<size_t>(MaxMessages)) {
        mMessageQueue.pop_front();
        mMessageTypeQueue.pop_front();
    }
    if (mTimer > 0.0f) {
        mTimer -= Time::deltaTime();
        return;
    }
    mTimer = delay;
    const std::string text = mMessageQueue.front();
    const int type = mMessageTypeQueue.front();
    mMessageQueue.pop_front();
    mMessageTypeQueue.pop_front();

    // The lines already up make room; older ones beyond the second go early.
    const std::vector<Ref<RectTransform>> lines = mLines;
    for (size_t i = 0; i < lines.size(); ++i) {
        RectTransform* line = lines[i].get();
        if (!line) continue;
        if (i < 2) {
            DOAnchorPos(line, {0, kRise}, kRiseSeconds).SetRelative().SetEase(Ease::OutQuad);
            continue;
        }
        // A line pushed out early loses its sequence at once but stays in mLines until its fade
        // ends, so mLines can be longer than mTweens and the index needs this check.
        if (i >= mTweens.size()) continue;
        // The stopped sequence no longer cleans up its line, so the fade started below takes over
        // removing it from mLines and destroying its object.
        mTweens[i].Kill(false);
        mTweens.erase(mTweens.begin() + static_cast<std::ptrdiff_t>(i));
        DOAnchorPos(line, {0, kRise}, kRiseSeconds).SetRelative().SetEase(Ease::OutQuad);
        std::weak_ptr<HintBoxWnd> weak = std::static_pointer_cast<HintBoxWnd>(shared_from_this());
        Ref<RectTransform> ref(line);
        DOFade(GroupOf(line->gameObject()), 0.0f, kFadeSeconds).OnComplete([weak, ref] {
            if (auto self = weak.lock()) self->RemoveLine(ref.get());
            if (ref) Object::Destroy(ref->gameObject());
        });
    }
    SpawnMessageLine(text, type);
}

void HintBoxWnd::SpawnMessageLine(const std::string& text, int type) {
    // Any type other than 0 and 1 uses the third template. If the template is missing, the text is
    // lost, as it has already left the queue.
    GameObject* prefab = type == 0 ? mMessagePrefab.get() : type == 1 ? mMessage2Prefab.get() : mMessage3Prefab.get();
    GameObject* wnd = WndObject();
    if (!prefab || !wnd) return;
    GameObject* copy = Object::Instantiate(prefab);
    if (!copy) return;
    if (type != 0 && type != 1)
        if (GameObject* bg = UIItem::Control("bg", copy))
            if (Transform* tap = bg->transform()->Find("cancelRaycaster"))
                EventTriggerListener::Get(tap->gameObject())->onPointerClick = [](GameObject*, PointerEventData&) {
                    GlobalFunc::OpenSetting();
                };
    // Makes the previous line transparent at once; its object and sequence carry on until their
    // normal end.
    if (last)
        if (engine::CanvasGroup* group = GroupOf(last.get())) group->SetAlpha(0.0f);
    last = copy;

    copy->SetActive(true);
    // Parenting keeps the world placement, which can alter the local values, so position and scale
    // are set afterwards.
    copy->transform()->SetParent(wnd->transform(), true);
    RectTransform* rt = copy->rectTransform();
    const float height = _RT ? _RT->rect().height : 0.0f;
    // With a window height of 1000, types other than 0 start at 200 + 500 = 700 and rise to 750;
    // type 0 starts at 250 and rises to 300.
    rt->SetAnchoredPosition({0.0f, type == 0 ? 250.0f : 200.0f + height / 2.0f});
    rt->SetLocalScale({1, 1, 1});

    if (GameObject* content = UIItem::Control("Content", copy))
        if (Text* label = content->GetComponent<Text>()) {
            label->SetText(text);
            if (DataManager::SystemLanguage() == SystemLanguage::Thai)
                label->SetFont(FontManager::GetFont(SystemLanguage::Thai, 0));
        }

    // The handle is shared so that the callback can name its own sequence to RemoveTween. A line
    // lasts 0.15 + 1.5 = 1.65 s in total.
    auto self = std::make_shared<Sequence>(Sequence::Create());
    std::weak_ptr<HintBoxWnd> weak = std::static_pointer_cast<HintBoxWnd>(shared_from_this());
    Ref<RectTransform> ref(rt);
    self->Append(DOAnchorPos(rt, {0, kRise}, kRiseSeconds).SetRelative().SetEase(Ease::OutQuad))
        .AppendInterval(kStaySeconds)
        .AppendCallback([weak, self, ref] {
            if (auto wndSelf = weak.lock()) {
                // The line leaves mLines before its object is destroyed, while `ref` still yields
                // the pointer RemoveLine compares.
                wndSelf->RemoveLine(ref.get());
                wndSelf->RemoveTween(*self);
            }
            if (ref) Object::Destroy(ref->gameObject());
        });
    // Ties the sequence to the copy, so it does not outlive a line destroyed by other means.
    self->SetLink(copy);
    // Newest first in both lists: index 0 is the latest line, which is why FrameUpdate treats
    // indexes 0 and 1 as the ones to keep.
    mLines.insert(mLines.begin(), Ref<RectTransform>(rt));
    mTweens.insert(mTweens.begin(), *self);
}

void HintBoxWnd::RemoveLine(RectTransform* line) {
    auto it = std::find_if(mLines.begin(), mLines.end(), [line](const Ref<RectTransform>& r) { return r.get() == line; });
    if (it != mLines.end()) mLines.erase(it);
}

// Does nothing when the sequence is no longer listed, as after FrameUpdate has taken it out early.
void HintBoxWnd::RemoveTween(const Sequence& sequence) {
    auto it = std::find(mTweens.begin(), mTweens.end(), sequence);
    if (it != mTweens.end()) mTweens.erase(it);
}

}  // namespace ui
