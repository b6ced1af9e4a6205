/*
 * Stands in for the drop manager and for drag sources so that drag and drop can be tested without
 * a screen. FakeDropManager remembers the source given to BeginDrag until CancelDrag releases it,
 * and keeps messages, questions and redraw counts for tests to read. Answer passes a reply to the
 * handler of the last question. FakeSource offers just the extensions named as its template
 * arguments.
 */
#pragma once

#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/DragDrop/IKelDropSource.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace zvtest
{
// A drop manager without a screen: it keeps the dragged source and the
// texts it was asked to show, and cancels like the real one.
class FakeDropManager : public IKelDropManager
{
public:
  IKelDropSource* GetDragSource() override { return m_dragged; }
  void BeginDrag(IKelDropSource* source, std::uint8_t mode) override
  {
    m_dragged = source;
    m_mode = mode;
  }
  std::uint8_t GetDragMode() override { return m_mode; }
  void CancelDrag() override
  {
    // The source is forgotten before its hook runs, so a hook that asks for the drag source finds
    // none, and one that cancels again doesn't call itself without end.
    IKelDropSource* dragged = m_dragged;
    m_dragged = nullptr;
    m_mode = 0;
    if (dragged)
      dragged->OnDragCancelled();
    // Counts calls, including those made while nothing is dragged.
    ++cancels;
  }
  void RemoveDragImage() override {}
  void ShowDragImage(CInterface*) override {}
  void ShowMessage(const char* text) override { messages.emplace_back(text ? text : ""); }
  // The question is kept with its handler, which a test may answer.
  void AskQuestion(const char* text, std::int32_t, CKelMsgBoxButtonHandler* handler) override
  {
    messages.emplace_back(text ? text : "");
    questions.emplace_back(text ? text : "");
    // The list takes ownership of the handler and deletes it with the manager.
    answers.emplace_back(handler);
  }
  // Answers the last question asked.
  void Answer(bool yes)
  {
    // The handler stays in the list, so answering twice calls it twice. Without a question, or
    // with a null handler, nothing happens.
    if (!answers.empty() && answers.back())
      answers.back()->OnButton(nullptr, yes);
  }
  void AddDropSource(IKelDropSource* source) override { sources.push_back(source); }
  void AddDropTarget(IKelDropTarget* target) override { targets.push_back(target); }
  void RedrawSource(IKelDropSource*) override { ++redraws; }
  void RedrawTarget(IKelDropTarget*) override { ++redraws; }

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<std::unique_ptr<CKelMsgBoxButtonHandler>> answers;
  std::vector<IKelDropSource*> sources;
  std::vector<IKelDropTarget*> targets;
  int redraws = 0;
  int cancels = 0;

private:
  IKelDropSource* m_dragged = nullptr;
  std::uint8_t m_mode = 0;
};

// A source that answers only the extensions it is given.
template <class... Exts> class FakeSource : public IKelDropSource, public Exts...
{
public:
  void GetDragCursor(bool, CInterfCursor**) override {}
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void OnMouseButton(std::uint16_t, const POINT&) override {}
  bool HitTest(const POINT&) override { return false; }
  void EndDrag(std::int32_t) override {}
  void Draw(IDisplay*) override {}
  void OnDragCancelled() override {}
  IKelDropSourceExt* GetExtension(std::int32_t type) override
  {
    (void)type;
    // The extensions are tried in the order given and the first match is kept; with an empty list
    // the result stays null.
    IKelDropSourceExt* found = nullptr;
    ((found = found ? found : Match<Exts>(type)), ...);
    return found;
  }

private:
  template <class Ext> IKelDropSourceExt* Match(std::int32_t type)
  {
    // The cast moves the pointer to the matching base, which lies at an address of its own in the
    // object.
    return type == static_cast<std::int32_t>(Ext::kType) ? static_cast<Ext*>(this) : nullptr;
  }
};
}
