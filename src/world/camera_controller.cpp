#include "world/camera_controller.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

#include "base/singleton.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tilemap/tilemap.h"
#include "platform/time/time.h"
#include "util/my_extensions.h"

namespace kw {

CameraController* CameraController::Instance = nullptr;

void CameraController::Awake() {
  if (!ClaimInstance(Instance, *this)) return;
  _camera = GetComponent<Camera>();
  if (!_camera) _camera = Camera::Main();
}

void CameraController::OnDestroy() { ReleaseInstance(Instance, *this); }

Tilemap* CameraController::BoundingTilemap() {
  // The sandbox editor and the tutorial install their managers' grounds the same way.
  if (Ground) return Ground();
  return FindObjectOfType<Tilemap>();
}

void CameraController::Start() {
  if (!_camera) return;
  Tilemap* map = BoundingTilemap();
  if (!map) {
    spdlog::warn("camera controller: no tilemap to bound the camera; panning is unbounded");
    _minCameraPositionX = -std::numeric_limits<float>::infinity();
    _maxCameraPositionX = std::numeric_limits<float>::infinity();
    return;
  }
  // The ground's ends in the world, where the level puts its win lines.
  const Bounds b = map->LocalBounds();
  _groundLeftX = map->transform().TransformPoint({b.center.x - b.extents.x, 0, 0}).x;
  _groundRightX = map->transform().TransformPoint({b.center.x + b.extents.x, 0, 0}).x;
  _bounded = true;
  FitRangeToView();
  // Every battle begins looking at the player's end of the field.
  SetCameraX(_minCameraPositionX);
}

void CameraController::FitRangeToView() {
  _fittedAspect = _camera->Aspect();
  const float halfWidth = MyExtensions::ScreenSizeToWorldSpace(*_camera).x / 2;
  _minCameraPositionX = _groundLeftX + halfWidth;
  _maxCameraPositionX = _groundRightX - halfWidth;
  // Ground narrower than the view: the view centres on it rather than flipping the range.
  if (_minCameraPositionX > _maxCameraPositionX)
    _minCameraPositionX = _maxCameraPositionX = (_groundLeftX + _groundRightX) / 2;
}

void CameraController::SetCanDrag(bool canDrag) {
  _canDrag = canDrag;
  if (!canDrag) {
    _isDragging = false;
    Velocity = 0;
  }
}

float CameraController::ClampPosX(float positionX) const {
  return std::min(std::max(positionX, _minCameraPositionX), _maxCameraPositionX);
}

float CameraController::CameraX() const { return transform().Position().x; }

void CameraController::SetCameraX(float x) {
  Vector3 p = transform().Position();
  p.x = x;
  transform().SetPosition(p);
}

float CameraController::PointerWorldX() const {
  const Vector2 screen = Input::PointerPosition();
  return _camera->ScreenToWorldPoint({screen.x, screen.y, 0}).x;
}

void CameraController::Update() {
  if (!_canDrag || !_camera) return;
  // The interface hit test runs only on the frame of a press.
  if (Input::PointerDown() && !MyExtensions::TouchesScreenSpaceUI()) {
    _isDragging = true;
    _originX = PointerWorldX();
    _lastPositionX = CameraX();
    Velocity = 0;
  }
  if (Input::PointerUp()) _isDragging = false;
}

void CameraController::LateUpdate() {
  if (!_camera) return;
  if (_bounded && _camera->Aspect() != _fittedAspect) {
    FitRangeToView();
    SetCameraX(ClampPosX(CameraX()));
  }
  const float dt = Time::DeltaTime();
  if (_isDragging) {
    // The world point first touched stays under the finger, up to the bounds.
    const float differenceX = PointerWorldX() - CameraX();
    SetCameraX(ClampPosX(_originX - differenceX));
    if (dt > 0) {
      const float instantSpeed = (CameraX() - _lastPositionX) / dt;
      Velocity += (instantSpeed - Velocity) * Mathf::Clamp01(dt * 10);
    }
    _lastPositionX = CameraX();
    return;
  }
  if (std::fabs(Velocity) > StopSpeed) {
    // A bound does not reset the speed: the glide decays against it.
    Velocity *= std::pow(GlideRetainedPerSecond, dt);
    SetCameraX(ClampPosX(CameraX() + Velocity * dt));
  }
}

}  // namespace kw
