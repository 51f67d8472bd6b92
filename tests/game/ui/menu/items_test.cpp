/*
 * Runs the menu's item widgets (labels, layouts, particles, pay buttons, shortage dialogs, cards,
 * level-up and reward views) against a small item table built in code. The fixture publishes that
 * table, joins with a chosen inventory and builds a canvas with a page, a view layer and a tooltip
 * area. Tests then deliver messages or feed pointer taps, step the frames and compare the texts
 * shown, joined by bars. Rows must be in the table before other rows look them up there, and they
 * belong to the fixture, so widgets can point at them for the length of a test.
 */
#include "content/items/items.h"
#include "content/shop/shop.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "game/data/game_data.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/card_rows.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/state_fixture.h"
#include "game/ui/menu/cards/item_upgrade_view.h"
#include "game/ui/menu/cards/upgrade_system.h"
#include "protocol/account.h"
#include "protocol/bundles.h"
#include "protocol/item_generators.h"
#include "protocol/items.h"
#include "zarn/ui/view_manager.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Stack = Zarn::Protocol::Item;

// The item widgets in their real templates, over a few items of the test's own.
class ItemsTest : public StateTest {
protected:
    // Like the others, also the ID of its stack.
    static constexpr int Potion = 12;

    void SetUp() override {
        StateTest::SetUp();
        // The table goes out before the join, because the stacks sent by Own refer to their items
        // by type ID.
        PublishItems();
        Own({});

        // The roots stay inactive until the tree is complete, so that the components wake up with
        // the view layer, the particle targets and the tooltip area already in place.
        Object& roots = Object::Create("Roots", false);
        Object& canvas = Kit::RootCanvas(roots, "Canvas", 0);
        m_page = Kit::Column(canvas, "Page", {.align = Align::Center});
        m_layer = Kit::Layer(canvas, "Views");
        AddItemViews(*m_layer);
        AddShopViews(*m_layer);
        BuildItemParticleTargets(canvas);
        m_tooltips = Kit::SafeArea(canvas, "Tooltips");
        roots.Add<UpgradeSystem>();
        roots.SetActive(true);
        canvas.SetParent(nullptr);
        Step();
    }

    // Builds as a template does.
    template <class Builder>
    auto& Build(Builder build) {
        // The holder is hidden while the builder runs and shown afterwards, so the widget wakes up
        // as a finished tree instead of piece by piece. The step then gives it a frame before the
        // test touches it.
        Object& holder = Kit::Hide(Kit::Column(*m_page, "Holder"));
        auto& built = build(holder);
        holder.SetActive(true);
        Step();
        return built;
    }
    ButtonBuy& PayButton() {
        return Build([](Object& parent) -> ButtonBuy& { return Kit::PayButton(parent, "Pay"); });
    }

    // Joins anew with exactly these stacks, so a test can call it again to start over from another
    // inventory. Each stack takes its type ID as its item ID, which lets later messages address it
    // by the same constant; two stacks of one type would therefore collide. Further messages of
    // the join go ahead of the inventory and the account.
    static void Own(std::vector<Stack> stacks, std::vector<Zarn::Message> more = {}) {
        for (Stack& stack : stacks) {
            stack.ItemID = stack.TypeID;
        }
        more.push_back(Zarn::Protocol::Inventory{.Items = stacks});
        more.push_back(Protocol::Account{.Profile = MakeShared<Protocol::PlayerProfile>()});
        Join(more);
    }
    // Replaces the whole stack and not just its level: the count becomes 1 whatever it was before.
    static void SetCardLevel(int level) {
        Receive(Zarn::Protocol::UpdateItem{
            .Item = MakeShared<Stack>(Stack{.ItemID = Card, .TypeID = Card, .Count = 1, .Level = level})});
    }
    static Ptr<const ItemRow> Row(int id) { return GameData::Items[id]; }
    static int Count(int id) { return Inventory::Instance->Count(id); }

