/*
 * Lets the player choose a spell to research: the spells are laid out in pages by level, the radio
 * button or a number key turns the page, and the selected row fills the details.
 * SelectResearchLevel decides whether a page shows its list or a text instead and keeps the answer
 * in m_show, which the button and the details depend on. An order runs from OrderResearch through
 * a question to SendResearch, which passes the spell to the game phase. OnObjectChanged then
 * refreshes the pages or the bank's amounts when the scenario's objects change.
 */
#include "Popups/Research/CSpellResInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Text/CFormattedText.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Inventories/LineTexts.h"
#include "Popups/Research/ResearchTexts.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Spells/Rules/SpellPages.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Players/SpellResearch.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/SpellChoices.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Drawing/UnitDrawing.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"

#include <memory>
#include <string>

namespace
{
constexpr const char* kSpellResDialog = "DLG_RESEARCH_SPELL";
constexpr std::uint16_t kSpellResFirstKey = 49; // "1"
// Outlives the popup, so the next one opens on the page where the last one closed. It is -1 until
// a page has been remembered.
int gSpellResLastPage = -1;
constexpr int kResearchGoldKind = 0; // the bank's gold

// Owns the first picture of the list, drops the others.
std::unique_ptr<ITransImage> SpellResFirstImage(KelmoraIconImgs::ImageList& list)
{
  // The list holds raw pointers, which are either owned by the result or deleted here, so the
  // caller must not use the list afterwards.
  std::unique_ptr<ITransImage> first(list.empty() ? nullptr : list.front());
  for (std::size_t index = 1; index < list.size(); ++index)
    delete list[index];
  return first;
}

std::unique_ptr<ITransImage> SpellResIcon(const CKelmoraID& spell)
{
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  KelmoraIconImgs::ImageList list;
  // Without the icon set the list stays empty and the result is null, which SpellResDrawCentred
  // takes as a picture of width 0.
  if (icons)
    icons->GetSpellIcon(list, spell);
  return SpellResFirstImage(list);
}

std::unique_ptr<ITransImage> SpellResKnownMarker()
{
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  KelmoraIconImgs::ImageList list;
  if (icons)
    icons->GetSymbolIcon(list);
  return SpellResFirstImage(list);
}

// The picture at x 0 of the row, centred from top to bottom.
int SpellResDrawCentred(IDisplay* display, ITransImage* image, int rowHeight)
{
  // The returned width is where the row's text begins, so with no picture the text starts at the
  // left edge.
  if (display == nullptr || image == nullptr)
    return 0;
  const IDisplay::SSize* size = display->GetSize();
  const RECT clip{0, 0, size->width, size->height};
  // A picture 40 high in a row 60 high starts at y 10. A picture taller than the row starts above
  // it, and the clip covers the overhang.
  image->Draw(display, POINT{0, (rowHeight - image->GetHeight()) / 2}, &clip);
  return image->GetWidth();
}

void SpellResDrawText(IDisplay* display, int left, const std::string& text)
{
  DrawLineText(display, left, 4, text);
}
} // namespace

