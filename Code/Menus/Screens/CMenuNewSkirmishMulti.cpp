/*
 * Lets a network host pick a scenario and type the player name, game name and password. Describing
 * a scenario also writes its name into the game box, replacing what stood there. CanStart checks
 * the two names; CreateGame then copies them into the shared choices and hands all three texts to
 * the application, whose result says whether hosting worked.
 */
#include "Menus/Screens/CMenuNewSkirmishMulti.h"

#include "App/Texts/TypedEditBox.h"
#include "Data/Texts/TypedText.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/InterfaceState.h"
#include "Interface/Utils/InterfBinders.h"
#include "Menus/Choices/CLordChoice.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"
#include "Scenario/Storage/CScenarioCatalog.h"

namespace
{
constexpr const char* kHostDialog = "DLG_HOST";
constexpr std::int32_t kHostLetters = 1;
} // namespace

std::string CMenuNewSkirmishMulti::BoxText(const CEditBoxInterf* box)
{
  // A std::string must not be built from a null pointer, so a missing box and a null text both
  // become the empty string.
  return box != nullptr && box->GetText() != nullptr ? box->GetText() : "";
}

CMenuNewSkirmishMulti::CMenuNewSkirmishMulti(CMenuScreens& screens) : CMenuNewSkirmish(screens, kHostDialog)
{
  SetBackgroundVideo(nullptr);
  if (GetDialog() == nullptr)
    return;
  m_name = BindTypedEditBox(GetDialog(), "EDIT_NAME", kHostDialog, typedtext::kPlayerName);
  m_game = BindTypedEditBox(GetDialog(), "EDIT_GAME", kHostDialog, typedtext::kGameName);
  m_password = BindEditBox(GetDialog(), "EDIT_PASSWORD", kHostDialog, kHostLetters, 8);
  if (m_password != nullptr)
    m_password->SetMasked(true);
  if (m_name != nullptr)
    m_name->SetText(Screens().App().GetDefaultPlayerName());
  // Comes after the binding because describing the scenario fills the game box. The base
  // constructor could not do it: this class's ShowScenarioDetails is not reachable until the base
  // is built.
  ShowSelected();
}

void CMenuNewSkirmishMulti::ShowScenarioDetails(const CScenarioCatalogEntry& entry)
{
  static const char* const banners[4] = {"MUL_HUM", "MUL_HER", "MUL_UND", "MUL_DWF"};
  // A disabled box keeps its text: the lobby variant puts the session's name there, and a newly
  // described scenario must not overwrite it.
  if (m_game != nullptr && m_game->GetState() != IS_DISABLED)
  {
    m_game->SetText(entry.name.c_str());
    m_game->Invalidate();
  }
  ShowMapSize("X005TA0686", entry);
  ShowRacePictures(entry, banners);
}

bool CMenuNewSkirmishMulti::CanStart()
{
  // Both names must have something left after trimming; the password is not checked, so a game can
  // be hosted without one.
  return !CLordChoice::TrimmedName(BoxText(m_game)).empty() &&
         !CLordChoice::TrimmedName(BoxText(m_name)).empty();
}

bool CMenuNewSkirmishMulti::CreateGame()
{
  CMenuChoices& choices = Screens().Phase().Choices();
  choices.SetPlayerName(BoxText(m_name));
  choices.SetSessionName(BoxText(m_game));
  return Screens().App().HostNewGame(choices, BoxText(m_game).c_str(), BoxText(m_password).c_str(),
                                     BoxText(m_name).c_str());
}
