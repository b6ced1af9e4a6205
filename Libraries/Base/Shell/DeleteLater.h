#pragma once

#include <cstddef>
#include <functional>

// Objects that end while one of their own members runs (a box answering
// itself, a screen ending from its idle handler, a phase replaced from its
// own button) are not deleted there: they go on this list, which the message
// loop empties at the top of its next pass (and once more when it ends).
// Main thread only.
void DeleteLater(std::function<void()> deletion);

template <class T> void DeleteLater(T* object)
{
  if (object)
    DeleteLater(std::function<void()>([object] { delete object; }));
}

// Runs the waiting deletions, those they queue included; answers how many ran.
std::size_t DrainDeleteLater();
std::size_t PendingDeletes();
