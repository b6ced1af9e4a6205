#pragma once

#include <functional>
#include <string>

class CKelmoraMsgBox;

// A message box that a screen, task or service owns: shown at once on top
// of everything and, answered, hidden and dropped before the answer is acted
// on. A box still open when its owner goes is closed unanswered. The box's
// handler is bound to this object, never to the owner, so the owner may end
// from its own answer.
class CQuestionBox
{
public:
  // With markup, the text's formatting codes are read.
  explicit CQuestionBox(bool markup = false) : m_markup(markup) {}
  ~CQuestionBox();
  CQuestionBox(const CQuestionBox&) = delete;
  CQuestionBox& operator=(const CQuestionBox&) = delete;

  // A box of the kind (0: one button, 1: yes and no, 3: yes, no and cancel)
  // whose answer goes to the function (true for yes or the one button; a
  // cancel only closes the box); replaces an open box.
  void Show(const std::string& text, int kind, std::function<void(bool yes)> onAnswer);
  // A yes/no question whose yes is acted on.
  void Ask(const std::string& text, std::function<void()> onYes);
  // A question with a way back: Yes or No goes to the function, Cancel (or
  // Esc) only closes the box.
  void AskOrCancel(const std::string& text, std::function<void(bool yes)> onAnswer);
  // A message whose button only closes it.
  void Tell(const std::string& text);
  // Closes an open box unanswered.
  void Close();
  bool IsOpen() const { return m_box != nullptr; }
  CKelmoraMsgBox* GetBox() const { return m_box; }

private:
  void OnAnswer(CKelmoraMsgBox* box, bool yes);
  void OnCancel(CKelmoraMsgBox* box);

  CKelmoraMsgBox* m_box = nullptr;
  std::function<void(bool)> m_onAnswer;
  bool m_markup;
};
