#pragma once

#include "Interface/DragDrop/CKelDropAction.h"

#include <cstdint>
#include <memory>

// A drop action armed by its toggle and applied to unit after unit: the
// two fixed cursors of the symbol table, a drop that keeps it armed, and
// nothing of its own to draw. Each action adds its marker extension.
class CUnitAction : public CKelDropAction
{
public:
  CUnitAction(IKelDropManager* manager, CToggleButton* button, std::int32_t acceptCursor,
              std::int32_t refuseCursor);
  ~CUnitAction() override;

  void GetDragCursor(bool targetAccepts, CInterfCursor** cursor) override;
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void OnMouseButton(std::uint16_t, const POINT&) override {}
  // Only a flag of 1 ends the action; a drop (0) leaves it armed.
  void EndDrag(std::int32_t value) override;
  void Draw(IDisplay*) override {}

protected:
  // Shows the text of the identifier in the screen's one-button box.
  void ShowText(const char* textId);
  // The toggle shows whether the action is armed (after a refused press).
  void KeepButtonArmedState();

private:
  std::unique_ptr<CInterfCursor> m_accept;
  std::unique_ptr<CInterfCursor> m_refuse;
};