CSpellResInterf::CSpellResInterf(ITask* openingTask, CPhaseGame* phase)
    : CKelPopupInterf(kSpellResDialog, openingTask, phase), m_game(phase)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CLOSE", kSpellResDialog,
             new CButtonIntHandlerTempl<CSpellResInterf>(this, &CSpellResInterf::OnClose), kEscapeKey);
  BindButton(dialog, "BTN_RESEARCH_SPELL", kSpellResDialog,
             new CButtonIntHandlerTempl<CSpellResInterf>(this, &CSpellResInterf::OrderResearch), kEnterKey);
  BindListBoxSelect(
      dialog, "LBOX_SPELL_LIST", kSpellResDialog,
      new CLBoxSelectHandlerTempl<CSpellResInterf>(this, &CSpellResInterf::SelectResearchEntry));
  BindListBoxDisplay(
      dialog, "LBOX_SPELL_LIST", kSpellResDialog,
      new CLBoxDisplayHandlerTempl<CSpellResInterf>(this, &CSpellResInterf::DrawResearchEntry));
  if (CListBoxInterf* list = GetList())
  {
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CSpellResInterf>(this, &CSpellResInterf::OnListRightClick));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CSpellResInterf>(this, &CSpellResInterf::OnListDoubleClick));
    // The list is hidden by giving it an empty rectangle, so the one from the dialog is kept to
    // bring it back.
    m_listRect = list->GetRect();
  }
  BindRadioButton(dialog, "RAD_SPELL_LEVEL", kSpellResDialog,
                  new CRButtonHandlerTempl<CSpellResInterf>(this, &CSpellResInterf::SelectResearchLevel));
  for (const char* name : {"TXT_GOLD", "TXT_JAUNE", "TXT_ORANGE", "TXT_BLANC", "TXT_ROUGE",
                           "TXT_SPELL_INFO_2", "TXT_SPELL_STATS", "TXT_COST", "TXT_NO_SPELL"})
    SetControlText(dialog, name, "", NewEraser());
  SetControlText(dialog, "TXT_AVAILABLE", InterfText(CKelmoraID(TextId::kSpellsByLevel)), NewEraser());
  for (const char* name :
       {"IMG_MANA_BLANC", "IMG_MANA_JAUNE", "IMG_MANA_ROUGE", "IMG_MANA_ORANGE", "IMG_MANA_GOLD"})
    SetControlEraser(dialog, name, NewEraser());
  if (CPictureInterf* spell = SetControlEraser(dialog, "IMG_SPELL", NewEraser()))
    spell->SetRClickHandler(
        new CPictureRClickHandlerTempl<CSpellResInterf>(this, &CSpellResInterf::OnSpellRightClick),
        "IMG_SPELL");
  // The pages must be built, and the list's rectangle stored, before SelectResearchLevel below
  // uses them.
  BuildResearchLists();
  ShowBankMana(FindLocalPlayer());
  // A remembered page out of range, such as the starting -1, opens the first page.
  const int page = gSpellResLastPage >= 0 && gSpellResLastPage < kResearchPageCount ? gSpellResLastPage : 0;
  if (auto* radio = dynamic_cast<CRadioButtonInterf*>(dialog->FindControl("RAD_SPELL_LEVEL")))
    radio->SetSelected(page);
  SelectResearchLevel(page);
  PlayPopupSound(SoundEffect::kOpenBook);
}

CSpellResInterf::~CSpellResInterf()
{
  auto* radio = dynamic_cast<CRadioButtonInterf*>(GetDialog()->FindControl("RAD_SPELL_LEVEL"));
  // The page is taken from the radio button; m_page serves when the dialog has none.
  gSpellResLastPage = radio != nullptr ? radio->GetSelected() : m_page;
  PlayPopupSound(SoundEffect::kCloseBook);
}

int CSpellResInterf::GetRememberedPage()
{
  return gSpellResLastPage;
}

void CSpellResInterf::SetRememberedPage(int page)
{
  gSpellResLastPage = page;
}

CEraseBgHandler* CSpellResInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

CListBoxInterf* CSpellResInterf::GetList() const
{
  return dynamic_cast<CListBoxInterf*>(GetDialog()->FindControl("LBOX_SPELL_LIST"));
}

// Looked up by id at each call, so the popup keeps no pointer to the player. The result is null
// without a game or a player's id, and a player found here therefore means that m_game is set.
const CKelPlayer* CSpellResInterf::FindLocalPlayer() const
{
  const CKelmoraID* id = m_game != nullptr ? m_game->GetPlayerId() : nullptr;
  return id != nullptr ? FindPlayer(m_game->GetObjectMap(), *id) : nullptr;
}

bool CSpellResInterf::IsLevelAllowed(int level) const
{
  const CKelmoraID* id = m_game != nullptr ? m_game->GetPlayerId() : nullptr;
  return id != nullptr && CheckSpellLevelAllowed(m_game->GetObjectMap(), *id, level);
}

