#pragma once

#include <cstdint>

class CInterface;
class CKelMsgBoxButtonHandler;
class IKelDropSource;
class IKelDropTarget;

// The screen that routes the mouse to its drop sources and targets and
// tracks the one source being dragged.
class IKelDropManager
{
public:
  virtual ~IKelDropManager() = default;
  virtual IKelDropSource* GetDragSource() = 0;
  // The source becomes the dragged one, with a mode of its choice (not 0).
  virtual void BeginDrag(IKelDropSource* source, std::uint8_t mode) = 0;
  // 0 when nothing is dragged.
  virtual std::uint8_t GetDragMode() = 0;
  virtual void CancelDrag() = 0;
  virtual void RemoveDragImage() = 0;
  // Takes the interface and shows it on the interface stack.
  virtual void ShowDragImage(CInterface* image) = 0;
  // A one-button message box as the screen's task.
  virtual void ShowMessage(const char* text) = 0;
  // A message box of the kind as the screen's task; takes the handler.
  virtual void AskQuestion(const char* text, std::int32_t kind, CKelMsgBoxButtonHandler* handler) = 0;
  virtual void AddDropSource(IKelDropSource* source) = 0;
  virtual void AddDropTarget(IKelDropTarget* target) = 0;
  virtual void RedrawSource(IKelDropSource* source) = 0;
  virtual void RedrawTarget(IKelDropTarget* target) = 0;
};
