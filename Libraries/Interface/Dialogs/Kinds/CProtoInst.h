#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class CAutoDialog;
class CButtonInterf;
class CDialogInterf;
class CInterface;
class CScriptTokens;
class CPrototype;
class CScriptTokens;
class CStdFile;
class ITransImage;

// One control line of a dialog script, read into the values of its kind:
// the name, the rectangle and the kind's own fields. It creates its control
// when a dialog is built and writes its line back out.
class CProtoInst
{
public:
  explicit CProtoInst(CPrototype* prototype) : m_prototype(prototype) {}
  virtual ~CProtoInst() = default;
  CProtoInst(const CProtoInst&) = delete;
  CProtoInst& operator=(const CProtoInst&) = delete;

  virtual CPrototype* GetPrototype() { return m_prototype; }
  // Accepts 1 to 255 letters, digits and underscores, stored upper-cased;
  // anything else leaves the name as it was.
  virtual bool SetName(const char* name);
  virtual const char* GetName() { return m_name.c_str(); }
  virtual void SetRect(const RECT& rect) { m_rect = rect; }
  virtual RECT GetRect() { return m_rect; }
  // The new control, a child-to-be of the dialog interface; null on failure.
  virtual CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog,
                             HWND window) = 0;
  // Reads a trimmed control line; false when its keyword is not the kind's.
  virtual bool Read(CAutoDialog* manager, const char* line) = 0;
  // Writes the line: a tab, the keyword, a tab and the kind's fields.
  virtual bool Write(CStdFile& file);

  // The image names the line looks up, in line order (for the content check).
  virtual std::vector<std::string> GetImageNames() { return {}; }

  const char* GetKeyword() const;
  static bool IsValidName(const std::string& name);

protected:
  // The kind's fields after the keyword, ending in a line feed.
  virtual std::string FormatFields() = 0;

  // Checks the keyword and reads the name and, when asked, the rectangle.
  bool ReadHead(CScriptTokens& tokens, bool withRect);
  std::string FormatHead(bool withRect) const;
  // An image of the manager's store, the missing-image square when absent.
  ITransImage* LoadImage(CAutoDialog* manager, const std::string& name);
  // The tooltip, when the text is not empty.
  void AttachToolTip(CInterface* control, const std::string& text);
  // The button or toggle of that name on the dialog, or null.
  static CButtonInterf* FindButton(CDialogInterf* dialog, const std::string& name);

private:
  CPrototype* m_prototype;
  std::string m_name;
  RECT m_rect{0, 0, 0, 0};
};

// The colour value handed to controls: red in the lowest byte.
std::uint32_t ScriptColour(std::int32_t red, std::int32_t green, std::int32_t blue);
std::uint32_t ScriptColour(const std::int32_t (&rgb)[3]);
// Reads a rectangle: left, top, right, bottom.
RECT ReadScriptRect(CScriptTokens& tokens);
// Reads a text colour and a background colour, three numbers each.
void ReadScriptColours(CScriptTokens& tokens, std::int32_t (&text)[3], std::int32_t (&back)[3]);
