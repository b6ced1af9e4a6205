/*
 * Runs one computer player's turn as a state machine. A turn info command prepares the managers
 * and grants the difficulty bonus; after that each Step first runs the queued replies and then at
 * most one step of the current manager, moving to the next state when that manager reports that it
 * is done. OnCommand updates flags and logs at once, but queues replies to battles, offers and
 * messages for the next Step. A running battle or an awaited answer holds the states back, not the
 * replies. The save functions keep the player's memory and blocking stacks in a block shared by
 * several players.
 */
#include "ai/Player/CAi.h"

#include "Base/Random.h"
#include "Client/Commands/CCmdAcceptAllianceMsg.h"
#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Commands/CCmdBreakAllianceMsg.h"
#include "Client/Commands/CCmdGiveGoldMsg.h"
#include "Client/Commands/CCmdMoveStackMsg.h"
#include "Client/Commands/CCmdNobleActionMsg.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Client/Commands/CCmdOpenBagMsg.h"
#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Client/Commands/CCmdProposeTradeMsg.h"
#include "Client/Commands/CCmdStackDestroyedMsg.h"
#include "Client/Commands/CCmdTradeAcceptMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/World/CAiAttitudes.h"
#include "Data/World/CAiMessageCategory.h"
#include "Data/World/CAiMessagesTable.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Battle/Driver/BattleQuestion.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/Income.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Battle/BattleAi.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/ChooseNobleAction.h"
#include "ai/Managers/StackUpkeep.h"

#include <cmath>
#include <cstring>

namespace
{
// With its terminator the mark takes 7 bytes, so it ends before the version at offset 8.
constexpr char kMagic[] = "AISAVE";

void WriteInt32(unsigned char* at, uint32_t value)
{
  // The lowest byte goes first whatever the byte order of the machine: 0x01020304 is stored as 04
  // 03 02 01.
  for (int i = 0; i < 4; ++i)
  {
    at[i] = static_cast<unsigned char>(value >> (8 * i));
  }
}

uint32_t ReadInt32(const unsigned char* at)
{
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
  // would not fit after a shift by 24.
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

// The experience of the unit's bonus: its points to the next level scaled.
int ScaledExperience(const CKelUnit* unit, double factor)
{
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  // The fraction is cut off: 95 points to the next level at a factor of 0.5 give 47. A unit
  // without soldier data gets 0.
  return soldier != nullptr ? static_cast<int>(soldier->GetXpNext() * factor) : 0;
}

void AddGroupBonus(const IKelmoraObjectMap* map, const CKelmoraID& group, const CKelUnitGroup* units,
                   double factor, AiBonusEntries* entries)
{
  for (int i = 0; units != nullptr && i < units->GetUnitCount(map); ++i)
  {
    const CKelmoraID* unitId = units->GetUnitId(i);
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, unitId);
    if (unit != nullptr)
    {
      entries->push_back({group, *unitId, ScaledExperience(unit, factor)});
    }
  }
}
}

CAi::CAi(IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
         const unsigned char* saved)
    : m_context(map, player, actions)
{
  // Having nothing to load is no error: the player then simply starts without remembered data.
  if (!LoadData(saved))
  {
    char text[16];
    m_context.logs->Write("Ai %s did not load previous data", player.ToString(text));
  }
}

CAi::~CAi() = default;

void CAi::SetActive(bool active)
{
  m_active = active;
  m_busy = false;
  // Idle in both directions: activating the player doesn't resume a turn, and no state runs until
  // BeginTurn sets the first one.
  m_state = kIdle;
}

void CAi::BeginTurn(int turn)
{
  // Set before the managers run, because they read the turn from the shared context, as the spell
  // research does for its budget.
  m_context.turn = turn;
  m_state = kUpgLeaders;
  for (CAiManage* manager :
       std::initializer_list<CAiManage*>{&m_upgLeaders, &m_healRevive, &m_hireUnits, &m_enrollLeaders,
                                         &m_capital, &m_cities, &m_spellResearch, &m_spellCast})
  {
    manager->Prepare(&m_context);
  }
  m_isometric.Prepare(&m_context);
  m_diplomacy.Restart();
  // A battle or wait flag left over from the last turn would keep DoStep from running the first
  // state.
  m_inBattle = false;
  m_waitingForAnswer = false;
  m_answerWait = 0;
}

