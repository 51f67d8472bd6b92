/*
 * Runs the chat, inbox, moderation and debug screens in a booted client against a test server. A
 * test typically opens a view, delivers protocol messages as if the server had sent them, steps
 * frames so that the screen catches up, and then reads widgets or the messages that the client
 * sent. Frames matter throughout: most checks on widgets follow a step, and checks on server state
 * follow a sync. The helpers of the fixture build messages, find groups and press dialogs.
 */
#include "engine/input/pointer_event.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/data/game_data.h"
#include "game/data/rows/chat_rows.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/items/inventory.h"
#include "game/systems/social/chats.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/buttons/customizable_button.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/developer/debug_view.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/social/chat/chat_actions.h"
#include "game/ui/social/chat/chat_messages.h"
#include "game/ui/social/chat/chat_view.h"
#include "game/ui/social/chat/inbox.h"
#include "game/ui/startup/connection_error_dialog.h"
#include "platform/browser.h"
#include "platform/encoding.h"
#include "protocol/moderation.h"
#include "support/client_test.h"
#include "zarn/data/text_localizer.h"
#include "zarn/protocol/inventory.h"

namespace {

using MessageFlags = Protocol::ChatMessage::MessageFlags;

class ChatScreensTest : public ClientTest {
protected:
    // Tutorials are completed before any view opens, and the sync lets the exchange with the
    // server settle, so that each test starts from the same state.
    void SetUp() override {
        Boot();
        StepSeconds(0.5f);
        TutorialManager::Instance->CompleteAllTutorials();
        Sync();
    }

    // Yields an empty pointer when the client has no group for the row, which is why several tests
    // assert on the result before they use it.
    static Shared<ChatGroup> GroupOf(const Ptr<const ChatGroupRow>& row) {
        return Chats::Instance->Groups().FindFirst([&](const ChatGroup& group) { return group.Data == row; });
    }

    // Creates a fresh view, shows it and runs half a second of frames before handing it out. A
    // test that must act before those frames has to do so before calling this.
    template <class T>
    static T& Open() {
        T& view = Zarn::View::Create<T>();
        view.Show();
        StepSeconds(0.5f);
        return view;
    }

    // Serializes through the live connection, so a comparison covers the exact bytes that a
    // message has on the wire and not just its fields.
    static std::string Hex(const Zarn::Message& message) {
        return Encoding::ToHex(Zarn::Connection::Instance->Serialize(message));
    }

    // Presses the last button of the dialog on top, which is the one that goes ahead.
    static void Confirm() {
        // A dialog has to be open already, as the result of the search is used directly. The step
        // afterwards lets the press take effect.
        GenericDialog& dialog = *Scenes::Find<GenericDialog>();
        dialog.m_buttonParent->Children().back()->Get<Button>().OnClick.Raise();
        Step();
    }

