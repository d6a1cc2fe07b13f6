/*
 * Builds a list of toggle rows from the table names on disk by copying a template row. Each row's
 * ToggleAction stores its table name in m_songDataName, and OnConfirm later hands that name to
 * SongDataManager and DataManager. OnOpen clears the choice and the names first, so nothing
 * carries over from an earlier opening.
 */
#include "devtools/panel/SongDataTableChangeWnd.h"

#include <algorithm>
#include <cctype>

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/TableList.h"
#include "data/tables/SongDataManager.h"
#include "devtools/panel/SongDataTableItem.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

namespace {

bool NamesSongTable(const std::string& name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("songdata") != std::string::npos;
}

}  // namespace

bool SongDataTableChangeWnd::OnOpen() {
    m_songDataName.clear();
    m_songDataTables.clear();
    e::GameObject* row = Control("SongDataItem");
    m_content = Control("ItemContent");
    m_rectContent = m_content ? m_content->rectTransform() : nullptr;
    for (const char* name : {"ConfirmBtn", "CloseBtn"}) {
        e::GameObject* button = Need(name);
        if (!button) continue;
        // The string_view compares the characters, not the pointers; the result is captured by
        // value because the loop variable moves on.
        const bool confirm = std::string_view(name) == "ConfirmBtn";
        EventTriggerListener::Get(button)->onPointerClick = [this, confirm](e::GameObject*, e::PointerEventData&) {
            if (confirm) OnConfirm();
            else OnCloseClick();
        };
    }
    // If the list cannot be read, the window still opens, without rows.
    if (auto list = TableList::Read(TableList::kTables))
        for (const std::string& name : *list)
            if (NamesSongTable(name)) m_songDataTables.push_back(name);

    float height = 0;  // of the last row made
    bool madeRows = false;
    if (row && m_content) {
        for (size_t i = 0; i < m_songDataTables.size(); ++i) {
            e::GameObject* copy = e::Object::Instantiate(row, m_content->transform());
            // Copies are switched on one by one, since the template itself may already be
            // inactive.
            copy->SetActive(true);
            madeRows = true;
            if (e::RectTransform* rect = copy->rectTransform()) {
                height = rect->rect().height;
                // With a row height of 100, rows sit at 0, -106 and -212.
                rect->SetAnchoredPosition({0, -(height + 6) * static_cast<float>(i)});
            }
            if (auto* item = copy->GetComponent<SongDataTableItem>()) {
                item->SetTextString(m_songDataTables[i]);
                item->SongDataName = m_songDataTables[i];
                item->ToggleAction.Add([this](const std::string& table) { OnToggleAction(table); });
            }
        }
    } else {
        GameLog::Warn("SongDataTableChangeWnd: the template has no row 'SongDataItem' or no 'ItemContent'");
    }
    if (e::RectTransform* content = m_rectContent.get()) {
        // Room for every child of the content, each a row's height apart; none without rows.
        const float children = static_cast<float>(m_content->transform()->childCount());
        // childCount also includes the template if it lies under the content; three children at
        // height 100 give 318.
        content->SetSizeDelta({content->sizeDelta().x, madeRows ? (height + 6) * children : 0.0f});
    }
    if (row) row->SetActive(false);
    return Window::OnOpen();
}

void SongDataTableChangeWnd::OnConfirm() {
    // Turning a row off does not clear the name, because rows report only turning on.
    if (!m_songDataName.empty()) {
        SongDataManager::Instance()->Reload(m_songDataName);
        DataManager::SetUseReloadSongDataTable(true);
        DataManager::SetReloadSongDataTableName(m_songDataName);
    }
    Close();
}