void CAi::StartTurn(int turn)
{
  if (m_busy)
  {
    return;
  }
  // Busy covers the bonus actions too, so a Step called from within them returns without running a
  // state on a half-started turn.
  m_busy = true;
  BeginTurn(turn);
  ApplyDifficultyBonus();
  m_busy = false;
}

bool CAi::Step()
{
  if (m_busy)
  {
    return false;
  }
  m_busy = true;
  // Both calls are made before the results are joined; written as one expression with ||, a reply
  // would suppress the state's step.
  const bool answered = RunAnswers();
  const bool stepped = DoStep();
  m_busy = false;
  return answered || stepped;
}

bool CAi::RunAnswers()
{
  std::vector<std::function<void()>> answers;
  // The queue is emptied by a swap, because a reply may queue further replies while the loop runs.
  // These land in the fresh m_answers and wait for the next Step, instead of invalidating the
  // loop's iterators.
  answers.swap(m_answers);
  for (const std::function<void()>& answer : answers)
  {
    answer();
  }
  return !answers.empty();
}

bool CAi::DoStep()
{
  // Returning here stops only the states. Step has already run the replies, so battle questions
  // are still answered during a battle.
  if (m_state == kIdle || m_inBattle)
  {
    return false;
  }
  if (m_waitingForAnswer)
  {
    // An answer that never comes must not hold the game up.
    if (++m_answerWait < kMaxAnswerWait)
    {
      return false;
    }
    m_context.logs->Write("\n\tNo answer came; no longer waiting");
    m_waitingForAnswer = false;
    m_answerWait = 0;
  }
  if (RunState())
  {
    // The next state is the next enumerator, so the declaration order of AiState is the order of
    // the turn.
    m_state = static_cast<AiState>(m_state + 1);
  }
  // Written after the advance, so a manager's last step is logged under the number of the state
  // that follows it.
  WritePerfLine();
  return true;
}

bool CAi::RunState()
{
  switch (m_state)
  {
  case kUpgLeaders:
    return m_upgLeaders.Step();
  case kHealRevive:
    return m_healRevive.Step();
  case kHireUnits:
    return m_hireUnits.Step();
  case kEnrollLeaders:
    return m_enrollLeaders.Step();
  case kCapital:
    return m_capital.Step();
  case kCities:
    return m_cities.Step();
  case kDiplomacy:
    return m_diplomacy.Step(*this, m_context);
  case kSpellResearch:
    return m_spellResearch.Step();
  case kSpellCast:
    return m_spellCast.Step();
  case kIsometric:
    return m_isometric.Step();
  case kEndOfTurn:
    EndOfTurn();
    // EndOfTurn has already set the state to idle; returning true would make DoStep advance it by
    // one and leave idle again.
    return false;
  default:
    return false;
  }
}

void CAi::WritePerfLine()
{
  if (m_state != kIdle && m_state != kIsometric)
  {
    m_context.logs->WritePerf("%d,%s,%d", static_cast<int>(m_state), m_context.PlayerName(), 0);
  }
}

void CAi::EndOfTurn()
{
  char bank[CCurrency::kTextSize];
  m_context.logs->Write("\nEND OF TURN %d For %s \nBank = %s", m_context.turn, m_context.PlayerName(),
                        PlayerBank(m_context).ToString(bank));
  // The turn is closed before EndTurn is called, so whatever that call sets off finds this player
  // idle.
  m_state = kIdle;
  // A proposal still unanswered is not waited for into the next turn.
  m_waitingForAnswer = false;
  m_answerWait = 0;
  m_context.actions->EndTurn(m_context.player);
}

// Names the same types as the cases of OnCommand; the two lists have to be changed together.
bool CAi::WantsCommand(int type) const
{
  switch (type)
  {
  case kCmdMoveStack:
  case kCmdStackDestroyed:
  case kCmdBattleStart:
  case kCmdBattleChooseAction:
  case kCmdBattleResult:
  case kCmdNobleAction:
  case kCmdNobleResult:
  case kCmdOpenBag:
  case kCmdProposeTrade:
  case kCmdTradeAccept:
  case kCmdProposeAlliance:
  case kCmdAcceptAlliance:
  case kCmdBreakAlliance:
  case kCmdGiveGold:
  case kCmdTurnInfo:
    return true;
  default:
    return false;
  }
}

