/*
 * Checks how messages become bytes, how bytes become messages or errors, which types a serializer
 * knows, and how messages are shown as text. Frames are written as hex text, with the two bytes of
 * the opcode first and the fields after them. KnownFrames serves twice: as exact expectations in
 * both directions, and as part of the seeds that the mutation test damages at random. FilledFrame
 * adds a seed for each message type, found by trying values against the decoder itself.
 */
#include "protocol/account.h"
#include "protocol/battles.h"
#include "protocol/chat.h"
#include "protocol/events.h"
#include "protocol/game_messages.h"
#include "protocol/guilds.h"
#include "protocol/leaderboards.h"
#include "protocol/loot_boxes.h"
#include "protocol/moderation.h"
#include "protocol/quests.h"
#include "protocol/tutorials.h"
#include "zarn/protocol/account.h"
#include "zarn/protocol/codec/field_table.h"
#include "zarn/protocol/connection.h"
#include "zarn/protocol/framework_messages.h"
#include "zarn/protocol/game_data.h"
#include "zarn/protocol/inventory.h"
#include "zarn/protocol/message_serializer.h"
#include "zarn/protocol/protocol_text_serializer.h"
#include "zarn/protocol/purchases.h"
#include "zarn/protocol/remote_notifications.h"
#include "zarn/protocol/settings.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

namespace {

namespace Framework = Zarn::Protocol;
using Zarn::Bytes;

// Reads until the text ends or something is not a hex number. The variable is an unsigned int
// because extracting into a one-byte type would read a character instead of a number.
Bytes FromHex(const std::string& text) {
    std::istringstream digits(text);
    Bytes bytes;
    for (unsigned byte = 0; digits >> std::hex >> byte;) {
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

// The bytes are copied to uint8_t so that they are formatted as numbers from 0 to 255, whatever
// the sign of char.
std::string ToHex(const Bytes& bytes) {
    return fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), " "));
}

Framework::TimeOffset Offset(int64_t ticks) {
    return {TimeSpan{ticks}};
}

// In ticks. Fractions multiply first, as in Second * 3 / 2, because 3 / 2 alone is 1 in integers.
constexpr int64_t Second = TimeSpan::TicksPerSecond;

// Hex must be exactly what Serialize writes, in the spelling of ToHex (capitals, single spaces),
// since the two are compared as text.
struct KnownFrame {
    Zarn::Message Message;
    std::string Hex;
};

