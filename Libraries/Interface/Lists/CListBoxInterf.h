#pragma once

#include "Interface/CInterface.h"

class CLBoxDblClickHandler;
class CLBoxDisplayHandler;
class CLBoxRClickHandler;
class CLBoxSelectHandler;

// The abstract list box: rows of equal size over a count of items that the
// owner keeps and draws through a display handler.
class CListBoxInterf : public CInterface
{
public:
  using CInterface::CInterface;

  virtual bool SetItemCount(int count) = 0;
  virtual bool SetSelectedIndex(int index) = 0;
  virtual int GetSelectedIndex() = 0;
  virtual void SetItemSize(int width, int height) = 0;
  virtual void SelectNext() = 0;
  virtual void SelectPrevious() = 0;
  virtual void PageDown() = 0;
  virtual void PageUp() = 0;
  virtual bool SetTopIndex(int index) = 0;
  virtual int GetItemCount() = 0;
  virtual int GetVisibleCount() = 0;
  virtual RECT GetItemRect(int index) = 0;
  virtual void SetDisplayHandler(CLBoxDisplayHandler* handler) = 0;
  virtual void SetSelectHandler(CLBoxSelectHandler* handler) = 0;
  virtual void SetRClickHandler(CLBoxRClickHandler* handler) = 0;
  virtual void SetDblClickHandler(CLBoxDblClickHandler* handler) = 0;
};
