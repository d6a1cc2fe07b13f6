/*
 * Wraps one scene object, which CreateItem instantiates from a template or SetObject adopts from
 * elsewhere. Templates are cached by PrefabName and shared by items with the same name. SetData
 * stores the item's value, initialises the item if that has not happened and then calls OnUpdate;
 * Show, Hide and Close call their own hooks before touching the object. The rect, layout element
 * and canvas group are looked up on first use and kept.
 */
#include "ui/widgets/UIItem.h"

#include <cstdint>
#include <typeindex>

#include "core/ConstantData.h"
#include "core/log/GameLog.h"
#include "engine/assets/Resources.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "resources/SpriteManager.h"

using namespace engine;

namespace {

// Both values must hold exactly T: any_cast to a reference throws otherwise.
template <typename T>
bool SameAs(const std::any& a, const std::any& b) {
    return std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
}

// The fold stops at the first type that matches a. `known` tells a real "not equal" from a type
// that is not in the list.
template <typename... Ts>
bool EqualOfTypes(const std::any& a, const std::any& b, bool& known) {
    bool equal = false;
    known = ((a.type() == typeid(Ts) ? (equal = SameAs<Ts>(a, b), true) : false) || ...);
    return equal;
}

GameObject* FindDepthFirst(GameObject* go, const std::string& name, bool includeInactive) {
    // An inactive object hides its whole subtree from the search, even children that are
    // themselves switched on.
    if (!includeInactive && !go->activeInHierarchy()) return nullptr;
    if (AsciiIEquals(go->name(), name)) return go;
    for (Transform* child : go->transform()->children()) {
        // A child being destroyed may still carry the wanted name, for instance beside its
        // replacement.
        if (child->IsDestroying()) continue;
        if (GameObject* hit = FindDepthFirst(child->gameObject(), name, includeInactive)) return hit;
    }
    return nullptr;
}

Transform* MainCanvas() { return UIItem::DefaultParent ? UIItem::DefaultParent() : nullptr; }

// A fresh engine starts with an empty template cache.
[[maybe_unused]] const bool kResetHook = [] {
    Engine::AddResetHook([] { UIItem::DestroyAllPrefabInstance(); });
    return true;
}();

}  // namespace

// Two empty values are equal. Types must match exactly, so int 1 and long 1 differ, and a const
// char* is compared by address, not by text. A type outside the list never counts as equal, so
// SetData stores such a value again on each call.
bool UIItem::ValueEquals(const std::any& a, const std::any& b) {
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    if (a.type() != b.type()) return false;
    bool known = false;
    bool equal = EqualOfTypes<bool, char, signed char, unsigned char, short, unsigned short, int, unsigned, long,
                              unsigned long, long long, unsigned long long, float, double, std::string,
                              const char*, void*, const void*, GameObject*, Component*, Transform*,
                              std::shared_ptr<void>, std::shared_ptr<const void>>(a, b, known);
    return known && equal;
}

void UIItem::Construct() {
    if (!Initialize()) GameLog::Warn("Failed to initialize UIItem {0}", PrefabName());
    Setup();
}

// An override has to set bInitialized too, or call this one; otherwise SetData runs Initialize
// again each time.
bool UIItem::Initialize() {
    bInitialized = true;
    return true;
}

std::shared_ptr<GameObjectTemplate> UIItem::PrefabInstance() {
    const std::string name = PrefabName();
    auto it = ItemPrefab.find(name);
    if (it != ItemPrefab.end() && it->second) return it->second;
    auto loaded = Resources::Load<GameObjectTemplate>(name);
    if (!loaded) {
        Log::Error("Can not load prefab: " + name);
        return nullptr;
    }
    // Only a successful load is cached, so a missing template is tried again, and logged again, at
    // the next call.
    ItemPrefab[name] = loaded;
    return loaded;
}

// The cache entry belongs to the name, not to this item: other items with the same PrefabName have
// to load it again as well.
void UIItem::DestroyPrefabInstance() {
    auto it = ItemPrefab.find(PrefabName());
    if (it == ItemPrefab.end()) return;
    if (it->second) Resources::Unload(it->second);
    ItemPrefab.erase(it);
}

void UIItem::DestroyAllPrefabInstance() {
    for (auto& [name, prefab] : ItemPrefab)
        if (prefab) Resources::Unload(prefab);
    ItemPrefab.clear();
}

// self is assigned last, so a failed creation leaves the previous object in place. When neither a
// parent nor a main canvas exists, the new object stays without a parent.
GameObject* UIItem::CreateItem(Transform* parent, const std::string& name) {
    if (!parent) parent = MainCanvas();
    auto prefab = PrefabInstance();
    if (!prefab) return nullptr;
    GameObject* go = prefab->Instantiate(nullptr);
    if (!go) return nullptr;
    if (parent) go->transform()->SetParent(parent, false);
    go->SetName(name.empty() ? PrefabName() : name);
    self = go;
    return go;
}

void UIItem::SetObject(GameObject* object, Transform* parent, const std::string& name) {
    if (!object) {
        Log::Warning("'In_self' is null, no SelfObject will be set for " + PrefabName());
        return;
    }
    self = object;
    Transform* t = object->transform();
    if (!parent) {
        // An object that already has a parent stays where it is; the canvas is only for one
        // without.
        if (!t->parent())
            if (Transform* canvas = MainCanvas()) t->SetParent(canvas, true);
    } else if (!t->IsChildOf(parent)) {
        t->SetParent(parent, true);
    }
    if (!name.empty()) object->SetName(name);
}

