#pragma once

// Signed-distance shapes for the picture recipes: negative inside, in pixels, on a canvas whose
// origin is the top left corner with y downwards. Each shape carries the box outside which it
// is known to be empty, so that painting it touches only those pixels.

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace fb {

struct Shape {
  std::function<float(glm::vec2)> distance;
  glm::vec2 lo{0.0f};
  glm::vec2 hi{0.0f};
};

namespace shapes {

Shape circle(glm::vec2 center, float radius);
Shape ring(glm::vec2 center, float radius, float thickness);
Shape roundedRect(glm::vec2 center, glm::vec2 halfSize, float cornerRadius);
// A star with `points` tips, the first pointing up; `innerRatio` is inner / outer radius.
Shape star(glm::vec2 center, float outerRadius, float innerRatio, int points, float rounding = 0.0f);
// A closed polygon, vertices in either order.
Shape polygon(std::vector<glm::vec2> vertices);
// A segment with round ends.
Shape capsule(glm::vec2 a, glm::vec2 b, float radius);
Shape ellipse(glm::vec2 center, glm::vec2 radii);

Shape unite(Shape a, Shape b);
Shape subtract(Shape from, Shape cut);
Shape intersect(Shape a, Shape b);
// Grows (positive) or shrinks the shape, rounding its corners.
Shape offset(Shape s, float by);
Shape translate(Shape s, glm::vec2 by);

}  // namespace shapes
}  // namespace fb