// Fills m_pages anew from the player's researchable and known spells. Pointers got from GetSpellAt
// before this call must not be used after it.
void CSpellResInterf::BuildResearchLists()
{
  const IKelmoraObjectMap* map = m_game != nullptr ? m_game->GetObjectMap() : nullptr;
  const CScenarioInfo* info = map != nullptr ? GetScenarioInfo(map) : nullptr;
  // Without a scenario the limit is 0.
  m_levelLimit = info != nullptr ? info->GetMaxSpellLevel() : 0;
  std::vector<ResearchSpell> researchable;
  std::vector<ResearchSpell> known;
  // Adds the spell with its level; an id that has no global spell is left out.
  const auto withLevel = [](const CKelmoraID& id, std::vector<ResearchSpell>& into)
  {
    if (const TStrategicSpell* spell = GetGlobalSpell(id))
      into.push_back(ResearchSpell{id, spell->GetLevel()});
  };
  const CKelmoraID* playerId = m_game != nullptr ? m_game->GetPlayerId() : nullptr;
  if (map != nullptr && playerId != nullptr)
  {
    std::vector<CKelmoraID> ids;
    GetResearchableSpells(&ids, map, *playerId);
    for (const CKelmoraID& id : ids)
      withLevel(id, researchable);
    if (const CPlayerKnownSpells* spells = GetPlayerKnownSpells(FindLocalPlayer(), map))
      for (const CKelmoraID& id : *spells)
        withLevel(id, known);
  }
  // Known spells are passed in beside the researchable ones. The result must hold
  // kResearchPageCount pages, since GetSpellAt and SelectResearchLevel check the page number
  // against that constant and not against the size of m_pages.
  m_pages = BuildResearchPages(researchable, known, m_levelLimit,
                               [this](int level) { return IsLevelAllowed(level); });
}

void CSpellResInterf::ShowBankMana(const CKelPlayer* player)
{
  // Without a player the amounts stay as they were.
  if (player == nullptr)
    return;
  for (const SManaControl& mana : kManaControls)
    SetControlText(GetDialog(), mana.text, CurrencyKindText(player->GetBank(), mana.kind).c_str(),
                   NewEraser());
  // Prices are paid in gold as well: the bank's gold stands beside its manas.
  SetControlText(GetDialog(), "TXT_GOLD", CurrencyKindText(player->GetBank(), kResearchGoldKind).c_str(),
                 NewEraser());
}

// Gives null when the page or the index is out of range. The pointer leads into m_pages, so it
// lasts only until the pages are rebuilt.
const CKelmoraID* CSpellResInterf::GetSpellAt(int index) const
{
  if (m_page < 0 || m_page >= kResearchPageCount || index < 0)
    return nullptr;
  const auto& page = m_pages[static_cast<std::size_t>(m_page)];
  return static_cast<std::size_t>(index) < page.size() ? &page[static_cast<std::size_t>(index)] : nullptr;
}

const CKelmoraID* CSpellResInterf::GetSelectedSpell() const
{
  CListBoxInterf* list = GetList();
  // The selected index counts within the page m_page, so the list's rows and m_page have to change
  // together, as they do in SelectResearchLevel.
  return list != nullptr && list->GetItemCount() > 0 ? GetSpellAt(list->GetSelectedIndex()) : nullptr;
}

// Asks the player's present spells and not the pages, so the answer does not depend on when the
// lists were last rebuilt.
bool CSpellResInterf::IsKnown(const CKelmoraID& spell) const
{
  const CPlayerKnownSpells* spells =
      m_game != nullptr ? GetPlayerKnownSpells(FindLocalPlayer(), m_game->GetObjectMap()) : nullptr;
  return spells != nullptr && spells->Contains(spell);
}

void CSpellResInterf::UpdateResearchButton()
{
  auto* button = dynamic_cast<CButtonInterf*>(GetDialog()->FindControl("BTN_RESEARCH_SPELL"));
  if (button == nullptr)
    return;
  const CKelmoraID* spell = GetSelectedSpell();
  // IsKnown takes a reference, so it is asked only when there is a spell.
  const bool open = IsResearchOpen(m_show, spell != nullptr, spell != nullptr && IsKnown(*spell));
  button->SetState(open ? IS_NORMAL : IS_DISABLED);
  button->Invalidate();
}