void CAi::OnCommand(const CCommandMsg& command)
{
  // A command without a player id concerns everybody and is handled; one addressed to another
  // player is dropped.
  if (command.GetPlayerId() != nullptr && !command.IsAddressedTo(&m_context.player))
  {
    return;
  }
  char text[16];
  switch (command.GetType())
  {
  case kCmdMoveStack:
  {
    const auto& move = static_cast<const CCmdMoveStackMsg&>(command);
    if (move.GetOwner() != nullptr && *move.GetOwner() == m_context.player)
    {
      m_context.logs->Write("\t\tstack %s has moved to %d,%d", move.GetStack().ToString(text),
                            static_cast<int>(move.GetDestination().x),
                            static_cast<int>(move.GetDestination().y));
    }
    // Done for a move of anyone's stack, while the log line above is kept for the player's own.
    m_isometric.Memory().ForgetPending();
    break;
  }
  case kCmdStackDestroyed:
  {
    const CKelmoraID stack = static_cast<const CCmdStackDestroyedMsg&>(command).GetStack();
    m_context.logs->Write("\t\tstack %s has been destroyed", stack.ToString(text));
    // A stack that no longer exists must not go on counting as one that blocks the way.
    m_context.blocking.Remove(stack);
    m_isometric.Memory().ForgetPending();
    break;
  }
  case kCmdBattleStart:
    OnBattleStart(command);
    break;
  case kCmdBattleChooseAction:
  {
    const auto& question = static_cast<const CCmdBattleChooseActionMsg&>(command);
    // The reply runs in a later call, when the command behind the reference may be gone, so the
    // lambda owns a copy. The other queued replies likewise capture copies of what they need.
    m_answers.emplace_back([this, question = CCmdBattleChooseActionMsg(question)]
                           { AnswerBattle(question); });
    break;
  }
  case kCmdBattleResult:
    OnBattleResult(command);
    break;
  case kCmdNobleResult:
    OnNobleResult(command);
    break;
  case kCmdNobleAction:
  {
    const auto& offer = static_cast<const CCmdNobleActionMsg&>(command);
    const CKelmoraID noble = offer.GetNobleStack();
    const CKelmoraID* owner = GetObjectOwner(m_context.map, &noble);
    // Only the owner of the noble may pick its action; for other players the offer is ignored.
    if (owner != nullptr && *owner == m_context.player)
    {
      m_answers.emplace_back([this, offer = CCmdNobleActionMsg(offer)]
                             { ChooseNobleAction(m_context, offer); });
    }
    break;
  }
  case kCmdOpenBag:
  {
    const CKelmoraID bag = static_cast<const CCmdOpenBagMsg&>(command).GetBag();
    m_answers.emplace_back([this, bag] { m_context.actions->CloseBag(m_context.player, bag); });
    break;
  }
  case kCmdProposeTrade:
  {
    const auto& offer = static_cast<const CCmdProposeTradeMsg&>(command);
    m_answers.emplace_back([this, offer = CCmdProposeTradeMsg(offer)]
                           { CAiDiplomacy::AnswerTradeProposal(*this, m_context, offer); });
    // An incoming proposal also ends the wait for an answer to this player's own, so the states
    // can go on.
    m_waitingForAnswer = false;
    break;
  }
  case kCmdTradeAccept:
  {
    const auto& answer = static_cast<const CCmdTradeAcceptMsg&>(command);
    m_waitingForAnswer = false;
    const CKelmoraID buyer = answer.GetBuyer();
    // Keeping a pointer is enough here, because the categories are static constants that outlive
    // the queued reply.
    const LAiMsgCategory* category =
        answer.IsAccepted() ? &LAiMsgCategory::L_TRADE_ACCEPTED : &LAiMsgCategory::L_TRADE_REFUSED;
    m_answers.emplace_back([this, buyer, category] { SendAiMessage(buyer, *category); });
    break;
  }
  case kCmdProposeAlliance:
  {
    const auto& offer = static_cast<const CCmdProposeAllianceMsg&>(command);
    m_answers.emplace_back([this, offer = CCmdProposeAllianceMsg(offer)]
                           { CAiDiplomacy::AnswerAllianceProposal(*this, m_context, offer); });
    m_waitingForAnswer = false;
    break;
  }
  case kCmdAcceptAlliance:
  {
    const auto& answer = static_cast<const CCmdAcceptAllianceMsg&>(command);
    const CKelmoraID other = answer.GetOther();
    const bool accepted = answer.IsAccepted();
    m_answers.emplace_back(
        [this, other, accepted]
        {
          SendAiMessage(other, accepted ? LAiMsgCategory::L_PLAYER_ACCEPTS_ALL
                                        : LAiMsgCategory::L_PLAYER_REFUSED_ALL);
        });
    m_context.logs->Write(accepted ? "\n\tAlliance accepted\n" : "\n\tAlliance refused\n");
    m_waitingForAnswer = false;
    break;
  }
  case kCmdBreakAlliance:
  {
    m_waitingForAnswer = false;
    const CKelmoraID breaker = static_cast<const CCmdBreakAllianceMsg&>(command).GetProposer();
    m_answers.emplace_back([this, breaker] { SendAiMessage(breaker, LAiMsgCategory::L_PLAYER_BREAK_ALL); });
    break;
  }
  case kCmdGiveGold:
  {
    m_waitingForAnswer = false;
    const CKelmoraID giver = static_cast<const CCmdGiveGoldMsg&>(command).GetGiver();
    m_answers.emplace_back([this, giver] { SendAiMessage(giver, LAiMsgCategory::L_PLAYER_GIVE_GOLD); });
    break;
  }
  case kCmdTurnInfo:
  {
    const int turn = static_cast<const CCmdTurnInfoMsg&>(command).GetTurn();
    // The turn is started before the log line is written, so the bank shown is read after the
    // difficulty bonus was requested.
    StartTurn(turn);
    char bank[CCurrency::kTextSize];
    m_context.logs->Write("\nBEGINING OF TURN %d For %s \nBank = %s", turn, m_context.PlayerName(),
                          PlayerBank(m_context).ToString(bank));
    break;
  }
  default:
    break;
  }
}

