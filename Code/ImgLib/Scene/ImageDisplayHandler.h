#pragma once

#include "ImgLib/Scene/ElementDisplay.h"

// The display of one class of map object.
class ImageDisplayHandler
{
public:
  virtual ~ImageDisplayHandler() = default;
  virtual void Handle(DisplayList& list, const IMapElement* element, const IKelmoraObjectMap* objectMap,
                      const CKelmoraID* viewer) = 0;
};

// Binds a display function of the class T: the element is handed over as a
// T, or null when it is none.
template <class T> class ImageDisplayHandlerTempl : public ImageDisplayHandler
{
public:
  using Function = void (*)(DisplayList&, const T*, const IKelmoraObjectMap*, const CKelmoraID*);
  explicit ImageDisplayHandlerTempl(Function function) : m_function(function) {}
  void Handle(DisplayList& list, const IMapElement* element, const IKelmoraObjectMap* objectMap,
              const CKelmoraID* viewer) override
  {
    m_function(list, dynamic_cast<const T*>(element), objectMap, viewer);
  }

private:
  Function m_function;
};