    // The time is the moment of the call, so messages built in a loop are practically
    // simultaneous. Tests tell them apart by ID and text, since the user name is the same for all
    // of them.
    static Protocol::ChatMessage Message(int64_t id, int userID, std::string text) {
        return {.MessageID = id, .Time = Clock::UtcNow(), .UserID = userID, .UserName = "Someone", .Message = text};
    }
};

TEST_F(ChatScreensTest, ModerationSendsItsMessagesOnlyOnceConfirmed) {
    const Shared<ChatGroup> global = GroupOf(ChatGroupRow::ChatGlobal);
    ASSERT_TRUE(global);
    auto& view = Open<ChatModerationView>();
    view.Prepare(global, MakeShared<Protocol::ChatMessage>(Message(3, 7, "<b>rude</b>")));
    // The markup of the offending message has to appear literally, so that a moderator reads what
    // was really written.
    EXPECT_EQ(view.m_textMessage->ShownText(), "Message: <b>rude</b>");

    view.RemoveMessages();
    Step();
    // The call alone sends nothing; the message leaves only after the confirming press below.
    EXPECT_TRUE(Sent<Protocol::ModerationRemoveChatMessages>().empty());
    Confirm();
    ASSERT_EQ(Sent<Protocol::ModerationRemoveChatMessages>().size(), 1u);
    EXPECT_EQ(Hex(Sent<Protocol::ModerationRemoveChatMessages>()[0]), "1001080712040801100f");

    view.BanPermanent();
    Confirm();
    ASSERT_EQ(Sent<Protocol::ModerationBan>().size(), 1u);
    // Comparing the whole serialized message also pins the reason text, whose hex form is spliced
    // in between the other bytes.
    EXPECT_EQ(Hex(Sent<Protocol::ModerationBan>()[0]),
              "100208071a15" + Encoding::ToHex("Reason: Chat behavior") + "4202080e4801");
    // With the confirmation dialog gone, the moderation view must be on top again and ready for
    // another action.
    EXPECT_TRUE(view.IsTopmost());

    // Removing a single message asks no question: it is sent by the call itself, without a
    // confirming press.
    view.RemoveMessage();
    ASSERT_EQ(Sent<Protocol::ModerationRemoveChatMessage>().size(), 1u);
    EXPECT_EQ(Sent<Protocol::ModerationRemoveChatMessage>()[0].MessageID, 3);
}

TEST_F(ChatScreensTest, AnInboxRewardIsClaimedOnceAndThenTheMessageCanGo) {
    const Shared<ChatGroup> personal = GroupOf(ChatGroupRow::InboxPersonal);
    ASSERT_TRUE(personal);
    // The first line of an inbox message becomes its title and the rest its body, so this one
    // shows T above B.
    Protocol::ChatMessage message = Message(900, 0, "T\nB");
    // An unknown kind, a cut-off frame and one gold item of five.
    message.Attachments = {std::string("\x0B\x63", 2), std::string("\x0B", 1),
                           std::string("\x0B\x00\x08\x01\x10\x05", 6)};
    Zarn::Connection::Deliver(Protocol::ChatHistory{.GroupID = personal->GroupID(), .Messages = {message}});
    Open<InboxView>();
    Step();

    InboxMessageLabel* label = nullptr;
    // Other inbox messages may be listed too, so the label is picked by its title and not by its
    // position.
    for (InboxMessageLabel* each : Scenes::FindAll<InboxMessageLabel>()) {
        label = each->m_textTitle->TextID() == "T" ? each : label;
    }
    ASSERT_TRUE(label);
    // Only the cut-off frame is logged, once for each time the list was built.
    const auto errors = m_log.TakeErrors();
    ASSERT_FALSE(errors.empty());
    // Each logged error has to name message 900. The unknown kind of attachment must therefore be
    // passed over without an error of its own.
    for (const auto& error : errors) {
        EXPECT_THAT(error, testing::HasSubstr("Skipped an attachment of inbox message 900"));
    }
    EXPECT_EQ(label->m_textBody->TextID(), "B");
    // Three attachments went in and one label comes out: only the gold item is complete and of a
    // known kind.
    ASSERT_EQ(label->RewardLabels().size(), 1u);
    EXPECT_FALSE(label->m_toolBar->IsActive());
    EXPECT_TRUE(label->m_buttonClaim->IsActive());

    // No frame is stepped between the claim and the checks below, so the label has to fade its
    // reward and swap the claim button for the tool bar within the call.
    label->ClaimReward();
    const auto consumed = Sent<Protocol::ConsumeChatAttachments>();
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_EQ(consumed[0].MessageID, 900);
    EXPECT_TRUE(Hex(consumed[0]).starts_with("0a0a"));
    EXPECT_FLOAT_EQ(label->m_rewardCanvasGroup->Alpha(), InboxMessageLabel::ClaimedAlpha);
    EXPECT_TRUE(label->m_toolBar->IsActive());
    ASSERT_TRUE(label->DeleteButton());
    EXPECT_TRUE(label->DeleteButton()->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(label->m_buttonClaim->IsActive());
}

TEST_F(ChatScreensTest, TheInboxWaitsForItsFirstAnswerBeforeItSaysThatItIsEmpty) {
    const Shared<ChatGroup> personal = GroupOf(ChatGroupRow::InboxPersonal);
    ASSERT_TRUE(personal);
    // The requests go unanswered for now.
    m_server->SetStalled(true);
    Open<InboxView>();
    // Gives the waiting and the empty notice of one list as a pair, so that a single comparison
    // shows that exactly one of them is visible. An unknown group throws, which keeps a misspelt
    // ID from passing as some state.
    const auto state = [](const std::string& groupID) {
        for (ChatMessages* list : Scenes::FindAll<ChatMessages>()) {
            if (list->m_groupTextID == groupID) {
                return std::pair(list->m_waitingContent->IsActive(), list->m_noMessagesContent->IsActive());
            }
        }
        throw std::runtime_error("no list of " + groupID);
    };
    const std::pair waiting(true, false), empty(false, true);
    // Both lists have asked and neither has an answer, so neither may claim to be empty.
    EXPECT_EQ(state("INBOX_PERSONAL"), waiting);
    EXPECT_EQ(state("INBOX_PUBLIC"), waiting);

    // On the wire an empty page has no messages at all.
    Zarn::Connection::Deliver(Protocol::ChatHistory{.GroupID = personal->GroupID()});
    Step();
    EXPECT_EQ(state("INBOX_PERSONAL"), empty);
    // The answer was for the personal group alone, so the public list has to go on waiting.
    EXPECT_EQ(state("INBOX_PUBLIC"), waiting);
    // Ends the stall that the test began, so that the server answers again before the fixture is
    // torn down.
    EndStall();
}

TEST_F(ChatScreensTest, AnUnreadInboxMessagesDotIsNotCutByItsList) {
    const Shared<ChatGroup> personal = GroupOf(ChatGroupRow::InboxPersonal);
    ASSERT_TRUE(personal);
    Zarn::Connection::Deliver(
        Protocol::ChatHistory{.GroupID = personal->GroupID(), .Messages = {Message(901, 0, "Hello\nThere")}});
    Open<InboxView>();
    StepSeconds(0.5f);
    const auto labels = Scenes::FindAll<InboxMessageLabel>();
    ASSERT_FALSE(labels.empty());
    const InboxMessageLabel& label = *labels.front();
    ASSERT_TRUE(label.m_notificationBadge->Owner().IsActiveInHierarchy());
    const Rect dot = label.m_notificationBadge->Owner().GetRect().WorldBounds();
    // The label sits in the content of the list and the content in its viewport, hence two parents
    // up. The viewport is what cuts off whatever reaches beyond it.
    const Rect viewport = label.Owner().Parent()->Parent()->GetRect().WorldBounds();
    // Only the top and right edges are compared, because a badge that sticks out of its label
    // there would be cut first.
    EXPECT_LE(dot.Max.y, viewport.Max.y);
    EXPECT_LE(dot.Max.x, viewport.Max.x);
}

TEST_F(ChatScreensTest, ALongChatKeepsTheNewest201Labels) {
    const Shared<ChatGroup> global = GroupOf(ChatGroupRow::ChatGlobal);
    Protocol::ChatHistory history{.GroupID = global->GroupID()};
    for (int i = 1; i <= 250; ++i) {
        // The sender cycles through users 40, 41 and 42, so no two neighbouring messages come from
        // the same one.
        history.Messages.push_back(Message(10'000 + i, 40 + i % 3, "line " + std::to_string(i)));
    }
    auto& view = Open<ChatView>();
    Zarn::Connection::Deliver(history);
    Step(2);
    const Object& content = *view.m_chatMessages->m_content;
    ASSERT_EQ(content.ChildCount(), 201);
    const auto* newest = content.Child(200).Get<ChatMessageLabel>().m_textMessage.Get();
    EXPECT_EQ(newest->GetText(), "line 250");
    EXPECT_EQ(content.Child(0).Get<ChatMessageLabel>().m_textMessage->GetText(), "line 50");
}

// The first answer may come while a message that was pushed meanwhile is being pressed.
TEST_F(ChatScreensTest, AHistoryThatBringsNothingNewLeavesAPressOnAMessageGoingOn) {
    const Shared<ChatGroup> global = GroupOf(ChatGroupRow::ChatGlobal);
    auto& view = Open<ChatView>();
    const Protocol::ChatMessage pushed = Message(30'001, 41, "pushed");
    Zarn::Connection::Deliver(Protocol::ReceiveChatMessage{.GroupID = global->GroupID(),
                                                           .Message = MakeShared<Protocol::ChatMessage>(pushed)});
    Step();
    Object& content = *view.m_chatMessages->m_content;
    const auto textOf = [&](int index) {
        return content.Child(index).Get<ChatMessageLabel>().m_textMessage->GetText();
    };
    ASSERT_EQ(content.ChildCount(), 1);
    // This reference is kept across the history below. If the list rebuilt its labels, the press
    // would be lost together with the label that it began on.
    auto& label = content.Child(0).Get<ChatMessageLabel>();

    PointerEvent event;
    label.OnPointerDown(event);
    StepSeconds(0.3f);
    // The page repeats message 30001, which is already shown, and arrives 0.3 seconds into the
    // hold. The tooltip can only appear after the remaining 0.5 seconds if the hold was not
    // started afresh or dropped.
    Zarn::Connection::Deliver(Protocol::ChatHistory{.GroupID = global->GroupID(), .Messages = {pushed}});
    StepSeconds(0.5f);
    EXPECT_TRUE(Scenes::Find<ChatMessageTooltip>());
    label.OnPointerUp(event);

    // A page with an older message shows it above.
    Zarn::Connection::Deliver(
        Protocol::ChatHistory{.GroupID = global->GroupID(), .Messages = {Message(30'000, 42, "older")}});
    // The older message has the lower ID, 30000, but was built later, so its time is no earlier
    // than that of the pushed one. It still has to come first.
    Step();
    ASSERT_EQ(content.ChildCount(), 2);
    EXPECT_EQ(textOf(0), "older");
    EXPECT_EQ(textOf(1), "pushed");
}

TEST_F(ChatScreensTest, TheActionsOfAMessageDependOnWhoWroteItAndWhoReadsIt) {
    const Shared<ChatGroup> global = GroupOf(ChatGroupRow::ChatGlobal);
    const int self = Account::Instance->Profile()->UserID;
    auto& view = Open<ChatView>();
    // A label is made straight from the prefab of the list, because the test needs only its
    // tooltip prefab and an object to hang the tooltips on. No message has to arrive for that.
    const auto& label = *view.m_chatMessages->m_messageLabel.Instantiate(*view.m_chatMessages->m_content)
                             .Owner()
                             .Find<ChatMessageLabel>();
    // Every call makes a new tooltip and prepares it at once. Permissions are read as they stand
    // at that moment, so a change shows in the tooltips opened after it.
    const auto open = [&](int userID, std::string text) -> ChatMessageTooltip& {
        auto& tooltip = label.m_tooltipPrefab.Instantiate(label.Owner());
        tooltip.Prepare(*view.m_chatMessages, global, MakeShared<Protocol::ChatMessage>(Message(5, userID, text)));
        return tooltip;
    };

    const ChatMessageTooltip& own = open(self, "mine");
    // Nobody reports, blocks or answers himself, and without the permission the moderation part
    // stays hidden too.
    for (const Ref<Object>& button :
         {own.m_buttonReport, own.m_buttonBlock, own.m_buttonReply, own.m_moderationContent}) {
        EXPECT_FALSE(button->IsActive()) << button->Name();
    }
    EXPECT_TRUE(own.m_buttonPrivate->IsActive());
    // Checked on another user's message before the permission is granted, so that the pair of
    // checks shows the permission to be what makes the difference.
    EXPECT_FALSE(open(self + 1, "theirs").m_moderationContent->IsActive());
    Account::Instance->SetPermissions(Protocol::Permissions::ChatModeration);
    EXPECT_TRUE(open(self + 1, "theirs").m_moderationContent->IsActive());

    std::vector<std::string> opened;
    // The opener records the address in place of a browser being started.
    Browser::SetOpener([&](const std::string& url) { opened.push_back(url); });
    open(self + 1, "a&b #1").Translate();
    // The opener holds a reference to the local vector, so it has to be cleared before the vector
    // goes. Doing it ahead of the assertion covers an early return as well.
    Browser::SetOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], GameData::Config->ChatTranslationURL + "?sl=auto&tl=en&text=a%26b%20%231&op=translate");
}

TEST_F(ChatScreensTest, AMessagesActionsOpenWithinTheListAndLeaveItsHeaderInSight) {
    const Shared<ChatGroup> global = GroupOf(ChatGroupRow::ChatGlobal);
    Protocol::ChatHistory history{.GroupID = global->GroupID()};
    for (int i = 1; i <= 30; ++i) {
        history.Messages.push_back(Message(20'000 + i, 40 + i % 2, "line " + std::to_string(i)));
    }
    auto& view = Open<ChatView>();
    Zarn::Connection::Deliver(history);
    StepSeconds(1);
    Object& content = *view.m_chatMessages->m_content;
    // The parent of the content is the visible part of the list, and its bounds are what the
    // tooltip must keep to.
    const Rect list = content.Parent()->GetRect().WorldBounds();

    // The newest message lies at the foot of the list, and the one at its top has no room above it.
    for (const bool atTop : {false, true}) {
        auto& label = content.Child(atTop ? 0 : content.ChildCount() - 1).Get<ChatMessageLabel>();
        // A vertical position of 1 is the top of the list and 0 its foot. The scroll brings the
        // chosen label into view before it is pressed.
        view.m_chatMessages->Owner().Find<ScrollView>()->SetNormalizedPosition(1, atTop ? 1 : 0);
        StepSeconds(0.5f);
        PointerEvent event;
        label.OnPointerDown(event);
        // The tooltip opens from a long press, so the pointer stays down for a second before it is
        // released.
        StepSeconds(1);
        label.OnPointerUp(event);
        auto* tooltip = Scenes::Find<ChatMessageTooltip>();
        ASSERT_TRUE(tooltip) << atTop;
        const Rect box = tooltip->m_rectTransform->WorldBounds();
        const Rect message = label.Owner().GetRect().WorldBounds();
        // One unit of slack in these comparisons absorbs rounding in the layout.
        EXPECT_LE(box.Max.y, list.Max.y + 1) << atTop;
        EXPECT_GE(box.Min.y, list.Min.y - 1) << atTop;
        // Beside the message, never over it.
        EXPECT_TRUE(box.Min.y >= message.Max.y - 1 || box.Max.y <= message.Min.y + 1) << atTop;
        // The first tooltip has to be gone before the second round, or the search there could find
        // it again and measure the wrong one.
        tooltip->Owner().DestroyNow();
        Step();
    }
}

TEST_F(ChatScreensTest, OnlyTrimmedTextIsSentAndABanExplainsItself) {
    auto& view = Open<ChatView>();
    ChatInputField& input = *view.m_chatMessages->m_chatInputField;
    // Text of nothing but spaces is a send that must leave no trace: the count of one below
    // includes only the second attempt.
    input.m_inputField->SetText("   ");
    input.Send();
    input.m_inputField->SetText("  hi 👋 ");
    input.Send();
    // A message that was sent empties the field, so that pressing again does not repeat it.
    EXPECT_EQ(input.m_inputField->GetText(), "");
    const auto sent = Sent<Protocol::SendChatMessage>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Message, "hi 👋");

    // The ban ends a day from now. An end that lies ahead is what gives the dialog a timer to
    // show.
    const DateTime end = Clock::UtcNow() + TimeSpan{TimeSpan::TicksPerDay};
    Zarn::Connection::Deliver(Protocol::ChatError{.Error = Protocol::ChatError::ErrorType::Banned, .EndTime = end});
    Step();
    const auto& dialog = *Scenes::Find<ConnectionErrorDialog>();
    EXPECT_TRUE(dialog.IsTopmost());
    EXPECT_EQ(dialog.m_textBody->GetText(), "MI_ACCESS_DENIED_BODY");
    EXPECT_TRUE(dialog.m_timerContent->IsActive());
}

TEST_F(ChatScreensTest, TheDebugViewChangesLevelsWithinTheirBounds) {
    Open<DebugView>().ShowItems();
    // The selection may still be inactive at this point, so the search has to include inactive
    // objects.
    auto& selection = *Scenes::Find<DebugItemSelection>(Inactive::Include);
    std::vector<Ptr<const ItemRow>> rows(GameData::ProjectileItems.begin(), GameData::ProjectileItems.end());
    selection.ShowTable(rows);
    Step();
    DebugItemLabel* owned = nullptr;
    for (DebugItemLabel* label : Scenes::FindAll<DebugItemLabel>()) {
        // A level can be changed only where the label has a level field and its canvas is fully
        // opaque. That marks an item the player owns; of several matches the last is kept.
        if (label->m_inputFieldLevel && label->m_canvasLevel->Alpha() == 1) {
            owned = label;
        }
    }
    ASSERT_TRUE(owned);
    // Text that is no number logs one error and leaves the count at its earlier value of 1.
    owned->OnEndEditCount("lots");
    EXPECT_EQ(m_log.TakeErrors().size(), 1u);
    EXPECT_EQ(owned->Count(), 1);

    // Levels are clamped on both sides: 0 is sent as 1, and 99 becomes the number of levels in the
    // item's data.
    owned->OnEndEditLevel("0");
    owned->SetLevel();
    owned->OnEndEditLevel("99");
    owned->SetLevel();
    const auto sent = Sent<Zarn::Protocol::DebugChangeItemLevel>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Level, 1);
    // The new level is the server's to set, so the inventory is read only after its answer has
    // come in.
    Sync();
    const Shared<InventoryItem> item = Inventory::Instance->Items().Find(sent[1].ItemID);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Level, static_cast<int>(item->Data->Levels.size()));
}

} // namespace
