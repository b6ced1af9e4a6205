/*
 * Runs the chat popup, which listens to the phase for chat lines and to the client for the player
 * list. Lines are wrapped into rows, and the list boxes call back to draw rows by index from
 * m_rows and m_players. Sending reads the race toggles afresh, so they are the record of who is
 * addressed. The constructor binds the controls before it adds the history, because wrapping needs
 * the chat list's width, and the destructor takes both listeners off again.
 */
#include "Popups/Chat/CChatInterf.h"

#include "App/Shell/CKelmora.h"
#include "App/Texts/ChatWrap.h"
#include "App/Texts/MenuTextIds.h"
#include "App/Texts/TypedEditBox.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Chat/ChatLine.h"
#include "Client/Lobby/CReqKickOutPlayerMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CPhase.h"
#include "Data/Texts/TypedText.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Text/CFont.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Views/ChatLine.h"

#include <algorithm>

namespace
{
constexpr const char* kChatDialog = "DLG_CHAT";
// The race toggles count up from here, 112 to 115, and 116 follows for all races; a fifth race
// entry would collide with it.
constexpr std::int32_t kChatKeyF1 = 112;
constexpr std::int32_t kChatKeyF5 = 116;
constexpr const char* kChatAllRaces = "TOG_ALL_RACE";
// Where a row's text starts, right of the race logo.
constexpr int kChatTextLeft = 29;
// A chosen row is filled with the last palette index.
constexpr std::uint8_t kChatSelectedFill = 0xFF;
constexpr std::uint32_t kChatWhite = 0xFFFFFF;
// The font's colour of the dialog scripts' texts.
constexpr std::uint32_t kChatFontColour = 0xA0D0E0;
// Black on the white of a selected row, player or chat line.
constexpr std::uint8_t kChatChosenInk = 0;

// Null for an index outside the list. The pointer goes into the vector itself, so it holds only
// until the list is replaced.
const CPlayerListEntry* ChatEntryAt(const ky_vector<CPlayerListEntry>& players, int index)
{
  return index >= 0 && index < static_cast<int>(players.size()) ? &players[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

std::string ChatText(const char* id)
{
  const char* text = InterfText(CKelmoraID(id));
  return text != nullptr ? text : "";
}
}

struct CChatInterf::SRaceToggle
{
  const char* name;
  const LRaceCategory* race;
};

// The order here sets both the order of the chosen races and the shortcut keys. Loops over the
// table stop at the null name, so that entry has to stay last.
const CChatInterf::SRaceToggle* CChatInterf::RaceToggles()
{
  static const SRaceToggle toggles[] = {{"TOG_RACE_HU", &LRaceCategory::L_HUMAN},
                                        {"TOG_RACE_DW", &LRaceCategory::L_DWARF},
                                        {"TOG_RACE_HE", &LRaceCategory::L_HERETIC},
                                        {"TOG_RACE_UN", &LRaceCategory::L_UNDEAD},
                                        {nullptr, nullptr}};
  return toggles;
}

// Hands back the table's own constant instead of the caller's pointer, so chat rows can keep it
// after the message is gone.
const LRaceCategory* CChatInterf::NamedRace(std::int32_t id)
{
  for (const SRaceToggle* toggle = RaceToggles(); toggle->name != nullptr; ++toggle)
    if (toggle->race->GetId() == id)
      return toggle->race;
  return nullptr;
}

CChatInterf::CChatInterf(ITask* openingTask, CPhase* phase) : CKelPopupInterf(kChatDialog, openingTask, phase)
{
  if (phase != nullptr)
  {
    if (CKelClient* client = phase->GetClient())
    {
      // Fetched before BindControls, which sizes the player list box from it; later changes arrive
      // through OnPlayerListChanged.
      m_players = client->GetPlayerList();
      client->AddPlayerListListener(this);
    }
    phase->AddChatListener(this);
  }
  BindControls();
  if (phase != nullptr)
    for (const ChatLine& line : phase->GetChatHistory())
      AddChatRows(line.race, line.text.c_str());
  // Selecting the newest row also makes OnChat follow new lines from the start: with 7 rows the
  // selection is 6.
  if (m_chatList != nullptr && !m_rows.empty())
  {
    m_chatList->SetItemCount(static_cast<int>(m_rows.size()));
    m_chatList->SetSelectedIndex(static_cast<int>(m_rows.size()) - 1);
  }
  KeepOtherRaces();
  PlayPopupSound(SoundEffect::kOpenBook);
}

// The phase and the client were given this popup as a listener, so both registrations have to end
// before it is gone.
CChatInterf::~CChatInterf()
{
  if (CPhase* phase = GetPhase())
  {
    phase->RemoveChatListener(this);
    if (CKelClient* client = phase->GetClient())
      client->RemovePlayerListListener(this);
  }
  PlayPopupSound(SoundEffect::kCloseBook);
}

void CChatInterf::BindControls()
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CLOSE", kChatDialog,
             new CButtonIntHandlerTempl<CChatInterf>(this, &CChatInterf::OnClose), kEscapeKey);
  BindButton(dialog, "BTN_SEND", kChatDialog,
             new CButtonIntHandlerTempl<CChatInterf>(this, &CChatInterf::OnSend), kEnterKey);
  BindButton(dialog, "BTN_PKICK", kChatDialog,
             new CButtonIntHandlerTempl<CChatInterf>(this, &CChatInterf::OnKick));
  std::int32_t key = kChatKeyF1;
  // Keys are dealt out before KeepOtherRaces removes toggles, so a race keeps its key whichever
  // others are missing: the third entry gets 114.
  for (const SRaceToggle* toggle = RaceToggles(); toggle->name != nullptr; ++toggle, ++key)
    BindToggle(dialog, toggle->name, kChatDialog,
               new CToggleHandlerTempl<CChatInterf>(this, &CChatInterf::OnRaceToggle), key);
  BindToggle(dialog, kChatAllRaces, kChatDialog,
             new CToggleHandlerTempl<CChatInterf>(this, &CChatInterf::OnAllRaces), kChatKeyF5);
  m_playerList =
      BindListBoxDisplay(dialog, "LBOX_LPLAYER", kChatDialog,
                         new CLBoxDisplayHandlerTempl<CChatInterf>(this, &CChatInterf::DrawPlayerRow));
  if (m_playerList != nullptr && !m_players.empty())
    m_playerList->SetItemCount(static_cast<int>(m_players.size()));
  m_chatList = BindListBoxDisplay(dialog, "LBOX_TEXT_AREA", kChatDialog,
                                  new CLBoxDisplayHandlerTempl<CChatInterf>(this, &CChatInterf::DrawChatRow));
  m_input = BindTypedEditBox(dialog, "EDIT_INPUT", kChatDialog, typedtext::kChatLine);
  if (m_input != nullptr)
    m_input->SetEraseBgHandler(
        new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground));
}