// A time span is written in the largest unit that divides it evenly, as a zigzag varint followed
// by the scale. 90 minutes is not a whole number of hours, so it becomes 90 with scale 2; zigzag
// doubles it to 180, which is B4 01. Scale 0, for days, is left out. The smallest and largest
// values are -1 and 1 with scale 0F.
std::vector<KnownFrame> KnownFrames() {
    const DateTime epoch = DateTime::UnixEpoch();
    return {
        {Framework::KeepAlive{}, "FF 04"},
        {Framework::ConnectionClosed{}, "FF 01"},
        {Framework::ConnectionClosed{.Message = ""}, "FF 01 12 00"},
        {Framework::MoveItem{1234, 5, 0}, "FA 05 08 D2 09 10 05 18 00"},
        {Protocol::Quest{.QuestID = 42, .Progress = {0, 3}, .Step = 0}, "02 01 08 2A 18 00 18 03 20 00"},
        {Protocol::Tutorials{{-1, 300}}, "0E 00 08 FF FF FF FF FF FF FF FF FF 01 08 AC 02"},
        {Protocol::Account{.Profile = MakeShared<Protocol::PlayerProfile>(), .Permissions = Protocol::Permissions::All},
         "01 00 0A 00 20 FF FF FF FF FF FF FF FF FF 01"},
        {Protocol::RatingChange{1.5f}, "01 06 0D 00 00 C0 3F"},
        {Protocol::GuildLeaderboard{.Entries = {{.Value = 1.5}}}, "03 02 1A 09 21 00 00 00 00 00 00 F8 3F"},
        {Protocol::QuestStateChanged{.State = static_cast<Protocol::QuestState>(99)}, "02 04 10 63"},
        {Protocol::Guilds::Join{.InviteToken = "ab"}, "11 06 1A 02 61 62"},
        {Protocol::SendChatMessage{.Attachments = {FromHex("0B 00"), ""}}, "0A 05 1A 02 0B 00 1A 00"},
        {Framework::Settings{{{3, 0}, {0, 0}, {1, 2}}}, "FC 00 0A 02 08 03 0A 00 0A 04 08 01 10 02"},
        {Offset(0), "FF 03"},
        {Offset(86'400 * Second), "FF 03 0A 02 08 02"},
        {Offset(3 * 3600 * Second), "FF 03 0A 04 08 06 10 01"},
        {Offset(90 * 60 * Second), "FF 03 0A 05 08 B4 01 10 02"},
        {Offset(-Second), "FF 03 0A 04 08 01 10 03"},
        {Offset(Second * 3 / 2), "FF 03 0A 05 08 B8 17 10 04"},
        {Offset(1), "FF 03 0A 04 08 02 10 05"},
        {Offset(INT64_MAX), "FF 03 0A 04 08 02 10 0F"},
        {Offset(INT64_MIN), "FF 03 0A 04 08 01 10 0F"},
        {Framework::TimeSync{}, "FF 02 0A 04 08 01 10 0F 12 04 08 01 10 0F"},
        {Framework::TimeSync{epoch, DateTime::Max(), TimeSpan{}}, "FF 02 0A 00 12 04 08 02 10 0F 1A 00"},
        {Framework::UpdateItemTimer{.Timer = epoch - TimeSpan{Second}}, "FA 0A 12 04 08 01 10 03"},
    };
}

// A loot box result whose reward tree is a chain of the given depth.
Bytes NestedRewards(int depth) {
    // Built from the inside out, because a sub-structure is preceded by its length and so must be
    // complete before it is wrapped. The last round, level 1, makes the field of the result itself
    // and uses tag 2; the deeper levels use tag 3.
    std::string body;
    for (int level = depth; level > 0; --level) {
        std::string outer;
        protozero::pbf_writer(outer).add_message(level == 1 ? 2 : 3, body);
        body = std::move(outer);
    }
    return FromHex("0C 01") + body;
}

// Makes one random change in place. The frame must have at least two bytes, and keeps at least
// two, so calls can be repeated on the same frame.
void Mutate(Bytes& frame, std::mt19937& random) {
    // Pieces that strain the reading of varints and lengths. The bytes of 80 all announce another
    // byte, so that varint runs on into whatever follows it.
    static const Bytes splinters[] = {FromHex("FF FF FF FF 0F"), FromHex("FF FF FF FF FF FF FF FF FF 01"),
                                      FromHex("80 80 80 80 80 80 80 80 80 80"),
                                      FromHex("0A 0B 08 FE FF FF FF FF FF FF FF FF 01"), FromHex("1A 02 1A 00")};
    // From 2 up to the size of the frame. Cutting or inserting here leaves both opcode bytes in
    // place, while the cases that use at - 1 can also change the second one.
    const size_t at = 2 + random() % (frame.size() - 1);
    const auto byte = static_cast<uint8_t>(random());
    const Bytes& splinter = splinters[byte % std::size(splinters)];
    switch (random() % 5) {
    case 0: frame.resize(at); break;
    case 1: frame.insert(at, 1, static_cast<char>(byte)); break;
    case 2: frame.insert(at, splinter); break;
    case 3: frame[at - 1] = byte; break;
    // The remainder is taken before the shift, so this flips exactly one bit.
    default: frame[at - 1] ^= 1 << byte % 8;
    }
}

class MessageSerializerTest : public testing::Test {
protected:
    // With false, developer commands such as DebugSetRating would stay unknown to the serializer.
    MessageSerializerTest() { m_serializer.RegisterTypesWithOpcode(true, Protocol::GameMessages()); }

    // Turns any accepted spelling of a frame into the one that Serialize writes. A DecodeError
    // passes through to the caller.
    std::string Recode(const std::string& hex) const {
        return ToHex(m_serializer.Serialize(m_serializer.Deserialize(FromHex(hex))));
    }

    // The mutation test picks seeds by index, so a change to their number or order also changes
    // which frames a given random seed produces.
    std::vector<Bytes> SeedFrames() const {
        std::vector<Bytes> seeds{NestedRewards(99)};
        for (const KnownFrame& known : KnownFrames()) {
            seeds.push_back(FromHex(known.Hex));
        }
        for (const Zarn::MessageSet set : {Framework::FrameworkMessages(), Protocol::GameMessages()}) {
            for (const Zarn::MessageSchema* type : set) {
                seeds.push_back(FilledFrame(*type));
            }
        }
        return seeds;
    }

    // A frame in which every field occurs, in the first form that it accepts.
    Bytes FilledFrame(const Zarn::MessageSchema& type) const {
        // Wire types with a value for each: a varint, four fixed bytes, then lengths with their
        // content. The empty content comes last, so that a field gets it only when the fuller
        // forms have failed.
        const std::pair<uint8_t, const char*> forms[] = {
            {0, "96 01"}, {5, "00 00 C0 3F"}, {2, "04 08 06 10 01"}, {2, "02 08 06"}, {2, "00"}};
        Bytes frame{static_cast<char>(type.Attribute->Opcode >> 8), static_cast<char>(type.Attribute->Opcode)};
        for (const Zarn::MessageField& field : type.Fields) {
            for (const auto& [wireType, value] : forms) {
                // The key of a field is its tag times eight plus the wire type: tag 1 with four
                // fixed bytes is 8 + 5, or 0D. The trial includes the fields accepted so far, and
                // a field that takes none of the forms is left out.
                Bytes longer = FromHex(fmt::format("{} {:02X} {}", ToHex(frame), field.Tag << 3 | wireType, value));
                if (Decodes(longer)) {
                    frame = std::move(longer);
                    break;
                }
            }
        }
        return frame;
    }

    // False for a malformed frame and also for an unknown opcode, which gives an empty message.
    // Any other exception escapes and fails the test.
    bool Decodes(const Bytes& frame) const {
        // A copy without spare room, so that a sanitizer sees a read past its end.
        const std::vector<char> exact(frame.begin(), frame.end());
        try {
            return static_cast<bool>(m_serializer.Deserialize({exact.data(), exact.size()}));
        } catch (const Zarn::DecodeError&) {
            return false;
        }
    }

    Zarn::MessageSerializer m_serializer;
};

TEST_F(MessageSerializerTest, WritesAndReadsTheExactBytes) {
    for (const auto& [message, hex] : KnownFrames()) {
        EXPECT_EQ(ToHex(m_serializer.Serialize(message)), hex);
        // Writing again what was read shows that no field got lost or altered on the way in.
        EXPECT_EQ(Recode(hex), hex);
    }
}

TEST_F(MessageSerializerTest, ReadsWhatOtherEncodersMayWrite) {
    // Each row has a permitted spelling and the one we write. In the finer scale, 78 is zigzag for
    // 60 with scale 2, minutes, which comes back as one hour. The last row sends 256 as a boolean,
    // which would turn false if only its lowest byte were kept.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"packed list", "02 01 08 2A 1A 02 00 03 20 00", "02 01 08 2A 18 00 18 03 20 00"},
        {"any order, last wins", "FA 03 10 01 08 07 10 02", "FA 03 08 07 10 02"},
        {"unknown tags", "FA 04 78 01 7A 01 00 7D 00 00 00 00 79 00 00 00 00 00 00 00 00 08 07", "FA 04 08 07"},
        {"explicit zero", "FA 04 08 00", "FA 04"},
        {"sub-structure in two pieces", "FA 01 0A 02 08 01 0A 02 10 02", "FA 01 0A 04 08 01 10 02"},
        {"finer scale, and a kind", "FF 03 0A 06 08 78 10 02 18 01", "FF 03 0A 04 08 02 10 01"},
        {"true as any number", "12 04 10 80 02", "12 04 10 01"},
    };
    for (const auto& [what, written, canonical] : cases) {
        EXPECT_EQ(Recode(written), canonical) << what;
    }
}

TEST_F(MessageSerializerTest, RejectsMalformedFrames) {
    // The late date is 3,145,728 days after 1970, beyond the year 10,000, and the early one
    // 1,048,576 days before it. Both are valid as spans and fail only as dates.
    const std::pair<const char*, const char*> cases[] = {
        {"no opcode", "FF"},
        {"value missing", "12 04 10"},
        {"length past the end", "FF FE 0A 05 61"},
        {"endless varint", "FA 04 08 80 80 80 80 80 80 80 80 80 80 01"},
        {"packed list cut short", "02 01 1A 01 80"},
        {"wrong wire type", "FA 04 0A 00"},
        {"tag 0", "FA 04 00 00"},
        {"unknown scale", "FF 03 0A 04 08 02 10 06"},
        {"min/max of 2", "FF 03 0A 04 08 04 10 0F"},
        {"span overflows", "FF 03 0A 06 08 FE FF FF FF 0F"},
        {"date after 9999", "FA 0A 12 05 08 80 80 80 03"},
        {"date before year 1", "FA 0A 12 04 08 FF FF 7F"},
    };
    for (const auto& [what, hex] : cases) {
        EXPECT_THROW(m_serializer.Deserialize(FromHex(hex)), Zarn::DecodeError) << what;
    }
    // The limit on nesting lies somewhere between these depths; it keeps a small frame from
    // driving the decoder ever deeper.
    EXPECT_TRUE(Decodes(NestedRewards(100)));
    EXPECT_THROW(m_serializer.Deserialize(NestedRewards(5000)), Zarn::DecodeError);
    // An unknown opcode is not an error. The body is not examined either, as the lone FF would be
    // a varint cut short.
    EXPECT_FALSE(m_serializer.Deserialize(FromHex("63 00 FF")));
}

// Set PELLMOOR_MUTATIONS for a longer run.
TEST_F(MessageSerializerTest, MutatedFramesDecodeOrFailCleanly) {
    const char* requested = std::getenv("PELLMOOR_MUTATIONS");
    // Text without a number counts as 0 rounds, with which the bounds at the end cannot hold.
    const int rounds = requested ? std::atoi(requested) : 10'000;
    const std::vector<Bytes> seeds = SeedFrames();
    // The seed is fixed, so a failure comes back on the next run. The standard prescribes this
    // generator's output, and plain remainders of it do not vary between libraries as
    // distributions may.
    std::mt19937 random(1);
    Zarn::ProtocolTextSerializer text;
    int decoded = 0;
    for (int round = 0; round < rounds; ++round) {
        Bytes frame = seeds[random() % seeds.size()];
        for (int edits = 1 + random() % 3; edits > 0; --edits) {
            Mutate(frame, random);
        }
        if (Decodes(frame)) {
            ++decoded;
            const Zarn::Message message = m_serializer.Deserialize(frame);
            const Bytes canonical = m_serializer.Serialize(message);
            // Compared with the canonical bytes and not with the mutated frame, which may hold
            // unknown tags or fields out of order that are rightly not written back.
            ASSERT_EQ(m_serializer.Serialize(m_serializer.Deserialize(canonical)), canonical) << ToHex(frame);
            // The text is not looked at; this only has to get through whatever values the mutation
            // produced.
            text.Serialize(message, {});
        }
    }
    // Guards the test itself. With 10,000 rounds, between 1,000 and 9,000 frames must decode;
    // outside that, the mutations are too harsh or too mild to exercise both outcomes.
    EXPECT_GT(decoded, rounds / 10);
    EXPECT_LT(decoded, rounds * 9 / 10);
}

TEST_F(MessageSerializerTest, BundlesCompleteFrames) {
    const Zarn::Message messages[] = {Framework::KeepAlive{}, Protocol::ClaimQuest{7}};
    // Each message is a length-prefixed entry with tag 1 that includes its own opcode: 0A 02
    // before FF 04, 0A 04 before the four bytes of the quest.
    EXPECT_EQ(ToHex(m_serializer.SerializeAsMessageBundle(messages)), "FF FD 0A 02 FF 04 0A 04 02 06 08 07");
}

TEST(MessageRegistryTest, HoldsEveryMessageWithItsTagsInOrder) {
    // Adding or removing a message means changing this number.
    EXPECT_EQ(Framework::FrameworkMessages().size() + Protocol::GameMessages().size(), 225u);
    for (const Zarn::MessageSet set : {Framework::FrameworkMessages(), Protocol::GameMessages()}) {
        for (const Zarn::MessageSchema* type : set) {
            uint32_t previous = 0;
            for (const Zarn::MessageField& field : type->Fields) {
                // The exchange returns the previous tag while storing the current one. Tags must
                // strictly rise from above 0, so duplicates and tag 0 fail too.
                EXPECT_LT(std::exchange(previous, field.Tag), field.Tag) << type->Name();
            }
        }
    }
}

TEST(MessageRegistryTest, DeveloperCommandsAreRegisteredOnRequest) {
    Zarn::MessageSerializer serializer;
    serializer.RegisterTypesWithOpcode(false, Protocol::GameMessages());
    EXPECT_THROW(serializer.Serialize(Protocol::DebugSetRating{}), std::out_of_range);
    // This meets types that the first call has registered already, which must not count as a
    // conflict.
    serializer.RegisterTypesInAssembly(Protocol::GameMessages());
    EXPECT_EQ(ToHex(serializer.Serialize(Protocol::DebugSetRating{})), "01 FF");
}

TEST(MessageRegistryTest, AnOpcodeAndATypeBelongToEachOther) {
    Zarn::MessageSerializer serializer;
    serializer.RegisterType<Framework::KeepAlive>();
    EXPECT_THROW(serializer.RegisterType<Framework::KeepAlive>(1), std::logic_error);
    // Caught by hand because the wording is checked too. The message gives the opcode in decimal:
    // 0xFF04 is 65284.
    try {
        serializer.RegisterType<Protocol::Guilds::Help>(0xFF04);
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can not register opcode '65284' for 'Protocol.Guilds.Help' because it is already "
                                   "registered for 'Zarn.Protocol.KeepAlive'");
    }
}

