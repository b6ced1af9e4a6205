/*
 * Plays the missions of a noble through the server's own request handling and checks what the
 * players are told and what changes in the scenario. A test puts a host noble beside a target,
 * opens an offer (through the map rules or a battle request), then answers it with Act, which
 * picks a random seed so the roll comes out as the test wants. The answer arrives as a result
 * command in the client's played list, which LastResult searches, while effects are read from the
 * server's objects. The order is fixed: an answer without an open offer is refused, and an offer
 * is used up by its answer.
 */
#include "PlayerActionsGame.h"

#include "Base/Random.h"
#include "Base/Streams/CStreamBits.h"
#include "Client/Commands/CCmdNobleActionMsg.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Client/Requests/CNobleActionCancelMsg.h"
#include "Client/Requests/CNobleActionMsg.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFraming.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Units/CVisitorReviveUnit.h"
#include "Server/Rules/Modifiers.h"
#include "Server/Rules/NobleActions.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/SpellChoices.h"
#include "Server/Thread/CKelServer.h"

#include <array>
#include <optional>
#include <set>

using namespace zvtest;

namespace
{
// Upper bound of the seed search in Act: seeds 0 to kRandomTableSize - 1 are tried and the first
// that fits is taken. The same constant sizes the saved generator table.
constexpr int kSeeds = kRandomTableSize;
// The leader upgrade that makes a leader incorruptible.
const CKelmoraID kIncorruptible("G000UM0072");

// The humans' diplomat lord with nobles beside every kind of target: the
// computer player's stack and capital (its garrison alive again), a
// neutral village, the merchant, a mage and a ruin.
class NobleMissions : public PlayerActionsGame
{
protected:
  LLordCategory Lord() const override { return LLordCategory::L_DIPLOMAT; }

  void SetUp() override
  {
    // The base fixture comes first, because BotStack and Change below already need the running
    // game and its players.
    PlayerActionsGame::SetUp();
    m_foreign = BotStack();
    // The garrison is edited directly on the server, so the capital is named for a refresh.
    // Otherwise the client would keep the old units and the cache comparison at the end of Act
    // would fail.
    Change(
        [&](CKelmoraScenarioMap& map)
        {
          const CKelUnitGroup* garrison = GetUnitGroup(&map, m_botCapital);
          for (int i = 0; i < garrison->GetUnitCount(&map); ++i)
          {
            // Units are revived before hit points are added, so that poison, shuffle and theft
            // meet a living garrison.
            ApplyReviveUnit(*garrison->GetUnitId(i), &map, 1);
            ApplyChangeUnitHP(*garrison->GetUnitId(i), 9999, &map, 1);
          }
          m_mage = FirstSite<CKelSiteMage>(map);
          const CKelRuinList* ruins = GetRuinList(&map);
          // An empty list leaves the identifier invalid instead of dereferencing the end. The
          // tests check validity before they use it.
          m_ruin = ruins->Begin() != ruins->End() ? *ruins->Begin() : CKelmoraID();
          const CFortificationList* forts = GetFortificationList(&map);
          for (auto it = forts->Begin(); it != forts->End(); ++it)
          {
            const CKelVillage* village = FindObjectAs<CKelVillage>(&map, &*it);
            // Both conditions matter: no owner, so that the village can be bribed, and no stack
            // registered in it. The loop does not stop at a match, so with several such villages
            // the last one is kept.
            if (village != nullptr && village->GetOwnerId() == nullptr && village->GetStackId() == nullptr)
            {
              m_neutralVillage = *it;
            }
          }
        },
        {m_botCapital});
  }

  // Picks a site by its class, through FindObjectAs, and not by a stored type. Without a match the
  // result is the invalid identifier, which callers must test for.
  template <class Site> static CKelmoraID FirstSite(CKelmoraScenarioMap& map)
  {
    const CKelSiteList* sites = GetSiteList(&map);
    for (auto it = sites->Begin(); it != sites->End(); ++it)
    {
      if (FindObjectAs<Site>(&map, &*it) != nullptr)
      {
        return *it;
      }
    }
    return CKelmoraID();
  }

