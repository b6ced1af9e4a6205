/*
 * Shows how a noble's mission ended, with a picture, a title and a description. The constructor
 * reduces the command to facts and derives all three from them, so they agree on the action and
 * the outcome. Button and keys meet in OnYes, which runs the closing step once, through the
 * handler it was given or by closing the popup itself.
 */
#include "Popups/Nobles/Screens/CNobleResultInterf.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Client/Session/CPhase.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Races/TNobleActionList.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Images/ImageNames.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/NobleActionImg.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Nobles/Rules/NobleResultTexts.h"
#include "Popups/Screens/PopupControls.h"
#include "Sound/SoundEffect.h"

namespace
{
constexpr const char* kNobleResultDialog = "DLG_ACTION_RESULT";
constexpr const char* kNobleResultFailedImage = "THIEF012";

// The picture of the action's success, or of any failure.
ITransImage* NobleResultImage(const LNobleActionCat& action, bool success)
{
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  if (!symbols)
    return nullptr;
  // Failure is settled before the action tables are asked for, so its picture does not depend on
  // them.
  if (!success)
    return symbols->GetImageByName(kNobleResultFailedImage).Release();
  const SmartPtr<ImgData> tables = ImgData::Get();
  if (!tables)
    return nullptr;
  CImgID name;
  const char* found = tables->GetNobleActions().GetImageName(name, action);
  // An empty name counts as no picture, just like a missing one.
  return found != nullptr && *found != '\0' ? symbols->GetImageByName(found).Release() : nullptr;
}
}

CNobleResultInterf::CNobleResultInterf(ITask* openingTask, CPhase* phase, const CCmdNobleResultMsg& command,
                                       CButtonIntHandler* onClose)
    : CKelPopupInterf(kNobleResultDialog, openingTask, phase), m_onClose(onClose)
{
  CDialogInterf* dialog = GetDialog();
  if (CButtonInterf* yes = BindButton(
          dialog, "BTN_YES", kNobleResultDialog,
          new CButtonIntHandlerTempl<CNobleResultInterf>(this, &CNobleResultInterf::OnYes), kEnterKey))
    yes->SetEraseBgHandler(NewEraser());
  const NobleResultFacts facts =
      MakeNobleResultFacts(command, phase != nullptr ? phase->GetObjectMap() : nullptr,
                           phase != nullptr ? phase->GetPlayerId() : nullptr);
  const TNobleActionList* actions = LoadedTable(&CGlobalData::GetNobleActions);
  const TNobleAction* record = actions != nullptr ? actions->Find(facts.action) : nullptr;
  ky_string title(InterfText(CKelmoraID(NobleResultTitleId(facts.success))));
  // When the action has no record or no name, the placeholder is replaced with nothing, so
  // "%NAME%" does not appear in the title.
  ReplacePlaceholder(title, "%NAME%",
                     record != nullptr && record->GetName() != nullptr ? record->GetName() : "");
  m_title = title.c_str();
  m_description = NobleResultDescription(facts);
  SetControlImage(dialog, "IMG_ACTION", NobleResultImage(facts.action, facts.success), NewEraser());
  SetControlText(dialog, "TXT_ACTION_RESULT", m_title.c_str(), NewEraser());
  SetControlText(dialog, "TXT_ACTION_RESULT_2", m_description.c_str(), NewEraser());
  PlayPopupSound(SoundEffect::kBookPopup);
}

// Defined here, where the handler's type is complete; the header only declares it, and its
// unique_ptr needs the full type to delete it.
CNobleResultInterf::~CNobleResultInterf() = default;

CEraseBgHandler* CNobleResultInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

int CNobleResultInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // The base class sees every key first, Esc included. Esc then closes the popup and counts as
  // taken whatever the base answered.
  const int taken = CKelPopupInterf::OnKey(key, keyData);
  if (key == kEscapeKey)
  {
    OnYes();
    return 1;
  }
  return taken;
}

void CNobleResultInterf::OnYes()
{
  if (m_closed)
    return;
  // Set before the handler runs, so a further key or click cannot run it again.
  m_closed = true;
  // The handler is moved into a local so that it stays alive through its own OnClick, even if that
  // call destroys the popup. No member is touched after it.
  std::unique_ptr<CButtonIntHandler> handler = std::move(m_onClose);
  if (handler)
    handler->OnClick();
  else
    Close();
}
