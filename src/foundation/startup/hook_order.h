#pragma once

namespace Quorvan::HookOrder {

// Values for a component's `kHookOrder`. Every other class has 0, and so comes after all of these.

inline constexpr int kFrameTime = -1000;  ///< The cached frame time is fresh before any other frame hook reads it.
inline constexpr int kEventManager = -100;
inline constexpr int kConfigManager = -90;
inline constexpr int kServices = -85;  ///< Other scene singletons that start-up may call: sound, resources.
/// The fight display's listeners and `TalkTip`, which must wake before `UIManager` hides their screens.
inline constexpr int kScreenListeners = -80;
inline constexpr int kUIManager = -70;
inline constexpr int kGameInit = -60;
inline constexpr int kLoadout = -10;  ///< Starts before the weapons do.

}  // namespace Quorvan::HookOrder