  // Asks the server's rules what the host may do to the target at this moment. It neither opens
  // nor uses an offer.
  NobleActionSet Possible(const CKelmoraID& target)
  {
    return OnServer<NobleActionSet>(
        [&](CKelmoraScenarioMap& map)
        {
          NobleActionSet set;
          GetPossibleNobleActions(&map, m_host, target, &set);
          return set;
        });
  }

  // The noble action request, handled by the server's dispatch in one step
  // with its generator seeded so that the roll against the target comes
  // out as wanted (stolen gold draws its amount before the roll).
  void Act(const CKelmoraID& noble, const LNobleActionCat& category, const CKelmoraID& target,
           const CKelmoraID* object, bool success)
  {
    CNobleActionMsg request(noble, target, object, category);
    // The request is serialised here and later handed straight to the dispatcher, not sent over
    // the connection. That lets the seed search, the reseeding and the handling run in one closure
    // on the server, with no other draw slipping in between.
    CStreamBits stream;
    ASSERT_TRUE(WriteNetMsg(request, stream));
    const std::vector<unsigned char> bytes(stream.GetData(), stream.GetData() + stream.GetSize());
    ASSERT_TRUE(m_game.RunOnServer(
        [&]
        {
          // Computed by the server's rule on the present state, directly before the request is
          // handled, so the handler works from the same chance.
          const int chance = ComputeNobleActionChance(category, &Map(), target);
          const CKelmoraID* owner = GetObjectOwner(&Map(), &target);
          const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
          // Bound of the gold draw: for an owned target it follows from the owner's current gold,
          // for a neutral one it is a fixed setting. Only the gold category uses it.
          const int limit = owner != nullptr
                                ? variables->GetStealRace().Of(FindPlayer(&Map(), *owner)->GetBank().Get(0))
                                : variables->GetStealNeutral();
          // Each try starts from the same generator state.
          int index = 0;
          std::array<uint32_t, kRandomTableSize> table{};
          // Position and table are both saved, since the trial draws below change them.
          GetRandomState(&index, table.data());
          for (int seed = 0; seed < kSeeds; ++seed)
          {
            SetRandomState(index, table.data());
            SeedRandom(seed);
            if (category == LNobleActionCat::L_STEAL_GOLD)
            {
              // The amount is thrown away. The draw only moves the generator on, so that the next
              // two numbers are the ones the handler will use for its roll.
              Random(limit);
            }
            const int first = Random(100);
            const int second = Random(100);
            // The roll is the integer mean of two draws and succeeds when the chance reaches it.
            // Draws of 30 and 61 give 91 / 2 = 45: a chance of 45 succeeds, one of 44 fails.
            // Comparing with the wanted outcome lets one loop search for either.
            if ((chance >= (first + second) / 2) == success)
            {
              // The trial has used up the draws it tested. Restoring the state and seeding again
              // makes the handler draw the same numbers; without this it would roll with the ones
              // that follow.
              SetRandomState(index, table.data());
              SeedRandom(seed);
              m_game.GetServer()->GetDispatcher()->Dispatch(bytes.data(), kNetSingleClientId,
                                                            static_cast<int>(bytes.size()));
              // Leaves only the closure, skipping the failure below, which is reached when no seed
              // fits and no request was dispatched.
              return;
            }
          }
          ADD_FAILURE() << "no seed gives the wanted roll";
        }));
    ASSERT_TRUE(m_game.Settle());
    ExpectCacheEqualsServer();
  }

  // The last result the client played.
  const CCmdNobleResultMsg* LastResult() const
  {
    // Searches from the newest command back, so earlier results in the same test are passed over.
    // The pointer belongs to the played list, and null means that no result has arrived yet.
    for (auto it = m_game.played.rbegin(); it != m_game.played.rend(); ++it)
    {
      if ((*it)->GetType() == kCmdNobleResult)
      {
        return static_cast<const CCmdNobleResultMsg*>(it->get());
      }
    }
    return nullptr;
  }

