/*
 * Hands the type descriptions of the shooting components to the registry given by the caller. Each
 * line pairs one class with one add call, so a new component of this group needs both its header
 * and its own line here.
 */
#include "shooting/register_shooting_components.h"

#include "platform/core/component_registry.h"
#include "shooting/auto_rotate.h"
#include "shooting/close_obj.h"
#include "shooting/delay_on.h"
#include "shooting/destroy_in_time.h"
#include "shooting/enemy_script.h"
#include "shooting/face_camera.h"
#include "shooting/fixd_scale.h"
#include "shooting/gun_manager.h"
#include "shooting/hit_points.h"
#include "shooting/instansiate_obj.h"
#include "shooting/limit_move.h"
#include "shooting/point.h"
#include "shooting/score_show.h"
#include "shooting/shoot_obj.h"
#include "shooting/slow_motion_gauge.h"
#include "shooting/timer_manager.h"
#include "shooting/touch_move.h"
#include "shooting/tough_look.h"
#include "shooting/umprtin.h"
#include "shooting/vcon.h"

namespace fb {

// In classes such as FaceCamera, describe() returns a function-local static built on first use, so
// the reference passed to add stays valid after this function returns. Calling it again passes the
// same descriptions once more.
void registerShootingComponents(ComponentRegistry& registry) {
  registry.add(TimerManager::describe());
  registry.add(ShootOBJ::describe());
  registry.add(EnemyScript::describe());
  registry.add(TouchMove::describe());
  registry.add(GUNmanager::describe());
  registry.add(ScoreShow::describe());
  registry.add(AutoRotate::describe());
  registry.add(CloseObj::describe());
  registry.add(DelayON::describe());
  registry.add(DestroyInTime::describe());
  registry.add(FaceCamera::describe());
  registry.add(InstansiateOBJ::describe());
  registry.add(LimitMove::describe());
  registry.add(FixdScale::describe());
  registry.add(Point::describe());
  registry.add(Vcon::describe());
  registry.add(umprtin::describe());
  registry.add(SlowMotionGauge::describe());
  registry.add(HitPoints::describe());
  registry.add(ToughLook::describe());
}

}  // namespace fb