// A race that OtherRaces does not return loses its toggle altogether. The rest start switched on,
// so a line goes to all of them until the player chooses otherwise. Without a phase no race toggle
// is kept.
void CChatInterf::KeepOtherRaces()
{
  const ky_vector<LRaceCategory> others =
      GetPhase() != nullptr ? OtherRaces(*GetPhase()) : ky_vector<LRaceCategory>();
  for (const SRaceToggle* toggle = RaceToggles(); toggle->name != nullptr; ++toggle)
  {
    CToggleButton* button = Toggle(toggle->name);
    if (button == nullptr)
      continue;
    const std::int32_t id = toggle->race->GetId();
    const bool other = std::any_of(others.begin(), others.end(),
                                   [id](const LRaceCategory& race) { return race.GetId() == id; });
    if (other)
      button->SetChecked(true);
    else
      GetDialog()->DeleteControl(toggle->name);
  }
}

CToggleButton* CChatInterf::Toggle(const char* name) const
{
  CDialogInterf* dialog = GetDialog();
  return FindControlAs<CToggleButton>(dialog, name);
}

ky_vector<LRaceCategory> CChatInterf::ChosenRaces() const
{
  ky_vector<LRaceCategory> races;
  for (const SRaceToggle* toggle = RaceToggles(); toggle->name != nullptr; ++toggle)
  {
    const CToggleButton* button = Toggle(toggle->name);
    if (button != nullptr && button->IsChecked())
      races.push_back(*toggle->race);
  }
  return races;
}