  bool Exists(const CKelmoraID& id)
  {
    return OnServer<bool>([&](CKelmoraScenarioMap& map) { return map.FindObject(&id) != nullptr; });
  }

  // Adds up the whole garrison, so a loss shows whichever unit was hit. The city must have a unit
  // group.
  int GarrisonHp(const CKelmoraID& city)
  {
    return OnServer<int>(
        [&](CKelmoraScenarioMap& map)
        {
          int total = 0;
          const CKelUnitGroup* garrison = GetUnitGroup(&map, city);
          for (int i = 0; i < garrison->GetUnitCount(&map); ++i)
          {
            total += FindObjectAs<CKelUnit>(&map, garrison->GetUnitId(i))->GetHp();
          }
          return total;
        });
  }

  std::vector<CKelmoraID> GarrisonOrder()
  {
    return OnServer<std::vector<CKelmoraID>>(
        [&](CKelmoraScenarioMap& map)
        {
          std::vector<CKelmoraID> order;
          const CKelUnitGroup* garrison = GetUnitGroup(&map, m_botCapital);
          for (int position = 0; position < 6; ++position)
          {
            const CKelmoraID* unit = garrison->GetUnitIdAt(position);
            // An empty position is recorded as the invalid identifier, so a unit that moves to a
            // free place changes the list just as a swap does: A, none, B differs from A, B, none.
            order.push_back(unit != nullptr ? *unit : CKelmoraID());
          }
          return order;
        });
  }