    // Waits first and reads the position afterwards, so that a node that is still moving is hit
    // where it ends up. Press and release are fed at the same point, and the two steps that follow
    // give the tap time to take effect.
    static void Tap(Kit::Node node) {
        StepSeconds(0.4f);
        const Vec2 at = node->GetRect().WorldBounds().Center();
        Input::Feed({.type = HostEvent::Type::PointerDown, .x = at.x, .y = at.y});
        Input::Feed({.type = HostEvent::Type::PointerUp, .x = at.x, .y = at.y});
        Step(2);
    }

    // Every text that is shown under the node, joined by bars.
    static std::string Shown(Kit::Node node) {
        Step();
        std::vector<std::string> texts;
        // Without Inactive::Include the search passes over hidden objects. Empty texts are dropped
        // as well, so the expected strings hold no empty parts between the bars.
        for (const Text* text : node->FindAllInChildren<Text>()) {
            if (!text->GetText().empty()) {
                texts.push_back(text->ShownText());
            }
        }
        return fmt::format("{}", fmt::join(texts, "|"));
    }

    template <class T>
    T& View() {
        // Views have to be built before they can be found, and a closed one is inactive, hence the
        // search that includes inactive objects.
        m_layer->BuildAll();
        return *Ptr(m_layer->Views().FindInChildren<T>(Inactive::Include));
    }
    // Particles are looked for under the owner of the targets and not under the label that emitted
    // them, which is why they can be counted after that label is gone.
    static std::vector<ItemParticle*> Particles() {
        return ItemParticleTargets::Instance->Owner().FindAllInChildren<ItemParticle>();
    }

    // Takes ownership of a row of any type and returns a plain pointer to it. The shared pointer
    // to void still deletes the row as its real type, and the row keeps its address when the
    // vector grows, so rows may point at each other freely.
    template <class T>
    T* Keep(T row = {}) {
        return static_cast<T*>(m_rows.emplace_back(std::make_shared<T>(std::move(row))).get());
    }
    // The item is looked up in m_tables and not in the published data, so it must have been added
    // there before. This makes the call usable while the table is still being filled, as for the
    // potion's reward.
    const BundleRow* BundleOf(int item, int count, std::optional<float> multiplier = std::nullopt) {
        const BundleContentRow content{.Item = m_tables.Items[item], .Count = count, .Multiplier = multiplier};
        return Keep(BundleRow{.Contents = {Keep(content)}});
    }

    GameTables m_tables;
    Ref<Object> m_page;
    Ref<Object> m_tooltips;
    Ref<Zarn::ViewManager> m_layer;
    // Points to the row that the published table refers to as well, so a test can still change the
    // card after SetUp and see the effect, as with its UnlockArena.
    Ptr<HeroItemRow> m_card;

private:
    // Needs the wallet context to be in the table already, since it becomes the item's primary
    // context. The row is returned so that the caller can fill in what is particular to its type.
    template <class T>
    T* AddItem(int id, std::string name, Template<ItemLabelBase> label) {
        T* row = Keep<T>();
        row->ID = id;
        row->Name = std::move(name);
        row->LabelPrefab = label;
        row->PrimaryContext = m_tables.InventoryContexts[Wallet];
        m_tables.Items.Add(row);
        return row;
    }

