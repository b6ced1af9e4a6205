#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/CInterface.h"

#include <optional>

class CDialogInterf;
class CEraseBgHandler;
class CPictureInterf;
class CTextBoxInterf;
class IKelScenarioObject;
class IKelmoraObjectMap;
class ITransImage;

// An encyclopedia page: its dialog, built from the script as a child of the
// host (which owns it), filled with texts and pictures over the dialog's own
// background. The host passes every changed scenario object on; a page
// refills when the object is the one it shows.
class IEncLayout : public CInterface
{
public:
  // The subject is null for a page about no object (a race's share).
  IEncLayout(CInterface* host, const RECT& rect, const CKelmoraID* subject, const char* dialogName,
             const IKelmoraObjectMap* objectMap);
  ~IEncLayout() override;

  virtual void OnObjectChanged(IKelScenarioObject* object) = 0;

  CDialogInterf* GetDialog() const { return m_dialog; }
  const CKelmoraID* GetSubjectId() const { return m_subject ? &*m_subject : nullptr; }
  // The text of a text box of the page; empty for a missing one.
  const char* GetControlText(const char* name) const;
  // Paints the page dialog's background behind a control.
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);

protected:
  const IKelmoraObjectMap* GetObjectMap() const { return m_map; }
  // True when the object is the page's subject.
  bool IsSubject(IKelScenarioObject* object) const;
  CEraseBgHandler* NewEraser();
  CInterface* FindControl(const char* name) const;
  // Null when the dialog lacks the box; the page's painter goes behind it.
  CTextBoxInterf* SetText(const char* name, const char* text);
  // The picture takes the image (deleted when the dialog lacks it).
  CPictureInterf* SetImage(const char* name, ITransImage* image);
  // Installs the page's painter behind each named control.
  void InstallErasers(std::initializer_list<const char*> names);
  void DeleteControl(const char* name);

private:
  std::optional<CKelmoraID> m_subject;
  CDialogInterf* m_dialog = nullptr;
  const IKelmoraObjectMap* m_map;
};
