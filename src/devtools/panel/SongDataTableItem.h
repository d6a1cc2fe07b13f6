#pragma once
// SongDataTableItem: the row of the song-table switch window. Its toggle reports turning on: every change
// runs OnToggleClick, which raises ToggleAction with the row's table name when the toggle is now on.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class SongDataTableItem : public engine::Behaviour {
public:
    static void Register();

    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Toggle> m_toggle;
    std::string SongDataName;
    engine::Event<const std::string&> ToggleAction{"SongDataTableItem.ToggleAction"};

    engine::Toggle* Toggle() const { return m_toggle.get(); }
    void SetTextString(const std::string& text);
    void OnToggleClick(bool on);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int mToggleToken = 0;
};
