#include "Interface/Utils/InterfBinders.h"

#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Handlers/CSpinButtonIntHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Utils/InterfUtils.h"

#include <cstdio>
#include <memory>
#include <string>

namespace
{
// The control of that class, or null after reporting the message (whose
// two %s take the name and the context) and deleting the handler.
template <class Control, class Handler>
Control* FindOrReport(CDialogInterf* dialog, const char* name, const char* context, Handler* handler,
                      const char* message)
{
  std::unique_ptr<Handler> owned(handler);
  if (!dialog)
    return nullptr;
  if (auto* control = dynamic_cast<Control*>(dialog->FindControl(name)))
  {
    owned.release();
    return control;
  }
  char text[640];
  std::snprintf(text, sizeof text, message, name ? name : "", context ? context : "");
  ReportInterfError(text);
  return nullptr;
}

const char* const kListBoxMissing = "InterfUtils: Can't find lbox %s in interface %s";
}

CButtonInterf* BindButton(CDialogInterf* dialog, const char* name, const char* context,
                          CButtonIntHandler* handler, std::int32_t hotKey)
{
  auto* button =
      FindOrReport<CButtonInterf>(dialog, name, context, handler, "Can't find button %s from interface %s");
  if (!button)
    return nullptr;
  button->SetClickHandler(handler);
  if (hotKey != 0)
    button->SetHotKey(hotKey);
  return button;
}

CToggleButton* BindToggle(CDialogInterf* dialog, const char* name, const char* context,
                          CToggleHandler* handler, std::int32_t hotKey)
{
  auto* toggle =
      FindOrReport<CToggleButton>(dialog, name, context, handler, "Can't find toggle %s from interface %s");
  if (!toggle)
    return nullptr;
  toggle->SetToggleHandler(handler);
  if (hotKey != 0)
    toggle->SetHotKey(hotKey);
  return toggle;
}

CRadioButtonInterf* BindRadioButton(CDialogInterf* dialog, const char* name, const char* context,
                                    CRButtonHandler* handler)
{
  auto* radio = FindOrReport<CRadioButtonInterf>(dialog, name, context, handler,
                                                 "Can't find radio button %s from interface %s");
  if (radio)
    radio->SetHandler(handler);
  return radio;
}

CTextListBox* BindTextListBox(CDialogInterf* dialog, const char* name, const char* context,
                              CTLBoxGetTextHandler* handler)
{
  auto* list = FindOrReport<CTextListBox>(dialog, name, context, handler, kListBoxMissing);
  if (list)
    list->SetGetTextHandler(handler);
  return list;
}

CListBoxInterf* BindListBoxDisplay(CDialogInterf* dialog, const char* name, const char* context,
                                   CLBoxDisplayHandler* handler)
{
  auto* list = FindOrReport<CListBoxInterf>(dialog, name, context, handler, kListBoxMissing);
  if (list)
    list->SetDisplayHandler(handler);
  return list;
}

CListBoxInterf* BindListBoxSelect(CDialogInterf* dialog, const char* name, const char* context,
                                  CLBoxSelectHandler* handler)
{
  auto* list = FindOrReport<CListBoxInterf>(dialog, name, context, handler, kListBoxMissing);
  if (list)
    list->SetSelectHandler(handler);
  return list;
}

CSpinButtonInterf* BindSpinButton(CDialogInterf* dialog, const char* name, const char* context,
                                  CSpinButtonIntHandler* handler)
{
  auto* spin = FindOrReport<CSpinButtonInterf>(dialog, name, context, handler,
                                               "Can't find spin button %s from interface %s");
  if (spin)
    spin->SetSpinHandler(handler);
  return spin;
}

CEditBoxInterf* BindEditBox(CDialogInterf* dialog, const char* name, const char* context, std::int32_t filter,
                            std::int32_t maxLength)
{
  auto* edit = FindOrReport<CEditBoxInterf, CButtonIntHandler>(dialog, name, context, nullptr,
                                                               "Can't find edit box %s from interface %s");
  if (!edit)
    return nullptr;
  edit->SetFilter(filter);
  edit->SetMaxLength(maxLength);
  return edit;
}
