#pragma once

class C2DImage;

// Where the capital picture takes its images from: the still images and
// animations of the capital containers, and the animations' sounds.
class ICityPictures
{
public:
  virtual ~ICityPictures() = default;
  // A new still image, or null (the missing image has been reported).
  virtual C2DImage* MakeImage(const char* name) = 0;
  // A new animation that rests delay seconds plus a random part below the
  // random delay between two runs and plays the sound (empty: none) at the
  // start of each run; null when missing (reported).
  virtual C2DImage* MakeAnim(const char* name, int delaySeconds, int randomDelaySeconds,
                             const char* sound) = 0;
  // Stops every sound of the capital.
  virtual void StopSounds() = 0;
};
