/*
 * Keeps the running battles in a linked list, so a pointer given out by Open or Find stays valid
 * while other battles are added or removed.
 */
#include "Server/Battle/Driver/CBattleRegistry.h"

OpenBattle* CBattleRegistry::Open(const CBattleState& state)
{
  if (IsInBattle(state.GetAttackerGroupId()) || IsInBattle(state.GetDefenderGroupId()))
  {
    return nullptr;
  }
  m_battles.emplace_back();
  m_battles.back().state = state;
  return &m_battles.back();
}

OpenBattle* CBattleRegistry::Find(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId)
{
  for (OpenBattle& battle : m_battles)
  {
    // The roles count: a pair asked for with attacker and defender swapped finds nothing.
    if (battle.state.GetAttackerGroupId() == attackerGroupId &&
        battle.state.GetDefenderGroupId() == defenderGroupId)
    {
      return &battle;
    }
  }
  return nullptr;
}

bool CBattleRegistry::IsInBattle(const CKelmoraID& groupId) const
{
  for (const OpenBattle& battle : m_battles)
  {
    if (battle.state.GetAttackerGroupId() == groupId || battle.state.GetDefenderGroupId() == groupId)
    {
      return true;
    }
  }
  return false;
}

void CBattleRegistry::Close(const OpenBattle* battle)
{
  // Battles are told apart by address, so null removes nothing.
  m_battles.remove_if([battle](const OpenBattle& open) { return &open == battle; });
}
