#pragma once

namespace Quorvan {

class SceneGoModel;

/// Asks the drawing to lay in, before the fade from black lifts, the pictures of everything a room that has just come
/// in can put on screen: its own objects, the enemies its spawners release, the hero with his weapons, every pooled
/// shot, effect, telegraph and interface item, the fight's screen, the run's skill objects, and the glyphs of the hit
/// numbers. Without it
/// each kind would be rasterised in the frame in which it first appears.
void PrepareRoomPictures(const SceneGoModel& room);

}  // namespace Quorvan
