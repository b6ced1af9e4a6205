/*
 * Gives the encyclopedia's pages their shared base: it creates the dialog, remembers the subject's
 * id and lets pages reach controls by name. Texts and pictures set through it get a handler that
 * calls back to EraseBackground, so the dialog's background is painted behind them.
 */
#include "Popups/Encyclopedia/Pages/IEncLayout.h"

#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelScenarioObject.h"

#include <memory>

IEncLayout::IEncLayout(CInterface* host, const RECT& rect, const CKelmoraID* subject, const char* dialogName,
                       const IKelmoraObjectMap* objectMap)
    : CInterface(host, rect), m_map(objectMap)
{
  if (subject != nullptr)
    m_subject = *subject;
  // The dialog is a child of the host, not of this page, so the destructor leaves it alone.
  m_dialog = CreateDialogInterf(host, dialogName, true, POINT{0, 0}, SIZE{0, 0});
}

IEncLayout::~IEncLayout() = default;

const char* IEncLayout::GetControlText(const char* name) const
{
  const auto* box = dynamic_cast<CTextBoxInterf*>(FindControl(name));
  return box != nullptr ? box->GetText() : "";
}

void IEncLayout::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_dialog);
}

bool IEncLayout::IsSubject(IKelScenarioObject* object) const
{
  // Ids are compared rather than pointers, so another object with the same id still matches. A
  // page without a subject matches nothing.
  return object != nullptr && m_subject && object->GetId() != nullptr && *object->GetId() == *m_subject;
}

CEraseBgHandler* IEncLayout::NewEraser()
{
  // The handler points back to this page, so the page must outlive any drawing of the controls
  // that hold one.
  return new CEraseBgHandlerTempl<IEncLayout>(this, &IEncLayout::EraseBackground);
}

CInterface* IEncLayout::FindControl(const char* name) const
{
  return m_dialog != nullptr ? m_dialog->FindControl(name) : nullptr;
}

CTextBoxInterf* IEncLayout::SetText(const char* name, const char* text)
{
  return SetControlText(m_dialog, name, text, NewEraser());
}

CPictureInterf* IEncLayout::SetImage(const char* name, ITransImage* image)
{
  return SetControlImage(m_dialog, name, image, NewEraser());
}

void IEncLayout::InstallErasers(std::initializer_list<const char*> names)
{
  for (const char* name : names)
  {
    // Each control gets a handler of its own. Names that are missing from the dialog, or belong to
    // another kind of control, are passed over.
    CInterface* control = FindControl(name);
    if (auto* box = dynamic_cast<CTextBoxInterf*>(control))
      box->SetEraseBgHandler(NewEraser());
    else if (auto* picture = dynamic_cast<CPictureInterf*>(control))
      picture->SetEraseBgHandler(NewEraser());
  }
}

void IEncLayout::DeleteControl(const char* name)
{
  if (m_dialog != nullptr)
    m_dialog->DeleteControl(name);
}
