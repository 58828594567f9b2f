#pragma once
// Point conversions between the screen, the world and a layout rectangle's own space. A null camera
// means a screen-space overlay canvas: a screen point is a point in canvas pixels, which is where
// the root canvas lies in the world.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// Where the line through the screen point meets the rectangle's plane, in world space; false when
// the line runs along the plane.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
// The same point in the rectangle's own space (origin at its pivot), as rect() is given.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// The screen point falls inside the rectangle, edges included.
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
// How far to move the rectangle's anchored position, in its parent's space, so that all of it lies
// on the overlay canvas's screen with the margin kept free (canvas pixels); zero when it already
// does. A rectangle larger than the screen keeps its lower-left corner on it.
Vector2 OffsetIntoScreen(const RectTransform* rect, float margin = 0);

}  // namespace RectTransformUtility

}  // namespace engine