// Relies on the button already holding its new state, because ChosenRaces reads it. With two races
// on, switching one off leaves the other chosen and clears the toggle for all; switching that one
// off too brings both back, along with the toggle for all.
void CChatInterf::OnRaceToggle(bool checked, CToggleButton*)
{
  if (checked)
    return;
  CToggleButton* all = Toggle(kChatAllRaces);
  if (ChosenRaces().empty())
  {
    // The line always goes somewhere: none chosen means all of them.
    SetRaceToggles(true);
    if (all != nullptr)
      all->SetChecked(true);
  }
  else if (all != nullptr)
  {
    all->SetChecked(false);
  }
  if (all != nullptr)
    all->Invalidate();
}

// Switching this off changes no race toggle, so the chosen races stay as they were.
void CChatInterf::OnAllRaces(bool checked, CToggleButton*)
{
  if (checked)
    SetRaceToggles(true);
}

void CChatInterf::SetRaceToggles(bool checked)
{
  for (const SRaceToggle* toggle = RaceToggles(); toggle->name != nullptr; ++toggle)
  {
    if (CToggleButton* button = Toggle(toggle->name))
    {
      button->SetChecked(checked);
      button->Invalidate();
    }
  }
}

void CChatInterf::OnSend()
{
  if (m_input == nullptr || m_input->GetText() == nullptr || *m_input->GetText() == '\0')
    return;
  if (GetPhase() != nullptr)
    SendChatLine(*GetPhase(), m_input->GetText(), ChosenRaces());
  // Cleared only after sending, because SendChatLine is given the input's own text pointer.
  m_input->SetText("");
  m_input->Invalidate();
}

// The checks run in order: this program has no server, nobody is chosen (which ends silently), the
// place is the computer's, the place is the player's own. Only then is the question asked, and the
// request is sent from the callback given to it.
void CChatInterf::OnKick()
{
  if (!CKelmora::GetInstance().HasServer())
  {
    m_message.Tell(ChatText(TextId::kOnlyHostSendsAway));
    return;
  }
  const CPlayerListEntry* player =
      m_playerList != nullptr ? ChatEntryAt(m_players, m_playerList->GetSelectedIndex()) : nullptr;
  if (player == nullptr)
    return;
  CKelClient* client = GetPhase() != nullptr ? GetPhase()->GetClient() : nullptr;
  // A running game's place without a person is the computer's lord.
  if (player->free != 0)
  {
    m_message.Tell(ChatText(TextId::kComputerStays));
    return;
  }
  if (client != nullptr && player->client == client->GetNetworkId())
  {
    m_message.Tell(ChatText(TextId::kPlaceIsYours));
    return;
  }
  ky_string question(InterfText(CKelmoraID(TextId::kSendAwayQuestion)));
  ReplacePlaceholder(question, "%NAME%", player->name.c_str());
  // The client's id is copied into the callback, because a new player list may replace m_players
  // while the question is open and leave the player pointer dangling.
  m_message.Ask(question.c_str(),
                [phase = GetPhase(), id = player->client]
                {
                  CReqKickOutPlayerMsg request(id);
                  if (phase != nullptr)
                    phase->SendToServer(request);
                });
}

void CChatInterf::OnClose()
{
  Close();
}

// Whether to follow is judged against the row count from before the line was added. With 5 rows
// and row 4 selected, a line of two rows moves the selection to 6; with row 2 selected it stays at
// 2, so someone reading older lines is not pulled away.
void CChatInterf::OnChat(const LRaceCategory* race, const char* text)
{
  const int before = static_cast<int>(m_rows.size());
  AddChatRows(race, text != nullptr ? text : "");
  if (m_chatList == nullptr)
    return;
  const int count = static_cast<int>(m_rows.size());
  const int selected = m_chatList->GetSelectedIndex();
  const bool followed = selected == before - 1;
  m_chatList->SetItemCount(count);
  m_chatList->SetSelectedIndex(followed ? count - 1 : selected);
  m_chatList->Invalidate();
}

void CChatInterf::AddChatRows(const LRaceCategory* sender, const std::string& text)
{
  const LRaceCategory* race = sender != nullptr ? NamedRace(sender->GetId()) : nullptr;
  // Without a list box there is no width to wrap to, so the line is kept as one row.
  if (m_chatList == nullptr)
  {
    m_rows.push_back(SChatRow{race, text});
    return;
  }
  // Row 0 gives the width for all rows. The 29 pixels left for the logo come off, matching
  // DrawRow, so a row 229 wide wraps its text at 200.
  const RECT row = m_chatList->GetItemRect(0);
  for (std::string& piece : WrapChatRows(text, row.right - row.left - kChatTextLeft))
  {
    m_rows.push_back(SChatRow{race, std::move(piece)});
    race = nullptr;
  }
}

