/*
 * Edits one site through a dialog that offers its picture, title and description. The constructor
 * looks the site up by id, sets m_picture to the index found for its current image and fills the
 * controls. BTN_UP and BTN_DOWN step that index and write the new picture into the scenario at
 * once, while the texts stay in the edit boxes until BTN_OK stores them. Only the id of the site
 * is kept, not a pointer to it.
 */
#include "Terramaker/Dialogs/Sites/CTrainingCampInterf.h"

#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSite.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Bases/DialogPictures.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Sites/SiteTexts.h"
#include "Terramaker/Visitors/Sites/CVisitorChangeSiteImage.h"
#include "Terramaker/Visitors/Sites/CVisitorChangeSiteInfo.h"

namespace terramaker
{
namespace
{
constexpr const char* kCampDlg = "DLG_TRAINING_CAMP";
constexpr int kCampKind = 3;
}

CTrainingCampInterf::CTrainingCampInterf(IDialogHost* host, const CKelmoraID& siteId)
    : CScenDragDropInterf(kCampDlg, host), m_siteId(siteId), m_pictures(SitePictureNames(kCampKind))
{
  CDialogInterf* dialog = GetDialog();
  const CKelSite* site = FindSite();
  m_picture = IndexOfPicture(m_pictures, site ? site->GetIsoImage() : nullptr);
  // An empty picture list shows an empty name, because indexing the empty vector would be out of
  // range.
  ShowPictureIn(dialog, "IMG_SITE",
                m_pictures.empty() ? "" : m_pictures[static_cast<std::size_t>(m_picture)].c_str(),
                new CEraseBgHandlerTempl<CScenDragDropInterf>(this, &CScenDragDropInterf::EraseBackground));
  BindEditBox(dialog, "EDIT_TITLE", kCampDlg, 2, kTitleLimit);
  BindEditBox(dialog, "EDIT_DESCRIPTION", kCampDlg, 2, kDescriptionLimit);
  ShowCaptions(
      dialog, {{"TXT_CAP_TITLE", kSiteTitleCaption}, {"TXT_CAP_DESCRIPTION", kSiteDescriptionCaption}},
      [this]
      { return new CEraseBgHandlerTempl<CScenDragDropInterf>(this, &CScenDragDropInterf::EraseBackground); });
  BindButton(dialog, "BTN_OK", kCampDlg,
             new CButtonIntHandlerTempl<CTrainingCampInterf>(this, &CTrainingCampInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_UP", kCampDlg,
             new CButtonIntHandlerTempl<CTrainingCampInterf>(this, &CTrainingCampInterf::OnUp));
  BindButton(dialog, "BTN_DOWN", kCampDlg,
             new CButtonIntHandlerTempl<CTrainingCampInterf>(this, &CTrainingCampInterf::OnDown));
  // A null site leaves both edit boxes empty.
  FillSiteTexts(dialog, site);
}

CTrainingCampInterf::~CTrainingCampInterf() = default;

CKelSite* CTrainingCampInterf::FindSite() const
{
  return FindObjectAs<CKelSite>(GetObjectMap(), &m_siteId);
}

void CTrainingCampInterf::ShowAndApply()
{
  // With no pictures there is no valid index, whatever StepPicture returned for a count of 0.
  if (m_pictures.empty())
    return;
  const std::string& name = m_pictures[static_cast<std::size_t>(m_picture)];
  ShowPictureIn(GetDialog(), "IMG_SITE", name.c_str(), nullptr);
  // The host marks the scenario modified and shows the site again only when the change was really
  // applied.
  if (ApplyChangeSiteImage(m_siteId, name.c_str(), GetObjectMap(), 1) && GetHost())
  {
    GetHost()->SetModified();
    GetHost()->ShowObject(m_siteId);
  }
}

void CTrainingCampInterf::OnUp()
{
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), false);
  ShowAndApply();
}

void CTrainingCampInterf::OnDown()
{
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), true);
  ShowAndApply();
}

void CTrainingCampInterf::OnOk()
{
  // The texts are read from this dialog's edit boxes, so this must come before CloseDialog.
  const bool renamed = ApplySiteTexts(GetDialog(), m_siteId, GetObjectMap());
  if (GetHost())
  {
    // Pressing OK with unchanged texts closes the dialog without marking the scenario modified.
    if (renamed)
      GetHost()->SetModified();
    GetHost()->CloseDialog();
  }
}
}