// Turns to a page, counted from 0. The page, m_show and the list's row count are set before the
// details and the button are refreshed, because both read the selection through them.
void CSpellResInterf::SelectResearchLevel(int page)
{
  if (page < 0 || page >= kResearchPageCount)
    return;
  m_page = page;
  CDialogInterf* dialog = GetDialog();
  // A number key or a refresh arrives here without the radio button, which must then follow. When
  // the radio button itself made the call, it already shows the page and is left alone.
  if (auto* radio = dynamic_cast<CRadioButtonInterf*>(dialog->FindControl("RAD_SPELL_LEVEL")))
    if (radio->GetSelected() != page)
      radio->SetSelected(page);
  // Pages count from 0 and spell levels from 1, so page 2 asks about level 3.
  m_show = DecideResearchPage(page, m_levelLimit, IsLevelAllowed(page + 1));
  CListBoxInterf* list = GetList();
  const int count = static_cast<int>(m_pages[static_cast<std::size_t>(page)].size());
  if (list != nullptr)
  {
    // Hiding only shrinks the rectangle: the rows are still counted below, so a hidden list can
    // have a selected spell.
    list->SetRect(m_show == ResearchPageShow::kList ? m_listRect : RECT{0, 0, 0, 0});
    list->SetItemCount(count);
    list->Invalidate();
  }
  // A page shows either details or a text: a listed page clears the text of the page before, and
  // any other page clears its details.
  if (m_show == ResearchPageShow::kList)
  {
    SetControlText(dialog, "TXT_NO_SPELL", "", NewEraser());
    ShowDetails(GetSelectedSpell());
  }
  else
  {
    ShowDetails(nullptr);
    SetControlText(dialog, "TXT_NO_SPELL", InterfText(CKelmoraID(GetResearchPageText(m_show))), NewEraser());
  }
  // A page whose list is hidden orders nothing, whatever it holds.
  UpdateResearchButton();
  Invalidate();
  // A set m_firstLevel lets one call pass without the page sound and is cleared by it.
  if (m_firstLevel)
    m_firstLevel = false;
  else
    PlayPopupSound(SoundEffect::kBookPopup);
}

// Judges the button by the row handed in, whereas UpdateResearchButton asks the list for its
// selection. The details change only when select is set and the list is showing.
bool CSpellResInterf::SelectResearchEntry(int index, bool select, POINT*)
{
  const CKelmoraID* spell = GetSpellAt(index);
  auto* button = dynamic_cast<CButtonInterf*>(GetDialog()->FindControl("BTN_RESEARCH_SPELL"));
  if (button != nullptr)
  {
    const bool open = IsResearchOpen(m_show, spell != nullptr, spell != nullptr && IsKnown(*spell));
    button->SetState(open ? IS_NORMAL : IS_DISABLED);
    button->Invalidate();
  }
  if (select && m_show == ResearchPageShow::kList)
    ShowDetails(spell);
  return true;
}

// With a null or unknown spell the texts stay empty and the icon null, and the same calls at the
// end then put these into the controls, so nothing of the last spell is left.
void CSpellResInterf::ShowDetails(const CKelmoraID* spellId)
{
  CDialogInterf* dialog = GetDialog();
  const TStrategicSpell* spell = spellId != nullptr ? GetGlobalSpell(*spellId) : nullptr;
  ky_string name;
  ky_string stats;
  ky_string cost;
  ITransImage* icon = nullptr;
  if (spell != nullptr)
  {
    // The icon is released because SetControlImage below takes a raw pointer and nothing here
    // deletes it.
    icon = SpellResIcon(*spellId).release();
    name = InterfText(CKelmoraID(TextId::kSpellBookTitle));
    ReplacePlaceholder(name, "%NAME%", spell->GetName());
    stats = DescribeSpellText(*spell).c_str();
    const CKelPlayer* player = FindLocalPlayer();
    CCurrency price;
    // Tells whether price was filled; if not, the cost text is given null in place of an empty
    // price.
    const bool priced =
        player != nullptr && GetSpellResearchCost(&price, m_game->GetObjectMap(), *player->GetId(), *spellId);
    // The casting cost is asked for the player's lord, so without a lord there is none to show.
    const CCurrency* casting = player != nullptr && player->GetLordId() != nullptr
                                   ? spell->GetCastingCost(*player->GetLordId())
                                   : nullptr;
    cost = ResearchCostText(priced ? &price : nullptr, casting);
  }
  if (CPictureInterf* picture = SetControlImage(dialog, "IMG_SPELL", icon, NewEraser()))
    picture->Invalidate();
  SetControlText(dialog, "TXT_SPELL_INFO_2", name.c_str(), NewEraser());
  SetControlText(dialog, "TXT_SPELL_STATS", stats.c_str(), NewEraser());
  SetControlText(dialog, "TXT_COST", cost.c_str(), NewEraser());
}

