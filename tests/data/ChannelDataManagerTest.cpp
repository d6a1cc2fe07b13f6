/*
 * Checks how an install gets its channel, keeps it, and is moved when the channel table or the
 * application version changes. FirstRun and NextRun imitate separate launches: the former wipes
 * the encrypted store, the latter keeps it, so what one run stored decides what the next one does.
 * Random draws are replaced by queued values and counted, which lets tests tell a kept channel
 * from one drawn again. A last test covers a fixed rule on channel file ids.
 */
#include "data/tables/ChannelDataManager.h"

#include <deque>
#include <string>

#include "PlayerDataTestSupport.h"
#include "core/CryptoPrefs.h"
#include "data/ChannelConstant.h"
#include "data/DataManager.h"
#include "data/TableManagerRegistry.h"
#include "engine/core/Application.h"

namespace datatest {

// The fixture has the same name as the class under test, so inside this namespace the manager must
// be written with a leading ::.
class ChannelDataManager : public PlayerDataTest {
protected:
    // The channel manager of this run, drawing the given values in turn (0.5 once they run out).
    ::ChannelDataManager* Manager(std::deque<float> draws = {}) {
        mDraws = std::move(draws);
        mDrawCount = 0;
        ::ChannelDataManager* m = ::ChannelDataManager::Instance();
        // The callback captures the fixture and is set on each call, along with a fresh queue and
        // a zeroed count.
        m->SetDraw([this] {
            // Counted before the queue is looked at, so a draw the test did not supply is noticed
            // as well.
            ++mDrawCount;
            // The f suffix matters: both returns must have the same type for the lambda's return
            // type to be deduced.
            if (mDraws.empty()) return 0.5f;
            const float r = mDraws.front();
            mDraws.pop_front();
            return r;
        });
        return m;
    }
    // The first run of a fresh install with this table and draw.
    std::string FirstRun(const std::string& table, float r) {
        ::CryptoPrefs::DeleteAll();
        // The store is emptied before the restart, so the new run finds no channel, table record
        // or version from the last one.
        Restart();
        mTables["Channel"] = table;
        mLog.Clear();
        return Manager({r})->GetChannel();
    }
    // A later run with this table.
    ::ChannelDataManager* NextRun(const std::string& table, std::deque<float> draws = {}) {
        // The store is left alone here, and the channel is not yet asked for; the caller does that
        // on the returned manager. Clearing the log makes later counts cover this run only.
        Restart();
        mTables["Channel"] = table;
        mLog.Clear();
        return Manager(std::move(draws));
    }
    // The fallback text separates a channel never stored from one stored as an empty string, which
    // is a valid channel.
    std::string Stored() { return ::CryptoPrefs::GetString("OtherChannel", "<none>"); }