    void PublishItems() {
        // Publishing replaces the whole table, so the parts this fixture doesn't build itself are
        // carried over from the data published before.
        m_tables.Localization = GameData::Localization;
        m_tables.PlayerLevels = GameData::PlayerLevels;
        m_tables.Arenas = GameData::Arenas;
        m_tables.InventoryContexts.Add(Keep(InventoryContextRow{.ID = Wallet, .Name = "Purse"}));

        auto* gem = AddItem<CurrencyItemRow>(Gem, "Gem", ItemLabelCurrencyTemplate);
        auto* gold = AddItem<CurrencyItemRow>(Gold, "Gold", ItemLabelCurrencyTemplate);
        gold->ConversionItem = gem;
        // Twenty gold are worth one gem, and a part of twenty costs a whole gem: 50 missing gold
        // come to 3 gems.
        gold->ConversionRatioInv = 20;
        gold->ParticlePrefab = ItemParticleCurrencyTemplate;
        gold->ParticleTarget = "Gold";
        auto* energy = AddItem<CurrencyItemRow>(Energy, "Energy", ItemLabelCurrencyTemplate);
        AddItem<LootBoxItemRow>(Chest, "Chest", ItemLabelLootboxTemplate);
        auto* potion = AddItem<ConsumableItemRow>(Potion, "Potion", ConsumableLineTemplate);
        potion->Description = "Gives {0}";
        potion->ConsumeReward = {{BundleOf(Energy, 5), 1, 1}};
        AddCard();

        m_tables.ItemGenerators = {
            Keep(ItemGeneratorRow{.ID = Known, .Item = energy, .Interval = 600, .Count = 1, .MaxCount = 10})};
        // Energy takes the role of the action points and the gem row that of the gems. Code that
        // asks for these by role instead of by ID finds them through the well-known entries.
        m_tables.WellKnown.Set<ItemGeneratorRow>(ItemGeneratorRow::ActionPoint, m_tables.ItemGenerators[0]);
        m_tables.WellKnown.Set<CurrencyItemRow>(CurrencyItemRow::Gem, gem);
        m_tables.WellKnown.Set<CurrencyItemRow>(CurrencyItemRow::ActionPoint, energy);
        GameData::Publish(m_tables);
    }

    // Four levels, each of which takes twice its number of copies and raises one stat.
    void AddCard() {
        const auto* stat = Keep(StatRow{.Attribute = Keep(StatAttributeRow{.Name = "Might"}), .Format = "{0}"});
        Zarn::Table<UpgradeLevelRow> levels;
        Zarn::Table<HeroStatRow> stats;
        for (int level = 1; level <= 4; ++level) {
            // DupeCost belongs to the level that is reached: going from level 1 to 2 takes the 4
            // of the second row, so the bar of a level 1 card reads "5/4" with five copies.
            levels.push_back(Keep(UpgradeLevelRow{.Level = level, .DupeCost = 2 * level}));
            stats.push_back(Keep(HeroStatRow{.Level = level, .Stat = stat, .Value = 10.0f * level}));
        }
        m_card = AddItem<HeroItemRow>(Card, "Hero", ItemLabelCardTemplate);
        m_card->Levels = levels;
        m_card->Hero = Keep(HeroRow{.Stats = stats});
        m_card->ParticlePrefab = ItemParticleCardTemplate;
    }

    std::vector<std::shared_ptr<void>> m_rows;
};

// Without a given count the reward has nothing to say about how much of it was really received.
// With one that is lower than the count, the label tells that the purse is full.
Protocol::BundleContent Reward(int typeID, int count, std::optional<int> given = std::nullopt) {
    return {.BundleItem = MakeShared<Protocol::BundleItem>(
                Protocol::BundleItem{.TypeID = typeID, .Count = count, .GivenCount = given})};
}

TEST_F(ItemsTest, LabelsShowWhatWasGivenAndSkipUnknownItems) {
    // One case per kind of label: gold given in full, an item the table lacks, a single chest that
    // shows no count, two that do, a card, and gems of which 3 out of 9 were given. The unknown
    // item yields a warning with its ID instead of a label.
    const std::vector rewards{Reward(Gold, 250, 250), Reward(Unknown, 1), Reward(Chest, 1),
                              Reward(Chest, 2),       Reward(Card, 4),    Reward(Gem, 9, 3)};
    Object& row = Kit::TileRow(*m_page, "Row");
    const auto labels = ItemLabelBase::CreateAll(rewards, row);
    EXPECT_EQ(Shown(row), "Gold|x250|Chest|Chest|x2|Hero|x4|Purse full");
    EXPECT_THAT(m_log.TakeWarnings(), testing::Contains(HasSubstr("99")));

    // The last label stands for the gems that didn't fit and has no tooltip. The first one does,
    // which shows that the tap itself works.
    Tap(*labels.back());
    EXPECT_EQ(Shown(*m_tooltips), "");
    Tap(*labels.front());
    EXPECT_EQ(Shown(*m_tooltips), "Gold");
}

