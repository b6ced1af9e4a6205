/*
 * Runs the common part of the site dialogs and leaves the content to virtual methods. The
 * constructor binds controls and handlers, and the first activation fills both lists. From then on
 * m_global mirrors the rows of the global list, while the choice list is read from the site
 * through ChoiceCount and ChoiceEntry. Button and double-click events end in AddSelected or
 * DeleteSelected, which call the derived Add or Delete, refresh the choice list and tell the host
 * that the scenario has changed.
 */
#include "Terramaker/Dialogs/Sites/CSiteOfferInterf.h"

#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSite.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Bases/DialogPictures.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Sites/SiteTexts.h"
#include "Terramaker/Visitors/Sites/CVisitorChangeSiteImage.h"

#include <algorithm>

namespace terramaker
{

// Only sets up controls. The lists are not filled here, because ListGlobal and ChoiceCount are
// pure virtual and the derived part does not exist yet.
CSiteOfferInterf::CSiteOfferInterf(const char* dialogName, IDialogHost* host, const CKelmoraID& siteId,
                                   int kind, const char* choiceList, const char* globalList,
                                   const char* groups)
    : CScenBaseInterf(dialogName, host), m_siteId(siteId), m_choiceList(choiceList), m_globalList(globalList),
      m_groups(groups), m_pictures(SitePictureNames(kind))
{
  CDialogInterf* dialog = GetDialog();
  const CKelSite* site = FindSite();
  // Starts from the site's present image, so the up and down buttons step from there. m_picture
  // must stay a valid index while m_pictures is not empty, since it is used unchecked.
  m_picture = IndexOfPicture(m_pictures, site ? site->GetIsoImage() : nullptr);
  ShowPictureIn(dialog, "IMG_PICTURE",
                m_pictures.empty() ? "" : m_pictures[static_cast<std::size_t>(m_picture)].c_str(),
                new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
  BindEditBox(dialog, "EDIT_TITLE", dialogName, 2, kTitleLimit);
  BindEditBox(dialog, "EDIT_DESCRIPTION", dialogName, 2, kDescriptionLimit);
  FillSiteTexts(dialog, site);
  // Enter works as OK through the key given here.
  BindButton(dialog, "BTN_OK", dialogName,
             new CButtonIntHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_IMG_UP", dialogName,
             new CButtonIntHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnUp));
  BindButton(dialog, "BTN_IMG_DOWN", dialogName,
             new CButtonIntHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnDown));
  BindButton(dialog, "BTN_ADD", dialogName,
             new CButtonIntHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::AddSelected));
  BindButton(dialog, "BTN_DELETE", dialogName,
             new CButtonIntHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::DeleteSelected));
  BindRadioButton(dialog, groups, dialogName,
                  new CRButtonHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnGroup));
  ShowCaptions(
      dialog,
      {{"TXT_CAP_TITLE", kSiteTitleCaption},
       {"TXT_CAP_DESCRIPTION", kSiteDescriptionCaption},
       {"TXT_CAP_CHOICE", "X120TA0072"},
       {"TXT_CAP_GLOBAL", "X120TA0071"}},
      [this] { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); });
  // Each list is optional: if the control is missing, its handlers are left out and the rest of
  // the dialog still works.
  if (CListBoxInterf* list = GetChoiceList())
  {
    list->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::DrawChoiceLine));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnChoiceDouble));
    list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnChoiceSelect));
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnChoiceRight));
  }
  if (CListBoxInterf* list = GetGlobalList())
  {
    list->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::DrawGlobalLine));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnGlobalDouble));
    list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnGlobalSelect));
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CSiteOfferInterf>(this, &CSiteOfferInterf::OnGlobalRight));
  }
}

CSiteOfferInterf::~CSiteOfferInterf() = default;

// Looks the site up by id at each call instead of keeping a pointer; the result may be null.
CKelSite* CSiteOfferInterf::FindSite() const
{
  return FindObjectAs<CKelSite>(GetObjectMap(), &m_siteId);
}