void CAi::OnBattleStart(const CCommandMsg& command)
{
  CBattleState state;
  if (!state.Read(static_cast<const CCmdBattleStartMsg&>(command).GetState()))
  {
    return;
  }
  // Either side may be this player's. A battle between others leaves the flag alone, and the turn
  // goes on.
  for (const CKelmoraID& group : {state.GetAttackerGroupId(), state.GetDefenderGroupId()})
  {
    const CKelmoraID* owner = GetObjectOwner(m_context.map, &group);
    if (owner != nullptr && *owner == m_context.player)
    {
      SetInBattle(true);
    }
  }
}

void CAi::OnBattleResult(const CCommandMsg& command)
{
  // Only the last result of a battle names its winner.
  const auto& result = static_cast<const CCmdBattleResultMsg&>(command);
  if (result.GetWinner() == nullptr)
  {
    return;
  }
  // Remembered because SetInBattle clears the member, while the log line further down still has to
  // know whether this player was fighting.
  const bool inBattle = m_inBattle;
  if (m_inBattle)
  {
    // Cleared before the state is read: an unreadable state returns early and would otherwise
    // leave the player in battle, with its turn held up.
    SetInBattle(false);
  }
  CBattleState state;
  if (!state.Read(result.GetState()))
  {
    return;
  }
  const CKelmoraID attacker = state.GetAttackerGroupId();
  if (inBattle)
  {
    m_context.logs->Write(*result.GetWinner() == attacker ? "\t\tthe attackers won"
                                                          : "\t\tthe defenders won");
  }
  // Only an attacking stack of this player gets upkeep after the battle. An attacker that is no
  // longer on the map is not found and is skipped.
  const CKelStack* stack = FindObjectAs<CKelStack>(m_context.map, &attacker);
  if (stack != nullptr && stack->GetOwnerId() != nullptr && *stack->GetOwnerId() == m_context.player)
  {
    m_answers.emplace_back(
        [this, attacker]
        {
          // Looked up again by id, since the stack may vanish between the result and the next
          // Step; a pointer kept from here could dangle.
          if (const CKelStack* survivor = FindObjectAs<CKelStack>(m_context.map, &attacker))
          {
            StackUpkeep(m_context, *survivor);
          }
        });
  }
}

