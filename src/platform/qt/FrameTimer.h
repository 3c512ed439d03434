#pragma once
// Timer1 on the window. A progress chart moves on a minute a tick and is meant to be watched, so
// ticks come no faster than one per display frame (60 a second): an interval below a frame is
// raised to one frame. The ticks keep to a schedule of whole periods from the start, so that they
// average the period exactly although a Qt timer counts whole milliseconds; a tick that comes late
// starts the schedule again instead of bringing the next one closer.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace mirato {

class FrameTimer final : public QObject {
 public:
  static constexpr double kFramesPerSecond = 60;
  static constexpr double kFrameMs = 1000.0 / kFramesPerSecond;
  static constexpr double kLateMs = 2;  // a tick later than this starts the schedule again

  explicit FrameTimer(std::function<void()> tick);

  // Starts (or restarts) the ticks, one every max(intervalMs, kFrameMs) milliseconds.
  void Start(int intervalMs);
  void Stop();
  // Starts the ticks again at the period they had.
  void Resume();
  bool IsActive() const { return active_; }
  // The milliseconds between two ticks while active.
  double PeriodMs() const { return periodMs_; }

 private:
  void Fire();
  void ArmFor(double deadlineMs);

  std::function<void()> tick_;
  QTimer timer_;  // one shot, armed for each tick
  QElapsedTimer clock_;
  bool active_ = false;
  double periodMs_ = kFrameMs;
  double deadlineMs_ = 0;  // of the tick the timer is armed for, on clock_
};

// The period of the ticks for an interval asked in milliseconds.
double FramePacedPeriodMs(int intervalMs);

}  // namespace mirato
