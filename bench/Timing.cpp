/*
 * Turns lists of durations into percentiles and asks Linux for the age and the peak memory of the
 * process.
 */
#include "Timing.h"

#include "Engine/Core/Error.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

namespace Bench {

// Takes a copy, because sorting reorders it. The index is rounded down, without interpolation: of
// 200 samples, the 99th percentile is index 197 (199 * 0.99 = 197.01). An empty list makes at()
// throw.
double Percentile(Samples samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

double MillisecondsSinceProcessStart() {
    constexpr int FieldsFromNameToStartTime = 20;
    std::ifstream file("/proc/self/stat");
    std::string line, field;
    if (!std::getline(file, line))
        throw Engine::Error("The start time of the process cannot be read");
    // The process name stands in parentheses and may itself hold spaces or parentheses, so fields
    // are counted from after the last one.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    for (int count = 0; count < FieldsFromNameToStartTime; ++count)
        fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // The start time is in clock ticks since boot, which is why it is compared with
    // CLOCK_BOOTTIME.
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started) * 1000;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace Bench
