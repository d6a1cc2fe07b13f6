#pragma once
// UIScrollView<T>: a list of interface parts that are all alive at once (no recycling). Its template
// "UIScrollView" holds a scroll view ("ScrollRect") and the object the items go under ("ItemsList"), whose
// layout group places them; the list makes, adopts, sizes, spaces and removes the items and can roll the view.
// Items sit in a list, or with `bUseKey` in a map keyed by the name their object had when added.
//
//   auto list = UIItem::Create<UIScrollView<LanguageCell>>(window, "", eUIScrollViewStyle::vertical);
//   for (const auto& row : rows) list->AddItem(row);        // each a LanguageCell under "ItemsList"
//   list->Roll(0.0f, 0.3f, [] { ... });                      // glide to the bottom
//
// The list owns its items: removing or clearing destroys their objects and deletes the parts, so pointers to
// removed items must not be kept.
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/UIItem.h"

enum class eUIScrollViewStyle { horizontal = 0, vertical = 1, grid = 2 };

// The base meant for the items: no template of its own (each subclass names one), sized through its
// LayoutElement.
class UIScrollViewItem : public UIItem {
public:
    std::string PrefabName() const override { return ""; }
    bool IsLayoutElement() override { return true; }

protected:
    bool Initialize() override { return UIItem::Initialize(); }
};

namespace detail {
// What the list view does without its type: finding its parts in the template and setting up the group.
class UIScrollViewBase : public UIItem {
public:
    std::string PrefabName() const override { return "UIScrollView"; }

    eUIScrollViewStyle style = eUIScrollViewStyle::vertical;
    bool bUseKey = false;

    engine::ScrollRect* scrollRect() const { return mScrollRect.get(); }
    engine::GameObject* itemList() const { return mItems.get(); }

    void BeginUpdate();
    void EndUpdate();
    void SetAnchoredPos(engine::Vector2 pos);
    void SetElementSpacing(engine::Vector2 space);
    void SetPadding(float left, float right, float top, float bottom);
    void SetConstraint(engine::GridLayoutGroup::Constraint in_style, int in_val);
    // Animates the vertical normalized position to `pos` over `duration` seconds with the default ease.
    virtual void Roll(float pos, float duration, std::function<void()> onComplete = {});

protected:
    explicit UIScrollViewBase(eUIScrollViewStyle s) : style(s) {}
    bool Initialize() override;
    // Stores the element size and gives it, for the grid, to the cells.
    bool StoreElementSize(engine::Vector2 size);
    // Destroys the children of the items object (after the caller dropped its items).
    void DestroyChildren();
    // Whether a child of the items object may be adopted as a T named `typeName`.
    static bool AdoptsExactly(const std::string& child, const std::string& typeName);
    static bool AdoptsLoosely(const std::string& child, const std::string& typeName);

    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::GameObject> mItems;
    engine::Ref<engine::RectTransform> mItemsRectTransform;
    engine::Ref<engine::LayoutGroup> mItemsLayout;
    engine::Ref<engine::ContentSizeFitter> mItemsFitter;
    engine::Vector2 mElementSize{0.0f, 0.0f};
};
}  // namespace detail

template <typename T>
class UIScrollView : public detail::UIScrollViewBase {
    static_assert(std::is_base_of_v<UIItem, T>, "the items of a UIScrollView are UIItems");

public:
    explicit UIScrollView(eUIScrollViewStyle s = eUIScrollViewStyle::vertical) : UIScrollViewBase(s) {}

    int ItemCount() const { return static_cast<int>(bUseKey ? mItemMap.size() : mItemList.size()); }
    std::vector<T*> Items() const {
        std::vector<T*> out;
        if (bUseKey)
            for (const auto& [key, item] : mItemMap) out.push_back(item.get());
        else
            for (const auto& item : mItemList) out.push_back(item.get());
        return out;
    }
    // The map's item under that name, or the first list item whose object has exactly that name.
    T* GetItem(const std::string& name) const {
        if (bUseKey) {
            auto it = FindKey(name);
            return it == mItemMap.end() ? nullptr : it->second.get();
        }
        for (const auto& item : mItemList)
            if (item->SelfObject() && item->SelfObject()->name() == name) return item.get();
        return nullptr;
    }
    // Only the list's items are asked.
    bool IsWaitingRequestReturn() const override {
        return std::any_of(mItemList.begin(), mItemList.end(), [](const auto& i) { return i->IsWaitingRequestReturn(); });
    }
    // Position in the list; -1 when absent or with bUseKey.
    int IndexOf(const T* item) const {
        if (bUseKey) return -1;
        for (size_t i = 0; i < mItemList.size(); ++i)
            if (mItemList[i].get() == item) return static_cast<int>(i);
        return -1;
    }

