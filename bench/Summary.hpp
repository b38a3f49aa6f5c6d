// The console report with a table at its end: each measurement beside its floor, their ratio and
// the target it is held to.
#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        double seconds = 0; // real time per iteration
        std::map<std::string, double> counters;
        std::string error; // empty when the benchmark ran

        // The counter named `counter`, or the time when it is empty; NaN when there is none.
        double value(const std::string& counter) const;
    };
    std::map<std::string, Figure> figures_;
};

} // namespace bench
