/*
 * Presses the home screen's play, ranked, practice and arena widgets through their own handlers
 * and checks which battle, dialog or view follows. The helpers put the player into a known state
 * by setting progress, counts or ratings, and the widgets are then read back through their
 * members. The mode cards are reached by OpenModes and picked by CardOf, so tests of a card call
 * them in that order. The game manager, the inventory and the campaigns are shared singletons,
 * which is why a test that enters a battle and goes on with the menu returns home and lets time
 * pass first.
 */
#include "game/ui/home/home_fixture.h"

#include "content/items/item_labels.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "game/battle/game_manager.h"
#include "game/data/rows/bundle_rows.h"
#include "game/systems/account.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/battle/arenas/arena_views.h"
#include "game/ui/battle/matchmaking/battle_begin_view.h"
#include "game/ui/battle/pause/pause_view.h"
#include "game/ui/battle/play/campaign_label.h"
#include "game/ui/battle/play/game_mode_labels.h"
#include "game/ui/battle/play/level_label.h"
#include "game/ui/battle/play/play_buttons.h"
#include "game/ui/battle/play/play_view.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/menu/home/home_pages.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/purchases/shortage_views.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/audio/music.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Zarn::ViewManager;

class PlayTest : public HomeTest {
protected:
    static GameManager& Game() { return *GameManager::Instance; }

    // Play leads to the mode list only when the trainer campaign is done, hence the progress of
    // 99, which lies beyond its last level. The assertion leaves this helper alone, so a caller
    // still runs on after it fails.
    static void OpenModes() {
        SetProgress(CampaignRow::Trainer, 99);
        The<PlayScreen>().Play();
        StepSeconds(0.5f);
        ASSERT_TRUE(ViewManager::IsTopmostAll<PlayView>());
    }
    // Inactive labels are searched too, so a card can be found whatever its state. Rows are
    // compared by address, and a missing card throws, which fails the test at once instead of
    // handing back a null.
    static CampaignLabel& CardOf(Ptr<const CampaignRow> data) {
        for (CampaignLabel* label : The<PlayView>().Owner().FindAllInChildren<CampaignLabel>(Inactive::Include)) {
            if (label->GetCampaign()->Data == data) {
                return *label;
            }
        }
        throw std::out_of_range("No card of " + data->IDText);
    }
    // LowerBound is the smallest count of Xp that gives the level, so tests stand exactly on the
    // threshold.
    static void ReachLevel(Ptr<const PlayerLevelRow> level) { SetCount(CurrencyItemRow::Xp, level->LowerBound); }

    // Takes out the first item found in the context and tells whether there was one, so that a
    // loop on the result empties the context. The removal arrives as a server message, and such a
    // loop ends because the delivery is applied before the next search.
    static bool RemoveOneFrom(Ptr<const InventoryContextRow> context) {
        const auto item = Inventory::Instance->Items().FindFirst([&](auto& it) { return it.Context == context->ID; });
        if (item) {
            Zarn::Connection::Deliver(Zarn::Protocol::RemoveItem{.ItemID = item->ItemID});
        }
        return static_cast<bool>(item);
    }
    // Closes the dialog in front, and gives its title.
    static std::string DismissDialog() {
        // The cast to a reference throws if the view in front is of another kind, so an unexpected
        // view fails the test. The title is copied before the dialog closes.
        auto& dialog = dynamic_cast<GenericDialog&>(*ViewManager::GetByName("Views")->Stack().back());
        const std::string title = dialog.m_textTitle->GetText();
        dialog.Close();
        StepSeconds(0.5f);
        return title;
    }
};

TEST_F(PlayTest, BattleAndRankedLeadToTheTrainerUntilThatIsDone) {
    The<PlayScreen>().Play();
    EXPECT_EQ(Game().Campaign()->Data, CampaignRow::Trainer);
    Game().ReturnHome();
    StepSeconds(1);

    // The same button is pressed before and after the trainer is done, so the different outcome
    // comes from the progress alone.
    ButtonPlay& ranked = *The<GameModeLabelMultiplayer>().m_buttonPlay;
    ranked.OnClick();
    EXPECT_EQ(Game().Campaign()->Data, CampaignRow::Trainer);
    Game().ReturnHome();
    StepSeconds(1);

    OpenModes();
    ranked.OnClick();
    EXPECT_TRUE(ViewManager::GetByName("Views")->Has<BattleBeginView>());
}