    // Stores the size, sizes every list item to it (a size of 0, 0 leaves the items alone, now and later)
    // and, for the grid, its cells.
    void SetElementSize(engine::Vector2 size) {
        if (!StoreElementSize(size)) return;
        if (size.x == 0.0f && size.y == 0.0f) return;
        for (const auto& item : mItemList) item->SetSize(size);
    }

    // Adds a part made elsewhere: its data is set, it goes under the items object and into the list (or the
    // map under its object's name), sized to the element size. Without an items object its object is
    // destroyed and nothing is added (null).
    virtual T* AddItem(std::unique_ptr<T> item, std::any data) {
        if (!item) return nullptr;
        if (!mItems) {
            if (engine::GameObject* go = item->SelfObject()) engine::Object::Destroy(go);
            return nullptr;
        }
        item->SetData(std::move(data));
        if (engine::GameObject* go = item->SelfObject(); go && go->transform()->parent() != mItems->transform())
            go->transform()->SetParent(mItems->transform(), false);
        ApplyElementSize(*item);
        return Store(std::move(item));
    }
    // A new part under the items object (renamed when `name` is not empty).
    virtual T* AddItem(std::any data, const std::string& name = "") {
        auto item = UIItem::Create<T>(mItems ? mItems->transform() : nullptr, name);
        return AddItem(std::move(item), std::move(data));
    }
    // A part around an existing object, placed under `parent` as UIItem::Adopt places it (not moved under
    // the items object).
    virtual T* AddItem(std::any data, engine::GameObject* in_self, engine::Transform* Parent, const std::string& name = "") {
        auto item = UIItem::Adopt<T>(in_self, Parent, name);
        item->SetData(std::move(data));
        ApplyElementSize(*item);
        return Store(std::move(item));
    }
    // A part built with T's constructor taking `args` (its object made from its template under `parent`);
    // its data is set and it is stored, neither moved nor sized.
    template <typename... Args>
    T* AddItemWith(std::any data, engine::Transform* parent, Args&&... args) {
        auto item = UIItem::Create<T>(parent, "", std::forward<Args>(args)...);
        item->SetData(std::move(data));
        return Store(std::move(item));
    }

    // One slot per entry. With FindExistObject, child i of the items object is adopted when its name is T's
    // type name (or that with "(Clone)"), letter case ignored; a child of another name leaves the slot empty.
    // Entries without a child to look at get new parts.
    virtual std::vector<T*> AddItems(const std::vector<std::any>& data, bool FindExistObject) {
        return AddMany(data, FindExistObject, &AdoptsExactly);
    }
    // The same, always looking at the children: a child is adopted when its name contains T's type name or
    // is that name with "(Clone)" (letter case ignored).
    virtual std::vector<T*> AddItems(const std::vector<std::any>& data) { return AddMany(data, true, &AdoptsLoosely); }
    template <typename... Args>
    std::vector<T*> AddItemsWith(const std::vector<std::any>& data, engine::Transform* parent, Args&&... args) {
        std::vector<T*> out;
        mItemList.reserve(mItemList.size() + data.size());
        for (const std::any& d : data) out.push_back(AddItemWith(d, parent, args...));
        return out;
    }