void CAi::OnNobleResult(const CCommandMsg& command)
{
  const auto& result = static_cast<const CCmdNobleResultMsg&>(command);
  if (!(result.GetPlayer() == m_context.player))
  {
    return;
  }
  // Any constant of the enumeration leads to the shared table; the spy action serves only as a way
  // to reach it.
  const CEnumConstantTable<LNobleActionCat>* actions = LNobleActionCat::L_SPY.GetTable();
  char noble[16];
  char target[16];
  m_context.logs->Write("\t\t%s is %s on %s and %s.", result.GetNobleStack().ToString(noble),
                        actions != nullptr ? actions->GetText(result.GetActionId()) : "",
                        result.GetTarget().ToString(target), result.IsSuccess() ? "Succeeded" : "Failed");
}

void CAi::AnswerBattle(const CCmdBattleChooseActionMsg& question)
{
  CBattleState state;
  BattleOffer offer;
  if (!ReadBattleQuestion(question, state, offer))
    return;
  // A computer player always fights with its own battle AI, whichever one
  // the server asks for the sides nobody plays.
  const BattleChoice choice = ChooseAiBattleAction(m_context.map, state, question.GetActingUnit(), offer);
  // The state goes back in the form in which the question brought it; the decoded copy served only
  // for the choice.
  m_context.actions->StackBattleAction(m_context.player, question.GetState(), choice.action, choice.target);
}

void CAi::SetInBattle(bool inBattle)
{
  m_inBattle = inBattle;
  m_context.logs->Write(inBattle ? "\t\tai is now in battle" : "\t\tai has now finished the battle");
}

void CAi::SetWaitingForAnswer()
{
  m_waitingForAnswer = true;
  // Every new wait gets the full number of steps, whatever an earlier one used up.
  m_answerWait = 0;
}

void CAi::SendAiMessage(const CKelmoraID& other, const LAiMsgCategory& category)
{
  const CGlobalData* data = CGlobalData::Get();
  const CKelPlayer* player = m_context.Player();
  if (data == nullptr || data->GetAiMessages() == nullptr || player == nullptr ||
      player->GetRaceId() == nullptr)
  {
    return;
  }
  const CAiMessageCategory* lines = data->GetAiMessages()->Find(*player->GetRaceId(), category);
  // An empty category sends no chat, and the check keeps Random from being asked to choose among
  // zero lines.
  if (lines == nullptr || lines->GetCount() <= 0)
  {
    return;
  }
  m_context.actions->Chat(m_context.player, other, lines->GetLine(Random(lines->GetCount())));
}

void CAi::OnBootedOut()
{
  m_context.logs->Write("\nAI for player %s has been booted out", m_context.PlayerName());
  // Stops the states without sending an end of turn.
  m_state = kIdle;
}

void CAi::ApplyDifficultyBonus()
{
  const CScenarioInfo* info = GetScenarioInfo(m_context.map);
  const CAiAttitudes* attitudes = m_context.Attitudes();
  if (info == nullptr || attitudes == nullptr)
  {
    return;
  }
  const LDifficultyLevel& difficulty = info->GetGameDifficulty();
  // The attitudes' money column is the share of the income paid once more,
  // so the income is scaled to 100 per cent plus that share.
  m_context.actions->AiCheatResource(m_context.player,
                                     IncomeBonusBank(100 + attitudes->GetIncomeBonus(difficulty)));
  m_context.actions->AiCheatUnitXP(m_context.player,
                                   ExperienceBonus(attitudes->GetExperienceBonus(difficulty)));
}

// Returns the whole new bank, not the amount to add. With 1000 in the bank, an income of 200 and a
// percent of 150, the result is 1000 - 200 + 300 = 1100. Each currency is scaled on its own and
// loses its fraction.
CCurrency CAi::IncomeBonusBank(double percent) const
{
  CCurrency bank = PlayerBank(m_context);
  const CCurrency income = ComputePlayerIncome(m_context.map, m_context.player);
  CCurrency scaled;
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    scaled.Set(kind, static_cast<int>(income.Get(kind) * (percent * 0.01)));
  }
  bank -= income;
  bank += scaled;
  return bank;
}

