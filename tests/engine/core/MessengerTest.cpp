/*
 * Checks when a message arrives, inside Send itself or in a later frame, and what happens to a
 * delivery under way when a listener changes the list it is being called from. Listeners append to
 * a local vector or counter, so the recorded result shows both the order and the number of calls.
 */
#include <any>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "support/TestSupport.h"

using namespace engine;

using MessengerTest = testsupport::EngineTest;

TEST_F(MessengerTest, ZeroDelayDeliversSynchronouslyInRegistrationOrder) {
    std::vector<std::string> got;
    // any_cast needs the exact type sent: the literal 7 arrives as an int, and any other payload
    // type would throw here.
    Messenger::AddListener("UpdateStar", [&](const std::any& d) { got.push_back("a" + std::to_string(std::any_cast<int>(d))); });
    Messenger::AddListener("UpdateStar", [&](const std::any&) { got.push_back("b"); });
    Messenger::AddListener("Other", [&](const std::any&) { got.push_back("x"); });
    Messenger::Send("UpdateStar", 7);
    EXPECT_EQ(got, (std::vector<std::string>{"a7", "b"}));
}

TEST_F(MessengerTest, RemovingListenersDuringDeliveryIsSafe) {
    std::vector<std::string> got;
    int second = 0;
    int first = Messenger::AddListener("M", [&](const std::any&) {
        got.push_back("first");
        Messenger::RemoveListener("M", first);
        Messenger::RemoveListener("M", second);  // a later listener removed mid-delivery is skipped
    });
    second = Messenger::AddListener("M", [&](const std::any&) { got.push_back("second"); });
    Messenger::Send("M");
    // The second Send finds no listener left, so "first" is recorded once in all.
    Messenger::Send("M");
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(Messenger::HasListener("M"));
}

TEST_F(MessengerTest, DelayedSendArrivesInALaterFrame) {
    int got = 0;
    Messenger::AddListener("Later", [&](const std::any&) { ++got; });
    Messenger::Send("Later", {}, 0.5f);
    EXPECT_EQ(got, 0);
    // The counts fit frames of 1/60 s: 29 frames make about 0.483 s and 31 about 0.517 s. Frame 30
    // is not checked by itself, as rounding in the summed time could put it on either side of 0.5.
    Frames(29);
    EXPECT_EQ(got, 0);
    Frames(2);
    EXPECT_EQ(got, 1);
}

TEST_F(MessengerTest, ClearingDuringDeliveryStopsItAndLaterListenersStartAfresh) {
    std::vector<std::string> got;
    Messenger::AddListener("M", [&](const std::any&) {
        got.push_back("clears");
        // Comes last in the handler, which so touches none of its captures after its own
        // registration is cleared.
        Messenger::Clear();
    });
    Messenger::AddListener("M", [&](const std::any&) { got.push_back("later"); });
    Messenger::Send("M");
    EXPECT_EQ(got, (std::vector<std::string>{"clears"}));
    EXPECT_FALSE(Messenger::HasListener("M"));
    Messenger::AddListener("M", [&](const std::any&) { got.push_back("new"); });
    // Only "new" is added, so the cleared listeners do not come back with a new registration under
    // the same name.
    Messenger::Send("M");
    EXPECT_EQ(got, (std::vector<std::string>{"clears", "new"}));
}
