#pragma once

#include "Interface/CInterface.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CDialogInst;
class CProtoInst;
class ITransImage;

// The interface of one dialog of a script: it owns its background images
// and its controls, and finds the controls by name.
class CDialogInterf : public CInterface
{
public:
  CDialogInterf(CDialogInst* instance, CInterface* parent, const RECT& rect);
  ~CDialogInterf() override;

  void Draw(IDisplay* display) override;
  CInterface* GetChild(const std::int32_t& index) override;
  void AddChild(CInterface* child) override;
  void AddChildWithIndex(std::int32_t& result, CInterface* child) override;
  void DeleteChild(const std::int32_t& index) override;

  // The control of that name, compared without regard to case; null when
  // absent. Callers cast it to the control class they expect.
  CInterface* FindControl(const char* name);
  // Adds the control as an indexed child under the instance's name; a name
  // already present keeps its first control.
  void AddNamedChild(CProtoInst* instance, CInterface* control);
  // Deletes the named control (its slot stays empty) and forgets the name.
  void DeleteControl(const char* name);
  // Takes the named control out of the dialog (its slot stays empty) and
  // forgets the name: the caller owns it. Null when absent.
  CInterface* TakeControl(const char* name);
  // Takes the image.
  void AddImage(ITransImage* image);
  // The background images, or black where the dialog has none.
  void DrawBackground(IDisplay* display, const POINT& offset, const RECT& clip);
  // Whether the dialog draws its background under its controls (it does
  // unless told; a screen that draws its own, such as a menu's moving
  // background, turns it off).
  void SetBackgroundShown(bool shown) { m_backgroundShown = shown; }
  const char* GetName() const { return m_name.c_str(); }
  std::size_t GetImageCount() const { return m_images.size(); }

private:
  std::map<std::string, std::int32_t>::iterator FindName(const char* name);

  std::map<std::string, std::int32_t> m_controls;
  std::vector<std::unique_ptr<ITransImage>> m_images;
  std::string m_name;
  bool m_backgroundShown = true;
};
