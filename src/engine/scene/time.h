#pragma once
// The clocks of a world. Game time runs at the time scale; frames go on at scale 0 but physics steps do not.
// Game arithmetic reads these as 32-bit floats; the sums are kept in double so that long runs do not drift.

namespace engine {

class Time {
 public:
  /// Seconds of game time in this frame, or the fixed step inside a physics step.
  float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime() : static_cast<float>(deltaTime_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  /// Game seconds since the world began (at the current physics step, inside one).
  float time() const { return static_cast<float>(inPhysicsStep_ ? fixedTime_ : time_); }
  double timeAsDouble() const { return inPhysicsStep_ ? fixedTime_ : time_; }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  /// Real seconds since the world began, read from the clock at the start of the frame, less the frames run while
  /// the application was paused.
  float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
  double realtimeAsDouble() const { return realtime_; }
  /// Frames begun so far; 1 during the first frame.
  int frameCount() const { return frameCount_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  float fixedDeltaTime() const { return 0.02f; }
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  bool inPhysicsStep() const { return inPhysicsStep_; }
  /// Game time of one frame never exceeds this, so that a long stall does not fire a burst of physics steps.
  float maximumDeltaTime() const { return 1.0f / 3.0f; }

 private:
  friend class World;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double realtime_ = 0;
  double fixedTime_ = 0;
  double fixedAccumulator_ = 0;
  float timeScale_ = 1;
  int frameCount_ = 0;
  bool inPhysicsStep_ = false;
};

}  // namespace engine
