#include "platform/qt/FrameTimer.h"

#include <algorithm>
#include <cmath>

namespace mirato {

double FramePacedPeriodMs(int intervalMs) {
  return std::max(static_cast<double>(intervalMs), FrameTimer::kFrameMs);
}

FrameTimer::FrameTimer(std::function<void()> tick) : tick_(std::move(tick)) {
  timer_.setObjectName(QStringLiteral("Timer1"));
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
  clock_.start();
}

void FrameTimer::Start(int intervalMs) {
  periodMs_ = FramePacedPeriodMs(intervalMs);
  Resume();
}

void FrameTimer::Resume() {
  active_ = true;
  ArmFor(clock_.nsecsElapsed() / 1e6 + periodMs_);
}

void FrameTimer::Stop() {
  active_ = false;
  timer_.stop();
}

void FrameTimer::Fire() {
  if (!active_) return;
  // On time, the next tick keeps to the schedule; late, the schedule starts again from now.
  const double firedAt = clock_.nsecsElapsed() / 1e6;
  const double due = (firedAt - deadlineMs_ > kLateMs ? firedAt : deadlineMs_) + periodMs_;
  tick_();  // may stop or restart the timer
  if (!active_ || timer_.isActive()) return;
  ArmFor(std::max(due, clock_.nsecsElapsed() / 1e6));
}

void FrameTimer::ArmFor(double deadlineMs) {
  deadlineMs_ = deadlineMs;
  const double wait = deadlineMs - clock_.nsecsElapsed() / 1e6;
  timer_.start(static_cast<int>(std::max(0.0, std::round(wait))));
}

}  // namespace mirato