TEST_F(ItemsTest, LayoutFitsTheNumberOfItems) {
    auto& layout = Build([](Object& parent) -> auto& { return Kit::ItemLayout(parent, "Layout"); });
    const std::vector<Protocol::ItemCountPair> items{{Gold, 1}, {Gem, 2}, {Card, 3}, {Energy, 4}, {Chest, 5}};
    // The same layout is prepared again with more, fewer and no items, so labels left over from
    // the round before would break the count. It ends on three, the case whose first item has a
    // parent of its own.
    for (const size_t count : {5, 4, 3, 0, 2, 1, 3}) {
        layout.Prepare(std::span(items).first(count));
        Step();
        EXPECT_EQ(layout.Owner().FindAllInChildren<ItemLabelBase>().size(), count);
    }
    EXPECT_EQ(Shown(*layout.m_threeItemParentFirst), "Gold|x1");
    EXPECT_EQ(Shown(*layout.m_threeItemParentRest), "Gem|x2|Hero|x3");
}

TEST_F(ItemsTest, BundleTooltipTruncatesMultipliedCounts) {
    BundleLabel& label = BundleLabelTemplate.Instantiate(Kit::TileRow(*m_page, "Row"));
    label.Prepare(BundleOf(Gold, 3, 1.5f));
    Tap(label);
    // 3 times 1.5 is 4.5, and the fraction is dropped instead of rounded up.
    EXPECT_EQ(Shown(*m_tooltips), "Gold|x4");
}

TEST_F(ItemsTest, ParticlesOutliveTheirLabelAndReachTheirTarget) {
    Object& row = Kit::TileRow(*m_page, "Row");
    const auto labels = ItemLabelBase::CreateAll(std::vector{Reward(Gold, 250), Reward(Card, 0), Reward(Gem, 5)}, row);
    Step();
    for (const auto& label : labels) {
        label->EmitRewards();
    }
    // The row goes while the particles are still under way. Gold and card have a particle template
    // here, the gem row sets none, and the card emits even with a count of 0.
    row.Destroy();
    ASSERT_EQ(Particles().size(), 11);

    const Object& targets = ItemParticleTargets::Instance->Owner();
    const Ref<ItemParticle> coin = Particles().front();
    // The particle hides its visuals on arrival but exists a little longer, so its position can
    // still be compared with the target.
    ASSERT_TRUE(StepUntil([&] { return !coin->m_visuals->IsActive(); }));
    EXPECT_LT(glm::distance(coin->Owner().Position(), targets.FindChild("Gold")->Position()), 0.1f);
    // The card row names no ParticleTarget and falls back to the default one.
    EXPECT_EQ(ItemParticleTargets::Instance->GetTarget(Row(Card)), targets.FindChild("Default")->Position());
    StepSeconds(1);
    EXPECT_THAT(Particles(), IsEmpty());
}

TEST_F(ItemsTest, EmitterOnTheFarEdgesIsOffScreen) {
    auto& emitter = Kit::Emitter(m_page->Parent()->AddChild("Emitter"));
    const Rect screen = m_page->Parent()->GetRect().WorldBounds();
    // The bounds are half open: a point on the far edge of either axis counts as outside, as does
    // one just before the minimum. The minimum corner itself is inside, so the emission further
    // down yields its three particles.
    for (const Vec2& point : {screen.PointAt({1, 0.5f}), screen.PointAt({0.5f, 1}), screen.Min - 1.0f}) {
        emitter.Owner().SetPosition(point);
        emitter.Emit({{Row(Gold), 3}});
    }
    EXPECT_THAT(Particles(), IsEmpty());
    emitter.Owner().SetPosition(screen.Min);
    emitter.Emit({{Row(Gold), 3}});
    EXPECT_EQ(Particles().size(), 3);
}

