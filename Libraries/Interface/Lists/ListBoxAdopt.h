/*
 * Makes an optional step button a child of its list, disabled until the list enables it, with
 * clicks calling the given list method.
 */
#pragma once

#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Lists/CListBoxParts.h"

template <class List>
void CListBoxParts::Adopt(List* list, CButtonInterf* button, void (List::*click)(), int hotKey)
{
  if (!button)
    return;
  button->SetState(IS_DISABLED);
  button->SetClickHandler(new CButtonIntHandlerTempl<List>(list, click));
  button->SetHotKey(hotKey);
  list->AddChild(button);
  button->SetParent(list);
}
