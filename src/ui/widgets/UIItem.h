#pragma once
// UIItem: the base of reusable interface parts that are not windows (the resource bar, the main menu, list
// cells ...). A part is a plain object that owns one scene object, instantiated from the part's template
// (loaded once per template name and shared by every part of that name) or adopted from the scene.
//
//   class StarItem : public UIItem {
//   public:
//       std::string PrefabName() const override { return "StarItem"; }
//   protected:
//       bool Initialize() override { mLabel = Control("Label"); return UIItem::Initialize(); }
//       bool OnUpdate() override { ...show std::any_cast<int>(Data())...; return true; }
//   };
//   auto star = UIItem::Create<StarItem>(row);            // template "StarItem" under `row`, then Initialize
//   star->SetData(3);                                     // Initialize again if it had failed, then OnUpdate
//
// Construction runs in two steps that C++ cannot do inside a base constructor: place the object (the
// template's copy, or the adopted object), then the virtual Initialize, then the subclass's own Setup. So
// parts are made with Create / Adopt, never with `new` alone.
//
// Main thread only.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
}  // namespace engine

class UIItem {
public:
    virtual ~UIItem() = default;
    UIItem(const UIItem&) = delete;
    UIItem& operator=(const UIItem&) = delete;

    // A part built from its template under `parent` (the interface root's main canvas when null), renamed to
    // `name` when that is not empty.
    template <typename T, typename... Args>
    static std::unique_ptr<T> Create(engine::Transform* parent, const std::string& name = "", Args&&... args) {
        std::unique_ptr<T> item(new T(std::forward<Args>(args)...));
        item->CreateItem(parent, name);
        item->Construct();
        return item;
    }
    // A part that adopts `object` (see SetObject for where it is placed).
    template <typename T, typename... Args>
    static std::unique_ptr<T> Adopt(engine::GameObject* object, engine::Transform* parent, const std::string& name = "",
                                    Args&&... args) {
        std::unique_ptr<T> item(new T(std::forward<Args>(args)...));
        item->SetObject(object, parent, name);
        item->Construct();
        return item;
    }

    // The template name, which is also its resource path.
    virtual std::string PrefabName() const = 0;

    virtual bool Gray() const { return bGray; }
    virtual void SetGray(bool gray);
    virtual bool IsWaitingRequestReturn() const { return false; }
    // Whether the object carries a LayoutElement (looked up until one is found, then kept).
    virtual bool IsLayoutElement();
    // The template through the shared cache: loaded on first use, not cached when the load fails.
    virtual std::shared_ptr<engine::GameObjectTemplate> PrefabInstance();
    // Drops this part's template from the cache and from Resources, so the next part reads the file again.
    virtual void DestroyPrefabInstance();
    // Adopts `object`. Without a parent, an object that has none goes under the main canvas and one that
    // has one stays there; with a parent, an object not yet below it is moved under it keeping its world
    // position. A non-empty name renames it. A null object is refused with a warning.
    virtual void SetObject(engine::GameObject* object, engine::Transform* parent, const std::string& name);
    // Instantiates the template under `parent` (main canvas when null) keeping its local placement, named
    // after the template (or `name`). The new object, or null when the template cannot be loaded.
    virtual engine::GameObject* CreateItem(engine::Transform* parent, const std::string& name);

    const std::any& Data() const { return mData; }
    // Stores a value that differs (see ValueEquals), initialises again when that has not yet succeeded, then
    // runs OnUpdate, also for an equal value.
    void SetData(std::any data);

    virtual void Show();
    virtual void Hide();
    // Tweens the alpha group to 0 over the interface fade time and then runs `done` (when set); the object
    // stays active. Destroying the object kills the fade without `done`.
    void Fade(std::function<void()> done);
    virtual void Close();
    // True when the object's own active flag is off.
    bool NeedShow() const;
    void SetActive(bool active);

    engine::Vector2 Size() const { return mSize; }
    void SetSize(engine::Vector2 size);

    engine::GameObject* SelfObject() const { return self.get(); }
    engine::RectTransform* rectTransform();
    engine::LayoutElement* layoutElement();
    engine::CanvasGroup* _CanvasGroup();
    void SetName(const std::string& name);

    // The first object named `name` (letter case ignored) in hierarchy order from the part's object itself,
    // inactive ones included unless asked otherwise; null without an object.
    engine::GameObject* Control(const std::string& name, bool includeInactive = true) const;
    static engine::GameObject* Control(const std::string& name, engine::GameObject* parent, bool includeInactive = true);
    // Grey look of an object and everything below it, inactive objects included: images take the sprite
    // manager's desaturation material (normal: the default material) and red 0 (normal: 1) with alpha 1;
    // texts take the same colour rule.
    static void SetGray(engine::GameObject* object, bool gray);
    static void DestroyAllPrefabInstance();

    // "Value equality" of part data: both empty; the same type and equal value for bool, integers, floats
    // and strings; the same object for pointers and shared handles; any other pair differs.
    static bool ValueEquals(const std::any& a, const std::any& b);

    // Where a part without a parent goes: the interface root registers its main canvas here (the root lives
    // in a layer above the parts).
    static inline std::function<engine::Transform*()> DefaultParent;

    // Free slot for the owner; never read by the base.
    std::any tag;

protected:
    UIItem() = default;

    // Base: marks the part initialised and answers true. Subclasses look their controls up here.
    virtual bool Initialize();
    // The subclass's own set-up, run once after the first Initialize.
    virtual void Setup() {}
    virtual bool OnUpdate() { return true; }
    virtual bool OnOpen() { return true; }
    virtual bool OnClose() { return true; }
    virtual bool OnShow() { return true; }
    virtual bool OnHide() { return true; }

    static inline std::map<std::string, std::shared_ptr<engine::GameObjectTemplate>> ItemPrefab;

    std::any mData;
    bool bInitialized = false;
    bool bGray = false;
    engine::Vector2 mSize{0.0f, 0.0f};
    engine::Ref<engine::RectTransform> mRectTransform;
    engine::Ref<engine::LayoutElement> mLayoutElement;
    engine::Ref<engine::GameObject> self;
    engine::Ref<engine::CanvasGroup> canvasGroup;

private:
    void Construct();
};
