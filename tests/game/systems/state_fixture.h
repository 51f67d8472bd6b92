#pragma once

#include "game/data/game_tables.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/badges/notification_badges.h"
#include "support/client_test.h"

// A client of nothing but the connection and the state systems, empty, and with a small game's data of its own.
class StateTest : public ClientTest {
protected:
    // Item types. A gem stands in for 20 gold, and two gems for a token.
    static constexpr int Gold = 1, Gem = 2, Xp = 3, Token = 4, Energy = 5, Card = 10, Chest = 11;
    static constexpr int Creature = 12, Wins = 13, Losses = 14;
    // Inventory contexts. The deck holds three stacks.
    static constexpr int Wallet = 0, Deck = 1;
    // Campaign types, of three levels each.
    static constexpr int Trainer = 1, Endless = 2;
    // The kind of chat group whose messages are seen one by one.
    static constexpr int Inbox = 2;
    // Every other table has a row with the first identifier, and no table has one with the second.
    static constexpr int Known = 1, Unknown = 99;

    void SetUp() override;

    // As if from the server, but at once. What a handler throws reaches the test.
    static void Receive(const Zarn::Message& message) { Zarn::Connection::Deliver(message); }
    static void Join(const std::vector<Zarn::Message>& state);
    static int BadgeTotal(const std::string& path);

    // Puts badge feeders beside the systems.
    template <class... Feeder>
    static void AddFeeders() {
        (NotificationBadges::Instance->Owner().Add<Feeder>(), ...);
    }

    // Notes `name` whenever the signal is raised.
    template <class... Args>
    void Watch(Signal<Args...>& signal, std::string name) {
        signal.Subscribe(&m_listener, [this, name] { m_notes.push_back(name); });
    }
    // What was raised or sent since the last call, in order. A message reads as in the traffic log.
    std::string TakeNotes();

    std::vector<std::string> m_notes;
    // For a test that needs other modes.
    Ptr<CampaignRow> m_endless;

private:
    template <class Row>
    Row* Keep(Row row = {}) {
        return static_cast<Row*>(m_rows.emplace_back(std::make_shared<Row>(std::move(row))).get());
    }
    template <class Row>
    Row* AddItemRow(int id);

    void StartClient() override;
    void AddItems();
    void AddProgression();
    void AddLiveOps();
    void AddSocial();

    GameTables m_tables;
    std::vector<std::shared_ptr<void>> m_rows;
};
