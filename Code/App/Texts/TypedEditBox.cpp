/*
 * Applies one typed text's limits to an edit box. Binding already passes the filter and length;
 * LimitTyping sets them again and adds the width.
 */
#include "App/Texts/TypedEditBox.h"

#include "Data/Texts/TypedText.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Utils/InterfBinders.h"

CEditBoxInterf* BindTypedEditBox(CDialogInterf* dialog, const char* name, const char* context,
                                 const TypedText& typed)
{
  CEditBoxInterf* edit = BindEditBox(dialog, name, context, typed.filter, typed.length);
  LimitTyping(edit, typed);
  return edit;
}

void LimitTyping(CEditBoxInterf* edit, const TypedText& typed)
{
  // Lets BindTypedEditBox pass on a failed binding unchecked.
  if (edit == nullptr)
    return;
  edit->SetFilter(typed.filter);
  edit->SetMaxLength(typed.length);
  edit->SetMaxWidth(typed.width);
}
