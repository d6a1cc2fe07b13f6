/*
 * Turns a toggle's change into an event that carries the row's table name, so the owner need not
 * know the toggle.
 */
#include "devtools/panel/SongDataTableItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace e = engine;

void SongDataTableItem::Register() {
    e::ComponentRegistry::Add<SongDataTableItem>("SongDataTableItem")
        .Field("m_text", &SongDataTableItem::m_text)
        .Field("m_toggle", &SongDataTableItem::m_toggle);
}

void SongDataTableItem::Awake() {
    if (e::Toggle* toggle = m_toggle.get())
        mToggleToken = toggle->onValueChanged().Add([this](bool on) { OnToggleClick(on); });
}

void SongDataTableItem::OnDestroy() {
    // The listener captures this, so it has to be removed by its token before the row is gone.
    if (e::Toggle* toggle = m_toggle.get()) toggle->onValueChanged().Remove(mToggleToken);
}

void SongDataTableItem::SetTextString(const std::string& text) {
    if (e::Text* label = m_text.get()) label->SetText(text);
}

void SongDataTableItem::OnToggleClick(bool on) {
    // Turning off raises nothing, so a listener keeps the last name it received.
    if (on) ToggleAction.Invoke(SongDataName);
}
