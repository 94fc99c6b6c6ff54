#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace fb {

// 0xRRGGBB as a straight-alpha colour.
inline glm::vec4 hexColor(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace fb