  CKelmoraID m_foreign;
  CKelmoraID m_mage;
  CKelmoraID m_ruin;
  CKelmoraID m_neutralVillage;
};

// Each category of noble action against the target that offers it, played
// through the request with the roll seeded to succeed: the result goes to
// the players and the action takes effect; the noble lives on.
TEST_F(NobleMissions, EachCategorySucceeds)
{
  const CKelmoraID sword = MakeItem(m_foreign, kSword);
  // The undead know a spell the humans may take from them.
  CKelmoraID botSpell;
  Change(
      [&](CKelmoraScenarioMap& map)
      {
        for (const char* text : {"G000SS0021", "G000SS0022", "G000SS0023", "G000SS0024", "G000SS0025"})
        {
          ApplyPlayerAddKnownSpell(m_bot, CKelmoraID(text), CTurnNumber(0), &map, 1);
        }
        std::set<CKelmoraID> spells;
        // The spell must be one the rules let the host take. If there is none, botSpell stays
        // invalid and the loop below reports that case as a failure.
        if (GetTransferableSpells(&map, m_bot, &m_host, &spells))
        {
          botSpell = *spells.begin();
        }
      },
      {m_bot});
  // Takes the first entry of the stock, so the merchant must have at least one ware.
  const CKelmoraID ware =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map)
                           { return FindObjectAs<CKelSiteMerchant>(&map, &m_merchant)->Begin()->item; });
  const CKelmoraID mageSpell = OnServer<CKelmoraID>(
      [&](CKelmoraScenarioMap& map)
      {
        std::set<CKelmoraID> spells;
        // Validity is tested first, so the rules are not asked about a mage that does not exist.
        // Both a missing mage and a mage with nothing new to teach end in the invalid identifier.
        return m_mage.IsValid() && GetUnknownSiteSpells(&map, m_mage, m_host, &spells) ? *spells.begin()
                                                                                       : CKelmoraID();
      });
  const CKelmoraID foreignLeader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_foreign)->GetLeaderId(); });
  const int foreignHp = Hp(foreignLeader);
  const int botGold = Gold(m_bot);
  const int garrisonHp = GarrisonHp(m_neutralVillage);
  // Room in the bank for stolen gold.
  Change(
      [&](CKelmoraScenarioMap& map)
      {
        CCurrency bank = FindPlayer(&map, m_host)->GetBank();
        bank.Set(0, 5000);
        ApplyChangePlayerBank(m_host, bank, &map, 1);
      },
      {m_host});
  // Read after the bank was set to 5000, so that the difference checked later is the stolen amount
  // and not the preparation.
  const int hostGold = Gold(m_host);
  const std::vector<CKelmoraID> garrisonOrder = GarrisonOrder();

  struct Case
  {
    const char* what;
    LNobleActionCat category;
    CKelmoraID target;
    // No value means the category needs no object. A value that holds an invalid identifier means
    // the object could not be found, which counts as a failure.
    std::optional<CKelmoraID> object;
    std::function<void(const CKelmoraID& noble)> check;
  };
  using C = LNobleActionCat;
  // The cases share one scenario, so their order matters. The village is poisoned before the bribe
  // hands it to the host, and the assassination comes last because it removes the stack that
  // earlier cases aim at.
  const Case cases[] = {
      {"spy on a stack's owner",
       C::L_SPY,
       m_foreign,
       {},
       [&](const CKelmoraID&) { EXPECT_TRUE(HasSpy(m_host, m_bot)); }},
      {"poison a stack",
       C::L_POISON_STACK,
       m_foreign,
       {},
       [&](const CKelmoraID&)
       {
         EXPECT_LT(Hp(foreignLeader), foreignHp);
         // Poison has to leave the leader alive, and the assassination at the end still needs this
         // stack.
         EXPECT_GE(Hp(foreignLeader), 1);
       }},
      {"steal an item", C::L_STEAL_ITEM, m_foreign, sword,
       [&](const CKelmoraID& noble) { EXPECT_TRUE(Holds(noble, sword)); }},
      {"poison a city",
       C::L_POISON_CITY,
       m_neutralVillage,
       {},
       [&](const CKelmoraID&) { EXPECT_LT(GarrisonHp(m_neutralVillage), garrisonHp); }},
      {"shuffle a garrison",
       C::L_MISFIT,
       m_botCapital,
       {},
       [&](const CKelmoraID&) { EXPECT_NE(GarrisonOrder(), garrisonOrder); }},
      {"steal gold",
       C::L_STEAL_GOLD,
       m_botCapital,
       {},
       [&](const CKelmoraID&)
       {
         EXPECT_GT(Gold(m_host), hostGold);
         EXPECT_LT(Gold(m_bot), botGold);
         // The gain must match the amount announced to the players exactly, not merely be
         // positive.
         EXPECT_EQ(Gold(m_host) - hostGold, LastResult()->GetValue());
       }},
      {"steal a spell", C::L_STEAL_SPELL, m_botCapital, botSpell,
       [&](const CKelmoraID&)
       {
         EXPECT_TRUE(OnServer<bool>(
             [&](CKelmoraScenarioMap& map)
             { return GetPlayerKnownSpells(FindPlayer(&map, m_host), &map)->Contains(botSpell); }));
       }},
      {"steal a ware", C::L_STEAL_MERCHANT, m_merchant, ware,
       [&](const CKelmoraID& noble)
       {
         EXPECT_TRUE(OnServer<bool>(
             [&](CKelmoraScenarioMap& map)
             {
               const CKelInventory* inventory = GetInventoryOf(noble, &map);
               // The noble was made for this case alone, so exactly one item in its inventory is
               // taken as the stolen ware.
               return inventory != nullptr && inventory->GetItemCount() == 1;
             }));
       }},
      {"steal a mage's spell", C::L_STEAL_MAGE, m_mage, mageSpell,
       [&](const CKelmoraID&)
       {
         EXPECT_TRUE(OnServer<bool>(
             [&](CKelmoraScenarioMap& map)
             { return GetPlayerKnownSpells(FindPlayer(&map, m_host), &map)->Contains(mageSpell); }));
       }},
      {"spy on a ruin",
       C::L_SPY_RUIN,
       m_ruin,
       {},
       [&](const CKelmoraID&)
       {
         EXPECT_TRUE(OnServer<bool>([&](CKelmoraScenarioMap& map)
                                    { return FindObjectAs<CKelRuin>(&map, &m_ruin)->IsVisitedBy(m_host); }));
       }},
      {"bribe a village",
       C::L_BRIBE,
       m_neutralVillage,
       {},
       [&](const CKelmoraID&)
       {
         EXPECT_TRUE(
             OnServer<bool>([&](CKelmoraScenarioMap& map)
                            { return CKelmoraID::Equal(GetObjectOwner(&map, &m_neutralVillage), &m_host); }));
       }},
      {"assassinate a lone leader",
       C::L_ASSASSINATE,
       m_foreign,
       {},
       [&](const CKelmoraID&) { EXPECT_FALSE(Exists(m_foreign)); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    if (!c.target.IsValid() || (c.object && !c.object->IsValid()))
    {
      ADD_FAILURE() << "the sample lacks the target";
      continue;
    }
    // Nobles that succeed stay on the map, so those aimed at the same target gather round it.
    // NobleBeside passes over cells that take no stack; m_foreign needs four in this test.
    const CKelmoraID noble = NobleBeside(c.target);
    OfferNoble(noble, c.target);
    // Checked before acting, because the action may take away its own precondition, as a bribe
    // does. The assertion ends the whole test, whereas a missing target only skips its case.
    ASSERT_EQ(Possible(c.target).count(c.category), 1u);
    // The log keeps growing through the test, so the count is compared before and after the
    // action.
    const int failures = CountLines("Action NobleAction failed.\n");
    Act(noble, c.category, c.target, c.object ? &*c.object : nullptr, true);
    EXPECT_EQ(CountLines("Action NobleAction failed.\n"), failures);
    ASSERT_NE(LastResult(), nullptr);
    EXPECT_TRUE(LastResult()->IsSuccess());
    // No category occurs twice in the list, so a result left over from the previous case would be
    // noticed here.
    EXPECT_EQ(LastResult()->GetActionId(), c.category.GetId());
    EXPECT_TRUE(Exists(noble));
    c.check(noble);
  }
}

// A failed roll costs the noble its stack, and the players are told what
// was tried; the target stays as it was.
TEST_F(NobleMissions, FailureDestroysTheNoble)
{
  const CKelmoraID sword = MakeItem(m_foreign, kSword);
  const CKelmoraID ware =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map)
                           { return FindObjectAs<CKelSiteMerchant>(&map, &m_merchant)->Begin()->item; });
  const int botGold = Gold(m_bot);
  const CKelmoraID leader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_foreign)->GetLeaderId(); });
  const int hp = Hp(leader);
  struct Case
  {
    LNobleActionCat category;
    CKelmoraID target;
    std::optional<CKelmoraID> object;
  };
  using C = LNobleActionCat;
  // The order is free here: a failed attempt leaves its target unchanged, so stack, capital and
  // merchant can be used again. The lost noble also frees its cell.
  const Case cases[] = {
      {C::L_POISON_STACK, m_foreign, {}},  {C::L_ASSASSINATE, m_foreign, {}},
      {C::L_STEAL_ITEM, m_foreign, sword}, {C::L_STEAL_GOLD, m_botCapital, {}},
      {C::L_MISFIT, m_botCapital, {}},     {C::L_STEAL_MERCHANT, m_merchant, ware},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.category.GetId());
    const CKelmoraID noble = NobleBeside(c.target);
    OfferNoble(noble, c.target);
    Act(noble, c.category, c.target, c.object ? &*c.object : nullptr, false);
    ASSERT_NE(LastResult(), nullptr);
    // Six different categories are tried, so this also proves that the result is from this round
    // and not the one before.
    EXPECT_EQ(LastResult()->GetActionId(), c.category.GetId());
    EXPECT_FALSE(LastResult()->IsSuccess());
    EXPECT_FALSE(Exists(noble));
    EXPECT_TRUE(Exists(c.target));
  }
  // Compared once after all the rounds, so damage or loss from any one of them would show.
  EXPECT_EQ(Hp(leader), hp);
  EXPECT_TRUE(Holds(m_foreign, sword));
  EXPECT_EQ(Gold(m_bot), botGold);
}

