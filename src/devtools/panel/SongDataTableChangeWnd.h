#pragma once
// SongDataTableChangeWnd: lists the song tables named in "LocalData/Tables" (the names holding "songdata",
// letter case ignored, in list order), one toggle row each, stacked downwards 6 units apart. "ConfirmBtn"
// reloads the song table from the row last turned on and keeps that choice for later launches
// (DataManager::UseReloadSongDataTable and ReloadSongDataTableName); with none chosen it only closes.
// "CloseBtn" closes. The list is built afresh at every opening. Registered by DevPanel::Register only.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/Window.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class SongDataTableChangeWnd : public Window<SongDataTableChangeWnd> {
public:
    RINGBEAT_WINDOW(SongDataTableChangeWnd, "SongDataTableChangeWnd");

    void OnToggleAction(const std::string& name) { m_songDataName = name; }
    void OnConfirm();
    void OnCloseClick() { Close(); }

    std::vector<std::string> m_songDataTables;
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::RectTransform> m_rectContent;
    std::string m_songDataName;

protected:
    bool OnOpen() override;
};
