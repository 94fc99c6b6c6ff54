#pragma once

namespace fb {

// Frames per second as the overlay shows it: counted over half-second windows, so the number is
// steady enough to read.
class FpsMeter {
 public:
  // Called once per shown frame, at `now`.
  void frameShown(double now) {
    if (!started_) {
      started_ = true;
      since_ = now;
      return;
    }
    ++frames_;
    if (now - since_ >= kWindow) {
      value_ = static_cast<float>(frames_ / (now - since_));
      frames_ = 0;
      since_ = now;
    }
  }

  float value() const { return value_; }

 private:
  static constexpr double kWindow = 0.5;
  bool started_ = false;
  int frames_ = 0;
  double since_ = 0.0;
  float value_ = 0.0f;
};

}  // namespace fb