// Null when the dialog has no such control or it is not a list box; callers check for both at
// once.
CListBoxInterf* CSiteOfferInterf::GetChoiceList()
{
  return dynamic_cast<CListBoxInterf*>(GetDialog()->FindControl(m_choiceList.c_str()));
}

CListBoxInterf* CSiteOfferInterf::GetGlobalList()
{
  return dynamic_cast<CListBoxInterf*>(GetDialog()->FindControl(m_globalList.c_str()));
}

int CSiteOfferInterf::SelectedGroup()
{
  auto* groups = dynamic_cast<CRadioButtonInterf*>(GetDialog()->FindControl(m_groups.c_str()));
  // No selected button counts as button 0, so a group is always available to list.
  return groups ? std::max(groups->GetSelected(), 0) : 0;
}

void CSiteOfferInterf::OnActivate(bool active, bool byApplication)
{
  // The first activation comes after construction, when the virtual calls reach the derived class.
  // Later activations skip this and so keep the user's selection.
  if (m_first)
  {
    m_first = false;
    ShowGroup(SelectedGroup());
    // Passing -1 selects the last entry.
    RefreshChoice(-1);
  }
  CScenBaseInterf::OnActivate(active, byApplication);
}

void CSiteOfferInterf::ShowGroup(int button)
{
  // The vector and the item count must change together, because a row number from the list box is
  // used as an index into m_global.
  m_global = ListGlobal(button);
  if (CListBoxInterf* list = GetGlobalList())
  {
    list->SetItemCount(static_cast<int>(m_global.size()));
    list->Invalidate();
  }
}

void CSiteOfferInterf::OnGroup(int button)
{
  ShowGroup(button);
}

void CSiteOfferInterf::RefreshChoice(int row)
{
  CListBoxInterf* list = GetChoiceList();
  if (list == nullptr)
    return;
  const int count = ChoiceCount();
  list->SetItemCount(count);
  // A row outside the list falls back to the last one. After deleting row 2 of 3 the count is 2,
  // so row 1 is selected; after deleting row 0, row 0 stays selected and now holds the next entry.
  // An empty list gives -1.
  list->SetSelectedIndex(row < 0 || row >= count ? count - 1 : row);
  list->Invalidate();
}

void CSiteOfferInterf::AddSelected()
{
  CListBoxInterf* list = GetGlobalList();
  const int line = list ? list->GetSelectedIndex() : -1;
  // The selection may be missing, or may lie past the end after a shorter group was listed.
  if (m_global.empty() || line < 0 || line >= static_cast<int>(m_global.size()))
    return;
  // A copy: the mercenary camp refills the global list while it adds.
  const CKelmoraID entry = m_global[static_cast<std::size_t>(line)];
  const int row = Add(entry);
  // A refusal leaves the choice list, its selection and the modified state as they were.
  if (row == -2)
    return;
  // Add returns either a row to select or -1, and RefreshChoice takes both.
  RefreshChoice(row);
  if (GetHost())
    GetHost()->SetModified();
  if (list)
    list->Invalidate();
}

void CSiteOfferInterf::DeleteSelected()
{
  CListBoxInterf* list = GetChoiceList();
  const int row = list ? list->GetSelectedIndex() : -1;
  // Stops here when nothing is selected, so the derived Delete methods never get a negative row
  // from this call.
  if (ChoiceCount() == 0 || row < 0)
    return;
  Delete(row);
  // The same row number now points to the entry that followed the deleted one.
  RefreshChoice(row);
  if (GetHost())
    GetHost()->SetModified();
  // Needed where the global list leaves out what the site already offers: the deleted entry may
  // now belong in it again.
  if (RefillsAfterDelete())
    ShowGroup(SelectedGroup());
}