void CSpellResInterf::DrawResearchEntry(IDisplay* display, const RECT* rect, InterfaceState, int index,
                                        bool selected)
{
  // The row is drawn in its own coordinates, so the background is shifted back by the row's place:
  // a row at left 20 and top 100 uses -20, -100, which keeps the picture in line with the dialog
  // around it.
  if (rect != nullptr)
    EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  const CKelmoraID* spellId = GetSpellAt(index);
  const TStrategicSpell* spell = spellId != nullptr ? GetGlobalSpell(*spellId) : nullptr;
  // An index without a spell leaves the row with its background only.
  if (spell == nullptr || display == nullptr)
    return;
  const int height = display->GetSize()->height;
  // The marker and the icon both start at x 0, so the marker must come first for the icon to lie
  // over it. The text then starts after the icon's width, not the marker's.
  if (IsKnown(*spellId))
    SpellResDrawCentred(display, SpellResKnownMarker().get(), height);
  const int width = SpellResDrawCentred(display, SpellResIcon(*spellId).get(), height);
  ky_string name(InterfText(CKelmoraID(TextId::kSpellBookTitle)));
  ReplacePlaceholder(name, "%NAME%", spell->GetName());
  std::string text("\\vC;");
  text += name.c_str();
  text += "\n";
  // The description may be null, which must not be appended to a std::string, so an empty text
  // takes its place.
  text += spell->GetDescription() != nullptr ? spell->GetDescription() : "";
  SpellResDrawText(display, width, text);
  if (selected)
    DrawHighlightFrame(display);
}

void CSpellResInterf::OnListRightClick(unsigned message, int index, const POINT&)
{
  const CKelmoraID* spell = GetSpellAt(index);
  // Only the press of the button counts; its release opens nothing.
  if (message == WM_RBUTTONDOWN && spell != nullptr && m_game != nullptr)
    m_game->ShowEncyclopedia(*spell, 0);
}

void CSpellResInterf::OnSpellRightClick(std::uint32_t message, const char*)
{
  const CKelmoraID* spell = GetSelectedSpell();
  // A hidden list can still have a selected spell while the details are blank, so the page's state
  // is tested as well.
  if (message == WM_RBUTTONDOWN && spell != nullptr && m_game != nullptr && m_show == ResearchPageShow::kList)
    m_game->ShowEncyclopedia(*spell, 0);
}

void CSpellResInterf::OnListDoubleClick(int)
{
  auto* button = dynamic_cast<CButtonInterf*>(GetDialog()->FindControl("BTN_RESEARCH_SPELL"));
  // Follows the button's state, and without a button nothing is ordered, while OrderResearch
  // itself lets a missing button pass.
  if (button != nullptr && button->GetState() != IS_DISABLED)
    OrderResearch();
}

