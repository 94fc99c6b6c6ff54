#!/bin/sh
# By hand, not part of scripts/test: the `--bench frisbees` workload built again for Godot 3
# headless (a general engine, as a yardstick), both run on this machine, figures side by side.
#
#   bench/peer/godot_frisbees.sh [GAME] [RUNS]
#     GAME: the frisbee binary (default build/release/src/app/frisbee); RUNS: runs of each (3)
#
# Needs `apt-get install godot3-server`. The workload, as src/app/peer_bench.cpp builds it: 50
# rigid discs (radius 0.135 m, 0.025 m thick, 0.175 kg, passing through one another) over a box
# ground 60 x 1 x 60 m, friction 0.5 and restitution 0.1 for all, no linear damping, each launched with a force and spin every 3 s (staggered), lift and drag
# every physics step (50 a second), one ray a frame from the camera through a point sweeping the
# screen, 100 props turned and bobbed every frame; 600 frames at 60 frames a second of game time.
set -eu
game="${1:-build/release/src/app/frisbee}"
runs="${2:-3}"
command -v godot3-server >/dev/null || { echo "godot3-server is not installed (apt-get install godot3-server)" >&2; exit 1; }
project="$(mktemp -d)"
trap 'rm -rf "$project"' EXIT

cat > "$project/project.godot" <<'EOF'
config_version=4
[application]
config/name="frisbees"
[physics]
common/physics_fps=50
EOF

cat > "$project/disc.gd" <<'EOF'
extends RigidBody
var launch_point = Vector3()
var since_launch = 3.0
var stagger = 0.0
var rng
func _physics_process(delta):
	since_launch += delta
	if since_launch >= 3.0 + stagger:
		launch()
		return
	var v = linear_velocity
	var speed = v.length()
	var force = Vector3(0, 0.0014 * speed * speed, 0)
	if speed > 0.01:
		force -= v * (0.0008 * speed)
	apply_central_impulse(force * delta)
func launch():
	since_launch = 0.0
	stagger = 0.0
	var angle = rng.randi_range(-40, 40) * 0.01
	PhysicsServer.body_set_state(get_rid(), PhysicsServer.BODY_STATE_TRANSFORM, Transform(Basis(), launch_point))
	linear_velocity = Vector3()
	apply_central_impulse(Vector3(sin(angle) * 100.0, 40.0, -cos(angle) * 100.0) * 0.02)
	angular_velocity = Vector3(0, rng.randi_range(10, 30), 0)
EOF

cat > "$project/prop.gd" <<'EOF'
extends Spatial
var phase = 0.0
func _process(delta):
	phase += delta
	rotate_object_local(Vector3(0, 1, 0), deg2rad(45.0 * delta))
	translation.y = 1.0 + 0.25 * sin(phase * 2.0)
EOF

cat > "$project/main.gd" <<'EOF'
extends SceneTree
var frames = 0
var started = 0
var first_frame = 0
var camera
var t = 0.0
var hits = 0
func _init():
	started = OS.get_ticks_usec()
	var rng = RandomNumberGenerator.new()
	rng.seed = 1
	camera = Camera.new()
	camera.translation = Vector3(0, 2, 8)
	root.add_child(camera)
	var ground = StaticBody.new()
	var ground_shape = CollisionShape.new()
	ground_shape.shape = BoxShape.new()
	ground_shape.shape.extents = Vector3(30, 0.5, 30)
	ground.add_child(ground_shape)
	ground.translation = Vector3(0, -0.5, 0)
	ground.physics_material_override = material()
	root.add_child(ground)
	var disc_script = load("res://disc.gd")
	for i in range(50):
		var disc = RigidBody.new()
		disc.set_script(disc_script)
		disc.mass = 0.175
		disc.collision_layer = 2
		disc.collision_mask = 1
		disc.physics_material_override = material()
		disc.linear_damp = 0.0
		disc.angular_damp = 0.05
		var shape = CollisionShape.new()
		shape.shape = CylinderShape.new()
		shape.shape.radius = 0.135
		shape.shape.height = 0.025
		disc.add_child(shape)
		disc.launch_point = Vector3(-4.0 + 0.16 * i, 1.0, 2.0)
		disc.stagger = 0.06 * i
		disc.rng = rng
		disc.translation = disc.launch_point
		root.add_child(disc)
	var prop_script = load("res://prop.gd")
	for i in range(100):
		var prop = Spatial.new()
		prop.set_script(prop_script)
		prop.translation = Vector3(i % 10 - 5, 1, -(i / 10))
		root.add_child(prop)
# The game's bodies: friction 0.5 and restitution 0.1 each, combined by product in both engines.
func material():
	var m = PhysicsMaterial.new()
	m.friction = 0.5
	m.bounce = 0.1
	return m
func _idle(delta):
	frames += 1
	if frames == 1:
		first_frame = OS.get_ticks_usec()
	t += delta
	var point = Vector2(210.0 + 180.0 * sin(t * 1.3), 400.0 + 300.0 * sin(t * 0.7))
	# The game's camera looks down -z with a 60 degree view of a 420 x 800 screen.
	var half = tan(deg2rad(30.0))
	var dir = Vector3((point.x / 210.0 - 1.0) * half * 420.0 / 800.0, (point.y / 400.0 - 1.0) * half, -1.0).normalized()
	var from = camera.global_transform.origin
	var hit = root.get_world().direct_space_state.intersect_ray(from, from + dir * 10000.0)
	if not hit.empty():
		hits += 1
	if frames == 600:
		var now = OS.get_ticks_usec()
		print("godot3 frisbees frames=600 ms_per_frame=%.4f startup_ms=%.2f ray_hits=%d" % [(now - first_frame) / 599000.0, (first_frame - started) / 1000.0, hits])
		quit()
		return true
	return false
EOF

ours_total=0
echo "run  frisbee (ms a frame)  godot3-server (ms a frame)"
i=1
while [ "$i" -le "$runs" ]; do
  ours=$("$game" --headless --bench frisbees 2>/dev/null | sed -n 's/.*ms_per_frame=\([0-9.]*\).*/\1/p')
  theirs=$(timeout 120 godot3-server --fixed-fps 60 --path "$project" -s main.gd 2>/dev/null | sed -n 's/.*ms_per_frame=\([0-9.]*\).*/\1/p')
  echo "$i    $ours                  $theirs" | awk '{ printf "%s    %-20s  %-12s  godot/frisbee %.1fx\n", $1, $2, $3, ($2 > 0 ? $3 / $2 : 0) }'
  i=$((i + 1))
done