    // Destroys every child of the items object and empties the list and the map.
    virtual void Clear() {
        mItemList.clear();
        mItemMap.clear();
        DestroyChildren();
    }
    // List only.
    virtual void RemoveAt(int pos) {
        if (bUseKey || pos < 0 || pos >= static_cast<int>(mItemList.size())) return;
        DestroyObject(*mItemList[static_cast<size_t>(pos)]);
        mItemList.erase(mItemList.begin() + pos);
    }
    // List only: the run of `count` items from position pos + offset (0: to the end). A start item that is not
    // in the list removes nothing.
    virtual void RemoveRange(const T* start, int offset = 0, int count = 0) {
        const int pos = IndexOf(start);
        if (pos >= 0) RemoveRange(pos, offset, count);
    }
    virtual void RemoveRange(int pos, int offset, int count) {
        if (bUseKey) return;
        const int n = static_cast<int>(mItemList.size());
        const int p = pos + offset;
        if (p < 0 || p >= n) return;
        if (count == 0) count = n - p;
        count = std::clamp(count, 0, n - p);
        for (int i = p; i < p + count; ++i) DestroyObject(*mItemList[static_cast<size_t>(i)]);
        mItemList.erase(mItemList.begin() + p, mItemList.begin() + p + count);
    }
    virtual bool Remove(const T* item) {
        if (!item) return false;
        if (bUseKey) {
            const engine::GameObject* go = item->SelfObject();
            auto it = go ? FindKey(go->name()) : mItemMap.end();
            if (it == mItemMap.end() || it->second.get() != item) return false;
            DestroyObject(*it->second);
            mItemMap.erase(it);
            return true;
        }
        for (auto it = mItemList.begin(); it != mItemList.end(); ++it) {
            if (it->get() != item) continue;
            DestroyObject(**it);
            mItemList.erase(it);
            return true;
        }
        return false;
    }
    // By name: the map's key, or the first list item whose object's name matches ignoring letter case.
    virtual bool Remove(const std::string& name) {
        if (name.empty()) return false;
        if (bUseKey) {
            auto it = FindKey(name);
            if (it == mItemMap.end()) return false;
            DestroyObject(*it->second);
            mItemMap.erase(it);
            return true;
        }
        for (auto it = mItemList.begin(); it != mItemList.end(); ++it) {
            const engine::GameObject* go = (*it)->SelfObject();
            if (!go || !engine::AsciiIEquals(go->name(), name)) continue;
            DestroyObject(**it);
            mItemList.erase(it);
            return true;
        }
        return false;
    }

    // T's type name without its namespace (what adopted children are named after).
    static std::string ItemTypeName() {
        std::string n = engine::TypeName::Of<T>();
        const size_t colon = n.rfind("::");
        return colon == std::string::npos ? n : n.substr(colon + 2);
    }

private:
    using Keyed = std::vector<std::pair<std::string, std::unique_ptr<T>>>;

    typename Keyed::const_iterator FindKey(const std::string& key) const {
        return std::find_if(mItemMap.begin(), mItemMap.end(), [&](const auto& e) { return e.first == key; });
    }
    typename Keyed::iterator FindKey(const std::string& key) {
        return std::find_if(mItemMap.begin(), mItemMap.end(), [&](const auto& e) { return e.first == key; });
    }
    T* Store(std::unique_ptr<T> item) {
        T* raw = item.get();
        if (bUseKey) {
            const engine::GameObject* go = item->SelfObject();
            std::string key = go ? go->name() : std::string();
            if (FindKey(key) != mItemMap.end()) {
                engine::Log::Error("UIScrollView: a second item named \"" + key + "\" is refused");
                DestroyObject(*item);
                return nullptr;
            }
            mItemMap.emplace_back(std::move(key), std::move(item));
        } else {
            mItemList.push_back(std::move(item));
        }
        return raw;
    }
    void ApplyElementSize(T& item) const {
        if (mElementSize.x != 0.0f || mElementSize.y != 0.0f) item.SetSize(mElementSize);
    }
    static void DestroyObject(const T& item) {
        if (engine::GameObject* go = item.SelfObject()) engine::Object::Destroy(go);
    }
    std::vector<T*> AddMany(const std::vector<std::any>& data, bool findExisting,
                            bool (*adopts)(const std::string&, const std::string&)) {
        std::vector<T*> out(data.size(), nullptr);
        const std::string typeName = ItemTypeName();
        for (size_t i = 0; i < data.size(); ++i) {
            engine::Transform* items = mItems ? mItems->transform() : nullptr;
            if (findExisting && items && static_cast<int>(i) < items->childCount()) {
                engine::GameObject* child = items->GetChild(static_cast<int>(i))->gameObject();
                if (adopts(child->name(), typeName)) out[i] = AddItem(data[i], child, nullptr);
            } else {
                out[i] = AddItem(data[i]);
            }
        }
        return out;
    }

    std::vector<std::unique_ptr<T>> mItemList;
    Keyed mItemMap;  // in the order the items were added
};