// A duel always succeeds: the two leaders fight alone, every other unit
// kept out of the battle.
TEST_F(NobleMissions, ADuelOpensABattleOfTheLeaders)
{
  const CKelmoraID noble = NobleBeside(m_foreign);
  OfferNoble(noble, m_foreign);
  const int battles = CountPlayed(kCmdBattleStart);
  // Act still looks for a seed whose roll would succeed, as it does for the other categories.
  Act(noble, LNobleActionCat::L_DUEL, m_foreign, nullptr, true);
  ASSERT_NE(LastResult(), nullptr);
  EXPECT_TRUE(LastResult()->IsSuccess());
  EXPECT_EQ(CountPlayed(kCmdBattleStart), battles + 1);
  // The battle has only been opened at this point, so the noble must still be there.
  EXPECT_TRUE(Exists(noble));
}

// A noble that reaches a stack led by an incorruptible leader is lost at
// once, without a roll; its owner hears that nothing was possible.
TEST_F(NobleMissions, AnIncorruptibleLeaderEndsTheNoble)
{
  const CKelmoraID leader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, m_foreign)->GetLeaderId(); });
  Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(AddUnitModifier(&map, leader, kIncorruptible)); },
         {leader});
  const CKelmoraID noble = NobleBeside(m_foreign);
  const int offers = CountPlayed(kCmdNobleAction);
  // No action follows: making the offer is enough to lose the noble. The call still returns true,
  // which OfferNoble expects.
  OfferNoble(noble, m_foreign);
  ASSERT_TRUE(m_game.Settle());
  // OfferNoble does not compare client and server as Act does, so the loss of the noble is checked
  // on the client here.
  ExpectCacheEqualsServer();
  EXPECT_FALSE(Exists(noble));
  EXPECT_TRUE(Exists(m_foreign));
  // The command that normally carries the offer is still sent once, although the noble is already
  // gone.
  EXPECT_EQ(CountPlayed(kCmdNobleAction), offers + 1);
  EXPECT_EQ(CountPlayed(kCmdNobleResult), 0);
}