// Checks the order and either tells the player why it is refused or asks for a confirmation with
// the spell's name and price. Nothing is sent from here; that is left to SendResearch once the
// question calls back.
void CSpellResInterf::OrderResearch()
{
  auto* button = dynamic_cast<CButtonInterf*>(GetDialog()->FindControl("BTN_RESEARCH_SPELL"));
  const CKelmoraID* spellId = GetSelectedSpell();
  const CKelPlayer* player = FindLocalPlayer();
  const IKelmoraObjectMap* map = m_game != nullptr ? m_game->GetObjectMap() : nullptr;
  const CScenarioInfo* info = map != nullptr ? GetScenarioInfo(map) : nullptr;
  const TStrategicSpell* spell = spellId != nullptr ? GetGlobalSpell(*spellId) : nullptr;
  // The disabled button stands for the answer of IsResearchOpen, so it stops an order by whichever
  // way it came. A null map needs no test of its own, since info is then null too.
  if ((button != nullptr && button->GetState() == IS_DISABLED) || spell == nullptr || player == nullptr ||
      info == nullptr)
    return;
  const CTurnNumber* researched = player->GetResearchTurn();
  CCurrency price;
  const bool priced = GetSpellResearchCost(&price, map, *player->GetId(), *spellId);
  // The current turn is compared with the player's research turn, and a player without one counts
  // as not having researched. The bank is compared only when a price was found, and it must not
  // fall short in any part of it.
  const ResearchOrderAnswer answer = DecideResearchOrder(
      HasMagicBuilding(map, *player->GetId()), researched != nullptr && *researched == info->GetCurrentTurn(),
      priced, priced && !player->GetBank().IsAnyLess(price));
  const char* text = GetResearchOrderText(answer);
  // An answer without a text ends the order silently.
  if (text == nullptr)
    return;
  if (answer != ResearchOrderAnswer::kAsk)
  {
    m_question.Tell(InterfText(CKelmoraID(text)));
    return;
  }
  ky_string question(InterfText(CKelmoraID(text)));
  ky_string priceText;
  ReplacePlaceholder(question, "%NAME%", spell->GetName());
  ReplacePlaceholder(question, "%PRICE%", CurrencyText(price, priceText).c_str());
  // The callback carries only this and not the spell, which SendResearch reads from the selection
  // when it runs. The popup must therefore still exist at that time.
  m_question.Ask(question.c_str(), [this] { SendResearch(); });
}

void CSpellResInterf::SendResearch()
{
  const CKelmoraID* spell = GetSelectedSpell();
  // Tested again because the pages may have been rebuilt while the question was open.
  if (spell == nullptr || m_game == nullptr)
    return;
  // The pages are not touched here; they follow when OnObjectChanged hears of the player's known
  // spells.
  m_game->SpellResearch(*spell);
  PlayPopupSound(SoundEffect::kSpellDiscovered);
}

void CSpellResInterf::OnClose()
{
  Close();
}

int CSpellResInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // The distance from the first key is the page: "3" is 51, and 51 - 49 = 2, the third page.
  if (key >= kSpellResFirstKey && key < kSpellResFirstKey + kResearchPageCount)
    SelectResearchLevel(key - kSpellResFirstKey);
  // The number keys are passed on as well, so the result is the base popup's for every key.
  return CKelPopupInterf::OnKey(key, keyData);
}

// Refreshes only what the change affects: known spells rebuild the pages, and a change of the
// local player renews the bank's amounts. Other objects are passed over.
void CSpellResInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object != nullptr ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  // The owner of the spells is not compared: the rebuild reads the local player's spells, so
  // another player's change only repeats the same work.
  if (id->GetType() == CPlayerKnownSpells::kIdType)
  {
    CListBoxInterf* list = GetList();
    // Read before the rebuild, which sets the row count anew. It is a row number, so after the
    // rebuild it may stand for a different spell.
    const int row = list != nullptr ? list->GetSelectedIndex() : 0;
    BuildResearchLists();
    // SelectResearchLevel clears the flag, so its value is saved and put back. A refresh that came
    // before the first page was shown would otherwise use up that page's silence.
    const bool firstLevel = m_firstLevel;
    m_firstLevel = true; // a refresh turns no page
    SelectResearchLevel(m_page);
    m_firstLevel = firstLevel;
    // A row past the new end is not chosen again: row 5 needs a list of at least 6.
    if (list != nullptr && row > 0 && row < list->GetItemCount())
      list->SetSelectedIndex(row);
    Invalidate();
  }
  else if (id->GetType() == CKelPlayer::kIdType)
  {
    const CKelmoraID* local = m_game != nullptr ? m_game->GetPlayerId() : nullptr;
    // The popup shows one bank, the local player's, so changes to the other players are passed
    // over.
    if (local != nullptr && *local == *id)
    {
      ShowBankMana(dynamic_cast<const CKelPlayer*>(object));
      Invalidate();
    }
  }
}