TEST_F(ItemsTest, PayButtonIsEnabledWhenAClickLeadsSomewhere) {
    Own({{.TypeID = Gold, .Count = 10}});
    ButtonBuy& button = PayButton();
    // With 10 gold owned, a price in gold or gems alone keeps the button enabled although it can't
    // be paid, because the click leads on to buying what is missing. Energy has no conversion item
    // here. Two missing currencies in one price disable the button, though either line alone would
    // not.
    const std::pair<Price, bool> cases[] = {
        {Price(), true},
        {Price(Row(Gold), 500), true},
        {Price(Row(Gem), 5), true},
        {Price(Row(Energy), 1), false},
        {Price(std::vector<ItemAmount>{{Row(Gold), 500}, {Row(Gem), 5}}), false},
    };
    for (const auto& [price, enabled] : cases) {
        button.Prepare(price, nullptr, false);
        EXPECT_EQ(button.m_button->IsInteractableSelf(), enabled);
        EXPECT_EQ(button.m_canvasGroup->Alpha(), enabled ? 1 : 0.3f);
    }
}

TEST_F(ItemsTest, PayingRunsTheClickedActionThoughTheButtonIsPreparedAgain) {
    Own({{.TypeID = Gold, .Count = 100}});
    ButtonBuy& button = PayButton();
    button.Prepare(
        Price(Row(Gold), 60), [this] { m_notes.push_back("first"); }, false);
    // Spending changes the inventory, so this listener prepares the button anew in the middle of
    // the payment. The action must have been taken from the button before that, or "second" would
    // run for the price of "first".
    Inventory::OnAnyChange.Subscribe(&m_listener, [&] {
        button.Prepare(
            Price(Row(Gold), 70), [this] { m_notes.push_back("second"); }, false);
    });

    // A condition that fails makes the tap do nothing: no gold is spent and no note is left.
    // Passing nullptr lifts it again.
    button.SetCondition([] { return false; });
    Tap(button);
    EXPECT_EQ(Count(Gold), 100);
    button.SetCondition(nullptr);
    Tap(button);
    EXPECT_EQ(TakeNotes(), "first");
    EXPECT_EQ(Count(Gold), 40);
}

TEST_F(ItemsTest, MissingGoldIsBoughtWithGems) {
    Own({{.TypeID = Gold, .Count = 10}, {.TypeID = Gem, .Count = 4}});
    auto& view = View<InsufficientFundsView>();
    // 10 of 60 gold are there, so 50 are missing and cost 3 of the 4 gems. The note records
    // whether the dialog was still on top when the paid action ran.
    ButtonBuy::TrySpend(Price(Row(Gold), 60), [&] { m_notes.push_back(view.IsTopmost() ? "open" : "closed"); });
    EXPECT_THAT(Shown(view), testing::EndsWith("x50|Buy|3"));

    Tap(*view.m_buttonBuy);
    EXPECT_EQ(TakeNotes(), "closed");
    // The bought 50 and the owned 10 are both used up by the price of 60.
    EXPECT_EQ(Count(Gold), 0);
    EXPECT_EQ(Count(Gem), 1);
}