TEST_F(PlayTest, TheMenuMusicReturnsWhenABattleIsLeftFromThePause) {
    // Reads the clip anew at each call, since the music changes while the test runs.
    const auto playing = [] { return Zarn::Music::Instance->m_audioSource->m_clip; };
    The<ButtonPractice>().Practice();
    StepSeconds(6);
    EXPECT_NE(playing(), AudioClip::Load("music/menu"));

    auto& pause = Zarn::View::Create<PauseView>();
    pause.Show();
    StepSeconds(0.5f);
    pause.ExitNoConfirmation();
    StepSeconds(3);
    EXPECT_EQ(playing(), AudioClip::Load("music/menu"));
}

TEST_F(PlayTest, NothingStartsWithoutTheDecksThatItNeeds) {
    // Practice starts with the fixture's decks, which shows that the refusals further down come
    // from the items taken away.
    The<ButtonPractice>().Practice();
    EXPECT_EQ(Game().GameMode(), GameManager::Mode::Practice);
    Game().ReturnHome();
    StepSeconds(1);

    while (RemoveOneFrom(InventoryContextRow::LoadoutProjectile)) {
    }
    The<PlayScreen>().Play();
    EXPECT_EQ(DismissDialog(), "MI_BULLET_REQUIRED_TITLE");
    The<GameModeLabelMultiplayer>().m_buttonPlay->OnClick();
    EXPECT_EQ(DismissDialog(), "MI_BULLET_REQUIRED_TITLE");
    The<ButtonPractice>().Practice();
    EXPECT_EQ(DismissDialog(), "MI_BULLET_REQUIRED_TITLE");

    // The projectile loadout is still empty here, so the new title shows that the blocks are
    // checked before the bullets.
    RemoveOneFrom(InventoryContextRow::LoadoutLevelBlock);
    The<ButtonPractice>().Practice();
    EXPECT_EQ(DismissDialog(), "MI_GUARDIANS_REQUIRED_TITLE");
    EXPECT_EQ(Game().GameMode(), GameManager::Mode::None);
}

TEST_F(PlayTest, ALevelTakesItsEntryCostAndAgainAtARestart) {
    OpenModes();
    const CampaignLabel& card = CardOf(CampaignRow::Adventure);
    const ItemAmount cost = *card.GetCampaign()->GetLevel(0)->EntryCost;
    SetCount(cost.Item, 0);
    card.m_levelLabels[0]->m_playButton->OnClick();
    EXPECT_EQ(Game().GameMode(), GameManager::Mode::None);
    ASSERT_TRUE(ViewManager::IsTopmostAll<ActionPointView>());
    The<ActionPointView>().Close();

    // Three times the cost pays for the entry and one restart with one cost left over: 3 becomes 2
    // at the first click and 1 at the restart.
    SetCount(cost.Item, 3 * cost.Count);
    card.m_levelLabels[0]->m_playButton->OnClick();
    EXPECT_EQ(Game().Campaign(), card.GetCampaign());
    EXPECT_EQ(Inventory::Instance->Count(cost.Item), 2 * cost.Count);

    auto& restart = The<ButtonRestart>();
    // Kept to prove that the restart makes another level object and does not reuse the running
    // one.
    const auto firstTry = Game().Level();
    EXPECT_FALSE(restart.FreeRestart());
    restart.OnClick();
    EXPECT_NE(Game().Level(), firstTry);
    EXPECT_EQ(Inventory::Instance->Count(cost.Item), cost.Count);
}

