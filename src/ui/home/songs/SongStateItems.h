#pragma once
// Single-toggle parts of the song cells, each made from its own template and wrapping the one toggle found
// by name in it: the favourite mark ("LikeStateItem"), the preview mark ("SongPlayStateItem") and one star
// ("StarItem", toggle "starItem"). The song cell's template draws these marks itself; the parts are there
// for windows that want one mark alone:
//
//   auto star = UIItem::Create<StarItem>(row);
//   star->SetStarStae(true);
#include <string>

#include "engine/core/Handle.h"
#include "ui/widgets/UIItem.h"

class ToggleCompoent;

class SingleToggleItem : public UIItem {
public:
    // Switches the toggle; nothing when the template has none.
    void SetStarStae(bool on);
    ToggleCompoent* Toggle() const { return mToggle.get(); }

protected:
    explicit SingleToggleItem(std::string toggleName) : mToggleName(std::move(toggleName)) {}
    bool Initialize() override;

private:
    std::string mToggleName;
    engine::Ref<ToggleCompoent> mToggle;
};

class LikeStateItem : public SingleToggleItem {
public:
    LikeStateItem() : SingleToggleItem("LikeStateItem") {}
    std::string PrefabName() const override { return "LikeStateItem"; }
};

class SongPlayStateItem : public SingleToggleItem {
public:
    SongPlayStateItem() : SingleToggleItem("SongPlayStateItem") {}
    std::string PrefabName() const override { return "SongPlayStateItem"; }
};

class StarItem : public SingleToggleItem {
public:
    StarItem() : SingleToggleItem("starItem") {}
    std::string PrefabName() const override { return "StarItem"; }
};