void CChatInterf::OnPlayerListChanged(const ky_vector<CPlayerListEntry>& list)
{
  m_players = list;
  if (m_playerList == nullptr)
    return;
  m_playerList->SetItemCount(static_cast<int>(m_players.size()));
  m_playerList->Invalidate();
}

// A free place gets the computer's mark whatever its started value; the waiting mark is for a
// taken place that has not started.
std::string CChatInterf::PlayerRowText(int index) const
{
  const CPlayerListEntry* player = ChatEntryAt(m_players, index);
  if (player == nullptr)
    return "";
  std::string mark;
  if (player->free != 0)
    mark = " " + ChatText(TextId::kPlaceComputer);
  else if (player->started == 0)
    mark = " " + ChatText(TextId::kPlaceWaiting);
  if (m_playerList == nullptr)
    return player->name.c_str() + mark;
  // A lord's name from the scenario may be longer than a player's: it is
  // cut before its mark, which stays whole.
  const RECT row = m_playerList->GetItemRect(0);
  return FitNameAndMarkRow(player->name.c_str(), mark, row.right - row.left - kChatTextLeft);
}

std::string CChatInterf::ChatRowText(int index) const
{
  return index >= 0 && index < static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(index)].text
                                                               : "";
}

void CChatInterf::DrawPlayerRow(IDisplay* display, const RECT* rect, InterfaceState, int index, bool selected)
{
  const CPlayerListEntry* player = ChatEntryAt(m_players, index);
  if (display == nullptr || rect == nullptr)
    return;
  if (player == nullptr)
  {
    // The offset shifts the background by the row's position, because the row is drawn from its
    // own 0, 0: a row at 40, 100 gives -40, -100.
    EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
    return;
  }
  const std::uint8_t colour = selected ? kChatChosenInk : NearestScreenIndex(kChatFontColour);
  DrawRow(display, *rect, NamedRace(player->race), PlayerRowText(index), selected, colour);
}

void CChatInterf::DrawChatRow(IDisplay* display, const RECT* rect, InterfaceState, int index, bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  if (index < 0 || index >= static_cast<int>(m_rows.size()))
  {
    EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
    return;
  }
  // Text is drawn with a palette index, so the 24-bit colour is matched to a screen entry first.
  const std::uint8_t colour = selected ? kChatChosenInk : NearestScreenIndex(kChatWhite);
  const SChatRow& row = m_rows[static_cast<std::size_t>(index)];
  DrawRow(display, *rect, row.race, row.text, selected, colour);
}

// Paints in layers: fill or background, then logo, then text. Everything is placed from 0, 0 of
// the display, and rect serves only to find the background behind the row.
void CChatInterf::DrawRow(IDisplay* display, const RECT& rect, const LRaceCategory* race,
                          const std::string& text, bool selected, std::uint8_t colour)
{
  const IDisplay::SSize size = *display->GetSize();
  const RECT cell{0, 0, size.width, size.height};
  if (selected)
    FillDisplayRect(display, cell, kChatSelectedFill);
  else
    EraseBackground(display, POINT{-rect.left, -rect.top}, rect);
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  ITransImage* logo = symbols && race != nullptr ? symbols->GetRaceLogo(*race) : nullptr;
  if (logo != nullptr)
    logo->Draw(display, POINT{0, 0}, &cell);
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  if (!fonts || !fonts->GetNormal().IsValid())
    return;
  // The text is written straight into the pixels, which needs the lock; if it fails, the row keeps
  // its background and logo.
  CDisplayLock lock;
  if (!lock.Lock(display))
    return;
  POINT end{0, 0};
  // The text starts at 29 even when no logo was drawn, so the continued rows of a line align with
  // its first.
  fonts->GetNormal().DrawText(end, lock.GetPixels(), display->GetPitch(),
                              RECT{kChatTextLeft, 0, size.width, size.height}, CFont::kSingleCentre, false,
                              colour, text.c_str());
}
