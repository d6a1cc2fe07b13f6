#pragma once
// The install's variant channel, drawn from the table "Channel".
//
// The first run draws a channel weighted by the rows' `Percent` and keeps it under "OtherChannel". A later run
// whose table differs from the one last seen (the signature "ChannelString": every row's Name followed by its
// Percent, in table order) reconsiders it once: under the same game version ("CurrentApplicationVersion")
// the player keeps a channel that still takes existing players (`PercentOldUser` above 0) or is redrawn by
// `PercentOldUser`; after an update the player is drawn afresh by `Percent`.
#include <functional>
#include <string>

#include "data/TableManager.h"
#include "data/tables/ChannelData.h"

class ChannelDataManager : public TableManager<ChannelData, ChannelDataManager> {
public:
    static std::string GetTableName() { return "Channel"; }

    // The install's channel, drawing or redrawing it when needed.
    std::string GetChannel();
    // Makes `channel` the install's channel as a draw stores one: under "OtherChannel", with the current
    // table's signature and game version, so later runs keep it until the table or the version changes.
    void Choose(std::string_view channel);
    // Whether the table differs from the one last seen; records the current one. True at most once per run:
    // after the first call it answers false.
    bool CheckChangeChannel();
    // A new draw by Percent; stores the result.
    void DistributeChannel(std::string& channel);
    // A redraw of `channel` by PercentOldUser; stores the result unless the channel is kept as it is.
    void DistributeChannelAgain(std::string& channel);
    // The running game version is the one that last assigned the channel.
    bool CheckSameVersion() const;
    static std::string CurrentApplicationVersion();
    static void SetCurrentApplicationVersion(std::string_view version);
    // Stores the running game version as CurrentApplicationVersion.
    void RefreshCurrentVersion();
    // Logs every row as "Name, Percent, PercentOldUser".
    void ShowText() const;

    // The draw, uniform over [0, 1] with both ends included (the engine's generator unless replaced).
    void SetDraw(std::function<float()> draw) { mDraw = std::move(draw); }

    bool m_isCheckChangeChannel = false;
    const std::string ChannelTag = "[NewChannel] ";

private:
    std::string Signature() const;
    float Draw();
    std::function<float()> mDraw;
};
RINGBEAT_EXTERN_TABLE_MANAGER(ChannelDataManager)
