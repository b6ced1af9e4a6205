#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Interface/CInterfManager.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Screens/CPopupInterf.h"

#include <cstdint>
#include <memory>
#include <vector>

// The popup base of the screens that drag things from drop sources to drop
// targets: it routes the mouse to them, tracks the dragged source and shows
// the cursor that source chooses. Sources and targets stay their owners'.
class CDragAndDropInterf : public CPopupInterf, public IKelDropManager
{
public:
  CDragAndDropInterf(const char* dialogName, std::uint32_t parameter);
  ~CDragAndDropInterf() override;

  void Draw(IDisplay* display) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;

  IKelDropSource* GetDragSource() override { return m_dragged; }
  void BeginDrag(IKelDropSource* source, std::uint8_t mode) override;
  std::uint8_t GetDragMode() override { return m_mode; }
  void CancelDrag() override;
  void RemoveDragImage() override;
  void ShowDragImage(CInterface* image) override;
  void ShowMessage(const char* text) override;
  void AskQuestion(const char* text, std::int32_t kind, CKelMsgBoxButtonHandler* handler) override;
  void AddDropSource(IKelDropSource* source) override;
  void AddDropTarget(IKelDropTarget* target) override;
  void RedrawSource(IKelDropSource* source) override;
  void RedrawTarget(IKelDropTarget* target) override;

  void RemoveDropSource(IKelDropSource* source);
  void RemoveDropTarget(IKelDropTarget* target);

private:
  // The drag's handling of a mouse move; false when it goes on to the popup.
  bool TrackMouse(const POINT& point);
  IKelDropTarget* TargetAt(const POINT& point);
  IKelDropSource* SourceAt(const POINT& point);

  std::uint8_t m_mode = 0;
  IKelDropSource* m_dragged = nullptr;
  std::unique_ptr<CInterface> m_dragImage;
  SmartPtr<CInterfManager> m_interfaces;
  std::vector<IKelDropSource*> m_sources;
  std::vector<IKelDropTarget*> m_targets;
  CInterfCursor* m_cursor = nullptr;
  std::unique_ptr<CInterfCursor> m_defaultCursor;
  POINT m_lastMouse{0, 0};
};