std::string Text(const Zarn::Message& message, Zarn::ProtocolTextSerializer::Settings settings = {}) {
    return Zarn::ProtocolTextSerializer().Serialize(message, settings);
}

TEST(ProtocolTextSerializerTest, WritesEachKindOfValue) {
    EXPECT_EQ(Text(Protocol::Quest{.QuestID = 42, .Progress = {0, 3}, .Flags = Protocol::QuestFlags::Seen}),
              "QuestID=42 TypeID=0 Progress=[ 0, 3 ] Step=null EventID=null State=Active Flags=Seen");
    const DateTime epoch = DateTime::UnixEpoch();
    EXPECT_EQ(Text(Framework::TimeSync{epoch, epoch + TimeSpan{Second * 5 / 4}, TimeSpan{90 * Second}}),
              "SendTime=1970-01-01 00:00:00 ReceiveTime=1970-01-01 00:00:01.25 Offset=00:01:30");
    // The limit counts "ë" as one although it takes two bytes in UTF-8.
    EXPECT_EQ(Text(Protocol::SetUserName{"Zoë Zed"}, {.MaxStringLength = 3}), "UserName=\"Zoë...\"");
    EXPECT_EQ(Text(Framework::GameData{.CombinedHash = Bytes(5000, 0)}), "CombinedHash=[ Byte[5000] ] Files=null");
    EXPECT_EQ(
        Text(Protocol::ChatMessage{.Flags = Protocol::ChatMessage::MessageFlags{5}, .Attachments = {FromHex("0B FF")}}),
        "MessageID=0 Time=0001-01-01 00:00:00 UserID=0 UserName=null Message=null Flags=Read, Removed "
        "Attachments=[ [ 11, 255 ] ]");
    EXPECT_EQ(Text(Protocol::RatingChange{1.5f}, {.RichText = true}), "<b>Rating</b>=<i>1.5</i>");
    EXPECT_EQ(Text(Protocol::Guilds::ClaimGiftsResult{{{1, 2}}}, {.Indent = true}),
              "Items=[ \n{ \n    TypeID=1\n    Count=2\n} ]");
}