// With no gem pack on offer, the gem upsell only points to the shop.
TEST_F(ItemsTest, MissingGemsLeadToTheGemUpsell) {
    // The player owns neither gold nor gems, so the gems for the missing gold are missing too. The
    // action is dropped on the way and leaves no note.
    ButtonBuy::TrySpend(Price(Row(Gold), 60), [this] { m_notes.push_back("paid"); });
    Tap(*View<InsufficientFundsView>().m_buttonBuy);
    auto& upsell = View<UpsellGemsView>();
    EXPECT_TRUE(upsell.IsTopmost());
    EXPECT_TRUE(upsell.m_emptyContent->IsActive());
    EXPECT_FALSE(upsell.m_offerLabel->Owner().IsActive());
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ItemsTest, MissingActionPointsOfferTheConsumables) {
    ButtonBuy::TrySpend(Price(Row(Energy), 1), nullptr);
    EXPECT_TRUE(View<InsufficientFundsView>().IsTopmost());
    // Clears the plain shortage dialog, which appears while no potion is owned, before the same
    // price is tried with one in stock.
    m_layer->PopAll();

    Own({{.TypeID = Potion, .Count = 1}, {.TypeID = Energy}},
        {Protocol::ItemGenerator{.GeneratorID = 1, .TypeID = Known, .LastTimestamp = Zarn::Connection::UtcNow()}});
    ButtonBuy::TrySpend(Price(Row(Energy), 1), nullptr);
    auto& view = View<ActionPointView>();
    EXPECT_THAT(Shown(view), HasSubstr("0/10|Full in"));
    EXPECT_EQ(Shown(*view.m_labelParent), "x1|Potion|Gives 5|Use");
    // The dialog is as tall as what it lists, or as its note when there is nothing.
    RectTransform& stock = view.m_emptyContent->Parent()->GetRect();
    Layout::RebuildNow(view.Owner());
    EXPECT_GT(view.m_labelParent->GetRect().Height(), 0);
    EXPECT_FLOAT_EQ(stock.Height(), view.m_labelParent->GetRect().Height());

    // The second tap finds none left.
    Tap(*view.m_labelParent->FindChild("Consumable/Use"));
    Tap(*view.m_labelParent->FindChild("Consumable/Use"));
    // The message is sent once although the server hasn't answered yet, so the client must have
    // counted the potion down itself on the first tap.
    EXPECT_EQ(Sent<Zarn::Protocol::ConsumeItem>().size(), 1);

    Receive(Zarn::Protocol::RemoveItem{.ItemID = Potion});
    Receive(Zarn::Protocol::UpdateItemCount{.ItemID = Energy, .Count = 10});
    EXPECT_THAT(Shown(view), HasSubstr("10/10|You have no refills"));
    Layout::RebuildNow(view.Owner());
    EXPECT_GT(view.m_emptyContent->GetRect().Height(), 0);
    EXPECT_FLOAT_EQ(stock.Height(), view.m_emptyContent->GetRect().Height());
}

TEST_F(ItemsTest, PriceLabelShowsTheFirstLineInTheColourOfTheWhole) {
    Own({{.TypeID = Gold, .Count = 100}, {.TypeID = Gem}});
    PriceLabel& label = *PayButton().m_priceLabel;
    const Text& text = label.m_textPrice->GetText();
    // The gold would suffice, but there is no gem for the second line. The label shows the 60
    // alone and still turns red.
    label.Prepare(Price(std::vector<ItemAmount>{{Row(Gold), 60}, {Row(Gem), 1}}));
    EXPECT_EQ(Shown(label), "60");
    EXPECT_EQ(text.GetColor(), Palette::Red);

    label.Prepare(Price());
    EXPECT_EQ(Shown(label), "Free");
    EXPECT_EQ(text.GetColor(), Palette::White);

    label.Prepare(Price(Row(Gold), 60));
    // Leaves 59 gold for a price of 60. The label isn't prepared again, so it has to follow the
    // inventory by itself.
    Inventory::Instance->PredictSpend(Row(Gold), 41);
    EXPECT_EQ(text.GetColor(), Palette::Red);
}

