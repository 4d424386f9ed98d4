#pragma once

#include <chrono>
#include <vector>

namespace Bench {

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// Durations in milliseconds.
using Samples = std::vector<double>;

double Percentile(Samples samples, double percent);
inline double Median(const Samples& samples) {
    return Percentile(samples, 50);
}

/// Includes the loading of libraries. The system counts it in hundredths of a second.
double MillisecondsSinceProcessStart();
double PeakResidentMegabytes();

} // namespace Bench