AiBonusEntries CAi::ExperienceBonus(double percent) const
{
  AiBonusEntries entries;
  for (const CKelStack* stack : OwnStacks(m_context))
  {
    AddGroupBonus(m_context.map, *stack->GetId(), stack->GetGroup(), percent * 0.01, &entries);
  }
  for (const CFortification* city : OwnFortifications(m_context))
  {
    if (!IsFortificationThreatened(*city))
    {
      // Garrisons of cities without a foreign stack close by get double the share. At 10 per cent,
      // a unit with 100 points to its next level gets 10 in a stack and 20 in such a garrison; a
      // threatened garrison gets nothing.
      AddGroupBonus(m_context.map, *city->GetId(), city->GetGroup(), 2 * percent * 0.01, &entries);
    }
  }
  return entries;
}

bool CAi::IsFortificationThreatened(const CFortification& city) const
{
  const MapPosition corner = GetFortificationCorner(*city.GetId(), m_context.map);
  const CKelStackList* stacks = GetStackList(m_context.map);
  if (stacks == nullptr)
  {
    return false;
  }
  for (const CKelmoraID& id : *stacks)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(m_context.map, &id);
    const CKelmoraID* owner = stack != nullptr ? stack->GetOwnerId() : nullptr;
    // Stacks without an owner, the player's own and those of allies are no threat. A non-null
    // owner also proves that the stack was found, so it may be dereferenced below.
    if (owner == nullptr || *owner == m_context.player ||
        ArePlayersAllied(m_context.map, owner, &m_context.player))
    {
      continue;
    }
    const double dx = stack->GetPosition()->x - corner.x;
    const double dy = stack->GetPosition()->y - corner.y;
    // Measured in a straight line from the city's corner, not its centre. An offset of 5 and 6
    // gives about 7.8 and is a threat; one of 8 and 0 gives exactly 8 and is not.
    if (std::sqrt(dx * dx + dy * dy) < 8.0)
    {
      return true;
    }
  }
  return false;
}

void CAi::SaveData(unsigned char* area)
{
  SaveAiBlock(area);
}

// Several computer players can save into one block: each writes the same header again and takes
// the first slot whose name starts with a zero byte. The names must therefore be zeroed before the
// first player saves. With no free slot left, nothing is stored for this player and the result is
// false.
bool CAi::SaveAiBlock(unsigned char* block) const
{
  if (block == nullptr)
  {
    return false;
  }
  std::memcpy(block, kMagic, sizeof kMagic);
  WriteInt32(block + 8, kSaveVersion);
  char id[kSlotSize];
  m_context.player.ToString(id);
  for (int slot = 0; slot < kSaveSlots; ++slot)
  {
    unsigned char* name = block + kSlotsOffset + slot * kSlotSize;
    if (name[0] != 0)
    {
      continue;
    }
    std::memcpy(name, id, kSlotSize);
    unsigned char* record = block + kRecordsOffset + slot * kRecordSize;
    // Cleared before both saves, which write into the same record; clearing it between them would
    // wipe the first one's data.
    std::memset(record, 0, kRecordSize);
    m_isometric.Memory().Save(record);
    m_context.blocking.Save(record);
    return true;
  }
  return false;
}

bool CAi::LoadData(const unsigned char* block)
{
  // The null test comes first, as the later tests read the block. A different version rejects the
  // whole block, because the offsets used below belong to this layout.
  if (block == nullptr || std::memcmp(block, kMagic, sizeof kMagic) != 0 ||
      ReadInt32(block + 8) != kSaveVersion)
  {
    return false;
  }
  char id[kSlotSize];
  m_context.player.ToString(id);
  for (int slot = 0; slot < kSaveSlots; ++slot)
  {
    const unsigned char* name = block + kSlotsOffset + slot * kSlotSize;
    // Slots are matched by player id, not by position, so the players may load in another order
    // than they saved.
    if (std::memcmp(name, id, kSlotSize) == 0)
    {
      const unsigned char* record = block + kRecordsOffset + slot * kRecordSize;
      m_isometric.Memory().Load(record);
      // Replaced by a fresh object first, so that no earlier entries mix with the loaded ones.
      m_context.blocking = CAiBlockingStacks();
      m_context.blocking.Load(record);
      return true;
    }
  }
  return false;
}
