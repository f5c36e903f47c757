#pragma once
// Work that finishes over frames (a scene load, a download); a routine can wait for one.

namespace engine {

class AsyncRequest {
 public:
  virtual ~AsyncRequest() = default;
  virtual bool isDone() const = 0;
  /// 0 to 1.
  virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