// The secrets are all "77", which shows up as 55 where a field is printed as bytes. A masked field
// must still appear, with stars for its value, so leaving it out would not pass.
TEST(ProtocolTextSerializerTest, MasksSecrets) {
    using Credentials = Framework::AccountCredentials;
    const auto credentials = MakeShared<Credentials>(
        Credentials{MakeShared<Credentials::GooglePlayGamesCredential>(), MakeShared<Credentials::AppleCredential>()});
    credentials->GooglePlayGames->AuthorizationCode = "77";
    credentials->Apple->IdentityToken = "77";
    const Zarn::Message messages[] = {
        Framework::LinkCredential{credentials},
        Protocol::Account{.Credentials = credentials},
        Framework::AccountCreated{.Token = "77"},
        Framework::LoginResponse{.Token = "77"},
        Framework::LoginAccount{.PublicKey = "77", .Signature = "77"},
        Framework::PurchaseProduct{.Payload = "77"},
        Framework::RemoteNotificationToken{"77"},
        Framework::RPC{.Payload = "77"},
        Protocol::Guilds::Join{.InviteToken = "77"},
        Protocol::Guilds::InviteLinkCreated{"77"},
    };
    for (const Zarn::Message& message : messages) {
        const std::string text = Text(message);
        EXPECT_EQ(text.find("77"), std::string::npos) << text;
        EXPECT_EQ(text.find("55"), std::string::npos) << text; // The same as bytes.
        EXPECT_NE(text.find("=***"), std::string::npos) << text;
    }
    // A secret that is not set shows as null, so a log still tells absent from hidden.
    EXPECT_EQ(Text(Framework::RemoteNotificationToken{}), "Token=null");
}

} // namespace
