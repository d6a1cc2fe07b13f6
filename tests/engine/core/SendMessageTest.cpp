/*
 * Checks that a message sent by name reaches the components of an object that registered a handler
 * for it, and how many SendMessage counts. The handlers are registered once, before the tests run,
 * and each test puts a different mix of components on a new object. The counts and the components'
 * own fields show who was reached.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/SendMessage.h"
#include "support/TestSupport.h"

namespace {

class Receiver : public engine::Behaviour {
public:
    int plain = 0;
    std::string text;
    virtual void OnPing() { ++plain; }
    void OnText(const std::any& arg) {
        // The pointer form of any_cast gives null when the argument holds another type, so a wrong
        // argument leaves the text as it was instead of throwing.
        if (auto* s = std::any_cast<std::string>(&arg)) text = *s;
    }
};
class DerivedReceiver : public Receiver {
public:
    int derived = 0;
    void OnPing() override { ++derived; }
};
class Bystander : public engine::Behaviour {};
class Failing : public engine::Behaviour {
public:
    void OnPing() { throw std::runtime_error("ping broke"); }
};
class SelfRemover : public engine::Behaviour {
public:
    // Removes the Receiver beside it while the message is still being sent; this component itself
    // stays.
    void OnPing() { engine::Object::DestroyImmediate(gameObject()->GetComponent<Receiver>()); }
};

// Runs during static initialisation, so the table is filled before the first test. OnPing is
// registered for the base and the derived receiver, which gives a derived object two ways to be
// found.
const bool kRegistered = [] {
    engine::ComponentMessages::Register<Receiver>("OnPing", &Receiver::OnPing);
    engine::ComponentMessages::Register<DerivedReceiver>("OnPing", &DerivedReceiver::OnPing);
    engine::ComponentMessages::Register<Receiver>("OnText", &Receiver::OnText);
    engine::ComponentMessages::Register<SelfRemover>("OnPing", &SelfRemover::OnPing);
    engine::ComponentMessages::Register<Failing>("OnPing", &Failing::OnPing);
    return true;
}();

class SendMessage : public testsupport::EngineTest {};

TEST_F(SendMessage, CallsEveryComponentThatHasTheOperationOnce) {
    auto* go = engine::GameObject::Create("object");
    auto* a = go->AddComponent<Receiver>();
    go->AddComponent<Bystander>();
    auto* d = go->AddComponent<DerivedReceiver>();
    EXPECT_EQ(engine::SendMessage(go, "OnPing"), 2);
    EXPECT_EQ(a->plain, 1);
    EXPECT_EQ(d->derived, 1) << "reached once, through the override";
    EXPECT_EQ(d->plain, 0);
    // The argument is made a std::string on purpose, as a bare literal would be held as a const
    // char* and not match the cast in OnText. The derived receiver counts too, through the handler
    // of its base.
    EXPECT_EQ(engine::SendMessage(go, "OnText", std::string("hello")), 2);
    EXPECT_EQ(a->text, "hello");
}

TEST_F(SendMessage, NoReceiverIsRequired) {
    auto* go = engine::GameObject::Create("quiet");
    go->AddComponent<Bystander>();
    EXPECT_EQ(engine::SendMessage(go, "OnPing"), 0);
    EXPECT_EQ(engine::SendMessage(go, "NothingRegistersThis"), 0);
    EXPECT_EQ(engine::SendMessage(nullptr, "OnPing"), 0);
}

TEST_F(SendMessage, ComponentsRemovedDuringTheCallAreSkipped) {
    auto* go = engine::GameObject::Create("object");
    go->AddComponent<SelfRemover>();
    go->AddComponent<Receiver>();
    EXPECT_EQ(engine::SendMessage(go, "OnPing"), 1);
    EXPECT_EQ(go->GetComponent<Receiver>(), nullptr);
}

// A receiver that throws is logged with the message, the object and its type; the components after it still
// get the message.
TEST_F(SendMessage, AThrowingReceiverIsLoggedAndTheOthersStillReceive) {
    auto* go = engine::GameObject::Create("target");
    go->AddComponent<Failing>();
    auto* after = go->AddComponent<Receiver>();
    // A receiver that throws still counts as reached.
    EXPECT_EQ(engine::SendMessage(go, "OnPing"), 2);
    EXPECT_EQ(after->plain, 1);
    // The message is checked in two pieces, which leaves open what the type's printed name has in
    // front of "Failing".
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Message 'OnPing' to 'target' ("));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Failing) failed: ping broke"));
}

}  // namespace