void CSiteOfferInterf::ApplyPicture()
{
  // Guards the index below, as a site kind may have no pictures.
  if (m_pictures.empty())
    return;
  const std::string& name = m_pictures[static_cast<std::size_t>(m_picture)];
  ShowPictureIn(GetDialog(), "IMG_PICTURE", name.c_str(), nullptr);
  // The dialog shows the new picture in any case, but the host is told to mark the scenario and
  // show the site again only if the visitor reports success.
  if (ApplyChangeSiteImage(m_siteId, name.c_str(), GetObjectMap(), 1) && GetHost())
  {
    GetHost()->SetModified();
    GetHost()->ShowObject(m_siteId);
  }
}

void CSiteOfferInterf::OnUp()
{
  // Up and down differ only in the direction flag; StepPicture gives the new index from the
  // present one and the number of pictures.
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), false);
  ApplyPicture();
}

void CSiteOfferInterf::OnDown()
{
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), true);
  ApplyPicture();
}

void CSiteOfferInterf::OnOk()
{
  // The texts are read from the dialog's controls, so this must happen before the dialog is
  // closed.
  const bool renamed = ApplySiteTexts(GetDialog(), m_siteId, GetObjectMap());
  if (GetHost())
  {
    if (renamed)
      GetHost()->SetModified();
    // Closing comes last, so no member is used after it.
    GetHost()->CloseDialog();
  }
}

// The line of the event is ignored: the deletion works on the list's selected row, just as the
// button does.
void CSiteOfferInterf::OnChoiceDouble(int)
{
  DeleteSelected();
}

void CSiteOfferInterf::OnGlobalDouble(int)
{
  AddSelected();
}

bool CSiteOfferInterf::OnChoiceSelect(int, bool, POINT*)
{
  return true;
}

bool CSiteOfferInterf::OnGlobalSelect(int line, bool, POINT*)
{
  // Only dialogs that have this control show a description; the others skip the work of building
  // one.
  if (GetDialog()->FindControl("ITEM_DESCRIPTION"))
    SetControlText(GetDialog(), "ITEM_DESCRIPTION",
                   line >= 0 && line < static_cast<int>(m_global.size())
                       ? Describe(m_global[static_cast<std::size_t>(line)]).c_str()
                       : "",
                   new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
  return true;
}

void CSiteOfferInterf::OnGlobalRight(unsigned message, int line, const POINT&)
{
  // The range is checked here because m_global is indexed directly; OnChoiceRight leaves that
  // check to ChoiceEntry.
  if (line >= 0 && line < static_cast<int>(m_global.size()))
    ShowPage(message, m_global[static_cast<std::size_t>(line)]);
}

void CSiteOfferInterf::OnChoiceRight(unsigned message, int line, const POINT&)
{
  ShowPage(message, ChoiceEntry(line));
}

void CSiteOfferInterf::ShowPage(unsigned message, const CKelmoraID& entry)
{
  // Acts on the press of the right button only; other messages passed to the handler are ignored,
  // as are invalid ids from rows outside the list.
  if (message == WM_RBUTTONDOWN && entry.IsValid() && GetHost())
    GetHost()->ShowEncyclopedia(entry, PageLayout());
}

void CSiteOfferInterf::DrawChoiceLine(IDisplay* display, const RECT* rect, InterfaceState, int line,
                                      bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // The background is erased before the line is checked, so rows past the end come out blank
  // instead of keeping old pixels. The offset is the negated corner: a row at (40, 100) passes
  // (-40, -100).
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (line >= 0 && line < ChoiceCount())
    DrawChoice(display, line, selected);
}

void CSiteOfferInterf::DrawGlobalLine(IDisplay* display, const RECT* rect, InterfaceState, int line,
                                      bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  // Checked against m_global rather than the control's own count, since the vector is what gets
  // indexed.
  if (line >= 0 && line < static_cast<int>(m_global.size()))
    DrawGlobal(display, m_global[static_cast<std::size_t>(line)], selected);
}
}
