#pragma once

namespace Quorvan {

/// A countdown in seconds that its owner advances.
class QVTimer {
public:
    QVTimer() = default;
    explicit QVTimer(float duration, bool ignoreScale = false) : duration(duration), ignoreTimeScale(ignoreScale) {}

    /// Advances by the cached frame time.
    void Update();
    void Update(float deltaTime) { elapsed += deltaTime; }
    void IncreaseTimer(float time) { elapsed += time; }
    void Reset() { elapsed = 0; }

    float Duration() const { return duration; }
    /// Starts again, too.
    void SetDuration(float seconds) {
        duration = seconds;
        Reset();
    }

    bool IsEnd() const { return elapsed >= duration; }
    float Elapsed() const { return elapsed; }
    float RemainTime() const { return duration - elapsed; }  ///< Negative once past the end.
    float NormalizedTime() const;                            ///< From 0 to 1.
    bool Exceed(float time) const { return time <= elapsed; }
    bool NormalizedExceed(float time) const { return time < NormalizedTime(); }

private:
    float elapsed = 0;
    float duration = 0;
    bool ignoreTimeScale = false;
};

}  // namespace Quorvan
