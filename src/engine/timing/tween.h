#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/timing/delay.h"
#include "engine/timing/ease.h"

namespace engine {

class TweenJob;

enum class PathShape { Straight, CatmullRom };

/// A value that changes over time, or a sequence of such changes.
///
/// A tween plays from the moment it is made, in scaled time, eased out-quad, and is killed when it completes or its
/// target is destroyed. It reads its starting value when it first moves, and keeps that value for restarts and loops.
/// `Tween` itself is a reference: copy it freely. Every operation on an empty or killed one does nothing.
///
///     Tween::Scale(bar, {1, 1, 1}, 0.15f).SetEase(Ease::OutBack).OnComplete([this] { Shown(); });
///     Tween::Sequence(this).Append(Tween::Move(icon, far, 1)).Join(Tween::Fade(*image, 0, 1)).AppendCallback(done);
class Tween {
public:
    /// Sets the target for a progress that runs from 0 to 1, and a little beyond with some eases.
    using Setter = std::function<void(float)>;

    Tween() = default;

    static Tween Move(SceneObject& target, Vec3 worldPosition, float seconds);
    static Tween MoveY(SceneObject& target, float worldY, float seconds);
    static Tween MoveLocal(SceneObject& target, Vec3 localPosition, float seconds);
    static Tween Scale(SceneObject& target, Vec3 scale, float seconds);
    static Tween ScaleY(SceneObject& target, float scale, float seconds);
    /// To world Euler angles. It turns the short way, but a half turn goes in the direction that the numbers give.
    static Tween Rotate(SceneObject& target, Vec3 degrees, float seconds);
    /// From where the target stands, through the world `points`, at an even speed before easing.
    static Tween Path(SceneObject& target, std::vector<Vec3> points, float seconds,
                      PathShape shape = PathShape::Straight);
    /// Rocks about z, `vibrato` times a second, fading from `degrees` to rest. `randomness` runs from 0 to 180.
    static Tween ShakeRotation(SceneObject& target, float seconds, float degrees, int vibrato, float randomness);

    /// Calls `set` with values from `from` to `to`: floats, vectors or colours.
    template <class T, class Set>
    static Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return Property(
            owner, [from] { return from; }, std::move(set), to, seconds);
    }

    /// As `Value`, from whatever `get` returns when the tween first moves.
    template <class Get, class Set>
    static Tween Property(Owner owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
        return Custom(owner, seconds, [=]() -> Setter {
            return [from = get(), to, set](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
        });
    }

    /// Changes a public field of `target`: `Tween::Field(*source, source->volume, 0, 0.5f)`.
    template <class T>
    static Tween Field(Component& target, T& field, std::type_identity_t<T> to, float seconds) {
        return Property(
            target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
    }

    /// These two take any component with a `color`: a sprite, an image, a text or a light.
    template <class Graphic>
    static Tween Tint(Graphic& target, Color color, float seconds) {
        return Field(target, target.color, color, seconds);
    }
    template <class Graphic>
    static Tween Fade(Graphic& target, float alpha, float seconds) {
        return Field(target, target.color.a, alpha, seconds);
    }

    /// `begin` runs when the tween first moves.
    static Tween Custom(Owner owner, float seconds, std::function<Setter()> begin);

    /// An empty sequence, not eased. A tween put into one follows its clock and is no longer controlled by itself.
    static Tween Sequence(Owner owner);
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;  ///< Starts together with what was appended last.
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int times) const;  ///< Each from the start; may be `kForever`.
    Tween SetId(int id) const;
    Tween InRealTime() const;
    Tween Keep() const;  ///< It outlives its completion, to be restarted.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    Tween Pause() const;
    Tween Play() const;
    Tween Restart() const;  ///< Puts the target back to the starting value, and plays.
    void Kill() const;      ///< Leaves the target as it is; `OnComplete` does not run.

    explicit operator bool() const;  ///< Made, and not yet killed.
    bool IsPlaying() const;
    bool IsFinished() const;  ///< Completed or killed.

    static void KillAllOf(Owner target);
    /// These act on the running world's tweens of that id.
    static void KillAll(int id);
    static void PauseAll(int id);
    static void RestartAll(int id);

private:
    /// Runs `change` on the job, if it is still there.
    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<TweenJob> job;
};

}  // namespace engine
