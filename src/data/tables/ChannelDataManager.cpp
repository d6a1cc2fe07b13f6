#include "data/tables/ChannelDataManager.h"

#include "data/TableManagerFactory.h"

#include "core/CryptoPrefs.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"

// A row is chosen by the first running sum of the shares that reaches the draw. A row whose share is 0
// takes nobody, even when the draw is exactly 0.

namespace {

std::string Number(float value) { return TextFormat::ToText(value); }

}  // namespace

std::string ChannelDataManager::GetChannel() {
    // A new install is one that has never stored a channel. The control group's channel is the empty name (no
    // test-group code: the rewarded interstitial is offered only there), so emptiness alone cannot tell a new
    // install: an install drawn into the control group keeps it like any other channel.
    std::string channel = CryptoPrefs::GetString("OtherChannel", "");
    if (!CryptoPrefs::HasKey("OtherChannel")) {
        DistributeChannel(channel);
        CheckChangeChannel();
        GameLog::Info("[Channel Name]" + channel);
        GameLog::Info(ChannelTag + channel + ",没有渠道，说明是新用户安装");
        RefreshCurrentVersion();
        return channel;
    }
    if (!CheckChangeChannel()) return channel;

    if (CheckSameVersion()) {
        DistributeChannelAgain(channel);
        GameLog::Info(ChannelTag + channel + ",版本相同，说明是修改渠道");
    } else {
        DistributeChannel(channel);
        GameLog::Info(ChannelTag + channel + ",版本不同，说明是老用户升级");
        RefreshCurrentVersion();
    }
    GameLog::Info("[Channel Name]" + channel);
    return channel;
}

bool ChannelDataManager::CheckChangeChannel() {
    if (m_isCheckChangeChannel) return false;
    m_isCheckChangeChannel = true;
    const std::string stored = CryptoPrefs::GetString("ChannelString", "");
    const std::string current = Signature();
    CryptoPrefs::SetString("ChannelString", current);
    return current != stored;
}

void ChannelDataManager::DistributeChannel(std::string& channel) {
    const float r = Draw();
    GameLog::Info(ChannelTag + "随机值：" + Number(r));
    const std::vector<ChannelData>& rows = GetAllItem();
    if (rows.empty()) {
        // Nothing to draw from: keep what there is and try again once a table with rows is loaded.
        GameLog::Error(ChannelTag + "the channel table has no rows; the channel stays \"" + channel + "\"");
        return;
    }
    const ChannelData* chosen = nullptr;
    float sum = 0.0f;
    for (const ChannelData& row : rows) {
        sum += row.Percent;
        GameLog::Info(ChannelTag + "渠道名：" + row.Name + "比例：" + Number(row.Percent));
        if (r <= sum && row.Percent > 0.0f) {
            chosen = &row;
            break;
        }
    }
    if (!chosen) chosen = &rows.front();
    channel = chosen->Name;
    CryptoPrefs::SetString("OtherChannel", channel);
    CheckChangeChannel();
    GameLog::Info("[Channel Name]" + channel);
}

void ChannelDataManager::DistributeChannelAgain(std::string& channel) {
    const float r = Draw();
    GameLog::Info(ChannelTag + "随机值：" + Number(r));
    const std::vector<ChannelData>& rows = GetAllItem();
    for (const ChannelData& row : rows)
        if (row.Name == channel && row.PercentOldUser > 0.0f) return;

    float sum = 0.0f;
    for (const ChannelData& row : rows) {
        sum += row.PercentOldUser;
        GameLog::Info(ChannelTag + "渠道名：" + row.Name + "比例：" + Number(row.PercentOldUser));
        if (r <= sum && row.PercentOldUser > 0.0f) {
            channel = row.Name;
            break;
        }
    }
    CryptoPrefs::SetString("OtherChannel", channel);
    CheckChangeChannel();
    GameLog::Info("[Channel Name]" + channel);
}

void ChannelDataManager::Choose(std::string_view channel) {
    CryptoPrefs::SetString("OtherChannel", channel);
    CryptoPrefs::SetString("ChannelString", Signature());
    RefreshCurrentVersion();
    GameLog::Info("[Channel Name]" + std::string(channel) + " (chosen)");
}

bool ChannelDataManager::CheckSameVersion() const {
    return engine::Application::version() == CurrentApplicationVersion();
}

std::string ChannelDataManager::CurrentApplicationVersion() {
    return CryptoPrefs::GetString("CurrentApplicationVersion", "");
}

void ChannelDataManager::SetCurrentApplicationVersion(std::string_view version) {
    CryptoPrefs::SetString("CurrentApplicationVersion", version);
}

void ChannelDataManager::RefreshCurrentVersion() { SetCurrentApplicationVersion(engine::Application::version()); }

void ChannelDataManager::ShowText() const {
    for (const ChannelData& row : GetAllItem())
        GameLog::Info("{0}, {1}, {2}", row.Name, row.Percent, row.PercentOldUser);
}

std::string ChannelDataManager::Signature() const {
    std::string signature;
    for (const ChannelData& row : GetAllItem()) signature += row.Name + Number(row.Percent);
    return signature;
}

float ChannelDataManager::Draw() { return mDraw ? mDraw() : engine::Random::value(); }

RINGBEAT_TABLE_MANAGER(ChannelDataManager)
