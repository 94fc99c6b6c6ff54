#pragma once

namespace fb {

// How a label's text sits in its box.
enum class TextAlign { Left, Center, Right };

}  // namespace fb