TEST_F(ItemsTest, CountdownPriceRoundsUpAndEndsAtNothing) {
    auto& countdown = m_page->Add<PriceCountdown>();
    std::vector<int> prices;
    // Of an hour at a price of 10, half gives 5, one second gives a tiny fraction that rounds up
    // to 1, and a time already past gives 0 and not a negative price.
    for (const int seconds : {1800, 1, -900}) {
        countdown.Prepare(Zarn::Connection::UtcNow() + TimeSpan::FromSeconds(seconds), TimeSpan::FromSeconds(3600),
                          Price(Row(Gem), 10), [&](const Price& price) { prices.push_back(price.Cost[0].Count); });
    }
    EXPECT_THAT(prices, ElementsAre(5, 1, 0));
    // The callback refers to the local vector, so the component must go before the test body ends.
    countdown.RemoveNow();

    DiscountLabel& discount = Kit::DiscountSticker(*m_page, "Discount");
    discount.Prepare(100, 80);
    EXPECT_EQ(Shown(discount), "-20%");
}

TEST_F(ItemsTest, CardFollowsItsStackFromLockedToLastLevel) {
    m_card->UnlockArena = Keep(ArenaRow{.IDText = "Far", .Index = 3});
    ::Card& card = ::Card::Create(*m_page);
    ::Card& preview = ::Card::Create(*m_page);
    // The first card has no stack yet and shows the arena that unlocks it. The second is given a
    // fixed level and count, and must stay as it is when the stack arrives and changes. The class
    // is written ::Card because Card alone is the item ID here.
    card.Prepare(nullptr, Row(Card));
    preview.Prepare(Row(Card), 2, 7);
    EXPECT_EQ(Shown(card), "Far");

    Receive(Zarn::Protocol::AddItem{
        .Item = MakeShared<Stack>(Stack{.ItemID = Card, .TypeID = Card, .Count = 5, .Level = 1})});
    EXPECT_THAT(Shown(card), testing::StartsWith("Level 1|5/4"));
    EXPECT_TRUE(card.m_cardStateInfo->UpgradeSlider().m_contentSufficientCount->IsActive());

    SetCardLevel(4);
    EXPECT_THAT(Shown(card), testing::StartsWith("Max level|Max"));
    EXPECT_EQ(Shown(preview), "Level 2|x7");
}

TEST_F(ItemsTest, CardScrollsItsListByTheOverflow) {
    auto& list = Build([](Object& parent) -> auto& { return Kit::List(Kit::Size(parent, -1, 500), "List"); });
    ::Card& first = Kit::CardTile(list.Content(), "First");
    ::Card& second = Kit::CardTile(list.Content(), "Second");
    Step();
    // The first card fits already and moves nothing. The second moves the list by 164, the part
    // that doesn't fit, and the first brings it back to 0.
    for (const auto& [card, scrolled] : {std::pair{&first, 0.0f}, {&second, 164}, {&first, 0}}) {
        card->Reveal(card->Owner().GetRect());
        StepSeconds(0.15f);
        EXPECT_NEAR(list.Content().AnchoredPosition().y, scrolled, 0.1f);
    }
}

TEST_F(ItemsTest, CopiesCountUpInASecond) {
    Own({{.TypeID = Card, .Count = 500, .Level = 1}});
    auto& bar = Build([](Object& parent) -> auto& { return Kit::UpgradeBar(parent, "Bar"); });
    bar.Prepare(Inventory::Instance->GetByID(Card));
    // Counts from 3 to 5 of 8 after a delay of one second. The steps add up to 0.9, 1.2, 1.7 and
    // 2.1 seconds: waiting, first copy, second copy, and then the real count of the stack again.
    bar.AnimateCount(3, 5, 8, 1);
    for (const auto& [seconds, text] : {std::pair{0.9f, "3/8"}, {0.3f, "4/8"}, {0.5f, "5/8"}, {0.4f, "500/4"}}) {
        StepSeconds(seconds);
        EXPECT_EQ(Shown(bar), text);
    }
    // Five hundred copies take the same second as two, so the count is over after 1.1 seconds.
    bar.AnimateCount(0, 500, 600, 0);
    StepSeconds(1.1f);
    EXPECT_EQ(Shown(bar), "500/4");
}

