/*
 * Fills and runs the box shown after a training: an experience line, a verdict with its title, and
 * the unit's framed face. The constructor looks up the unit and the player through the phase and
 * writes the texts; nothing here refreshes them later. Missing data leaves blanks or zeros rather
 * than stopping the box. The OK button, its Enter key and Escape all end in OnOk, which passes the
 * closing on to the handler the box owns.
 */
#include "Popups/Sites/Screens/CPostTrainingMsgBox.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Sites/Rules/TrainingResult.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Strategic/Texts/GameTextIds.h"

namespace
{
constexpr const char* kPostTrainingDialog = "DLG_TRAINING_CONFIRM";
}

CPostTrainingMsgBox::CPostTrainingMsgBox(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& unitId,
                                         CPostTrainingInterfHandler* handler)
    : CKelPopupInterf(kPostTrainingDialog, openingTask, phase), m_phase(phase), m_unitId(unitId),
      m_handler(handler)
{
  CDialogInterf* dialog = GetDialog();
  // Makes a new handler at each call, so no two controls share one.
  auto eraser = [this]
  { return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground); };
  BindButton(dialog, "BTN_OK", kPostTrainingDialog,
             new CButtonIntHandlerTempl<CPostTrainingMsgBox>(this, &CPostTrainingMsgBox::OnOk), kEnterKey);
  const IKelmoraObjectMap* map = phase ? phase->GetObjectMap() : nullptr;
  const CKelUnit* unit = map ? FindCreatedUnit(map, unitId) : nullptr;
  const IUsSoldier* soldier = unit ? CastToSoldier(unit->GetUnitType()) : nullptr;
  ky_string xp(InterfText(CKelmoraID("X005TA0454")));
  // A missing unit shows as an empty name and 0 points, and a unit that is no soldier as 0 for the
  // next level.
  ReplacePlaceholder(xp, "%NAME%", unit ? unit->GetName() : "");
  ReplacePlaceholderInt(xp, "%XPVALUE1%", unit ? unit->GetXp() : 0);
  ReplacePlaceholderInt(xp, "%XPVALUE2%", soldier ? soldier->GetXpNext() : 0);
  SetControlText(dialog, "TXT_XP_INFO", xp.c_str(), eraser());
  SetFace();
  const CKelmoraID* playerId = phase ? phase->GetPlayerId() : nullptr;
  // Without a player there is no verdict to work out, so the box falls back to the stopped title
  // with an empty text.
  const STrainingResult result = playerId ? TrainingResult(unitId, *playerId, map)
                                          : STrainingResult{TextId::kTrainingStopped, ky_string()};
  SetControlText(dialog, "TXT_TITLE", InterfText(CKelmoraID(result.titleId)), eraser());
  SetControlText(dialog, "TXT_INFO", result.text.c_str(), eraser());
}

CPostTrainingMsgBox::~CPostTrainingMsgBox() = default;

// The face in its frame, narrowed to the frame and centred where the
// picture stood.
void CPostTrainingMsgBox::SetFace()
{
  CDialogInterf* dialog = GetDialog();
  auto* face = FindControlAs<CPictureInterf>(dialog, "IMG_UNIT_FACE");
  const IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelUnit* unit = map ? FindCreatedUnit(map, m_unitId) : nullptr;
  const IUsSoldier* soldier = unit ? CastToSoldier(unit->GetUnitType()) : nullptr;
  const SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  if (face == nullptr)
    return;
  // Set before the type is checked, so a face control without a picture still erases its
  // background and answers a right click.
  face->SetEraseBgHandler(new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground));
  face->SetRClickHandler(
      new CPictureRClickHandlerTempl<CPostTrainingMsgBox>(this, &CPostTrainingMsgBox::OnFaceRightClick),
      "IMG_UNIT_FACE");
  // The soldier was cast from the unit's type, so a non-null soldier means that unit and type are
  // there too.
  const CKelmoraID* typeId = soldier ? unit->GetUnitType()->GetId() : nullptr;
  if (typeId == nullptr || !images)
    return;
  auto* framed = new CBorderedImg(soldier->IsSizeSmall() ? 1 : 2);
  framed->AddLayer(images->GetUnitFace(*typeId, false));
  const RECT old = face->GetRect();
  // A frame 60 wide in a picture from 100 to 200 starts at 100 + (100 - 60) / 2 = 120 and ends at
  // 180; top and bottom stay.
  const int left = old.left + ((old.right - old.left) - framed->GetWidth()) / 2;
  face->SetRect(RECT{left, old.top, left + framed->GetWidth(), old.bottom});
  face->SetImage(framed);
}

void CPostTrainingMsgBox::OnFaceRightClick(std::uint32_t message, const char*)
{
  if (message == WM_RBUTTONDOWN && m_phase)
    m_phase->ShowEncyclopedia(m_unitId, 0);
}

void CPostTrainingMsgBox::OnOk()
{
  if (m_handler)
    m_handler->OnClose(true, this);
}

int CPostTrainingMsgBox::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // The base sees the key first, as nothing of the box is used once OnOk has run; the handler may
  // have closed it by then.
  const int handled = CKelPopupInterf::OnKey(key, keyData);
  if (key != kEscapeKey)
    return handled;
  OnOk();
  return 1;
}