// An offer is answered once: a second action on it is refused without
// change, and so is a cancel; a cancel of a fresh offer spends the noble's
// movement.
TEST_F(NobleMissions, AnOfferIsUsedOnce)
{
  const CKelmoraID noble = NobleBeside(m_foreign);
  OfferNoble(noble, m_foreign);
  Act(noble, LNobleActionCat::L_SPY, m_foreign, nullptr, true);
  ASSERT_TRUE(Exists(noble));
  // Taken after the spying has taken effect, so that only changes made by the two refused requests
  // could make it differ.
  const std::string snapshot = Snapshot();
  // A different category from the first, so the refusal is due to the used offer and not to
  // repeating the same mission.
  CNobleActionMsg again(noble, m_foreign, nullptr, LNobleActionCat::L_POISON_STACK);
  Request(again);
  CNobleActionCancelMsg cancel(noble);
  Request(cancel);
  EXPECT_EQ(CountLines("Action NobleAction failed.\n"), 1);
  EXPECT_EQ(CountLines("Action NobleActionCancel failed.\n"), 1);
  EXPECT_EQ(Snapshot(), snapshot);

  const CKelmoraID other = NobleBeside(m_botCapital);
  OfferNoble(other, m_botCapital);
  // Without movement left beforehand, the zero expected after the cancel would prove nothing.
  ASSERT_GT(Movement(other), 0);
  CNobleActionCancelMsg cancelOther(other);
  Request(cancelOther);
  EXPECT_EQ(Movement(other), 0);
}

// A noble led into another's stack by a battle request chooses its action
// instead of fighting: the offer reaches its owner.
TEST_F(NobleMissions, RunningIntoAStackOpensTheChoice)
{
  const CKelmoraID noble = NobleBeside(m_foreign);
  const int offers = CountPlayed(kCmdNobleAction);
  CStackBattleMsg battle(noble, m_foreign);
  Request(battle);
  EXPECT_EQ(CountPlayed(kCmdNobleAction), offers + 1);
  EXPECT_EQ(CountPlayed(kCmdBattleStart), 0);
  // OfferNoble was not called: the battle request itself opened the offer that this action
  // answers.
  Act(noble, LNobleActionCat::L_SPY, m_foreign, nullptr, true);
  EXPECT_TRUE(HasSpy(m_host, m_bot));
}
}