TEST_F(PlayTest, ACardFollowsItsCampaignAndThePlayersLevel) {
    OpenModes();
    const CampaignLabel& card = CardOf(CampaignRow::BossFight);
    EXPECT_TRUE(card.m_contentLocked->IsActive());
    EXPECT_FALSE(card.m_canvasGroup->IsInteractable());
    ReachLevel(CampaignRow::BossFight->PlayerLevelRequirement);
    EXPECT_FALSE(card.m_contentLocked->IsActive());
    EXPECT_TRUE(card.m_levelLabels[0]->Owner().IsActive());
    EXPECT_FALSE(card.m_levelLabels[1]->Owner().IsActive()) << "the step offers one level";

    // Progress counts finished levels while the text names the one to play, so 1 reads as "Level
    // 2".
    SetProgress(CampaignRow::BossFight, 1);
    EXPECT_THAT(card.m_textLevel->GetText().ShownText(), HasSubstr("Level 2 of"));
    SetProgress(CampaignRow::BossFight, 99);
    EXPECT_FALSE(card.m_content->IsActive());
    EXPECT_TRUE(card.m_completedContent->IsActive());

    // A join brings campaigns anew, so the card has to hold the object that Campaigns has now. Its
    // content shows again because the join replaces the progress of 99 set above.
    Rejoin();
    EXPECT_EQ(card.GetCampaign(), Campaigns::Instance->Get(CampaignRow::BossFight));
    EXPECT_TRUE(card.m_content->IsActive());
}

TEST_F(PlayTest, ProgressNeverCountsPastTheLastLevel) {
    SetProgress(CampaignRow::Trainer, 99);
    const auto& label = The<CampaignCompletionLabel>();
    const size_t levels = Campaigns::Instance->Get(CampaignRow::Trainer)->CurrentCampaignLevels().size();
    // Both places take the same argument, so 99 must be cut to the number of levels on the left as
    // well.
    EXPECT_EQ(label.m_text->GetText(), fmt::format("{0}/{0}", levels));
    EXPECT_EQ(label.m_slider->NormalizedValue(), 1);
}

TEST_F(PlayTest, ARerollBlocksItsButtonOnlyFromPaymentToAnswer) {
    OpenModes();
    ReachLevel(CampaignRow::Infinite->PlayerLevelRequirement);
    const CampaignLabel& card = CardOf(CampaignRow::Infinite);
    ButtonBuy& reroll = *card.m_rerollButton;
    // Both flags have to hold for the button to take a press.
    const auto takesInput = [&] {
        return reroll.m_canvasGroup->IsInteractable() && reroll.m_canvasGroup->BlocksRaycasts();
    };
    const ItemAmount cost = *CampaignRow::Infinite->RerollCost;

    SetCount(cost.Item, 0);
    reroll.OnClick();
    EXPECT_TRUE(takesInput());

    SetCount(cost.Item, cost.Count);
    reroll.OnClick();
    EXPECT_FALSE(takesInput());
    // The new progress plays the part of the server's answer and frees the button, even before
    // Sync.
    SetProgress(CampaignRow::Infinite, 0);
    EXPECT_TRUE(takesInput());
    Sync();
    // One request after two presses: the press without the means to pay sent nothing.
    ASSERT_EQ(Sent<Protocol::RerollCampaignLevel>().size(), 1);
    EXPECT_EQ(Sent<Protocol::RerollCampaignLevel>()[0].CampaignID, card.GetCampaign()->CampaignID);
}

TEST_F(PlayTest, AFixedLayoutPreviewsAtMostFourKnownBlocksThatLookDifferent) {
    OpenModes();
    LevelLabel& label = *CardOf(CampaignRow::Adventure).m_levelLabels[0];
    const Shared<Campaign> campaign = Campaigns::Instance->Get(CampaignRow::Adventure);
    // The cast reaches the shared row of the game data, not a copy, so Prepare sees the new layout
    // through the campaign.
    auto& level = const_cast<LevelRow&>(*campaign->GetLevel(0));
    const auto previews = [&](std::vector<LayoutBlock> layout) {
        level.Layout = Zarn::ArrayCell<LayoutBlock>(std::move(layout));
        label.Prepare(campaign, 0);
        // The count falls from 4 to 2 to 1 over the calls, so Prepare has to clear the previews of
        // the call before.
        return label.m_cardParent->ChildCount();
    };
    EXPECT_EQ(previews({{1}, {2}, {3}, {4}, {5}, {6}}), 4);
    // The repeated 1 counts once and 9999 has no row, which leaves 1 and 2.
    EXPECT_EQ(previews({{1}, {1}, {9999}, {2}}), 2);
    // Two different blocks with one picture look alike, so a single preview remains.
    const_cast<LevelBlockRow&>(*GameData::LevelBlocks[2]).Illustration = GameData::LevelBlocks[1]->Illustration;
    EXPECT_EQ(previews({{1}, {2}}), 1);
}

