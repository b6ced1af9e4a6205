#pragma once

#include "Base/Containers/SmartPtr.h"

#include <vector>

class CSmackAnim;
class CSmackMovie;

// The open movies and animations, so that the sound core can switch the
// movies' sound with the application's activation. Pointers are not owned;
// each object removes itself when it goes.
class CSmackRegistry
{
public:
  static SmartPtr<CSmackRegistry> Get();
  // Ends the registry (through the global services' owner).
  static void Release();

  void AddAnim(CSmackAnim* anim);
  void RemoveAnim(CSmackAnim* anim);
  void AddMovie(CSmackMovie* movie);
  void RemoveMovie(CSmackMovie* movie);
  // Every movie's sound; animations carry none.
  void EnableSound(bool on);

  std::size_t GetMovieCount() const { return m_movies.size(); }
  std::size_t GetAnimCount() const { return m_anims.size(); }

private:
  std::vector<CSmackAnim*> m_anims;
  std::vector<CSmackMovie*> m_movies;
};
