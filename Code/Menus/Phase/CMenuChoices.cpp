/*
 * Starts with easy difficulty and invalid ids; a new scenario id drops the file.
 */
#include "Menus/Phase/CMenuChoices.h"

CMenuChoices::CMenuChoices()
    : m_difficulty(LDifficultyLevel::L_EASY), m_scenarioId(CKelmoraID::Invalid()),
      m_campaignId(CKelmoraID::Invalid())
{
}

void CMenuChoices::SetScenarioId(const CKelmoraID& id)
{
  m_scenarioId = id;
  m_scenarioFile.clear();
}