TEST_F(ItemsTest, LevelUpPlaysThroughAndCloses) {
    Own({{.TypeID = Card, .Level = 1}});
    auto& view = View<ItemUpgradeView>();
    SetCardLevel(2);
    // The view begins with the old level and a full bar, whatever the stack holds, and afterwards
    // empties it: "4/4" becomes "0/4" while the level goes from 1 to 2.
    StepSeconds(0.9f);
    EXPECT_THAT(Shown(view), HasSubstr("Hero|Level 1|4/4"));
    StepSeconds(4);
    EXPECT_THAT(Shown(view), HasSubstr("Hero|Level 2|0/4|Might|20"));
    Tap(view);
    EXPECT_FALSE(view.IsTopmost());
}

TEST_F(ItemsTest, SecondLevelUpStartsTheViewOverAndCanBeSkipped) {
    auto& view = View<ItemUpgradeView>();
    // The second level-up arrives at three different moments of the first showing. Own puts the
    // card back to level 1 for each round.
    for (const float delay : {0.2f, 2.2f, 5.0f}) {
        Own({{.TypeID = Card, .Level = 1}});
        SetCardLevel(2);
        StepSeconds(delay);
        SetCardLevel(3);
        EXPECT_THAT(Shown(view), HasSubstr("Hero|Level 2|6/6"));

        // The first tap jumps to the end state, with the card at its final place and the stats at
        // 20 and 30. Only the next one closes the view.
        Tap(view);
        EXPECT_THAT(Shown(view), HasSubstr("Hero|Level 3|0/6|Might|20|30"));
        EXPECT_EQ(view.m_cardVisuals->Owner().Position(), view.m_cardEndPos->Position());
        Tap(view);
        EXPECT_FALSE(view.IsTopmost());
    }
}

TEST_F(ItemsTest, RewardViewListsTheTierAndMarksWhatIsCompleted) {
    const auto perArena = [&](Ptr<const ArenaRow> arena, int gems) {
        return Keep(ArenaBundleRow{.Arena = arena, .Bundle = BundleOf(Gem, gems)});
    };
    // The entry with 7 gems matches although it is listed second, and the factor of 2 makes it
    // x14. The first level shows its own reward, 100 times 1.5, and leaves out the one by arena.
    const ArenaBundleReward byArena{{perArena(m_tables.Arenas[1], 1), perArena(m_tables.Arenas[0], 7)}, 2, 1};
    const LevelRow both{.Reward = {{BundleOf(Gold, 100), 1, 1.5f}}, .ArenaReward = {byArena}};
    const Zarn::RowRefs<CampaignLevelRow> steps{
        Keep(CampaignLevelRow{.Levels = {Keep(both)}}),
        Keep(CampaignLevelRow{.Levels = {Keep(LevelRow{.ArenaReward = {byArena}})}}), Keep<CampaignLevelRow>()};
    const auto campaign = MakeShared<Campaign>(Protocol::Campaign{.LastCompleted = 1});
    campaign->Data = Keep(CampaignRow{.Tiers = {Keep(CampaignTierRow{.CampaignLevels = steps})}});

    auto& button = Build([](Object& parent) -> auto& { return Kit::RewardsButton(parent, "Rewards"); });
    button.Prepare(campaign);
    Tap(button);
    auto& view = View<RewardListView>();
    EXPECT_EQ(Shown(view), "Rewards|Level 1|x150|Level 2|x14|Level 3");
    const auto labels = view.Owner().FindAllInChildren<RewardListLabel>();
    EXPECT_TRUE(labels.at(0)->m_contentCompleted->IsActive());
    EXPECT_FALSE(labels.at(1)->m_contentCompleted->IsActive());

    // Neither entry is for this arena, so the second level is left with its title and an error is
    // logged.
    campaign->Arena = m_tables.Arenas[2];
    view.Prepare(campaign);
    EXPECT_EQ(Shown(*view.m_scrollRecycler->Entries().at(1).Label), "Level 2");
    EXPECT_THAT(m_log.TakeErrors(), testing::Contains(HasSubstr("no bundle for the arena")));
}

} // namespace
