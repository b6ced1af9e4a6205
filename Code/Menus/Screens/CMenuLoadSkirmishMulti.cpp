/*
 * Supplies the load menu with the text of three edit boxes, which the overridden getters read anew
 * at each call. The boxes are bound before ShowSelected, so that OnEntrySelected finds the game
 * name box to fill in. A box that could not be bound reads as empty text, and for either name that
 * makes CanLoad refuse.
 */
#include "Menus/Screens/CMenuLoadSkirmishMulti.h"

#include "App/Texts/TypedEditBox.h"
#include "Data/Texts/TypedText.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Utils/InterfBinders.h"
#include "Menus/Choices/CLordChoice.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"

namespace
{
constexpr const char* kLoadMultiDialog = "DLG_LOAD_SKIRMISH";
constexpr std::int32_t kLoadMultiLetters = 1;

std::string LoadMultiText(const CEditBoxInterf* box)
{
  return box != nullptr && box->GetText() != nullptr ? box->GetText() : "";
}
} // namespace

CMenuLoadSkirmishMulti::CMenuLoadSkirmishMulti(CMenuScreens& screens)
    : CMenuLoad(screens, kLoadMultiDialog, true, false)
{
  SetBackgroundVideo(nullptr);
  if (GetDialog() == nullptr)
    return;
  m_name = BindTypedEditBox(GetDialog(), "EDIT_NAME", kLoadMultiDialog, typedtext::kPlayerName);
  m_game = BindTypedEditBox(GetDialog(), "EDIT_GAME", kLoadMultiDialog, typedtext::kGameName);
  m_password = BindEditBox(GetDialog(), "EDIT_PASSWORD", kLoadMultiDialog, kLoadMultiLetters, 8);
  if (m_password != nullptr)
    m_password->SetMasked(true);
  if (m_name != nullptr)
    m_name->SetText(Screens().App().GetDefaultPlayerName());
  ShowSelected();
}

void CMenuLoadSkirmishMulti::OnEntrySelected(const CScenarioCatalogEntry& entry)
{
  if (m_game == nullptr)
    return;
  // Selecting another save replaces a game name the player has typed.
  m_game->SetText(entry.name.c_str());
  m_game->Invalidate();
}

std::string CMenuLoadSkirmishMulti::GetSessionName()
{
  return LoadMultiText(m_game);
}

std::string CMenuLoadSkirmishMulti::GetPassword()
{
  return LoadMultiText(m_password);
}

std::string CMenuLoadSkirmishMulti::GetPlayerName()
{
  return LoadMultiText(m_name);
}

bool CMenuLoadSkirmishMulti::CanLoad()
{
  // The names are tested after trimming, while the getters hand them on untrimmed.
  return !CLordChoice::TrimmedName(GetSessionName()).empty() &&
         !CLordChoice::TrimmedName(GetPlayerName()).empty();
}
