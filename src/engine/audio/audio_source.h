#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;

/// Plays one clip at a time, whatever the time scale. It falls silent when disabled, and waits out an overlay.
///
/// Whether it is playing is reckoned from the world's clock and the clip's length, never asked of the device, so a game
/// takes the same course with sound and without.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;  ///< This and `loop` take effect at the next `Play`.
    bool loop = false;

    /// From the beginning. Without a clip it only stops.
    void Play();
    /// Holds its place; the next `Play` starts again from the beginning.
    void Pause();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);  ///< From 0 to 1.

private:
    void OnDisable() override { Stop(); }
    void OnPauseChanged(bool paused) override;

    float volume = 1;
    double playsUntil = 0;  ///< On the world's real clock.
    int voice = 0;
};

}  // namespace engine
