/*
 * Lets the player choose a network connection and an address, and has the application make the
 * service for them. The connections are fetched once, and a row's index picks both the text drawn
 * and the service made, so their order must not change while the menu lives. The button and a
 * double click both end in Continue, which moves the phase on or, if the service fails, returns to
 * the start.
 */
#include "Menus/Screens/CMenuProtocol.h"

#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Utils/InterfBinders.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"

namespace
{
constexpr const char* kProtocolDialog = "DLG_PROTOCOL";
constexpr std::uint32_t kProtocolGrey = 0xC0C0C0;
// Host names and addresses: letters, digits and punctuation.
constexpr std::int32_t kProtocolAddressText = 2;
} // namespace

const char* CMenuProtocol::DefaultAddress()
{
  return "127.0.0.1:28761";
}

CMenuProtocol::CMenuProtocol(CMenuScreens& screens) : CMenuBase(screens)
{
  SetBackgroundVideo(nullptr);
  // Fetched before the list is bound, since GetLineText reads these strings and the item count
  // comes from their number.
  m_connections = Screens().App().GetConnections();
  if (!LoadDialog(kProtocolDialog))
    return;
  CDialogInterf* d = GetDialog();
  CTextListBox* list =
      BindTextListBox(d, "TLBOX_PROTOCOL", kProtocolDialog,
                      new CTLBoxGetTextHandlerTempl<CMenuProtocol>(this, &CMenuProtocol::GetLineText));
  // The last argument is the key that presses the button: 13 is Enter here, and 27 below is
  // Escape.
  CButtonInterf* next =
      BindButton(d, "BTN_CONTINUE", kProtocolDialog,
                 new CButtonIntHandlerTempl<CMenuProtocol>(this, &CMenuProtocol::Continue), 13);
  BindButton(d, "BTN_BACK", kProtocolDialog,
             new CButtonIntHandlerTempl<CMenuProtocol>(this, &CMenuProtocol::Back), 27);
  m_address = BindEditBox(d, "EDIT_ADDRESS", kProtocolDialog, kProtocolAddressText, 63);
  // A returning player finds the address it typed last.
  const std::string last = Screens().App().GetLastAddress();
  if (m_address != nullptr)
    m_address->SetText(last.empty() ? DefaultAddress() : last.c_str());
  if (list != nullptr)
  {
    list->SetColors(kProtocolGrey, 0, 0, kProtocolGrey);
    list->SetItemCount(static_cast<int>(m_connections.size()));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CMenuProtocol>(this, &CMenuProtocol::OnDoubleClick));
  }
  // The button has nothing to continue with when no connection exists. Continue still checks for
  // itself, because a double click does not pass through the button.
  if (m_connections.empty() && next != nullptr)
    next->SetState(IS_DISABLED);
}

void CMenuProtocol::GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index)
{
  // An index outside the connections gives an empty line instead of reading past the vector.
  text = index >= 0 && index < static_cast<int>(m_connections.size()) ? m_connections[index] : std::string();
  parameters.textColour = selected ? 0 : kProtocolGrey;
}

void CMenuProtocol::OnDoubleClick(int)
{
  Continue();
}

void CMenuProtocol::Continue()
{
  auto* list = FindControlAs<CTextListBox>(GetDialog(), "TLBOX_PROTOCOL");
  // Without a selection the first row is taken. With no connections that gives 0 >= 0 below, so
  // the method returns before an address is kept or a service is tried.
  const int index = list != nullptr && list->GetSelectedIndex() >= 0 ? list->GetSelectedIndex() : 0;
  if (index >= static_cast<int>(m_connections.size()))
    return;
  const std::string address =
      m_address != nullptr && m_address->GetText() != nullptr ? m_address->GetText() : DefaultAddress();
  // Kept before the service is tried, so that a failed attempt does not lose the typed address.
  Screens().App().KeepAddress(address);
  if (Screens().App().UseNetworkService(index, address))
    Screens().Phase().Transition(0);
  else
    Screens().Phase().GoToStart(false, true);
}

void CMenuProtocol::Back()
{
  Screens().Phase().GoToStart(true, false);
}
