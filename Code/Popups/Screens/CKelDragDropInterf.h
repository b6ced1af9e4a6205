#pragma once

#include "Client/Session/CNotifyClient.h"
#include "Client/Session/CNotifyCommand.h"
#include "Interface/DragDrop/CDragAndDropInterf.h"
#include "Popups/DragDrop/IResetStackExt.h"

#include <memory>
#include <type_traits>

class CButtonIntHandler;
class CEraseBgHandler;
class CPhase;
class CPhaseGame;
class ClientListenerRegistration;
class IDisplay;
class ITask;

// The base of the game's popups whose controls drag units and items: it
// hears the client's changed objects and commands for as long as it lives,
// passes command starts and ends on to its current task when that task
// hears commands, and answers the unit groups' hooks neutrally.
class CKelDragDropInterf : public CDragAndDropInterf,
                           public IResetStackExt,
                           public CNotifyClient,
                           public CNotifyCommand
{
public:
  CKelDragDropInterf(const char* dialogName, ITask* openingTask, CPhase* phase);
  ~CKelDragDropInterf() override;

  // Esc closes the screen when it is set to and no drag runs.
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnCommandStart(CCommandMsg* command) override;
  void OnCommandEnd(CCommandMsg* command) override;

  // Takes nothing and answers true; screens that hire replace it.
  bool EnrollUnit(const CKelmoraID& unitType, int32_t position, const RECT& rect, int32_t value) override;
  bool ResetStack(int32_t first, int32_t second) override;
  // A stack's last unit stays unless a screen allows it.
  bool CanTakeLastUnit() override;
  void ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode) override;

  // Takes the element out of the drop lists (ending a drag it runs) and
  // deletes it.
  template <class Element> void RemoveDropElement(std::unique_ptr<Element>& element)
  {
    if (!element)
      return;
    if constexpr (std::is_base_of_v<IKelDropSource, Element>)
    {
      if (GetDragSource() == static_cast<IKelDropSource*>(element.get()))
        CKelDragDropInterf::CancelDrag();
      RemoveDropSource(element.get());
    }
    if constexpr (std::is_base_of_v<IKelDropTarget, Element>)
      RemoveDropTarget(element.get());
    element.reset();
  }
  // Puts the replacement in the old element's place in the drop lists; a
  // drag the old one runs goes on from the replacement when handOver is
  // set and the replacement takes over what is dragged (the unit and its
  // place, or the item), else it ends.
  template <class Element>
  void ReplaceDropElement(std::unique_ptr<Element>& old, Element* replacement, bool handOver)
  {
    bool dragged = false;
    if constexpr (std::is_base_of_v<IKelDropSource, Element>)
      dragged = old && GetDragSource() == static_cast<IKelDropSource*>(old.get());
    if constexpr (requires(Element & element) { element.CarryDragFrom(element); })
      if (dragged && handOver && replacement != nullptr)
        handOver = replacement->CarryDragFrom(*old);
    if (dragged && !handOver)
      CancelDrag();
    if (old)
    {
      if constexpr (std::is_base_of_v<IKelDropSource, Element>)
        RemoveDropSource(old.get());
      if constexpr (std::is_base_of_v<IKelDropTarget, Element>)
        RemoveDropTarget(old.get());
    }
    old.reset(replacement);
    if (replacement == nullptr)
      return;
    if constexpr (std::is_base_of_v<IKelDropSource, Element>)
      AddDropSource(replacement);
    if constexpr (std::is_base_of_v<IKelDropTarget, Element>)
      AddDropTarget(replacement);
    if constexpr (std::is_base_of_v<IKelDropSource, Element>)
      if (dragged && handOver)
        BeginDrag(replacement, 1);
  }

  CPhase* GetPhase() const { return m_phase; }
  // The phase as the game phase; null in a phase of another kind.
  CPhaseGame* GetPhaseGame() const;
  // The subject's encyclopedia page for the local player, held open while
  // the right button is down; nothing outside a game.
  void ShowEncyclopedia(const CKelmoraID& subject, int mode) const;
  ITask* GetOpeningTask() const { return m_task; }
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);
  // The screen's background under one line of a list, painted on the
  // line's own surface: the line's rectangle is where it lies on the screen.
  void EraseLineBackground(IDisplay* display, const RECT& line);

protected:
  void Close();
  void SetEscapeCloses(bool closes) { m_escapeCloses = closes; }
  // The rectangle of a control that only marks a place of the layout; the
  // control leaves the dialog. Empty when the dialog lacks it, which the
  // interface's error log hears of once per dialog and name.
  RECT TakeLayoutRect(const char* name);
  // Takes a control the screen does not use out of the dialog, when the
  // dialog has it.
  void DropLayoutControl(const char* name);
  // A button handler that closes the screen.
  CButtonIntHandler* NewCloseHandler();
  // A painter of this screen's background behind a control.
  CEraseBgHandler* NewEraser();
  // The local player's gold in the text box, as a signed 16-bit amount.
  void ShowPlayerGold(const char* name);
  static void PlayScreenSound(const char* name);

private:
  // The current task when it hears commands; null otherwise.
  CNotifyCommand* CommandTask();

  ITask* m_task;
  CPhase* m_phase;
  std::unique_ptr<ClientListenerRegistration> m_registration;
  bool m_escapeCloses = false;
};