void UIItem::SetData(std::any data) {
    // Equal data skips only the store; OnUpdate below still runs, so setting the same value
    // refreshes the item.
    if (!ValueEquals(data, mData)) mData = std::move(data);
    if (!bInitialized && !Initialize()) GameLog::Warn("Failed to initialize UIItem {0}", PrefabName());
    OnUpdate();
}

void UIItem::Show() {
    GameObject* go = SelfObject();
    if (!go) {
        GameLog::Warn("Try to show a instance of '{0}' with no 'SelfObject'.", PrefabName());
        return;
    }
    OnShow();
    go->SetActive(true);
    // Hide and Fade leave the alpha at 0, so activating the object alone would not make it visible
    // again.
    if (CanvasGroup* g = _CanvasGroup(); g && g->alpha() < 1.0f) g->SetAlpha(1.0f);
}

void UIItem::Hide() {
    GameObject* go = SelfObject();
    if (!go) return;
    OnHide();
    go->SetActive(false);
    if (CanvasGroup* g = _CanvasGroup(); g && g->alpha() > 0.0f) g->SetAlpha(0.0f);
}

// Only the alpha changes: the object stays active afterwards, and hiding or closing it is up to
// `done`. Without an object nothing starts and `done` is not called.
void UIItem::Fade(std::function<void()> done) {
    GameObject* go = SelfObject();
    if (!go) return;
    DOFade(_CanvasGroup(), 0.0f, ConstantData::UI_Fade_Time).SetLink(go).OnComplete([done = std::move(done)] {
        if (done) done();
    });
}

void UIItem::Close() {
    OnClose();
    GameObject* go = SelfObject();
    if (!go) return;
    // The name is copied before the destruction because the log line after it still needs it.
    const std::string objectName = go->name();
    Object::Destroy(go);
    GameLog::Info("Destroy {0}: {1}.", PrefabName(), objectName);
}

bool UIItem::NeedShow() const {
    GameObject* go = SelfObject();
    return go && !go->activeSelf();
}

void UIItem::SetActive(bool active) {
    if (GameObject* go = SelfObject()) go->SetActive(active);
}

void UIItem::SetSize(Vector2 size) {
    // The limit is on the squared distance, so sizes less than 0.00001 apart count as the same.
    if ((size - mSize).sqrMagnitude() < 1e-10f) return;
    mSize = size;
    if (RectTransform* rt = rectTransform()) {
        rt->SetSizeWithCurrentAnchors(0, size.x);
        rt->SetSizeWithCurrentAnchors(1, size.y);
    }
    // Asks first, because layoutElement() would add the component to an object that has none.
    if (IsLayoutElement()) {
        layoutElement()->SetPreferredWidth(size.x);
        layoutElement()->SetPreferredHeight(size.y);
    }
}

RectTransform* UIItem::rectTransform() {
    if (!mRectTransform)
        if (GameObject* go = SelfObject()) mRectTransform = go->rectTransform();
    return mRectTransform.get();
}

LayoutElement* UIItem::layoutElement() {
    if (!mLayoutElement)
        if (GameObject* go = SelfObject()) {
            LayoutElement* e = go->GetComponent<LayoutElement>();
            mLayoutElement = e ? e : go->AddComponent<LayoutElement>();
        }
    return mLayoutElement.get();
}

// Unlike layoutElement(), this only looks and never adds one.
bool UIItem::IsLayoutElement() {
    if (!mLayoutElement)
        if (GameObject* go = SelfObject()) mLayoutElement = go->GetComponent<LayoutElement>();
    return static_cast<bool>(mLayoutElement);
}

CanvasGroup* UIItem::_CanvasGroup() {
    if (!canvasGroup)
        if (GameObject* go = SelfObject()) {
            CanvasGroup* g = go->GetComponent<CanvasGroup>();
            canvasGroup = g ? g : go->AddComponent<CanvasGroup>();
        }
    return canvasGroup.get();
}

void UIItem::SetName(const std::string& name) {
    if (GameObject* go = SelfObject()) go->SetName(name);
}

GameObject* UIItem::Control(const std::string& name, bool includeInactive) const {
    return Control(name, SelfObject(), includeInactive);
}

GameObject* UIItem::Control(const std::string& name, GameObject* parent, bool includeInactive) {
    return parent ? FindDepthFirst(parent, name, includeInactive) : nullptr;
}

void UIItem::SetGray(bool gray) {
    // Skips the walk over the children when nothing changes; the overload taking an object has no
    // such memory and works each time.
    if (gray == bGray) return;
    bGray = gray;
    SetGray(SelfObject(), gray);
}

void UIItem::SetGray(GameObject* object, bool gray) {
    if (!object) return;
    auto colourRule = [gray](Graphic* g) {
        Color c = g->color();
        // Only red carries the state: 0 for grey, 1 for normal. Green and blue stay and alpha
        // becomes 1, so (0.5, 0.8, 0.2, 0.5) turns into (0, 0.8, 0.2, 1) when greyed.
        g->SetColor(Color(gray ? 0.0f : 1.0f, c.g, c.b, 1.0f));
    };
    SpriteManager* sprites = gray ? SpriteManager::Instance() : nullptr;
    for (Image* image : object->GetComponentsInChildren<Image>(true)) {
        if (!gray) image->SetMaterial(nullptr);  // the default interface material
        // The sprite manager greys images when there is one; without it they fall back on the
        // colour rule, which texts use in both cases.
        if (gray && sprites) sprites->SetGray(image);
        else colourRule(image);
    }
    for (Text* text : object->GetComponentsInChildren<Text>(true)) colourRule(text);
}