    std::deque<float> mDraws;
    int mDrawCount = 0;
};

TEST_F(ChannelDataManager, FirstRunDrawsByTheNewInstallShares) {
    // Each row holds a name, the share of new installs and the share of existing players. A draw
    // takes the first row whose running total reaches it: 0.3 still falls to A, 0.31 to B, and 1.0
    // to B because the total ends at 1.
    const std::string table = ChannelTable({{"A", "0.3", "0.5"}, {"B", "0.7", "0.5"}});
    const std::pair<float, const char*> cases[] = {
        {0.0f, "A"}, {0.3f, "A"}, {0.31f, "B"}, {0.9f, "B"}, {1.0f, "B"},
    };
    for (const auto& [r, expected] : cases) {
        engine::Application::SetVersion("2.4.0");
        EXPECT_EQ(FirstRun(table, r), expected) << r;
        EXPECT_EQ(Stored(), expected) << r;
        // The table is remembered as its names and new-install shares strung together; existing
        // players' shares are not part of it.
        EXPECT_EQ(::CryptoPrefs::GetString("ChannelString"), "A0.3B0.7");
        EXPECT_EQ(::CryptoPrefs::GetString("CurrentApplicationVersion"), "2.4.0");
        EXPECT_TRUE(mLog.Contains(std::string("[NewChannel] ") + expected + ",没有渠道，说明是新用户安装"));
    }
}

TEST_F(ChannelDataManager, SharesSummingBelowTheDrawGiveTheFirstRow) {
    // The shares add up to 0.5, so no row reaches 0.9 and the first row is the fallback.
    EXPECT_EQ(FirstRun(ChannelTable({{"A", "0.2", "0"}, {"B", "0.3", "0"}}), 0.9f), "A");
    EXPECT_EQ(Stored(), "A");
}

TEST_F(ChannelDataManager, ARowWithoutShareTakesNobodyEvenAtADrawOfZero) {
    // The running total after the first row is 0, which a draw of 0 would reach if rows without a
    // share were not passed over.
    EXPECT_EQ(FirstRun(ChannelTable({{"Off", "0", "0"}, {"On", "1", "1"}}), 0.0f), "On");
}

TEST_F(ChannelDataManager, ALaterRunWithTheSameTableKeepsTheChannelWithoutDrawing) {
    const std::string table = ChannelTable({{"A", "0.5", "0.5"}, {"B", "0.5", "0.5"}});
    FirstRun(table, 0.9f);
    EXPECT_EQ(NextRun(table)->GetChannel(), "B");
    EXPECT_EQ(mDrawCount, 0);
    // Only the existing players' shares changed: the table counts as the same.
    EXPECT_EQ(NextRun(ChannelTable({{"A", "0.5", "0"}, {"B", "0.5", "1"}}))->GetChannel(), "B");
    EXPECT_EQ(mDrawCount, 0);
}

// The control group has no channel code (its name is empty): an install drawn into it keeps it, in the same run
// and in later ones, and draws no more than an install of any other channel.
TEST_F(ChannelDataManager, AnInstallInTheControlGroupKeepsItsEmptyChannelWithoutDrawingAgain) {
    const std::string table = ChannelTable({{"", "0.5", "0.5"}, {"B", "0.5", "0.5"}});
    EXPECT_EQ(FirstRun(table, 0.2f), "");
    EXPECT_EQ(Stored(), "") << "stored, though empty";
    EXPECT_EQ(::ChannelDataManager::Instance()->GetChannel(), "");
    EXPECT_EQ(mDrawCount, 1) << "a read in the same run draws no more";
    EXPECT_EQ(NextRun(table)->GetChannel(), "");
    EXPECT_EQ(mDrawCount, 0) << "nor does a later run";
}

TEST_F(ChannelDataManager, AChosenChannelIsKeptAsADrawnOneIsEvenWhenTheTableHasNoRowForIt) {
    const std::string table = ChannelTable({{"default", "1", "1"}, {"109_bot", "0", "0"}});
    engine::Application::SetVersion("2.4.0");
    for (const bool drawnBefore : {false, true}) {
        SCOPED_TRACE(drawnBefore ? "over a drawn channel" : "on a fresh install");
        ::CryptoPrefs::DeleteAll();
        // When set, the store already holds "default", so Choose has to replace a channel instead
        // of filling an empty place.
        if (drawnBefore) FirstRun(table, 0.5f);
        NextRun(table)->Choose("107_adv");
        EXPECT_EQ(Stored(), "107_adv");
        EXPECT_EQ(NextRun(table)->GetChannel(), "107_adv");
        EXPECT_EQ(mDrawCount, 0);
    }
    // A new table reconsiders it like any stored channel.
    engine::Application::SetVersion("2.5.0");
    // The version and the remembered table both differ now, and the single row with share 1 takes
    // the draw of 0.5.
    EXPECT_EQ(NextRun(ChannelTable({{"default", "1", "1"}}), {0.5f})->GetChannel(), "default");
}

TEST_F(ChannelDataManager, SameVersionKeepsAChannelThatStillTakesExistingPlayers) {
    // The draw of 0.9 puts the install into B, the starting point of the redistribution tests that
    // follow.
    FirstRun(ChannelTable({{"A", "0.5", "0.5"}, {"B", "0.5", "0.5"}}), 0.9f);
    ::ChannelDataManager* m = NextRun(ChannelTable({{"A", "0.6", "0.8"}, {"B", "0.4", "0.2"}}), {0.1f});
    // B still has a share of 0.2 for existing players and is kept. The queued 0.1 would have given
    // A, so a redraw would be visible.
    EXPECT_EQ(m->GetChannel(), "B");
    EXPECT_EQ(Stored(), "B");
    EXPECT_EQ(::CryptoPrefs::GetString("ChannelString"), "A0.6B0.4");
    EXPECT_TRUE(mLog.Contains("[NewChannel] B,版本相同，说明是修改渠道"));
    EXPECT_EQ(mLog.Count("[Channel Name]"), 1);  // kept: the redistribution stored nothing
}

TEST_F(ChannelDataManager, SameVersionRedrawsByExistingPlayerSharesWhenTheChannelTakesNone) {
    FirstRun(ChannelTable({{"A", "0.5", "0.5"}, {"B", "0.5", "0.5"}}), 0.9f);
    ::ChannelDataManager* m = NextRun(ChannelTable({{"A", "0.6", "0.6"}, {"B", "0.3", "0"}, {"C", "0.1", "0.4"}}),
                                      {0.7f});
    // B no longer takes existing players, so their shares are used: A reaches 0.6, B adds nothing
    // and C reaches 1.0, which puts 0.7 in C. By the new-install shares the same draw would have
    // given B.
    EXPECT_EQ(m->GetChannel(), "C");
    EXPECT_EQ(Stored(), "C");
    // The redistribution logs its own store in addition to the single entry seen when a channel is
    // kept.
    EXPECT_EQ(mLog.Count("[Channel Name]C"), 2);
}

TEST_F(ChannelDataManager, SameVersionWithNoExistingPlayerSharesKeepsTheOldChannel) {
    FirstRun(ChannelTable({{"A", "0.5", "0.5"}, {"B", "0.5", "0.5"}}), 0.9f);
    ::ChannelDataManager* m = NextRun(ChannelTable({{"A", "0.7", "0"}, {"B", "0.3", "0"}}), {0.0f});
    // No row has a share to draw from, so the old channel stays instead of falling back to the
    // first row, A.
    EXPECT_EQ(m->GetChannel(), "B");
    EXPECT_EQ(Stored(), "B");
    EXPECT_EQ(mLog.Count("[Channel Name]B"), 2);  // stored again
}

TEST_F(ChannelDataManager, ANewVersionDrawsAfreshByTheNewInstallShares) {
    engine::Application::SetVersion("1.0");
    FirstRun(ChannelTable({{"A", "0.5", "0.5"}, {"B", "0.5", "0.5"}}), 0.9f);
    engine::Application::SetVersion("1.1");
    ::ChannelDataManager* m = NextRun(ChannelTable({{"A", "0.2", "1"}, {"B", "0.8", "0"}}), {0.1f});
    // Asking does not record the new version. Only GetChannel does, so the same question is
    // answered with true further down.
    EXPECT_FALSE(m->CheckSameVersion());
    EXPECT_EQ(m->GetChannel(), "A");
    EXPECT_EQ(Stored(), "A");
    EXPECT_EQ(::CryptoPrefs::GetString("CurrentApplicationVersion"), "1.1");
    EXPECT_TRUE(m->CheckSameVersion());
    EXPECT_TRUE(mLog.Contains("[NewChannel] A,版本不同，说明是老用户升级"));
}

TEST_F(ChannelDataManager, OnlyTheFirstComparisonOfARunCanReportAChange) {
    engine::Application::SetVersion("1.0");
    FirstRun(ChannelTable({{"A", "0.5", "0.5"}, {"B", "0.5", "0.5"}}), 0.9f);
    engine::Application::SetVersion("1.1");
    ::ChannelDataManager* m = NextRun(ChannelTable({{"A", "0.2", "1"}, {"B", "0.8", "0"}}), {0.1f, 0.9f});
    // The second queued value, 0.9, would lead to B, so a repeated comparison that drew again
    // would change the answer as well as the count.
    EXPECT_EQ(m->GetChannel(), "A");
    EXPECT_EQ(m->GetChannel(), "A");
    EXPECT_FALSE(m->CheckChangeChannel());
    EXPECT_EQ(mDrawCount, 1);
}

TEST_F(ChannelDataManager, AnEmptyTableDrawsNothingAndALaterTableStillDraws) {
    mTables["Channel"] = ChannelTable({});
    EXPECT_EQ(Manager({0.4f})->GetChannel(), "");
    // Nothing is stored, not even an empty channel; otherwise the next run could take it for the
    // control group and keep it.
    EXPECT_EQ(Stored(), "<none>");
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no rows"));

    EXPECT_EQ(NextRun(ChannelTable({{"Only", "1", "1"}}))->GetChannel(), "Only");
    EXPECT_EQ(Stored(), "Only");
}

TEST_F(ChannelDataManager, StartUpMakesItByNameAndItDescribesItsRows) {
    mTables["Channel"] = ChannelTable({{"109_bot", "0.25", "0.5"}, {"1035_adv", "0.75", "0"}});
    ITableManager* made = TableManagerRegistry::Create("ChannelDataManager");
    ASSERT_NE(made, nullptr);
    // The registry must hand out the singleton itself, since a second manager would hold its own
    // state. The cast makes both sides pointers to the same base.
    EXPECT_EQ(made, static_cast<ITableManager*>(::ChannelDataManager::Instance()));
    EXPECT_EQ(made->TableName(), "Channel");
    ::ChannelDataManager::Instance()->ShowText();
    EXPECT_TRUE(mLog.Contains("109_bot, 0.25, 0.5"));
    EXPECT_TRUE(mLog.Contains("1035_adv, 0.75, 0"));
}

}  // namespace datatest

TEST(ChannelConstant, SimpaChannelFileHoldsForTwoIdsOnly) {
    // The two ids are single values and not the ends of a range: 1002 and 1014 lie between them
    // and are refused, as is the negative of 1001.
    for (int id : {1001, 1015}) EXPECT_TRUE(ChannelConstant::IsSimpaChannelFile(id)) << id;
    for (int id : {0, 1000, 1002, 1014, 1016, -1001}) EXPECT_FALSE(ChannelConstant::IsSimpaChannelFile(id)) << id;
}