TEST_F(PlayTest, GoToEternalBringsTheEndlessCardIntoSight) {
    OpenModes();
    The<PlayView>().GoToEternal();
    StepSeconds(0.5f);
    Object& card = CardOf(CampaignRow::Infinite).Owner();
    const Rect viewport = card.FindInParents<ScrollView>()->Viewport().WorldBounds();
    EXPECT_GE(card.GetRect().WorldBounds().Min.y, viewport.Min.y);
    EXPECT_LE(card.GetRect().WorldBounds().Max.y, viewport.Max.y);
}

TEST_F(PlayTest, ArenaCardsFollowTheRating) {
    SetProgress(CampaignRow::Trainer, 99);
    The<ButtonArenas>().OnClick();
    const auto cards = The<ArenaView>().m_labelParent->FindAllInChildren<ArenaTitleLabel>();
    // Sends the rating and reads the state of the cards in order. The locked content may be absent
    // on a card, which then counts as unlocked, and a card that is neither locked nor current is
    // passed.
    const auto statesAt = [&](float rating) {
        Zarn::Connection::Deliver(Protocol::RatingChange{.Rating = rating});
        std::vector<std::string> states;
        for (const ArenaTitleLabel* card : cards) {
            const bool locked = card->m_contentLocked && card->m_contentLocked->IsActive();
            states.push_back(locked ? "locked" : card->m_contentCurrent->IsActive() ? "current" : "passed");
        }
        return states;
    };
    // The requirement itself is enough: half a point below it the card before is still current,
    // and at the exact value this one is.
    const float second = *cards[2]->Data()->TrophyRequirement;
    EXPECT_THAT(statesAt(second - 0.5f), ElementsAre("passed", "current", "locked", "locked"));
    EXPECT_THAT(statesAt(second), ElementsAre("passed", "passed", "current", "locked"));
    EXPECT_THAT(statesAt(1e6f), ElementsAre("passed", "passed", "passed", "current"));
    EXPECT_THAT(cards[2]->m_buffLabel->m_textDescription->GetText().ShownText(), testing::ContainsRegex("25.*%"));

    // The last rating made cards[3] current, and the view needs time to scroll to it.
    StepSeconds(1);
    const Rect viewport = The<ArenaView>().m_scrollRect->Viewport().WorldBounds();
    EXPECT_GE(cards[3]->Owner().GetRect().WorldBounds().Min.y, viewport.Min.y);

    // The blank row lives only as long as this test, so the card prepared from it is destroyed
    // before the row goes.
    const ArenaRow blank;
    cards[1]->Prepare(&blank);
    EXPECT_TRUE(cards[1]->m_contentLocked->IsActive());
    EXPECT_FALSE(cards[1]->m_cardUnlockContent->IsActive());
    cards[1]->Owner().DestroyNow();
}

TEST_F(PlayTest, AnArenaListsEachKindOfChestOnce) {
    static LootBoxItemRow box;
    box.LabelPrefab = ItemLabelLootboxTemplate;
    const BundleContentRow chest{.Item = &box};
    const BundleContentRow gold{.Item = CurrencyItemRow::Gold};
    // The same chest stands twice around a currency: the repeat is dropped and gold is no chest,
    // so one label remains.
    const BundleRow reward{.Contents = Zarn::RowRefs<BundleContentRow>({&chest, &gold, &chest})};
    const ArenaRow arena{.VictoryReward = &reward};
    The<ArenaInfoView>().Prepare(&arena);
    EXPECT_EQ(The<ArenaInfoView>().m_rewardsParent->ChildCount(), 1);
}

} // namespace
